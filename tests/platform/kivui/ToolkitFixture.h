#pragma once
// Every toolkit test starts and ends with fresh toolkit singletons.
#include <gtest/gtest.h>

#include <kivcore/utility/Time.h>
#include <kivui/ui/ToolkitReset.h>
#include <kivui/ui/UI_NodeManager.h>

namespace kivtest {

class ToolkitTest : public ::testing::Test {
 protected:
  // TearDown, not the destructor: what the singletons still hold may point into the fixture.
  void SetUp() override { ResetToolkit(); }
  void TearDown() override { ResetToolkit(); }

  static void ResetToolkit() {
    kivui::ui::ResetToolkit();
    kivcore::utility::Clock::Reset();
  }
};

}  // namespace kivtest
