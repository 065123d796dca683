# The unit tests of the platform and save layers, built for the web and run under Node
# through ctest's emulator: file writes, preferences, float text and the save format,
# on the web's own C library and libc++.
set(gtest_root /usr/src/googletest)
add_library(web_gtest STATIC ${gtest_root}/googletest/src/gtest-all.cc ${gtest_root}/googlemock/src/gmock-all.cc)
target_include_directories(web_gtest SYSTEM PUBLIC ${gtest_root}/googletest/include ${gtest_root}/googlemock/include
  PRIVATE ${gtest_root}/googletest ${gtest_root}/googlemock)

file(GLOB web_test_sources ${CMAKE_CURRENT_SOURCE_DIR}/game/save/*.cpp)
list(APPEND web_test_sources ${CMAKE_CURRENT_SOURCE_DIR}/engine/FloatTextTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/engine/FileSystemTest.cpp ${CMAKE_CURRENT_SOURCE_DIR}/engine/PlayerPrefsTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/support/TestMain.cpp)
add_executable(web_platform_tests ${web_test_sources})
target_include_directories(web_platform_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(web_platform_tests PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,game>" web_gtest)
target_link_options(web_platform_tests PRIVATE -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=node)
include(GoogleTest)
gtest_discover_tests(web_platform_tests TEST_PREFIX "web." DISCOVERY_TIMEOUT 120)
