# The libraries of the web build under the names the native build finds them by:
# SDL2, Bullet and pugixml from MN_WEB_DEPS (web/build-deps.sh), the header-only
# ones from Debian's /usr/include, and the browser's own GL, audio and fetch.
set(MN_WEB_DEPS "" CACHE PATH "What web/build-deps.sh printed")
if(NOT EXISTS "${MN_WEB_DEPS}/.complete")
  message(FATAL_ERROR "MN_WEB_DEPS must name a finished web/build-deps.sh folder (got '${MN_WEB_DEPS}')")
endif()

# The registries of components need every object of engine and game linked in.
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

# Every library and the game alike: one exception mode across the whole program.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# The coroutine types come from <experimental/coroutine> on purpose (engine/core/Coroutine.h).
add_compile_options(-Wno-deprecated-experimental-coroutine)
# The page and the tests alike: WebGL 2 (OpenGL ES 3.0) and a heap that grows.
add_link_options(-sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1)

# Only the header-only packages of /usr/include: the rest of it is the host's C library.
set(MN_WEB_HEADERS ${CMAKE_BINARY_DIR}/web-headers)
file(MAKE_DIRECTORY ${MN_WEB_HEADERS})
foreach(folder nlohmann glm stb)
  if(EXISTS /usr/include/${folder} AND NOT EXISTS ${MN_WEB_HEADERS}/${folder})
    file(CREATE_LINK /usr/include/${folder} ${MN_WEB_HEADERS}/${folder} SYMBOLIC)
  endif()
endforeach()

function(mn_web_library name)  # name, include folders, link items...
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "INCLUDE;LINK")
  target_include_directories(${name} SYSTEM INTERFACE ${arg_INCLUDE})
  target_link_libraries(${name} INTERFACE ${arg_LINK})
endfunction()

mn_web_library(nlohmann_json::nlohmann_json INCLUDE ${MN_WEB_HEADERS})
mn_web_library(PkgConfig::STB INCLUDE ${MN_WEB_HEADERS}/stb ${MN_WEB_HEADERS})
mn_web_library(PkgConfig::EPOXY)
mn_web_library(PkgConfig::BULLET INCLUDE ${MN_WEB_DEPS}/include/bullet
  LINK ${MN_WEB_DEPS}/lib/libBulletDynamics.a ${MN_WEB_DEPS}/lib/libBulletCollision.a
  ${MN_WEB_DEPS}/lib/libLinearMath.a)
mn_web_library(pugixml::pugixml INCLUDE ${MN_WEB_DEPS}/include LINK ${MN_WEB_DEPS}/lib/libpugixml.a)
mn_web_library(SDL2::SDL2 INCLUDE ${MN_WEB_DEPS}/include/SDL2 LINK ${MN_WEB_DEPS}/lib/libSDL2.a)
mn_web_library(OpenAL::OpenAL INCLUDE ${CMAKE_SOURCE_DIR}/web/include LINK -lopenal)
mn_web_library(CURL::libcurl LINK -sFETCH=1)
mn_web_library(Threads::Threads)

# Assets are read from the packaged file system at /assets.
set(MN_ASSETS_SOURCE ${MN_ASSETS_DIR})
set(MN_ASSETS_DIR /assets)

# The page: our index.html and glue beside the program, assets and fonts packaged.
function(mn_web_page target)
  set(fonts /usr/share/fonts/truetype)
  target_link_options(${target} PRIVATE
    -sINITIAL_MEMORY=128MB -sFORCE_FILESYSTEM=1 -lidbfs.js -sEXPORTED_RUNTIME_METHODS=FS,ccall,UTF8ToString -sEXIT_RUNTIME=0
    "SHELL:--preload-file ${MN_ASSETS_SOURCE}@/assets"
    "SHELL:--preload-file ${fonts}/dejavu/DejaVuSans.ttf@/assets/Fonts/DejaVuSans.ttf"
    "SHELL:--preload-file ${fonts}/dejavu/DejaVuSans-Bold.ttf@/assets/Fonts/DejaVuSans-Bold.ttf"
    "SHELL:--preload-file ${fonts}/font-awesome/fontawesome-webfont.ttf@/assets/Fonts/fontawesome-webfont.ttf")
  foreach(file index.html marenostrum-page.js)
    configure_file(${CMAKE_SOURCE_DIR}/web/${file} ${CMAKE_BINARY_DIR}/${file} COPYONLY)
  endforeach()
endfunction()
