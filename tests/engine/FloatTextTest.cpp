#include "engine/core/FloatText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

// Written text must read back as the very same float, in as few digits as that takes.
TEST(FloatText, ShortestTextReadsBackExactly) {
  for (float value : {0.1f, -2.5f, 1e-7f, 3.4028235e38f, 16777217.0f, 0.0f, 123456.79f,
                      std::numeric_limits<float>::denorm_min()}) {
    const std::string text = ShortestText(value);
    EXPECT_EQ(ParseFloat(text), value) << text;
  }
  EXPECT_EQ(ShortestText(0.1f), "0.1");
  EXPECT_EQ(ShortestText(-2.5f), "-2.5");
}

// Only a whole, plain decimal number is taken: what a hand-edited file or a command line
// could slip in otherwise would be read as some other number.
TEST(FloatText, ParseTakesOnlyAWholePlainNumber) {
  const struct {
    const char* text;
    std::optional<float> value;
  } cases[] = {
      {"1.5", 1.5f}, {"-0.25", -0.25f}, {"1e3", 1000.0f}, {"7", 7.0f},
      {"", std::nullopt}, {" 1", std::nullopt}, {"+1", std::nullopt}, {"1.5x", std::nullopt},
      {"0x10", std::nullopt}, {"1e50", std::nullopt}, {"1,5", std::nullopt}, {"-", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseFloat(c.text), c.value) << '"' << c.text << '"';
  EXPECT_EQ(ParseDouble("0.1"), 0.1);
  EXPECT_EQ(ParseDouble("1e400"), std::nullopt);
}

}  // namespace
}  // namespace engine
