/*
 * Calls two functions directly, with no server or threads: one picks cores for a number of loops,
 * the other reads a pinning word.
 */
#include "server/loop_cores.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace server {
namespace {

// An empty result means that no loop is bound. In these cases kAuto binds only when cores and
// loops are equal in number; kAlways takes the first cores of the list, but none when there are
// too few.
TEST(LoopCoresTest, ChoosesACoreForEachLoopOnlyWhenAsked) {
  struct Case {
    std::vector<int> allowed;
    int loops;
    LoopPinning pinning;
    std::vector<int> cores;
  };
  for (const Case& c : std::vector<Case>{
           {{13, 14}, 2, LoopPinning::kAuto, {13, 14}},
           {{0, 1, 2, 3}, 2, LoopPinning::kAuto, {}},
           {{0, 1, 2, 3}, 2, LoopPinning::kAlways, {0, 1}},
           {{5}, 1, LoopPinning::kAlways, {5}},
           {{0, 1}, 4, LoopPinning::kAlways, {}},
           {{0, 1}, 4, LoopPinning::kAuto, {}},
           {{13, 14}, 2, LoopPinning::kNever, {}},
           {{}, 1, LoopPinning::kAlways, {}},
       })
    EXPECT_EQ(LoopCores(c.allowed, c.loops, c.pinning), c.cores)
        << c.allowed.size() << " cores, " << c.loops << " loops, pinning "
        << static_cast<int>(c.pinning);
}

TEST(LoopCoresTest, ReadsTheSettingsWords) {
  EXPECT_EQ(ParseLoopPinning("auto"), LoopPinning::kAuto);
  EXPECT_EQ(ParseLoopPinning("always"), LoopPinning::kAlways);
  EXPECT_EQ(ParseLoopPinning("never"), LoopPinning::kNever);
  // Case and trailing blanks count, and an empty word is no default.
  for (const std::string word : {"", "yes", "Always", "auto "})
    EXPECT_FALSE(ParseLoopPinning(word)) << word;
}

}  // namespace
}  // namespace server
