/*
 * Feeds argument lists to the command line parser and checks the parsed fields or the error text.
 * A helper puts the program name in front, so each case lists only its options. Good lists must
 * give their values, with defaults for what is left out; bad ones give no result and an error
 * naming the option at fault. Help also gives no result, but leaves the error empty.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/CommandLine.h"

using engine::CommandLine;

namespace {

std::optional<CommandLine> Parse(const std::vector<const char*>& args, std::string* error) {
  // The parser gets the list as main would, program name first; a stray word after it, such as
  // "level1", is refused.
  std::vector<const char*> argv = {"marenostrum"};
  argv.insert(argv.end(), args.begin(), args.end());
  return CommandLine::Parse(int(argv.size()), argv.data(), error);
}

TEST(CommandLineTest, GoodOptionsAreRead) {
  std::string error;
  auto cl = Parse({"--headless", "--frames", "120", "--data-dir", "/tmp/d", "--assets", "/tmp/a", "--script",
                   "s.json", "--screenshot", "out.png", "--at-frame", "30", "--windowed", "800x600", "--seed", "42",
                   "--scene", "RenderDemo"},
                  &error);
  ASSERT_TRUE(cl) << error;
  EXPECT_TRUE(cl->headless);
  EXPECT_EQ(cl->frames, 120);
  EXPECT_EQ(cl->dataDir, "/tmp/d");
  EXPECT_EQ(cl->assetsDir, "/tmp/a");
  EXPECT_EQ(cl->script, "s.json");
  EXPECT_EQ(cl->screenshot, "out.png");
  EXPECT_EQ(cl->screenshotFrame, 30);
  EXPECT_TRUE(cl->windowed);
  EXPECT_EQ(cl->width, 800);
  EXPECT_EQ(cl->height, 600);
  EXPECT_EQ(cl->seed, 42);
  EXPECT_EQ(cl->scene, "RenderDemo");

  cl = Parse({}, &error);
  ASSERT_TRUE(cl);
  EXPECT_FALSE(cl->headless);
  // An empty list is valid and leaves the count at -1, while a negative count given as an option
  // is refused in the next test.
  EXPECT_EQ(cl->frames, -1);

  // The word after --windowed is another option, so it must not be taken as a size; the width
  // stays at 1920.
  cl = Parse({"--windowed", "--headless"}, &error);
  ASSERT_TRUE(cl) << "the window size is optional";
  EXPECT_TRUE(cl->windowed && cl->headless);
  EXPECT_EQ(cl->width, 1920);
}

TEST(CommandLineTest, BadOptionsAreRefusedWithAReason) {
  // Each list is paired with text its error must contain. The numbers cover a word, trailing
  // letters, a negative and a value too large for a 32-bit int; the sizes cover a missing, a zero
  // and a surplus part.
  const std::pair<std::vector<const char*>, const char*> cases[] = {
      {{"--fly"}, "unknown option --fly"},
      {{"level1"}, "unknown option level1"},
      {{"--frames"}, "--frames"},
      {{"--frames", "ten"}, "--frames"},
      {{"--frames", "10x"}, "--frames"},
      {{"--frames", "-5"}, "--frames"},
      {{"--frames", "99999999999"}, "--frames"},
      {{"--at-frame", ""}, "--at-frame"},
      {{"--data-dir", ""}, "--data-dir"},
      {{"--script"}, "--script"},
      {{"--windowed", "800x"}, "--windowed"},
      {{"--windowed", "0x600"}, "--windowed"},
      {{"--windowed", "800x600x2"}, "--windowed"},
      {{"--size", "x"}, "--size"},
      {{"--seed", "abc"}, "--seed"},
      {{"--scene"}, "--scene"},
  };
  for (const auto& [args, reason] : cases) {
    std::string error;
    SCOPED_TRACE(*args.begin());
    EXPECT_FALSE(Parse(args, &error));
    EXPECT_NE(error.find(reason), std::string::npos) << error;
  }
}

TEST(CommandLineTest, HelpStopsWithoutAnError) {
  for (const char* help : {"--help", "-h"}) {
    // Starts non-empty to prove that help clears it: the empty error is what tells help from a bad
    // option.
    std::string error = "stale";
    EXPECT_FALSE(Parse({"--headless", help}, &error));
    EXPECT_TRUE(error.empty());
  }
}

}  // namespace

namespace {

TEST(CommandLineTest, HourAndWeatherAreCheckedForRange) {
  // Both ends of the range, 0 and 24, are accepted, while 24.1 and -1 are not. "nan" needs its own
  // case because every ordering comparison with it is false, so a plain test for too low or too
  // high would let it pass. Without --hour the field reads -1, which cannot be confused with
  // midnight.
  const struct {
    std::vector<const char*> args;
    bool ok;
    float hour;
    const char* weather;
  } cases[] = {
      {{"--hour", "0", "--weather", "clear"}, true, 0, "clear"},
      {{"--hour", "24", "--weather", "heavy"}, true, 24, "heavy"},
      {{"--hour", "19.5", "--weather", "light"}, true, 19.5f, "light"},
      {{"--weather", "medium"}, true, -1, "medium"},
      {{"--hour", "24.1"}, false, 0, ""},
      {{"--hour", "-1"}, false, 0, ""},
      {{"--hour", "nan"}, false, 0, ""},
      {{"--hour", "7pm"}, false, 0, ""},
      {{"--weather", "fog"}, false, 0, ""},
      {{"--weather"}, false, 0, ""},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto cl = Parse(c.args, &error);
    // Must be an ASSERT, since the checks below read the result. The second argument is printed
    // only if there is one; the lone --weather has none.
    ASSERT_EQ(bool(cl), c.ok) << c.args[0] << " " << (c.args.size() > 1 ? c.args[1] : "");
    if (!cl) {
      EXPECT_NE(error.find(c.args[0]), std::string::npos) << error;
      continue;
    }
    // Exact comparison works because 0, 24, 19.5 and -1 all have exact float values.
    EXPECT_EQ(cl->hour, c.hour);
    EXPECT_EQ(cl->weather, c.weather);
  }
}

}  // namespace
