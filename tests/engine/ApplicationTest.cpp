/*
 * Checks against a table of addresses that OpenURL takes http and https and refuses the rest with
 * a warning, and that setting the data folder creates it on disk.
 */
#include <gtest/gtest.h>

#include "PlatformFixture.h"

using engine::Application;

namespace {

using ApplicationTest = PlatformFixture;

TEST_F(ApplicationTest, OpenURLOpensOnlyWebAddresses) {
  const std::pair<const char*, bool> cases[] = {
      {"https://example.com/ships?id=1", true}, {"http://example.com", true},
      {"file:///etc/passwd", false},           {"javascript:alert(1)", false},
      {"; rm -rf ~", false},                   {"", false},
      {" https://example.com", false},         {"mailto:crew@example.com", false},
  };
  for (auto [url, opens] : cases) {
    EXPECT_EQ(Application::OpenURL(url), opens) << url;
    EXPECT_EQ(engine::Log::Contains("Refusing", engine::LogLevel::Warning), !opens) << url;
    // Without this, the first refusal's warning would still be in the log and satisfy the check
    // for each case after it.
    engine::Log::Clear();
  }
}

TEST_F(ApplicationTest, DataFolderIsCreatedWhenSet) {
  const std::string folder = data / "nested/deeper";
  Application::SetPersistentDataPath(folder);
  EXPECT_EQ(Application::persistentDataPath(), folder);
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

}  // namespace
