// The main window's placement to and from a property list.
#include <win/TestControl.h>

#include "workspace/WorkspaceHarness.h"

namespace wstest {
namespace {

using kivcore::proplist::PropList;

win::WINDOWPLACEMENT PlacementOf(win::HWND hwnd) {
  win::WINDOWPLACEMENT p{};
  // Win32 reads this size field before it fills the structure, so it has to be set ahead of the
  // call.
  p.length = sizeof(p);
  win::GetWindowPlacement(hwnd, &p);
  return p;
}

bool SameRect(const win::RECT& a, const win::RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

win::RECT WindowRect(win::HWND hwnd) {
  win::RECT r{};
  win::GetWindowRect(hwnd, &r);
  return r;
}

class PlacementTest : public WorkspaceFixture {};

// Each pass saves the window in one show state, moves it elsewhere, restores the saved list and
// compares the result with the rectangle captured before the loop. Minimised is the odd case: it
// is saved as minimised but comes back as a normal window.
TEST_F(PlacementTest, SavedPlacementRoundTripsThroughNormalMaximisedAndMinimisedStates) {
  win::SetWindowPos(mHostWindow, nullptr, 120, 80, 700, 500, win::SWP_NOZORDER);
  const win::WINDOWPLACEMENT normal = PlacementOf(mHostWindow);
  struct Case {
    int show;
    int expectedShow;
  };
  for (const Case& c :
       {Case{win::SW_SHOWNORMAL, win::SW_SHOWNORMAL}, Case{win::SW_SHOWMAXIMIZED, win::SW_SHOWMAXIMIZED},
        Case{win::SW_SHOWMINIMIZED, win::SW_SHOWNORMAL}}) {
    win::ShowWindow(mHostWindow, c.show);
    PropList list;
    Main()->SaveWindowStateData(list);
    long showCmd = 0;
    ASSERT_TRUE(list.GetValue("ShowCmd", showCmd));
    EXPECT_EQ(showCmd, c.show);

    // Leaves the saved state and rectangle behind, so the checks below pass only if the restore
    // itself puts both back.
    win::ShowWindow(mHostWindow, win::SW_SHOWNORMAL);
    win::SetWindowPos(mHostWindow, nullptr, 5, 5, 300, 200, win::SWP_NOZORDER);
    ASSERT_TRUE(Main()->RestoreWindowStateData(list));
    const win::WINDOWPLACEMENT back = PlacementOf(mHostWindow);
    EXPECT_EQ(static_cast<int>(back.showCmd), c.expectedShow) << "saved as " << c.show;
    EXPECT_TRUE(SameRect(back.rcNormalPosition, normal.rcNormalPosition)) << "saved as " << c.show;
    // While maximised, the window's rectangle is not its normal one. Restoring first lets the
    // checks below measure the normal rectangle and lets the next pass start from 120, 80 again.
    if (c.show == win::SW_SHOWMAXIMIZED) {
      EXPECT_TRUE(win::IsZoomed(mHostWindow));
      win::ShowWindow(mHostWindow, win::SW_RESTORE);
    }
    const win::RECT r = WindowRect(mHostWindow);
    EXPECT_EQ(r.left, 120) << "restored to the normal rectangle, saved as " << c.show;
    EXPECT_EQ(r.top, 80);
    EXPECT_EQ(r.right - r.left, 700);
  }
}

TEST_F(PlacementTest, MalformedPlacementIsRejectedAsAWhole) {
  win::SetWindowPos(mHostWindow, nullptr, 120, 80, 700, 500, win::SWP_NOZORDER);
  PropList good;
  Main()->SaveWindowStateData(good);
  // These values differ from the window's current 120, 80 and 700 by 500, so a restore that
  // applied even part of a spoilt list would show in the checks on left edge and width.
  good.SetValue("NormalPos", PropList::LongList{10, 10, 400, 300});
  struct Case {
    const char* what;
    std::function<void(PropList&)> spoil;
  };
  const Case cases[] = {
      {"no ShowCmd", [](PropList& l) { l.RemoveValue("ShowCmd"); }},
      {"ShowCmd of another type", [](PropList& l) { l.SetValue("ShowCmd", "3"); }},
      {"NormalPos with 3",
       [](PropList& l) {
         // A count below four and, in the next case, one above it: the list must have exactly four
         // entries, and extra ones are not ignored.
         l.SetValue("NormalPos", PropList::LongList{1, 2, 3});
       }},
      {"NormalPos with 5",
       [](PropList& l) {
         l.SetValue("NormalPos", PropList::LongList{1, 2, 3, 4, 5});
       }},
      {"MinPos with 1", [](PropList& l) { l.SetValue("MinPos", PropList::LongList{1}); }},
      {"no MaxPos", [](PropList& l) { l.RemoveValue("MaxPos"); }},
  };
  for (const Case& c : cases) {
    // Each case damages its own copy, so faults do not add up and the good list is still whole for
    // the last check.
    PropList list = good;
    c.spoil(list);
    EXPECT_FALSE(Main()->RestoreWindowStateData(list)) << c.what;
    const win::RECT r = WindowRect(mHostWindow);
    EXPECT_EQ(r.left, 120) << c.what << ": nothing applied";
    EXPECT_EQ(r.right - r.left, 700) << c.what;
  }
  // The same list unspoilt is accepted, which ties the refusals above to the damage alone.
  EXPECT_TRUE(Main()->RestoreWindowStateData(good));
}

// The list comes from the main window and is well formed, so the refusal is due to the kind of
// window. Its rectangle must stay as it was created.
TEST_F(PlacementTest, AToolWindowAnswersFalse) {
  TopLevelWindow* floating = Floating(RectT<long>(200, 200, 300, 200));
  PropList list;
  Main()->SaveWindowStateData(list);
  EXPECT_FALSE(floating->RestoreWindowStateData(list));
  EXPECT_EQ(floating->UI_GetGlobalStructureRect(), RectT<long>(200, 200, 300, 200));
}

// A taskbar at the top or the left moves the work area away from the monitor's origin.
class OffsetWorkAreaTest : public WorkspaceFixture, public ::testing::WithParamInterface<win::RECT> {
 protected:
  // Replaces the base set-up instead of extending it, because the monitors have to be in place
  // after the reset but before the host window is made and the workspace attached.
  void SetUp() override {
    ResetProcessState();
    win::test::SetMonitors({{win::RECT{0, 0, 1920, 1080}, GetParam()}});
    TestPanel::sLive = 0;
    mHostWindow = CreateHostWindow(RectT<long>(300, 200, 800, 600));
    Start();
  }
};

// Win32 gives a normal window's placement relative to the work area, while window rectangles are
// in screen coordinates. Mixing the two would shift the window by the taskbar, for example by 40
// down with the work area starting at 0, 40. The expected edges are 300 + 800 = 1100 and 200 + 600
// = 800.
TEST_P(OffsetWorkAreaTest, RestoredWindowsStayWhereTheyWere) {
  PropList list;
  Main()->SaveWindowStateData(list);
  win::SetWindowPos(mHostWindow, nullptr, 0, 0, 100, 100, win::SWP_NOZORDER);
  ASSERT_TRUE(Main()->RestoreWindowStateData(list));
  EXPECT_TRUE(SameRect(WindowRect(mHostWindow), win::RECT{300, 200, 1100, 800}));
  EXPECT_EQ(Main()->UI_GetGlobalStructureRect(), RectT<long>(300, 200, 800, 600));
}

TEST_P(OffsetWorkAreaTest, DefaultPlacementIsMaximisedOverTheMonitorLessAMargin) {
  Main()->ApplyDefaultWindowState();
  EXPECT_TRUE(win::IsZoomed(mHostWindow));
  // Leaving the maximised state uncovers the normal rectangle, which is 10 inside the whole
  // monitor: 1920 - 10 = 1910 and 1080 - 10 = 1070. The work area plays no part, so one
  // expectation serves all three parameters.
  win::ShowWindow(mHostWindow, win::SW_RESTORE);
  EXPECT_TRUE(SameRect(WindowRect(mHostWindow), win::RECT{10, 10, 1910, 1070}));
}

// The first work area keeps the monitor's origin and acts as the control; the other two start 40
// down and 60 across.
INSTANTIATE_TEST_SUITE_P(Taskbars, OffsetWorkAreaTest,
                         ::testing::Values(win::RECT{0, 0, 1920, 1040}, win::RECT{0, 40, 1920, 1080},
                                           win::RECT{60, 0, 1920, 1080}));

}  // namespace
}  // namespace wstest
