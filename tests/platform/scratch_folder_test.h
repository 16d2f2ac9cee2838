#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files.h"
#include "platform/log.h"

namespace platform {

// A fixture with an empty folder of its own inside the data directory, named after the
// test and removed after it, together with any log capture the test left running.
class ScratchFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    Log::EndCapture();
    std::filesystem::remove_all(folder);
  }

  const std::filesystem::path folder =
      DataDirectory::Get() / testing::UnitTest::GetInstance()->current_test_info()->name();
};

}  // namespace platform
