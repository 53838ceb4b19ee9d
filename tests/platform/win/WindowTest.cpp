// Creation, destruction, the window tree, properties and geometry.
#include "DesktopFixture.h"

#include <map>

using namespace win;
using wintest::AsParam;

namespace {

// Creates, nests, orders, moves, shows and destroys windows, then checks the result through the
// query calls and through the message log. Make and handler come from the fixture; the log is
// cleared after the set-up when exact messages matter, since creation fills it as well. Z-order is
// read by taking the desktop's first child, which is the topmost window, and walking down with
// GW_HWNDNEXT. Expected coordinates follow from the insets of the window styles, so changing a
// frame or caption size changes many of these numbers.
class Windows : public wintest::DesktopTest {};

TEST_F(Windows, CreationDeliversLpParamAndSendsTheOpeningMessages) {
  int token = 7;
  std::vector<void*> params;
  handler = [&](HWND, UINT msg, WPARAM, LPARAM lp, LRESULT&) {
    if (msg == WM_NCCREATE || msg == WM_CREATE) {
      params.push_back(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
    }
    return false;
  };
  HWND hwnd = CreateWindowExW(0, kClass, u"title", WS_POPUP | WS_VISIBLE, 10, 20, 100, 50, nullptr, nullptr,
                              nullptr, &token);
  ASSERT_NE(hwnd, nullptr);
  // The same pointer arrives twice, once with WM_NCCREATE and once with WM_CREATE.
  EXPECT_EQ(params, (std::vector<void*>{&token, &token}));
  std::vector<UINT> order;
  for (const auto& m : test::GetMessageLog()) {
    // Depth 0 leaves out messages sent from inside another message's handling, so the list shows
    // just the outer sequence.
    if (m.hwnd == hwnd && m.depth == 0) order.push_back(m.message);
  }
  ASSERT_GE(order.size(), 5u);
  // Only the first five messages are pinned down; whatever follows them is left open.
  EXPECT_EQ((std::vector<UINT>(order.begin(), order.begin() + 5)),
            (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW}));
  EXPECT_TRUE(IsWindowVisible(hwnd));
  EXPECT_EQ(GetWindowLongW(hwnd, GWL_STYLE) & WS_VISIBLE, static_cast<LONG>(WS_VISIBLE));
}

TEST_F(Windows, CreationFailsWhenCreateAnswersMinusOneOrTheClassIsUnknown) {
  handler = [](HWND, UINT msg, WPARAM, LPARAM, LRESULT& r) {
    if (msg != WM_CREATE) return false;
    r = -1;
    return true;
  };
  EXPECT_EQ(CreateWindowExW(0, kClass, u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr), nullptr);
  const auto destroyed = Logged({WM_DESTROY, WM_NCDESTROY});
  // The window already existed when WM_CREATE was refused, so it goes through a full destruction.
  // The log is the one place to learn its handle, because the caller gets null.
  EXPECT_EQ(destroyed.size(), 2u);
  EXPECT_FALSE(IsWindow(destroyed.front().hwnd));
  EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), nullptr);

  // With the refusing handler still in place, the calls below could fail for the wrong reason.
  handler = nullptr;
  EXPECT_EQ(CreateWindowExW(0, u"no such class", u"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_CANNOT_FIND_WND_CLASS);
  // The class is known here; the call fails because a WS_CHILD window has no parent.
  EXPECT_EQ(CreateWindowExW(0, kClass, u"", WS_CHILD, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
}

TEST_F(Windows, DestroyTakesOwnedWindowsFirstThenChildrenInWin32Order) {
  HWND owner = Make(WS_OVERLAPPEDWINDOW, {0, 0, 300, 300});
  HWND child = Make(WS_CHILD, {0, 0, 50, 50}, owner);
  HWND grandchild = Make(WS_CHILD, {0, 0, 10, 10}, child);
  HWND owned = Make(WS_POPUP, {0, 0, 50, 50}, owner);
  PostMessageW(grandchild, WM_USER, 0, 0);
  test::ClearMessageLog();

  // Inside WM_DESTROY every window of the tree is still there.
  std::vector<bool> aliveDuringDestroy;
  handler = [&](HWND, UINT msg, WPARAM, LPARAM, LRESULT&) {
    if (msg == WM_DESTROY) aliveDuringDestroy.push_back(IsWindow(grandchild) && IsWindow(owner));
    return false;
  };
  EXPECT_TRUE(DestroyWindow(owner));
  const auto seen = Logged({WM_DESTROY, WM_NCDESTROY});
  // The owned window is finished with both messages before its owner gets the first. Within the
  // owner's tree WM_DESTROY goes from parent to child, and WM_NCDESTROY comes back from the
  // innermost child outwards.
  const std::vector<std::pair<HWND, UINT>> expected = {
      {owned, WM_DESTROY},       {owned, WM_NCDESTROY},      {owner, WM_DESTROY},    {child, WM_DESTROY},
      {grandchild, WM_DESTROY},  {grandchild, WM_NCDESTROY}, {child, WM_NCDESTROY}, {owner, WM_NCDESTROY}};
  ASSERT_EQ(seen.size(), expected.size());
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].hwnd, expected[i].first) << i;
    EXPECT_EQ(seen[i].message, expected[i].second) << i;
  }
  // Four windows get WM_DESTROY, and each time both the grandchild and the owner must still be
  // valid. That holds because handles die only in the later WM_NCDESTROY pass.
  EXPECT_EQ(aliveDuringDestroy, std::vector<bool>(4, true));
  for (HWND h : {owner, child, grandchild, owned}) EXPECT_FALSE(IsWindow(h));
  EXPECT_FALSE(DestroyWindow(owner));
  EXPECT_FALSE(PostMessageW(owner, WM_USER, 0, 0));
  // The message queued for the destroyed grandchild went with it.
  test::ClearMessageLog();
  EXPECT_EQ(PumpMessages(), 0);
}

TEST_F(Windows, GetParentAnswersTheOwnerOnlyForPopups) {
  HWND main = Make(WS_OVERLAPPEDWINDOW, {0, 0, 400, 400});
  HWND child = Make(WS_CHILD, {0, 0, 50, 50}, main);
  HWND popup = Make(WS_POPUP | WS_CAPTION, {0, 0, 50, 50}, main);
  // Naming a child as owner is allowed, but the ownership goes to its top-level window, here main.
  HWND popupOfChild = Make(WS_POPUP, {0, 0, 50, 50}, child);  // owners are top-level windows
  HWND overlappedOwned = Make(WS_OVERLAPPED | WS_CAPTION, {0, 0, 50, 50}, main);
  HWND unowned = Make(WS_POPUP, {0, 0, 50, 50});

  // GetParent gives a child its parent and a popup its owner. overlappedOwned is the case that
  // tells the two calls apart: it has an owner, yet GetParent answers null.
  const std::vector<std::tuple<HWND, HWND, HWND>> cases = {
      // window, GetParent, GW_OWNER
      {child, main, nullptr},
      {popup, main, main},
      {popupOfChild, main, main},
      {overlappedOwned, nullptr, main},
      {unowned, nullptr, nullptr},
      {main, nullptr, nullptr},
  };
  for (const auto& [hwnd, parent, owner] : cases) {
    EXPECT_EQ(GetParent(hwnd), parent);
    EXPECT_EQ(GetWindow(hwnd, GW_OWNER), owner);
  }
  EXPECT_EQ(GetAncestor(child, GA_PARENT), main);
  // GA_PARENT looks at the tree and ignores ownership, so an owned popup has the desktop as
  // parent.
  EXPECT_EQ(GetAncestor(popup, GA_PARENT), GetDesktopWindow());
  EXPECT_EQ(GetAncestor(popupOfChild, GA_ROOTOWNER), main);
}

TEST_F(Windows, DesktopChildrenWalkTheTopLevelZOrder) {
  HWND a = Make(WS_POPUP | WS_VISIBLE, {0, 0, 10, 10});
  HWND b = Make(WS_POPUP | WS_VISIBLE, {0, 0, 10, 10});
  HWND child = Make(WS_CHILD, {0, 0, 5, 5}, a);
  auto order = [] {
    std::vector<HWND> out;
    for (HWND h = GetWindow(GetDesktopWindow(), GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) out.push_back(h);
    return out;
  };
  // A new window goes on top, so b, made last, comes first.
  EXPECT_EQ(order(), (std::vector<HWND>{b, a}));  // children of the desktop: top-level only
  // SWP_NOMOVE and SWP_NOSIZE make the four zeros meaningless, and SWP_NOACTIVATE keeps activation
  // from changing the order by itself.
  SetWindowPos(a, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_EQ(order(), (std::vector<HWND>{a, b}));
  SetWindowPos(a, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_EQ(order(), (std::vector<HWND>{b, a}));
  EXPECT_EQ(GetWindow(a, GW_CHILD), child);
}

TEST_F(Windows, TopmostWindowsStayAboveNewAndRaisedOnes) {
  HWND pinned = Make(WS_POPUP | WS_VISIBLE, {0, 0, 10, 10}, nullptr, WS_EX_TOPMOST);
  HWND a = Make(WS_POPUP | WS_VISIBLE, {0, 0, 10, 10});
  EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), pinned);
  // Activation raises a only among the ordinary windows; pinned stays in front.
  SetActiveWindow(a);
  EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), pinned);
  // Joining the topmost windows puts a at their front and sets WS_EX_TOPMOST. HWND_NOTOPMOST below
  // sends it back behind pinned.
  SetWindowPos(a, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), a);
  EXPECT_TRUE(GetWindowLongW(a, GWL_EXSTYLE) & WS_EX_TOPMOST);
  SetWindowPos(a, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), pinned);
}

TEST_F(Windows, SetParentMovesAChildToAnotherWindow) {
  HWND first = Make(WS_POPUP, {0, 0, 100, 100});
  HWND second = Make(WS_POPUP, {200, 200, 300, 300});
  HWND child = Make(WS_CHILD, {10, 10, 20, 20}, first);
  // The answer is the previous parent, not the new one.
  EXPECT_EQ(SetParent(child, second), first);
  EXPECT_EQ(GetParent(child), second);
  EXPECT_EQ(GetWindow(first, GW_CHILD), nullptr);
  EXPECT_EQ(GetWindow(second, GW_CHILD), child);
  RECT r{};
  GetWindowRect(child, &r);
  // The child keeps its position relative to the parent: 200 + 10 = 210. Plain popups have no
  // frame to add.
  EXPECT_EQ(r.left, 210);
  // A window cannot become a child of its own descendant.
  EXPECT_EQ(SetParent(second, child), nullptr);
  // The refused call must not have changed the existing link.
  EXPECT_EQ(GetParent(child), second);
}

TEST_F(Windows, OwnedWindowsStayAboveTheirOwner) {
  HWND main = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 400, 400});
  HWND tool = Make(WS_POPUP | WS_VISIBLE, {0, 0, 50, 50}, main, WS_EX_TOOLWINDOW);
  HWND other = Make(WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
  EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), other);
  // Activating the owner raises its owned window with it. The order goes from other on top to
  // tool, main, other.
  SetActiveWindow(main);
  EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), tool);
  EXPECT_EQ(GetWindow(tool, GW_HWNDNEXT), main);
  EXPECT_EQ(GetWindow(main, GW_HWNDNEXT), other);
}

TEST_F(Windows, PropertiesCompareWithoutCaseAndGoWithTheWindow) {
  HWND hwnd = Make(WS_POPUP, {0, 0, 10, 10});
  int a = 0;
  int b = 0;
  EXPECT_TRUE(SetPropW(hwnd, u"kivui::ui::OS_Window::property", &a));
  EXPECT_EQ(GetPropW(hwnd, u"KIVUI::UI::OS_WINDOW::PROPERTY"), &a);
  // Setting an existing name replaces its value, so the removal below answers &b and leaves
  // nothing of &a behind.
  EXPECT_TRUE(SetPropW(hwnd, u"kivui::ui::OS_Window::property", &b));
  EXPECT_EQ(RemovePropW(hwnd, u"kivui::ui::OS_Window::property"), &b);
  EXPECT_EQ(GetPropW(hwnd, u"kivui::ui::OS_Window::property"), nullptr);
  SetPropW(hwnd, u"x", &a);
  DestroyWindow(hwnd);
  EXPECT_EQ(GetPropW(hwnd, u"x"), nullptr);
}

TEST_F(Windows, NonClientInsetsFollowTheStyle) {
  struct Case {
    DWORD style;
    DWORD exStyle;
    RECT client;  // in screen coordinates, window at (100, 100, 300, 250)
  };
  // The insets are 1 for a border, 4 for a sizing frame and 5 for a dialog frame with a client
  // edge. A normal caption adds 20 at the top (100 + 4 + 20 = 124), a tool window's caption 16
  // (100 + 4 + 16 = 120).
  const Case cases[] = {
      {WS_POPUP, 0, {100, 100, 300, 250}},
      {WS_POPUP | WS_BORDER, 0, {101, 101, 299, 249}},
      {WS_OVERLAPPEDWINDOW, 0, {104, 124, 296, 246}},
      {WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, WS_EX_TOOLWINDOW, {104, 120, 296, 246}},
      {WS_POPUP | WS_DLGFRAME, WS_EX_CLIENTEDGE, {105, 105, 295, 245}},
  };
  for (const Case& c : cases) {
    HWND hwnd = Make(c.style, {100, 100, 300, 250}, nullptr, c.exStyle);
    RECT client{};
    GetClientRect(hwnd, &client);
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    EXPECT_EQ(origin.x, c.client.left) << std::hex << c.style;
    EXPECT_EQ(origin.y, c.client.top) << std::hex << c.style;
    // The client rectangle starts at (0, 0), so right and bottom are its width and height: for
    // WS_OVERLAPPEDWINDOW 296 - 104 = 192.
    EXPECT_EQ(client.right, c.client.right - c.client.left);
    EXPECT_EQ(client.bottom, c.client.bottom - c.client.top);
    // The opposite direction: growing the client rectangle by the same insets must give back the
    // window rectangle.
    RECT adjusted = c.client;
    AdjustWindowRectEx(&adjusted, c.style, FALSE, c.exStyle);
    EXPECT_EQ(adjusted.left, 100);
    EXPECT_EQ(adjusted.bottom, 250);
  }
  // A child sits in its parent's client coordinates.
  HWND frame = Make(WS_OVERLAPPEDWINDOW, {100, 100, 300, 250});
  HWND child = Make(WS_CHILD, {10, 5, 60, 25}, frame);
  RECT r{};
  GetWindowRect(child, &r);
  // Window corner, inset and child offset add up: 100 + 4 + 10 = 114 across, and 100 + 24 + 5 =
  // 129 down.
  EXPECT_EQ(r.left, 114);
  EXPECT_EQ(r.top, 129);
  POINT p{0, 0};
  // Mapping the child's origin into the frame's client area gives back the position it was created
  // with.
  MapWindowPoints(child, frame, &p, 1);
  EXPECT_EQ(p.x, 10);
  EXPECT_EQ(p.y, 5);
}

TEST_F(Windows, MovingAndSizingSendSizeAndMoveAtOnce) {
  HWND hwnd = Make(WS_POPUP, {0, 0, 100, 100});
  test::ClearMessageLog();
  // The size is left alone, so WM_SIZE must not appear. The MoveWindow below repeats position (5,
  // 6) and must bring only WM_SIZE.
  SetWindowPos(hwnd, nullptr, 5, 6, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(Logged({WM_MOVE, WM_SIZE}), (std::vector<Seen>{{hwnd, WM_MOVE, 0, MAKELPARAM(5, 6)}}));
  test::ClearMessageLog();
  MoveWindow(hwnd, 5, 6, 40, 30, TRUE);
  EXPECT_EQ(Logged({WM_MOVE, WM_SIZE}), (std::vector<Seen>{{hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(40, 30)}}));
}

}  // namespace

namespace {

class Showing : public wintest::DesktopTest {};

// Leaves something behind in each kind of state that is checked after the reset: windows, focus,
// capture, the queue, menus, regions, monitors, input and logs. Without this a test could depend
// on the one run before it.
TEST_F(Windows, ResettingTheDesktopForgetsWhatATestLeftBehind) {
  test::SetMonitors({{{0, 0, 800, 600}, {0, 0, 800, 560}}, {{800, 0, 1600, 600}, {800, 0, 1600, 600}}});
  HWND main = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 100, 100});
  SetFocus(main);
  SetCapture(main);
  PostMessageW(main, WM_USER, 0, 0);
  const HMENU menu = CreateMenu();
  const HRGN region = CreateRectRgn(0, 0, 10, 10);
  test::SetGetDCFails(true);
  test::InjectMouseMove(POINT{40, 50}, test::kShift | test::kControl);
  MessageBeep(MB_OK);
  // Makes sure there is a log to forget; otherwise the check for an empty one would prove nothing.
  ASSERT_FALSE(test::GetMessageLog().empty());

  test::ResetDesktop();
  EXPECT_FALSE(IsWindow(main));
  EXPECT_EQ(GetActiveWindow(), nullptr);
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), nullptr);
  MSG msg{};
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_FALSE(IsMenu(menu));
  RECT box{};
  // ERROR means that the handle no longer names a region.
  EXPECT_EQ(GetRgnBox(region, &box), ERROR);
  // A device context is handed out again, so the forced failure set above has been lifted.
  const HDC dc = GetDC(nullptr);
  EXPECT_NE(dc, nullptr);
  ReleaseDC(nullptr, dc);
  EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 1);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
  // Starting from -1 shows that the zeros come from the call and not from the initial value.
  POINT cursor{-1, -1};
  GetCursorPos(&cursor);
  EXPECT_EQ(cursor.x, 0);
  EXPECT_EQ(cursor.y, 0);
  EXPECT_EQ(test::GetModifiers(), 0u);
  EXPECT_TRUE(test::GetBeepLog().empty());
  EXPECT_TRUE(test::GetMessageLog().empty());
  WNDCLASSEXW wc{};
  EXPECT_FALSE(GetClassInfoExW(nullptr, kClass, &wc)) << "classes go too";
}

TEST_F(Showing, ShowCommandsChangeVisibilityAndActivationAsWin32Does) {
  struct Case {
    int cmd;
    bool visible;
    bool activates;
  };
  // The commands ending in NA, NOACTIVATE and NOACTIVE show without activating. A minimised window
  // still counts as visible, hence true for SW_SHOWMINNOACTIVE.
  const Case cases[] = {
      {SW_SHOW, true, true},          {SW_SHOWNA, true, false},       {SW_SHOWNOACTIVATE, true, false},
      {SW_SHOWNORMAL, true, true},    {SW_SHOWMAXIMIZED, true, true}, {SW_SHOWMINNOACTIVE, true, false},
      {SW_HIDE, false, false},
  };
  for (const Case& c : cases) {
    HWND other = Make(WS_POPUP | WS_VISIBLE, {0, 0, 10, 10});
    HWND hwnd = Make(WS_POPUP, {0, 0, 10, 10});
    // Another window must be active beforehand, or a command that does not activate could not be
    // told from one that does.
    ASSERT_EQ(GetActiveWindow(), other);
    test::ClearMessageLog();
    // ShowWindow answers whether the window was visible before, not whether the call worked.
    EXPECT_FALSE(ShowWindow(hwnd, c.cmd)) << c.cmd;  // it was hidden
    EXPECT_EQ(IsWindowVisible(hwnd) != FALSE, c.visible) << c.cmd;
    EXPECT_EQ(GetActiveWindow() == hwnd, c.activates) << c.cmd;
    // WM_SHOWWINDOW marks a change: hiding a window that is already hidden sends none.
    EXPECT_EQ(Logged({WM_SHOWWINDOW}).size(), c.visible ? 1u : 0u) << c.cmd;
  }
  HWND hwnd = Make(WS_POPUP | WS_VISIBLE, {0, 0, 10, 10});
  test::ClearMessageLog();
  EXPECT_TRUE(ShowWindow(hwnd, SW_SHOWNA));  // already shown: no second WM_SHOWWINDOW
  EXPECT_TRUE(Logged({WM_SHOWWINDOW}).empty());
}

TEST_F(Showing, SetWindowPosActivatesUnlessToldNotTo) {
  HWND a = Make(WS_POPUP | WS_VISIBLE, {0, 0, 10, 10});
  HWND b = Make(WS_POPUP | WS_VISIBLE, {0, 0, 10, 10});
  ASSERT_EQ(GetActiveWindow(), b);
  SetWindowPos(a, HWND_TOP, 1, 1, 5, 5, SWP_NOACTIVATE);
  EXPECT_EQ(GetActiveWindow(), b);
  EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), a);
  // SWP_NOZORDER does not hold activation back; only SWP_NOACTIVATE does.
  SetWindowPos(a, nullptr, 2, 2, 5, 5, SWP_NOZORDER);
  EXPECT_EQ(GetActiveWindow(), a);
  SetWindowPos(b, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
  EXPECT_FALSE(IsWindowVisible(b));
}

TEST_F(Showing, AChildIsShownOnlyWithItsParentAndHitOnlyInsideIt) {
  HWND parent = Make(WS_POPUP, {0, 0, 100, 100});
  // The child reaches 50 pixels beyond its parent on the right and at the bottom, for the hit test
  // at (120, 120).
  HWND child = Make(WS_CHILD | WS_VISIBLE, {50, 50, 150, 150}, parent);
  Make(WS_CHILD | WS_VISIBLE | WS_DISABLED, {0, 0, 20, 20}, parent);
  // The child's own WS_VISIBLE is not enough while its parent is hidden.
  EXPECT_FALSE(IsWindowVisible(child));
  ShowWindow(parent, SW_SHOWNA);
  EXPECT_TRUE(IsWindowVisible(child));
  EXPECT_EQ(WindowFromPoint({60, 60}), child);
  EXPECT_EQ(WindowFromPoint({120, 120}), nullptr);  // the part of the child outside its parent
  EXPECT_EQ(WindowFromPoint({5, 5}), parent);       // disabled children are passed over
}

TEST_F(Showing, DestroyingTheFocusWindowTakesTheFocusAndRefusesLatePosts) {
  HWND main = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 100, 100});
  HWND edit = Make(WS_CHILD | WS_VISIBLE, {0, 0, 20, 20}, main);
  SetFocus(edit);
  // Starts as TRUE, so the FALSE expected later can only come from the post made inside
  // WM_DESTROY.
  BOOL postedDuringDestroy = TRUE;
  handler = [&](HWND hwnd, UINT msg, WPARAM, LPARAM, LRESULT&) {
    if (msg == WM_DESTROY && hwnd == edit) postedDuringDestroy = PostMessageW(edit, WM_USER, 0, 0);
    return false;
  };
  test::ClearMessageLog();
  DestroyWindow(edit);
  // wParam 0 says that no other window receives the focus; it is not passed on to the parent.
  EXPECT_EQ(Logged({WM_KILLFOCUS}), (std::vector<Seen>{{edit, WM_KILLFOCUS, 0, 0}}));
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_FALSE(postedDuringDestroy);
  EXPECT_EQ(GetWindow(main, GW_CHILD), nullptr);
}

TEST_F(Showing, AMinimisedWindowIsNeitherHitNorDrawn) {
  test::SetMonitors({{{0, 0, 100, 100}, {0, 0, 100, 100}}});
  HWND hwnd = Make(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  ShowWindow(hwnd, SW_MINIMIZE);
  // Minimising leaves the visible state set, so hit testing and drawing have to look at the iconic
  // state as well.
  EXPECT_TRUE(IsWindowVisible(hwnd));
  EXPECT_TRUE(IsIconic(hwnd));
  EXPECT_EQ(WindowFromPoint({50, 50}), nullptr);
  SurfacePtr image = test::CompositeDesktop();
  // Cairo wants pending drawing flushed before the pixels are read directly.
  cairo_surface_flush(image.get());
  // The window covered the whole monitor, so the desktop colour at (0, 0) shows that it was left
  // out.
  EXPECT_EQ(*reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(image.get())), test::kDesktopColor);
}

}  // namespace
