// The activation sequence, caption state and WM_ENABLE.
#include "DesktopFixture.h"

#include <thread>

using namespace win;
using wintest::AsParam;

namespace {

class Activation : public wintest::DesktopTest {};

TEST_F(Activation, SwitchingWindowsOfOneThreadPlaysTheWin32Sequence) {
  HWND main = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 300, 300});
  // The tool window is created without WS_VISIBLE, so its creation does not take the activation
  // and main is still active for the switch below.
  HWND tool = Make(WS_POPUP | WS_CAPTION, {0, 0, 50, 50}, main, WS_EX_TOOLWINDOW);
  ASSERT_EQ(GetActiveWindow(), main);
  EXPECT_TRUE(test::IsCaptionActive(main));
  test::ClearMessageLog();
  SetActiveWindow(tool);
  // WM_ACTIVATEAPP is in the filter although none is expected. Were it left out, a stray one would
  // go unnoticed by the comparison.
  const auto seen = Logged({WM_NCACTIVATE, WM_ACTIVATE, WM_ACTIVATEAPP, WM_KILLFOCUS, WM_SETFOCUS});
  // The loser hears everything before the winner hears anything, and lParam names the window on
  // the other side of the switch. WM_SETFOCUS is expected with wParam 0 rather than main.
  const std::vector<Seen> expected = {
      {main, WM_NCACTIVATE, FALSE, AsParam(tool)},
      {main, WM_ACTIVATE, WA_INACTIVE, AsParam(tool)},
      {main, WM_KILLFOCUS, reinterpret_cast<WPARAM>(tool), 0},
      {tool, WM_NCACTIVATE, TRUE, AsParam(main)},
      {tool, WM_ACTIVATE, WA_ACTIVE, AsParam(main)},
      {tool, WM_SETFOCUS, 0, 0},
  };
  EXPECT_EQ(seen, expected);  // same thread: no WM_ACTIVATEAPP
  EXPECT_FALSE(test::IsCaptionActive(main));
  EXPECT_TRUE(test::IsCaptionActive(tool));
  EXPECT_EQ(GetForegroundWindow(), tool);
  EXPECT_EQ(GetFocus(), tool);
}

TEST_F(Activation, ChangingApplicationsSendsActivateAppToEveryTopLevelWindowOfBothThreads) {
  HWND main = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 300, 300});
  // This window is never shown, yet it is expected in the WM_ACTIVATEAPP list: being top-level
  // counts, not being visible.
  HWND hiddenTool = Make(WS_POPUP, {0, 0, 50, 50}, main, WS_EX_TOOLWINDOW);
  Make(WS_CHILD | WS_VISIBLE, {0, 0, 10, 10}, main);  // children get no WM_ACTIVATEAPP
  const DWORD self = GetCurrentThreadId();
  HWND foreign = nullptr;
  DWORD foreignThread = 0;
  // The thread that creates a window decides which application it belongs to here. The join
  // ensures that both variables are written before they are read, and the test relies on the
  // window outliving its thread.
  std::thread([&] {
    foreign = Make(WS_POPUP, {400, 0, 500, 100});
    foreignThread = GetCurrentThreadId();
  }).join();

  test::ClearMessageLog();
  SetActiveWindow(foreign);
  // In WM_ACTIVATEAPP lParam is the thread ID of the other side, so main and hiddenTool receive
  // foreignThread while foreign receives self. The losing side is finished before the gaining side
  // starts.
  std::vector<Seen> expected = {
      {main, WM_NCACTIVATE, FALSE, AsParam(foreign)},
      {main, WM_ACTIVATE, WA_INACTIVE, AsParam(foreign)},
      {hiddenTool, WM_ACTIVATEAPP, FALSE, foreignThread},  // z-order: owned window above its owner
      {main, WM_ACTIVATEAPP, FALSE, foreignThread},
      {foreign, WM_ACTIVATEAPP, TRUE, self},
      {foreign, WM_NCACTIVATE, TRUE, AsParam(main)},
      {foreign, WM_ACTIVATE, WA_ACTIVE, AsParam(main)},
  };
  EXPECT_EQ(Logged({WM_NCACTIVATE, WM_ACTIVATE, WM_ACTIVATEAPP}), expected);

  // Another application takes over: this process only loses.
  SetActiveWindow(main);
  // Taking the activation back logs messages of its own, so the log is emptied again before the
  // loss is measured.
  test::ClearMessageLog();
  test::ActivateOtherApplication();
  EXPECT_EQ(GetActiveWindow(), nullptr);
  const auto seen = Logged({WM_NCACTIVATE, WM_ACTIVATEAPP});
  // One WM_NCACTIVATE for main plus one WM_ACTIVATEAPP for each of main and hiddenTool makes
  // three. ASSERT stops the test here, since the indexing below would otherwise run past the end.
  ASSERT_EQ(seen.size(), 3u);
  // No window of this process gains the activation, so lParam is 0 instead of a handle.
  EXPECT_EQ(seen[0], (Seen{main, WM_NCACTIVATE, FALSE, 0}));
  EXPECT_EQ(seen[1].message, static_cast<UINT>(WM_ACTIVATEAPP));
  EXPECT_EQ(seen[1].wParam, static_cast<WPARAM>(FALSE));
  EXPECT_FALSE(test::IsCaptionActive(main));
}

TEST_F(Activation, ACaptionFollowsWhatTheProcedureAnswersThroughDefWindowProc) {
  HWND main = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 300, 300});
  HWND tool = Make(WS_POPUP | WS_CAPTION | WS_VISIBLE, {0, 0, 50, 50}, main, WS_EX_TOOLWINDOW);
  // Keep the main caption active while the tool window has the activation, as a window may.
  handler = [&](HWND hwnd, UINT msg, WPARAM, LPARAM lp, LRESULT& r) {
    if (msg != WM_NCACTIVATE || hwnd != main) return false;
    // The caption takes the wParam handed to DefWindowProcW, not the one that was sent. Main is
    // sent FALSE with tool in lParam, passes on TRUE and stays lit. Returning true afterwards
    // keeps RecordingProc from forwarding the original FALSE as well.
    r = DefWindowProcW(hwnd, msg, lp == AsParam(tool) ? TRUE : FALSE, lp);
    return true;
  };
  // Main has to be active first, so that the next call is a real change that sends it
  // WM_NCACTIVATE naming tool.
  SetActiveWindow(main);
  SetActiveWindow(tool);
  EXPECT_TRUE(test::IsCaptionActive(main));
  EXPECT_TRUE(test::IsCaptionActive(tool));
  // A direct call bypasses the handler, so FALSE takes effect. The answer is TRUE even when the
  // caption goes inactive.
  EXPECT_EQ(DefWindowProcW(main, WM_NCACTIVATE, FALSE, 0), TRUE);
  EXPECT_FALSE(test::IsCaptionActive(main));
}

TEST_F(Activation, HidingOrDestroyingTheActiveWindowHandsActivationToItsOwner) {
  HWND main = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 300, 300});
  HWND floating = Make(WS_POPUP | WS_VISIBLE, {0, 0, 50, 50}, main);
  ASSERT_EQ(GetActiveWindow(), floating);
  ShowWindow(floating, SW_HIDE);
  EXPECT_EQ(GetActiveWindow(), main);
  // Showing the window takes the activation back from main. Without that, destroying it would not
  // test a handover.
  ShowWindow(floating, SW_SHOW);
  ASSERT_EQ(GetActiveWindow(), floating);
  DestroyWindow(floating);
  EXPECT_EQ(GetActiveWindow(), main);
  EXPECT_TRUE(test::IsCaptionActive(main));
}

TEST_F(Activation, EnableWindowSendsWmEnableOnlyOnAChange) {
  HWND hwnd = Make(WS_POPUP, {0, 0, 50, 50});
  test::ClearMessageLog();
  // The window starts enabled, and the answer tells the state before the call. The second step
  // disables it and the fourth enables it again; the other three change nothing, which leaves two
  // WM_ENABLE messages from five calls.
  const std::vector<std::pair<BOOL, BOOL>> steps = {
      // enable, answer (was disabled before)
      {TRUE, FALSE}, {FALSE, FALSE}, {FALSE, TRUE}, {TRUE, TRUE}, {TRUE, FALSE}};
  for (const auto& [enable, answer] : steps) EXPECT_EQ(EnableWindow(hwnd, enable), answer);
  EXPECT_EQ(Logged({WM_ENABLE}),
            (std::vector<Seen>{{hwnd, WM_ENABLE, FALSE, 0}, {hwnd, WM_ENABLE, TRUE, 0}}));
  EXPECT_TRUE(IsWindowEnabled(hwnd));
  EnableWindow(hwnd, FALSE);
  // The disabled state is also readable as a style bit, so code that inspects GWL_STYLE agrees
  // with IsWindowEnabled.
  EXPECT_TRUE(GetWindowLongW(hwnd, GWL_STYLE) & WS_DISABLED);
}

}  // namespace
