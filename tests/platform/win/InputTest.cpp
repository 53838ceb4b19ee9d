// Capture, hit testing, injected mouse and keys, focus.
#include "DesktopFixture.h"

#include <thread>

using namespace win;
using wintest::AsParam;

namespace {

class Input : public wintest::DesktopTest {};

TEST_F(Input, CaptureChangesReachTheLoserAfterTheChange) {
  HWND a = Make(WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
  HWND b = Make(WS_POPUP | WS_VISIBLE, {60, 0, 110, 50});
  std::vector<std::pair<HWND, HWND>> seen;  // (loser, GetCapture() inside the message)
  handler = [&](HWND hwnd, UINT msg, WPARAM, LPARAM lp, LRESULT&) {
    if (msg == WM_CAPTURECHANGED) {
      // The new holder named in lParam already equals GetCapture(), which shows that the change is
      // complete before the loser is told.
      EXPECT_EQ(reinterpret_cast<HWND>(lp), GetCapture());
      seen.emplace_back(hwnd, GetCapture());
    }
    return false;
  };
  test::ClearMessageLog();
  EXPECT_EQ(SetCapture(a), nullptr);
  EXPECT_EQ(SetCapture(a), a);  // taking it again changes nothing
  EXPECT_EQ(SetCapture(b), a);
  EXPECT_TRUE(ReleaseCapture());
  EXPECT_TRUE(ReleaseCapture());  // nothing held: no message
  // Five calls give two entries: a loses to b, then b loses to nobody. The first SetCapture had no
  // earlier holder to notify.
  EXPECT_EQ(seen, (std::vector<std::pair<HWND, HWND>>{{a, b}, {b, nullptr}}));
  EXPECT_EQ(GetCapture(), nullptr);

  // Sent, not posted: it arrives inside the call that took the capture away.
  for (const auto& m : test::GetMessageLog()) {
    if (m.message == WM_CAPTURECHANGED) {
      EXPECT_FALSE(m.posted);
    }
  }
  // A window that goes away gives the capture up and hears of it first.
  SetCapture(a);
  // Drops the entries collected above, so that what follows comes from the destruction alone.
  seen.clear();
  DestroyWindow(a);
  EXPECT_EQ(seen, (std::vector<std::pair<HWND, HWND>>{{a, nullptr}}));
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Input, CaptureIsHeldPerThread) {
  HWND a = Make(WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
  SetCapture(a);
  // Starts as a non-null handle, so the null expected below can only come from the GetCapture call
  // on the other thread.
  HWND elsewhere = a;
  std::thread([&] { elsewhere = GetCapture(); }).join();
  EXPECT_EQ(elsewhere, nullptr);
  EXPECT_EQ(GetCapture(), a);
}

TEST_F(Input, WindowFromPointSkipsHiddenAndLayeredTransparentWindows) {
  HWND bottom = Make(WS_POPUP | WS_VISIBLE, {0, 0, 200, 200});
  HWND child = Make(WS_CHILD | WS_VISIBLE, {10, 10, 60, 60}, bottom);
  Make(WS_CHILD, {100, 100, 150, 150}, bottom);  // hidden
  // Its rectangle is relative to child, which starts at (10, 10), so on the desktop it covers (15,
  // 15) to (30, 30). That is why (16, 16) hits it while (12, 12) stops at child.
  HWND grandchild = Make(WS_CHILD | WS_VISIBLE, {5, 5, 20, 20}, child);
  // Owned by bottom and therefore above it, this window covers the same area. Each case that
  // expects bottom, child or grandchild has to pass through it.
  Make(WS_POPUP | WS_VISIBLE, {0, 0, 200, 200}, bottom, WS_EX_LAYERED | WS_EX_TRANSPARENT);  // an overlay
  HWND layeredOnly = Make(WS_POPUP | WS_VISIBLE, {150, 0, 200, 50}, nullptr, WS_EX_LAYERED);
  HWND hidden = Make(WS_POPUP, {0, 150, 200, 200});
  // Creation order put the hidden window on top. If it were lower, the case at (10, 160) could
  // succeed without any skipping of hidden windows.
  ASSERT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), hidden);  // the hidden one is topmost

  const std::vector<std::pair<POINT, HWND>> cases = {
      {{1, 1}, bottom},         // under the overlay, which lets the mouse through
      {{12, 12}, child},        // deepest shown child
      {{16, 16}, grandchild},   // child of the child, in its parent's client coordinates
      {{120, 120}, bottom},     // a hidden child is passed over
      {{160, 10}, layeredOnly}, // layered but not transparent: hit
      {{10, 160}, bottom},      // the hidden top-level window is passed over
      {{300, 300}, nullptr},
  };
  for (const auto& [point, expected] : cases) {
    EXPECT_EQ(WindowFromPoint(point), expected) << point.x << "," << point.y;
  }
}

TEST_F(Input, WindowFromPointHonoursTheWindowRegion) {
  HWND bottom = Make(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  // Created later, so it lies above bottom and hides it completely until the region is set.
  HWND top = Make(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  EXPECT_EQ(WindowFromPoint({50, 50}), top);
  // The region is in window coordinates; outside it the window below is hit.
  EXPECT_EQ(SetWindowRgn(top, CreateRectRgn(0, 0, 10, 10), TRUE), 1);
  EXPECT_EQ(WindowFromPoint({5, 5}), top);
  EXPECT_EQ(WindowFromPoint({50, 50}), bottom);
  // The region travels with the window. At its new origin (40, 40) it covers (40, 40) to (50, 50),
  // so (45, 45) is inside and (5, 5) now belongs to bottom.
  SetWindowPos(top, nullptr, 40, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(WindowFromPoint({45, 45}), top);
  EXPECT_EQ(WindowFromPoint({5, 5}), bottom);
}

TEST_F(Input, MouseGoesInClientWordsAndNegativeCoordinatesSurvive) {
  HWND frame = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 400, 400});
  HWND other = Make(WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
  std::vector<std::tuple<HWND, UINT, WPARAM, int, int>> got;
  handler = [&](HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, LRESULT&) {
    // The signed GET_X_LPARAM and GET_Y_LPARAM are needed because captured positions left of or
    // above the client area are negative.
    if (msg >= WM_MOUSEMOVE && msg <= WM_MBUTTONDBLCLK) got.emplace_back(hwnd, msg, wp, GET_X_LPARAM(lp), GET_Y_LPARAM(lp));
    return false;
  };
  // Client origin of the frame: (104, 124).
  test::InjectMouseDown({110, 130}, test::MouseButton::kLeft, test::kShift);
  SetCapture(frame);
  // Without the capture this would go to the other window. The position is still given relative to
  // the frame's client origin: 20 - 104 = -84 and 10 - 124 = -114.
  test::InjectMouseMove({20, 10}, test::kControl);  // over `other`, but captured
  // The left button is already missing from wParam in its own release, while MK_CONTROL remains
  // from the move. The position becomes -500 - 104 = -604 and -700 - 124 = -824.
  test::InjectMouseUp({-500, -700});  // the modifiers stay as they were
  ReleaseCapture();
  // The explicit 0 clears the Control modifier. With the capture released, hit testing applies
  // again and finds the other window, whose client origin is (0, 0).
  test::InjectMouseMove({10, 10}, 0);
  using T = std::tuple<HWND, UINT, WPARAM, int, int>;
  EXPECT_EQ(got, (std::vector<T>{T{frame, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, 6, 6},
                                 T{frame, WM_MOUSEMOVE, MK_LBUTTON | MK_CONTROL, -84, -114},
                                 T{frame, WM_LBUTTONUP, MK_CONTROL, -604, -824},
                                 T{other, WM_MOUSEMOVE, 0, 10, 10}}));
  POINT cursor{};
  GetCursorPos(&cursor);
  EXPECT_EQ(cursor.x, 10);
  // The low word alone would have turned -604 into 64932.
  EXPECT_EQ(LOWORD(MAKELPARAM(-604, 0)), 64932);
  EXPECT_EQ(GET_X_LPARAM(MAKELPARAM(-604, -32768)), -604);
  // -32768 is the lowest value a signed 16-bit half can carry.
  EXPECT_EQ(GET_Y_LPARAM(MAKELPARAM(-604, -32768)), -32768);
}

TEST_F(Input, PressOverTheFrameIsNonClientAndActivates) {
  HWND frame = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 400, 400});
  HWND other = Make(WS_POPUP | WS_VISIBLE, {500, 0, 600, 50});
  ASSERT_EQ(GetActiveWindow(), other);
  test::ClearMessageLog();
  // The window begins at y 100 and its client area at y 124, so y 110 falls between them.
  test::InjectMouseDown({200, 110});  // the caption band
  EXPECT_EQ(GetActiveWindow(), frame);
  // Asking for both kinds makes the count of one prove that no client press was sent as well.
  const auto nc = Logged({WM_NCLBUTTONDOWN, WM_LBUTTONDOWN});
  ASSERT_EQ(nc.size(), 1u);
  EXPECT_EQ(nc[0].message, WM_NCLBUTTONDOWN);
  EXPECT_EQ(nc[0].wParam, HTCAPTION);
  // Non-client messages carry screen coordinates, so the injected point arrives unchanged, unlike
  // in client messages.
  EXPECT_EQ(nc[0].lParam, MAKELPARAM(200, 110));
  const auto activate = Logged({WM_ACTIVATE});
  ASSERT_FALSE(activate.empty());
  // The last WM_ACTIVATE is taken because the window losing the activation gets its own first.
  // WA_CLICKACTIVE separates a press from a SetActiveWindow call, which gives WA_ACTIVE.
  EXPECT_EQ(activate.back(), (Seen{frame, WM_ACTIVATE, WA_CLICKACTIVE, AsParam(other)}));
}

TEST_F(Input, AWindowAnsweringNoActivateIsNotActivatedByAPress) {
  HWND active = Make(WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
  HWND passive = Make(WS_POPUP | WS_VISIBLE, {100, 0, 150, 50});
  HWND child = Make(WS_CHILD | WS_VISIBLE, {0, 0, 20, 20}, passive);
  // The passive window was created last and shown, so the activation has to be moved away from it
  // before the press can prove anything.
  SetActiveWindow(active);
  handler = [&](HWND hwnd, UINT msg, WPARAM, LPARAM, LRESULT& r) {
    // The child is deliberately not answered for. Its message must reach DefWindowProcW, which
    // then asks the parent.
    if (msg != WM_MOUSEACTIVATE || hwnd != passive) return false;
    r = MA_NOACTIVATE;
    return true;
  };
  // The press lands on the child, whose default procedure asks its parent.
  test::ClearMessageLog();
  // MA_NOACTIVATE prevents the activation but not the press itself, which still goes to the child.
  EXPECT_EQ(test::InjectMouseDown({110, 10}), child);
  EXPECT_EQ(GetActiveWindow(), active);
  const auto asked = Logged({WM_MOUSEACTIVATE});
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].hwnd, child);
  EXPECT_EQ(asked[1].hwnd, passive);
  // Even in the message to the child, wParam names the top-level window that would be activated.
  EXPECT_EQ(asked[0].wParam, reinterpret_cast<WPARAM>(passive));
  // Answering nothing special activates.
  handler = nullptr;
  // Releases the button, so that the second press starts from the same state as the first.
  test::InjectMouseUp({110, 10});
  test::InjectMouseDown({110, 10});
  EXPECT_EQ(GetActiveWindow(), passive);
}

TEST_F(Input, ADisabledWindowTakesNoMouseInputUnlessItHoldsTheCapture) {
  HWND hwnd = Make(WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
  EnableWindow(hwnd, FALSE);
  test::ClearMessageLog();
  EXPECT_EQ(test::InjectMouseDown({10, 10}), nullptr);
  EXPECT_EQ(test::InjectMouseUp({10, 10}), nullptr);
  EXPECT_TRUE(Logged({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MOUSEACTIVATE}).empty());
  EXPECT_EQ(WindowFromPoint({10, 10}), hwnd);  // still found, as Win32 finds it
  SetCapture(hwnd);
  // A captured window gets the mouse without the check for being disabled that made the press
  // above return null.
  EXPECT_EQ(test::InjectMouseMove({10, 10}), hwnd);
}

TEST_F(Input, DoubleClicksReachOnlyClassesThatAskForThem) {
  WNDCLASSEXW plain{};
  plain.cbSize = sizeof(plain);
  // This class does not use RecordingProc, yet its messages can still be checked, because the log
  // is not written by the window procedure.
  plain.lpfnWndProc = &DefWindowProcW;
  plain.lpszClassName = u"no double clicks";
  ASSERT_NE(RegisterClassExW(&plain), 0);
  // The name differs in case from the registered one; class names are compared without regard to
  // case.
  HWND without = CreateWindowExW(0, u"NO DOUBLE CLICKS", u"", WS_POPUP | WS_VISIBLE, 100, 0, 50, 50, nullptr,
                                 nullptr, nullptr, nullptr);
  HWND with = Make(WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});  // the test class has CS_DBLCLKS
  const std::vector<std::tuple<POINT, test::MouseButton, HWND, UINT>> cases = {
      {{10, 10}, test::MouseButton::kLeft, with, WM_LBUTTONDBLCLK},
      {{10, 10}, test::MouseButton::kRight, with, WM_RBUTTONDBLCLK},
      {{110, 10}, test::MouseButton::kLeft, without, WM_LBUTTONDOWN},
  };
  for (const auto& [point, button, hwnd, expected] : cases) {
    test::ClearMessageLog();
    // The final true asks for a double click. The class without CS_DBLCLKS gets an ordinary
    // WM_LBUTTONDOWN instead, so the press is not lost.
    EXPECT_EQ(test::InjectMouseDown(point, button, 0, true), hwnd);
    const auto seen = Logged({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONDBLCLK});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].message, expected);
    test::InjectMouseUp(point, button, 0);
  }
}

TEST_F(Input, KeysGoToTheFocusWindowAndModifiersShowInTheKeyState) {
  HWND main = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 300, 300});
  HWND edit = Make(WS_CHILD | WS_VISIBLE, {0, 0, 50, 20}, main);
  EXPECT_EQ(GetFocus(), main);  // the default procedure focuses an activated window
  std::vector<std::tuple<HWND, UINT, WPARAM, bool>> got;
  handler = [&](HWND hwnd, UINT msg, WPARAM wp, LPARAM, LRESULT&) {
    // A negative GetKeyState means the key is down. Reading it inside the handler records the
    // state as the receiver of the message sees it.
    if (msg >= WM_KEYDOWN && msg <= WM_SYSCHAR) got.emplace_back(hwnd, msg, wp, GetKeyState(VK_SHIFT) < 0);
    return false;
  };
  test::ClearMessageLog();
  // SetFocus answers with the window that had the focus before, here main.
  EXPECT_EQ(SetFocus(edit), main);
  EXPECT_EQ(Logged({WM_KILLFOCUS, WM_SETFOCUS}),
            (std::vector<Seen>{{main, WM_KILLFOCUS, reinterpret_cast<WPARAM>(edit), 0},
                               {edit, WM_SETFOCUS, reinterpret_cast<WPARAM>(main), 0}}));
  test::InjectKeyDown(VK_SHIFT);
  test::InjectKeyDown('A');
  test::InjectKeyUp(VK_SHIFT);
  // While Alt is down, keys arrive as WM_SYSKEYDOWN instead of WM_KEYDOWN, including the press of
  // Alt itself.
  test::InjectKeyDown(VK_MENU);
  test::InjectKeyDown('F');
  test::InjectKeyUp(VK_MENU);
  using T = std::tuple<HWND, UINT, WPARAM, bool>;
  // The release of Shift is recorded with false, so the key state is updated before the message is
  // delivered. No character messages are expected from injected keys.
  EXPECT_EQ(got, (std::vector<T>{T{edit, WM_KEYDOWN, VK_SHIFT, true}, T{edit, WM_KEYDOWN, 'A', true},
                                 T{edit, WM_KEYUP, VK_SHIFT, false}, T{edit, WM_SYSKEYDOWN, VK_MENU, false},
                                 T{edit, WM_SYSKEYDOWN, 'F', false}, T{edit, WM_SYSKEYUP, VK_MENU, false}}));
  test::SetModifiers(test::kControl | test::kAlt);
  EXPECT_LT(GetAsyncKeyState(VK_CONTROL), 0);
  EXPECT_LT(GetKeyState(VK_MENU), 0);
  EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
  EXPECT_EQ(test::GetModifiers(), test::kControl | test::kAlt);
  // Disabling the focus window takes the focus away.
  EnableWindow(edit, FALSE);
  // The focus does not fall back to main, although that window is still enabled.
  EXPECT_EQ(GetFocus(), nullptr);
}

}  // namespace
