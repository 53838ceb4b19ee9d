// Placement through the minimised and maximised states, monitors and metrics.
#include "DesktopFixture.h"

using namespace win;

namespace {

// Takes windows through the normal, minimised and maximised states and checks that their normal
// rectangle survives, both in ShowWindow and in a saved placement that is set again. Placements
// hold that rectangle in workspace coordinates while GetWindowRect answers in screen coordinates,
// so the tests compare the two with monitors whose bars shift them apart. Tests that set no
// monitors count on the default one, 1920 wide with a work area 1040 high.
class Placement : public wintest::DesktopTest {
 protected:
  static WINDOWPLACEMENT Get(HWND hwnd) {
    // length must be filled in before the call, which refuses a structure of another size. If the
    // call fails, the expectation records it and the caller still gets a zeroed structure.
    WINDOWPLACEMENT wp{};
    wp.length = sizeof(wp);
    EXPECT_TRUE(GetWindowPlacement(hwnd, &wp));
    return wp;
  }
  static RECT Rect(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    return r;
  }
};

// RECT has no equality operator, so the edges are compared one by one. A failed expectation
// therefore shows only false, not the rectangles.
bool Same(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST_F(Placement, RoundTripThroughTheMaximisedState) {
  HWND main = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 50, 900, 650});
  test::ClearMessageLog();
  ShowWindow(main, SW_SHOWMAXIMIZED);
  EXPECT_TRUE(IsZoomed(main));
  // A maximised window fills its monitor's work area; WM_SIZE said so at once.
  EXPECT_TRUE(Same(Rect(main), RECT{0, 0, 1920, 1040}));
  const auto sizes = Logged({WM_SIZE});
  ASSERT_FALSE(sizes.empty());
  EXPECT_EQ(sizes.back().wParam, SIZE_MAXIMIZED);
  // WM_SIZE carries the client size, not the window size: a 4 pixel frame on both sides leaves
  // 1912, and two frames plus a 20 pixel caption leave 1012.
  EXPECT_EQ(sizes.back().lParam, MAKELPARAM(1920 - 8, 1040 - 28));

  WINDOWPLACEMENT saved = Get(main);
  EXPECT_EQ(saved.showCmd, static_cast<UINT>(SW_SHOWMAXIMIZED));
  // The normal rectangle is kept apart from the current one. Here the work area starts at the
  // monitor's corner, so workspace and screen coordinates agree.
  EXPECT_TRUE(Same(saved.rcNormalPosition, RECT{100, 50, 900, 650}));

  // Somewhere else, normal; then the saved placement brings the maximised state back.
  ShowWindow(main, SW_RESTORE);
  EXPECT_FALSE(IsZoomed(main));
  // This overwrites the normal rectangle, so the checks below can pass only if the saved one is
  // really put back.
  MoveWindow(main, 300, 300, 200, 200, TRUE);
  saved.flags = WPF_RESTORETOMAXIMIZED;
  ASSERT_TRUE(SetWindowPlacement(main, &saved));
  EXPECT_TRUE(IsZoomed(main));
  const WINDOWPLACEMENT again = Get(main);
  EXPECT_EQ(again.showCmd, saved.showCmd);
  EXPECT_TRUE(Same(again.rcNormalPosition, saved.rcNormalPosition));
  EXPECT_EQ(again.ptMaxPosition.x, saved.ptMaxPosition.x);
  // Un-maximising returns to the normal rectangle.
  ShowWindow(main, SW_RESTORE);
  EXPECT_TRUE(Same(Rect(main), RECT{100, 50, 900, 650}));
}

TEST_F(Placement, MinimisedFromMaximisedRestoresToMaximised) {
  HWND main = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 50, 900, 650});
  ShowWindow(main, SW_SHOWMAXIMIZED);
  ShowWindow(main, SW_MINIMIZE);
  EXPECT_TRUE(IsIconic(main));
  const WINDOWPLACEMENT wp = Get(main);
  EXPECT_EQ(wp.showCmd, static_cast<UINT>(SW_SHOWMINIMIZED));
  // The flag is how a minimised placement remembers that the window was maximised before; showCmd
  // can only say minimised.
  EXPECT_EQ(wp.flags, WPF_RESTORETOMAXIMIZED);
  EXPECT_TRUE(Same(wp.rcNormalPosition, RECT{100, 50, 900, 650}));
  ShowWindow(main, SW_RESTORE);
  EXPECT_TRUE(IsZoomed(main));
  // Unlike SW_RESTORE from the minimised state, this goes to the normal rectangle.
  ShowWindow(main, SW_SHOWNORMAL);
  EXPECT_TRUE(Same(Rect(main), RECT{100, 50, 900, 650}));
}

TEST_F(Placement, AMinimisedPlacementKeepsItsRestoreFlag) {
  HWND main = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 50, 900, 650});
  // Without the flag SW_RESTORE must lead to the normal state, with it to the maximised one. The
  // SW_SHOWNORMAL at the end gives both rounds the same start.
  for (const UINT flags : {UINT{0}, WPF_RESTORETOMAXIMIZED}) {
    WINDOWPLACEMENT wp = Get(main);
    wp.showCmd = SW_SHOWMINIMIZED;
    wp.flags = flags;
    ASSERT_TRUE(SetWindowPlacement(main, &wp));
    EXPECT_TRUE(IsIconic(main));
    EXPECT_EQ(Get(main).flags, flags);
    ShowWindow(main, SW_RESTORE);
    EXPECT_EQ(IsZoomed(main) != FALSE, flags == WPF_RESTORETOMAXIMIZED);
    ShowWindow(main, SW_SHOWNORMAL);
  }
}

TEST_F(Placement, NormalPositionIsInWorkspaceCoordinatesExceptForToolWindows) {
  // A work area that starts below a bar at the top of the monitor.
  test::SetMonitors({{{0, 0, 1000, 800}, {0, 30, 1000, 800}}, {{1000, 0, 2000, 800}, {1000, 0, 2000, 760}}});
  HWND main = Make(WS_OVERLAPPEDWINDOW, {100, 130, 500, 530});
  HWND tool = Make(WS_POPUP | WS_CAPTION, {100, 130, 500, 530}, main, WS_EX_TOOLWINDOW);
  // The bar is 30 high, so the top edge 130 becomes 100 and the bottom 530 becomes 500. The tool
  // window below keeps its screen coordinates.
  EXPECT_TRUE(Same(Get(main).rcNormalPosition, RECT{100, 100, 500, 500}));
  EXPECT_TRUE(Same(Get(tool).rcNormalPosition, RECT{100, 130, 500, 530}));
  // Maximised on the second monitor: its work area.
  WINDOWPLACEMENT wp = Get(main);
  // The left edge 1100 lies on the second monitor, and this rectangle, not the window's present
  // place, decides where it is maximised.
  wp.rcNormalPosition = RECT{1100, 100, 1500, 500};
  wp.showCmd = SW_SHOWMAXIMIZED;
  ASSERT_TRUE(SetWindowPlacement(main, &wp));
  EXPECT_TRUE(Same(Rect(main), RECT{1000, 0, 2000, 760}));
  EXPECT_EQ(GetMonitorInfoW(MonitorFromWindow(main, MONITOR_DEFAULTTONULL), nullptr), FALSE);
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  ASSERT_TRUE(GetMonitorInfoW(MonitorFromWindow(main, MONITOR_DEFAULTTONULL), &info));
  EXPECT_EQ(info.dwFlags, 0u);
  ASSERT_TRUE(GetMonitorInfoW(MonitorFromPoint({5, 5}, MONITOR_DEFAULTTONULL), &info));
  EXPECT_EQ(info.dwFlags, MONITORINFOF_PRIMARY);
  EXPECT_EQ(MonitorFromPoint({-50, 5}, MONITOR_DEFAULTTONULL), nullptr);
  // The point lies left of both monitors; the nearest one is the primary.
  EXPECT_EQ(MonitorFromPoint({-50, 5}, MONITOR_DEFAULTTONEAREST), MonitorFromPoint({5, 5}, MONITOR_DEFAULTTONULL));
  EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 2);
  EXPECT_EQ(GetSystemMetrics(SM_CXVIRTUALSCREEN), 2000);
}

TEST_F(Placement, WorkspaceCoordinatesShiftOnlyByTheBarsOfTheWindowsMonitor) {
  // Side by side: a bar at the top of the primary, a bar on the left of the second, a third
  // monitor without bars to the left of the primary.
  test::SetMonitors({{{0, 0, 1000, 800}, {0, 30, 1000, 800}},
                     {{1000, 0, 2000, 800}, {1100, 0, 2000, 800}},
                     {{-1000, 0, 0, 800}, {-1000, 0, 0, 800}}});
  // The shift is the work area's corner minus the monitor's corner: (0, 30), (100, 0) and (0, 0).
  // The third work area starts at -1000 and still shifts nothing, because its monitor starts there
  // too.
  const struct {
    RECT screen;
    RECT workspace;
  } cases[] = {
      {{100, 130, 500, 530}, {100, 100, 500, 500}},
      {{1200, 100, 1600, 500}, {1100, 100, 1500, 500}},
      {{-900, 100, -500, 500}, {-900, 100, -500, 500}},
  };
  HWND main = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 10, 10});
  for (const auto& c : cases) {
    MoveWindow(main, c.screen.left, c.screen.top, c.screen.right - c.screen.left, c.screen.bottom - c.screen.top, TRUE);
    const WINDOWPLACEMENT saved = Get(main);
    EXPECT_TRUE(Same(saved.rcNormalPosition, c.workspace)) << c.screen.left;
    // Elsewhere, then back through the saved placement: the same place on the same monitor.
    MoveWindow(main, 300, 300, 100, 100, TRUE);
    // The window now stands on the primary, but the shift must come from the monitor of the saved
    // rectangle. In the second case 1100, 100 has to become 1200, 100; the primary's shift would
    // give 1100, 130.
    ASSERT_TRUE(SetWindowPlacement(main, &saved));
    EXPECT_TRUE(Same(Rect(main), c.screen)) << c.screen.left;
    EXPECT_TRUE(Same(Get(main).rcNormalPosition, c.workspace)) << c.screen.left;
  }
}

TEST_F(Placement, AWrongLengthIsRefused) {
  HWND main = Make(WS_OVERLAPPEDWINDOW, {100, 130, 500, 530});
  WINDOWPLACEMENT wp{};
  wp.length = 40;
  EXPECT_FALSE(GetWindowPlacement(main, &wp));
  wp.showCmd = SW_SHOWMAXIMIZED;
  EXPECT_FALSE(SetWindowPlacement(main, &wp));
  // A refused call must leave the window as it was, even though showCmd asked for maximising.
  EXPECT_FALSE(IsZoomed(main));
}

TEST_F(Placement, MetricsAgreeWithTheFramesTheDesktopDraws) {
  HWND hwnd = Make(WS_OVERLAPPEDWINDOW, {0, 0, 200, 200});
  POINT origin{0, 0};
  ClientToScreen(hwnd, &origin);
  // The window stands at (0, 0), so the client origin on the screen is the size of the left and
  // top insets themselves.
  EXPECT_EQ(origin.x, GetSystemMetrics(SM_CXSIZEFRAME));
  EXPECT_EQ(origin.y, GetSystemMetrics(SM_CYSIZEFRAME) + GetSystemMetrics(SM_CYCAPTION));
  EXPECT_GT(GetSystemMetrics(SM_CYMENU), 0);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
  // An unknown index answers 0 rather than failing.
  EXPECT_EQ(GetSystemMetrics(-1), 0);
}

}  // namespace
