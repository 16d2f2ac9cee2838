#include <gtest/gtest.h>

#include "platform/random.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  platform::Random::Seed(12345);
  return RUN_ALL_TESTS();
}
