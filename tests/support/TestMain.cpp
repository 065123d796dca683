#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Tests read the log back; echoing every line would drown the test output.
  engine::Log::SetEcho(false);
  return RUN_ALL_TESTS();
}
