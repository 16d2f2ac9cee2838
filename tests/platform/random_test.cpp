#include <gtest/gtest.h>

#include <set>

#include "platform/random.h"

namespace platform {
namespace {

// The first bound comes out and the second does not, whichever way round they come.
TEST(RandomTest, IntegerRangesIncludeTheFirstBoundAndExcludeTheSecond) {
  Random::Seed(3);
  std::set<int> up;
  std::set<int> down;
  for (int i = 0; i < 2000; ++i) {
    up.insert(Random::Range(3, 7));
    down.insert(Random::Range(7, 3));
  }
  EXPECT_EQ(up, (std::set<int>{3, 4, 5, 6}));
  EXPECT_EQ(down, (std::set<int>{4, 5, 6, 7}));
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(1, 2), 1);
  EXPECT_EQ(Random::Range(2, 1), 2);
}

}  // namespace
}  // namespace platform
