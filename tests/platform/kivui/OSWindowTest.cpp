/*
 * Checks how OS_Window joins a platform window to the node tree, with input injected at desktop
 * positions and pixels read back from windows and desktop. A mouse event goes from the window
 * under the pointer to the deepest shown and enabled node there and then up through the parents
 * until one answers true; captures, filters and modal scopes change that path. Probe nodes log
 * what reaches them in their own coordinates, and their fields decide what they answer and paint.
 * The window helper clears the log because showing a window already causes entries, and painting
 * is checked only after an update or a run of the message loop. Other tests cover geometry,
 * ownership of the window handle, activation, timers and monitors.
 */
#include <gtest/gtest.h>

#include <kivui/skervin/Skervin.h>
#include <kivui/ui/KeyboardEvent.h>
#include <kivui/ui/MouseEvent.h>
#include <kivui/ui/OS_Window.h>
#include <kivui/ui/UI_NodeManager.h>
#include <kivui/utility/ModifierKeys.h>
#include <kivui/utility/OS_MonitorInfo.h>
#include <kivui/utility/OS_ResourceManager.h>
#include <kivui/utility/WindowUtils.h>

#include "platform/kivui/DesktopToolkitFixture.h"

using namespace win;
using kivcore::geom::PointT;
using kivcore::geom::RectT;
using kivui::skervin::ColorRGBA;
using kivui::ui::KeyboardEvent;
using kivui::ui::MouseEvent;
using kivui::ui::OS_Window;
using kivui::ui::UI_Node;
using kivui::ui::UI_NodeManager;
using kivui::ui::UI_SubView;

namespace {

using Log = std::vector<std::string>;

// The casts cut towards zero and keep the sign, so points left of or above a node stay visible as
// negative numbers.
std::string Pt(const PointT<float>& p) { return std::to_string(int(p.x)) + "," + std::to_string(int(p.y)); }

// A view that paints itself in one colour, records the events it sees and answers them as told.
template <typename Base>
struct Probe : Base {
  Probe(Log* log, std::string name, ColorRGBA color = ColorRGBA(0, 0, 0, 0)) : log(log), name(std::move(name)), color(color) {}
  void UI_Draw(kivui::skervin::Skervin* s) override {
    // Filled before the base draws, since the base goes on to the children and a later fill would
    // cover them. Alpha 0, the default, paints nothing and lets the parent show through.
    if (color.alpha > 0) s->GetSurface()->FillRect(this->UI_GetLocalRectF(false), color);
    Base::UI_Draw(s);
  }
  // The target is the node the event was aimed at, which differs from this one while the event
  // bubbles. Views and windows are separate instances of the template, so both casts are tried;
  // any other type logs "?".
  bool UI_DoMouseEvent(UI_Node* target, const MouseEvent& e) override {
    const auto* t = dynamic_cast<Probe<UI_SubView>*>(target);
    const auto* tw = dynamic_cast<Probe<OS_Window>*>(target);
    log->push_back(name + " mouse " + std::to_string(e.GetAction()) + " at " + Pt(e.GetPosition()) + " for " +
                   (t ? t->name : tw ? tw->name : "?"));
    // True ends the bubbling, false sends the event on to the parent.
    return handles;
  }
  bool UI_DoKeyboardEvent(UI_Node*, const KeyboardEvent& e) override {
    log->push_back(name + " key " + std::to_string(e.GetAction()) + " " + std::to_string(e.GetOSCode()));
    return handles;
  }
  bool UI_DoCursor(UI_Node*, const PointT<float>&, kivcore::utility::Flags<unsigned char>) override {
    // A negative cursor means no opinion, so the question moves on to the parent.
    if (cursor < 0) return false;
    kivui::utility::SetDisplayedCursor(cursor);
    return true;
  }
  bool UI_DoMouseActivate() override {
    log->push_back(name + " activate");
    return handles;
  }
  void UI_ActivationChanged(UI_Node::WindowActivation a) override { log->push_back(name + " activation " + std::to_string(a)); }
  Log* log;
  std::string name;
  ColorRGBA color;
  // The answer to mouse, keyboard and activation requests alike; tests switch it between events.
  bool handles = false;
  long cursor = -1;
};

using View = Probe<UI_SubView>;
using Window = Probe<OS_Window>;

class OSWindowTest : public kivtest::DesktopToolkitTest {
 protected:
  // The rectangle is in the parent's coordinates. The parent keeps a reference, so callers may
  // drop the returned pointer.
  boost::intrusive_ptr<View> AddView(UI_SubView* parent, const std::string& name, RectT<float> r,
                                     ColorRGBA c = ColorRGBA(0, 0, 0, 0)) {
    boost::intrusive_ptr<View> v(new View(&log, name, c));
    v->UI_SetLocalRectF(r);
    v->UI_Show(true);
    parent->ChildPushBack(v);
    return v;
  }
  // The RECT holds edges, unlike RectT, which holds position and size: {100, 50, 400, 250} is a
  // window of 300 by 200 at 100,50.
  boost::intrusive_ptr<Window> MakeWindow(const std::string& name, RECT r, DWORD style = WS_POPUP | WS_VISIBLE,
                                          HWND parent = nullptr, DWORD exStyle = 0) {
    boost::intrusive_ptr<Window> w(new Window(&log, name));
    EXPECT_TRUE(w->UI_CreateWindow(u"", parent, RectT<long>::FromEdges(r.left, r.top, r.right, r.bottom), style, exStyle));
    log.clear();  // showing it activated it
    return w;
  }
  // A child window of `top` under a class of its own, also a child node of `top`.
  boost::intrusive_ptr<Window> MakeChildWindow(const std::string& name, Window* top, const RectT<long>& r,
                                               ColorRGBA c = ColorRGBA(0, 0, 0, 0)) {
    // Here the rectangle is position and size within the parent's client area. The log is not
    // cleared, so tests that compare it do that themselves.
    boost::intrusive_ptr<Window> child(new Window(&log, name, c));
    EXPECT_TRUE(child->UI_CreateWindow(u"frame class", top->GetPlatformWindow(false), r, WS_CHILD | WS_VISIBLE, 0));
    // The platform parent set above places and clips the window; this separate link in the node
    // tree is what lets its events bubble into the parent's nodes.
    top->ChildPushBack(child);
    return child;
  }
  Log log;
};

// Pixels read back as alpha, red, green, blue: kRed gives 0xFFFF0000 and kBlue 0xFF0000FF.
const ColorRGBA kRed(1, 0, 0), kGreen(0, 1, 0), kBlue(0, 0, 1);

}  // namespace

TEST_F(OSWindowTest, CreatedWindowMapsBackAndFollowsThePlatformGeometry) {
  // The caption makes the client area smaller than the window, so the two rectangles cannot be
  // mistaken for each other.
  auto w = MakeWindow("w", {100, 50, 400, 250}, WS_POPUP | WS_CAPTION | WS_VISIBLE);
  const HWND hwnd = w->GetPlatformWindow(false);
  ASSERT_TRUE(IsWindow(hwnd));
  EXPECT_EQ(OS_Window::FromPlatformWindow(hwnd), w.get());
  EXPECT_EQ(GetPropW(hwnd, OS_Window::kPropertyName), static_cast<HANDLE>(w.get()));
  EXPECT_TRUE(w->UI_IsShown());
  RECT client{};
  GetClientRect(hwnd, &client);
  POINT origin{0, 0};
  ClientToScreen(hwnd, &origin);
  // The local rectangle of a top-level window is its client area placed on the screen; the
  // structure rectangle is the outer frame.
  EXPECT_EQ(w->UI_GetLocalRect(true), (RectT<long>(origin.x, origin.y, client.right, client.bottom)));
  EXPECT_EQ(w->UI_GetGlobalStructureRect(), (RectT<long>(100, 50, 300, 200)));
  EXPECT_LT(client.bottom, 200) << "the caption is outside the client area";

  w->UI_SetGlobalStructureRect(RectT<long>(10, 20, 500, 400));
  EXPECT_EQ(w->UI_GetGlobalStructureRect(), (RectT<long>(10, 20, 500, 400)));
  GetClientRect(hwnd, &client);
  EXPECT_EQ(w->UI_GetLocalRect(false), (RectT<long>(0, 0, client.right, client.bottom)));
  {
    // While the scope lives, the window reports the given rectangle even though the platform moves
    // it; afterwards the real one is reported.
    OS_Window::SetGlobalStructureRect scope(w.get(), RectT<long>(1, 2, 3, 4));
    SetWindowPos(hwnd, nullptr, 300, 300, 200, 200, SWP_NOZORDER);
    EXPECT_EQ(w->UI_GetGlobalStructureRect(), (RectT<long>(1, 2, 3, 4)));
  }
  EXPECT_EQ(w->UI_GetGlobalStructureRect(), (RectT<long>(300, 300, 200, 200)));
  w->UI_Move(PointT<long>(5, 6));
  EXPECT_EQ(w->UI_GetGlobalStructureRect(), (RectT<long>(5, 6, 200, 200))) << "a window moves its outer corner";
  // Unlike UI_Move, this places the client area, so the client origin and not the frame's corner
  // must land on 40,60.
  w->UI_SetLocalRect(RectT<long>(40, 60, 120, 80));
  // ClientToScreen converts the point in place, so it has to be set back to 0,0 before it is used
  // again.
  ClientToScreen(hwnd, &(origin = POINT{0, 0}));
  EXPECT_EQ(origin.x, 40);
  EXPECT_EQ(origin.y, 60);
  // The node was the owner; the handle copied earlier is what remains to ask the platform with.
  w.reset();
  EXPECT_FALSE(IsWindow(hwnd)) << "a window the toolkit made goes with its node";
}

TEST_F(OSWindowTest, AttachAndDetachLeaveTheHostWindowItsOwnProcedure) {
  // A window procedure must be a plain function, so the lambda cannot capture the log and reaches
  // it through this static pointer. It is set before the window exists.
  static Log* hostLog;
  hostLog = &log;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = [](HWND h, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
    if (m == WM_LBUTTONDOWN) hostLog->push_back("host press");
    return DefWindowProcW(h, m, wp, lp);
  };
  wc.lpszClassName = u"host class";
  RegisterClassExW(&wc);
  const HWND app = CreateWindowExW(0, u"host class", u"", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr, nullptr,
                                   nullptr, nullptr);
  boost::intrusive_ptr<Window> w(new Window(&log, "w"));
  // The window already exists with its own procedure; the node joins it and does not become its
  // owner.
  w->UI_AttachWindow(app);
  EXPECT_EQ(OS_Window::FromPlatformWindow(app), w.get());
  EXPECT_EQ(w->UI_GetLocalRect(true), (RectT<long>(0, 0, 200, 200)));
  test::InjectClick(POINT{10, 10});
  // The node does not answer the press, and the host's procedure still gets it. The release has no
  // host entry because that procedure logs presses only.
  EXPECT_EQ(log, (Log{"w mouse 1 at 10,10 for w", "host press", "w mouse 2 at 10,10 for w"}))
      << "the toolkit first, then the host's procedure";
  log.clear();
  // Detaching hands back the handle and has to undo both links: the property that leads to the
  // node and the message handler.
  EXPECT_EQ(w->UI_DetachOSWindow(), app);
  EXPECT_EQ(GetPropW(app, OS_Window::kPropertyName), nullptr);
  EXPECT_FALSE(w->UI_HasPlatformWindow());
  test::InjectMouseDown(POINT{10, 10});
  EXPECT_EQ(log, (Log{"host press"})) << "the toolkit's handler is gone";
  w.reset();
  EXPECT_TRUE(IsWindow(app)) << "an attached window is not the toolkit's to destroy";
}

TEST_F(OSWindowTest, DetachedCreatedWindowOutlivesItsNode) {
  auto w = MakeWindow("w", {0, 0, 100, 100});
  // From here the caller owns the window, so the test destroys it at the end.
  const HWND hwnd = w->UI_DetachOSWindow();
  w.reset();
  ASSERT_TRUE(IsWindow(hwnd));
  test::InjectClick(POINT{5, 5});  // reaches DefWindowProcW only
  EXPECT_TRUE(log.empty());
  DestroyWindow(hwnd);
}

TEST_F(OSWindowTest, PaintsTheNodeTreeChildrenOverParents) {
  auto w = MakeWindow("w", {100, 100, 200, 150});
  w->color = kBlue;
  auto a = AddView(w.get(), "a", {10, 10, 50, 50}, kRed);
  AddView(a.get(), "a1", {20, 20, 10, 10}, kGreen);
  auto hidden = AddView(w.get(), "hidden", {70, 10, 20, 20}, kGreen);
  hidden->UI_Show(false);
  // The colour was set after the window was created, so the window has to be marked again;
  // UI_UpdateNow then paints without waiting for the message loop.
  w->UI_Invalidate();
  w->UI_UpdateNow();
  const HWND hwnd = w->GetPlatformWindow(false);
  EXPECT_EQ(WindowPixel(hwnd, 5, 5), 0xFF0000FFu) << "the window's own colour";
  EXPECT_EQ(WindowPixel(hwnd, 15, 15), 0xFFFF0000u) << "child over parent";
  // a1 starts at 10 + 20 = 30 in the window and is 10 wide, so 35 is inside it, while 15 hits only
  // a.
  EXPECT_EQ(WindowPixel(hwnd, 35, 35), 0xFF00FF00u) << "grandchild, placed in its parent's coordinates";
  EXPECT_EQ(WindowPixel(hwnd, 75, 15), 0xFF0000FFu) << "a hidden child is not drawn";
  EXPECT_EQ(DesktopPixel(100 + 35, 100 + 35), 0xFF00FF00u) << "the desktop shows the window's image";

  a->color = kGreen;
  // In a's coordinates, so 0 to 5 is 10 to 15 in the window. Pixel 12 turns green; pixel 20 keeps
  // the old red although a is green by now.
  const RectT<long> part(0, 0, 5, 5);
  a->UI_Invalidate(&part);
  EXPECT_EQ(PumpMessages(), 1) << "the pump paints what was marked";
  EXPECT_EQ(WindowPixel(hwnd, 12, 12), 0xFF00FF00u);
  EXPECT_EQ(WindowPixel(hwnd, 20, 20), 0xFFFF0000u) << "outside the marked part nothing was repainted";
  // A paint that left the area marked would be due again here.
  EXPECT_EQ(PumpMessages(), 0);
}

TEST_F(OSWindowTest, MouseGoesToTheDeepestShownNodeAndBubblesUntilAnswered) {
  auto w = MakeWindow("w", {100, 100, 300, 200});
  auto a = AddView(w.get(), "a", {10, 10, 100, 100});
  auto a1 = AddView(a.get(), "a1", {20, 30, 40, 40});
  auto over = AddView(w.get(), "over", {50, 50, 100, 100});
  over->UI_Show(false);
  a->handles = true;
  // The sum names the layers: window 100,100, a at 10,10, a1 at 20,30, and 5,6 inside a1. In a the
  // same point is 20 + 5, 30 + 6.
  test::InjectMouseDown(POINT{100 + 10 + 20 + 5, 100 + 10 + 30 + 6});
  EXPECT_EQ(log, (Log{"a1 mouse 1 at 5,6 for a1", "a mouse 1 at 25,36 for a1"})) << "w never sees it";
  log.clear();
  // With a1 disabled the event starts at its parent, so a becomes the target as well.
  a1->UI_Enable(false);
  test::InjectMouseUp(POINT{135, 146});
  EXPECT_EQ(log, (Log{"a mouse 2 at 25,36 for a"})) << "a disabled node is passed over";
}

TEST_F(OSWindowTest, CaptureGetsTheMouseFirstAndNegativeCoordinatesArriveIntact) {
  auto w = MakeWindow("w", {100, 100, 300, 200});
  auto a = AddView(w.get(), "a", {10, 10, 50, 50});
  auto other = MakeWindow("other", {500, 100, 700, 300});
  w->UI_Activate();
  log.clear();
  UI_NodeManager* m = UI_NodeManager::Get();
  const MouseEvent press(MouseEvent::kButtonDown, MouseEvent::kLeftButton, 1, {0, 0}, {110, 110}, 0);
  m->BeginInputCapture(new kivui::ui::InputCapture(a, press));
  // Capturing for a node also takes the platform's capture for the node's window; without that,
  // moves outside the window would not arrive.
  EXPECT_EQ(GetCapture(), w->GetPlatformWindow(false));
  // This is -10,-5 in the client area. Mouse messages carry each coordinate in 16 bits, so -10
  // read without its sign would become 65526.
  test::InjectMouseMove(POINT{90, 95});  // left of and above the window
  test::InjectMouseMove(POINT{550, 150});  // over the other window
  test::InjectMouseUp(POINT{550, 150});
  // a starts at 110,110 on the screen: 90 - 110 = -20, 95 - 110 = -15, and 550 - 110 = 440.
  // Neither the window under the pointer nor a's own window node hears anything.
  EXPECT_EQ(log, (Log{"a mouse 5 at -20,-15 for a", "a mouse 5 at 440,40 for a", "a mouse 2 at 440,40 for a"}));
  EXPECT_EQ(m->GetInputCapture(), nullptr) << "the release ends the default capture";
  EXPECT_EQ(GetCapture(), nullptr);

  m->BeginInputCapture(new kivui::ui::InputCapture(a, press));
  // When another window takes the capture, the platform notifies the one that had it, and the
  // toolkit has to drop its own capture with it.
  SetCapture(other->GetPlatformWindow(false));
  EXPECT_EQ(m->GetInputCapture(), nullptr) << "losing the platform capture ends it";
  // Tells a capture that was taken away from one that ended with the button's release.
  EXPECT_TRUE(m->WasLastCaptureCancelled());
}

TEST_F(OSWindowTest, KeysGoToTheFocusLeafAndUp) {
  auto w = MakeWindow("w", {0, 0, 300, 200});
  auto a = AddView(w.get(), "a", {0, 0, 50, 50});
  auto a1 = AddView(a.get(), "a1", {0, 0, 10, 10});
  // Gives the window the platform's focus, which brings the keys here; the toolkit's focus leaf is
  // still unset.
  SetFocus(w->GetPlatformWindow(false));
  test::InjectKeyDown('K');
  EXPECT_EQ(log, (Log{"w key 1 75"})) << "without a focus leaf the window node hears it";
  log.clear();
  a1->UI_GainKeyboardFocus();
  a->handles = true;
  test::InjectKeyUp('K');
  test::InjectChar(u'k');
  // Key events carry the key code, 75 for K, while the character event carries the character
  // itself, 107 for k. a answers, so w hears none of them.
  EXPECT_EQ(log, (Log{"a1 key 2 75", "a key 2 75", "a1 key 3 107", "a key 3 107"}));
}

TEST_F(OSWindowTest, CursorComesFromTheNodeUnderTheMouseElseTheArrow) {
  auto w = MakeWindow("w", {0, 0, 300, 200});
  auto a = AddView(w.get(), "a", {0, 0, 50, 50});
  AddView(a.get(), "a1", {0, 0, 10, 10});
  // a1 keeps the default of no opinion, so the question reaches a.
  a->cursor = kivui::utility::kCursorVerticalSplitter;
  test::InjectMouseMove(POINT{5, 5});
  EXPECT_EQ(kivui::utility::GetDisplayedCursor(), kivui::utility::kCursorVerticalSplitter) << "asked up the tree";
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_SIZEWE));
  // Only the window node lies here and it has no cursor to offer, so the arrow must replace the
  // splitter cursor.
  test::InjectMouseMove(POINT{100, 100});
  EXPECT_EQ(kivui::utility::GetDisplayedCursor(), kivui::utility::kCursorArrow);
}

TEST_F(OSWindowTest, ChildWindowsTakeTheirOwnInputAndFollowTheirNodes) {
  auto top = MakeWindow("top", {100, 100, 400, 300});
  auto child = MakeChildWindow("child", top.get(), {20, 30, 100, 50});
  log.clear();
  EXPECT_EQ(child->UI_GetLocalRect(true), (RectT<long>(20, 30, 100, 50)));
  // The top window's origin plus the child's place in it: 100 + 20 and 100 + 30.
  EXPECT_EQ(child->UI_LocalToGlobal(PointT<long>(0, 0)), (PointT<long>(120, 130)));
  test::InjectMouseDown(POINT{125, 135});
  // While the event bubbles, the position is converted for each receiver (125 - 120 = 5, then 125
  // - 100 = 25) but the target stays the child.
  EXPECT_EQ(log, (Log{"child mouse 1 at 5,5 for child", "top mouse 1 at 25,35 for child"}))
      << "the child window's event bubbles into the parent nodes";
  // Setting the node's rectangle has to move the platform window too: 100 + 200 = 300 and 100 + 10
  // = 110 on the screen.
  child->UI_SetLocalRect(RectT<long>(200, 10, 60, 40));
  RECT r{};
  GetWindowRect(child->GetPlatformWindow(false), &r);
  EXPECT_EQ(r.left, 300);
  EXPECT_EQ(r.top, 110);
  EXPECT_EQ(r.right - r.left, 60);
  // The platform destroys child windows along with their parent. The child node lives on through
  // the local pointer and must give up its handle.
  top.reset();
  EXPECT_FALSE(child->UI_HasPlatformWindow()) << "the parent's destruction took the child window along";
}

TEST_F(OSWindowTest, APressInAChildWindowAsksItsNodesOnceBeforeActivating) {
  auto top = MakeWindow("top", {100, 100, 400, 300});
  auto child = MakeChildWindow("child", top.get(), {20, 30, 100, 50});
  auto other = MakeWindow("other", {500, 100, 600, 200});
  // Another window has to be active first, otherwise the press would have no activation to cause.
  other->UI_Activate();
  log.clear();
  // WM_MOUSEACTIVATE reaches the child window, whose default handling passes it on to the parent.
  test::InjectMouseDown(POINT{125, 135});
  // The request passes through two windows, yet each node may be asked only once. In the
  // activation entries, 2 goes to the window that loses it and 1 to the one that gains it.
  EXPECT_EQ(log, (Log{"child activate", "top activate", "other activation 2", "top activation 1",
                      "child mouse 1 at 5,5 for child", "top mouse 1 at 25,35 for child"}));
  // A child window is not activated itself; its top-level window is.
  EXPECT_EQ(GetActiveWindow(), top->GetPlatformWindow(false));
}

TEST_F(OSWindowTest, RawMessagesPassTheClientFunctionAndTheOverride) {
  struct Raw : Window {
    using Window::Window;
    // Messages not meant for this override must go on to the base, which does the window's normal
    // handling.
    void UI_HandleOSEvent(kivui::ui::OS_Event* e) override {
      if (e->GetMsg() == WM_USER + 1) {
        log->push_back("override");
        e->SetResult(42);
        return;
      }
      Window::UI_HandleOSEvent(e);
    }
  };
  boost::intrusive_ptr<Raw> w(new Raw(&log, "w"));
  // Created without WS_VISIBLE, so no activation gets into the log.
  ASSERT_TRUE(w->UI_CreateWindow(u"", nullptr, {0, 0, 50, 50}, WS_POPUP, 0));
  // A static pointer lets the handler below do without a capture.
  static Log* seen;
  seen = &log;
  w->UI_SetClientOSEventFunc([](kivui::ui::OS_Event* e) {
    if (e->GetMsg() == WM_USER + 2) {
      seen->push_back("client");
      e->SetResult(7);
      // Ends the matter with the client's result, so the sender receives the 7 set here.
      e->SetSkipToolkitHandling(true);
    }
  });
  const HWND hwnd = w->GetPlatformWindow(false);
  EXPECT_EQ(SendMessageW(hwnd, WM_USER + 1, 0, 0), 42);
  EXPECT_EQ(SendMessageW(hwnd, WM_USER + 2, 0, 0), 7);
  EXPECT_EQ(log, (Log{"override", "client"}));
}

TEST_F(OSWindowTest, ActivationReachesTheNodeAndTheApplicationFlag) {
  auto a = MakeWindow("a", {0, 0, 100, 100});
  auto b = MakeWindow("b", {200, 0, 300, 100});
  // a has to be active beforehand, so that the press on b moves the activation from one toolkit
  // window to the other.
  a->UI_Activate();
  EXPECT_EQ(GetActiveWindow(), a->GetPlatformWindow(false));
  EXPECT_TRUE(UI_NodeManager::Get()->IsApplicationFrontmost());
  log.clear();
  test::InjectMouseDown(POINT{250, 50});
  EXPECT_EQ(log, (Log{"b activate", "a activation 2", "b activation 1", "b mouse 1 at 50,50 for b"}))
      << "the press asks first, then activation moves, then the press arrives";
  // No window of this application is active any more, which is what the flag tracks.
  test::ActivateOtherApplication();
  EXPECT_FALSE(UI_NodeManager::Get()->IsApplicationFrontmost());
}

TEST_F(OSWindowTest, HitTestTransparencyAndOpacityOfTopLevelWindows) {
  auto below = MakeWindow("below", {0, 0, 200, 200});
  // Created later and overlapping, so it lies above the first window at 100,100.
  auto drag = MakeWindow("drag", {50, 50, 150, 150});
  const HWND dh = drag->GetPlatformWindow(false);
  EXPECT_EQ(WindowFromPoint(POINT{100, 100}), dh);
  // Hit tests now fall through to the window beneath, as a dragged image needs if the drop target
  // is to be found.
  drag->UI_DispatchNodeChange(UI_Node::kNodeHitTestTransparent);
  EXPECT_EQ(WindowFromPoint(POINT{100, 100}), below->GetPlatformWindow(false));
  // Set while the window is transparent to hit tests, to show that ending the transparency leaves
  // it alone. 0.8 of 255 is 204.
  drag->UI_SetOpacity(0.8f);
  drag->UI_DispatchNodeChange(UI_Node::kNodeHitTestOpaque);
  EXPECT_EQ(WindowFromPoint(POINT{100, 100}), dh);
  BYTE alpha = 0;
  GetLayeredWindowAttributes(dh, nullptr, &alpha, nullptr);
  EXPECT_EQ(alpha, 204) << "the opacity survives node change 6";
}

TEST_F(OSWindowTest, EnumeratesEveryToolkitWindowOldestFirstUntilTold) {
  auto a = MakeWindow("a", {0, 0, 10, 10});
  auto b = MakeWindow("b", {0, 0, 10, 10});
  auto c = MakeWindow("c", {0, 0, 10, 10});
  // The node still exists, but without a platform window it must drop out of the enumeration.
  b->UI_DetachOSWindow();
  std::vector<OS_Window*> seen;
  OS_Window::UI_EnumerateAllWindows([&](OS_Window* w) {
    seen.push_back(w);
    return true;
  });
  EXPECT_EQ(seen, (std::vector<OS_Window*>{a.get(), c.get()}));
  seen.clear();
  OS_Window::UI_EnumerateAllWindows([&](OS_Window* w) {
    seen.push_back(w);
    // False stops the walk, so only the first window is seen.
    return false;
  });
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(OSWindowTest, MonitorInfoReadsTheDesktopsMonitors) {
  // Both rectangles of a monitor are given as edges: its whole area, then its work area. The
  // second monitor lies left of the primary one, at negative x.
  test::SetMonitors({{{0, 0, 1600, 900}, {0, 0, 1600, 860}}, {{-1280, 0, 0, 1024}, {-1280, 0, 0, 1024}}});
  kivui::utility::OS_MonitorInfo info;
  EXPECT_EQ(info.GetMonitorCount(), 2);
  RectT<long> r;
  // With true the work area is asked for, hence 860 and not 900.
  ASSERT_TRUE(info.GetMonitorRect(0, r, true));
  EXPECT_EQ(r, (RectT<long>(0, 0, 1600, 860))) << "primary first";
  EXPECT_EQ(info.GetMonitorRectFromPoint(PointT<long>(-5, 10)).x, -1280);
  test::SetMonitors({{{0, 0, 800, 600}, {0, 0, 800, 600}}});
  // The monitors were replaced after info was built, so it has to read them again.
  info.Update();
  EXPECT_EQ(info.GetMonitorCount(), 1);
}

TEST_F(OSWindowTest, InitializeGivesTheToolkitAResourceManagerOverTheApplication) {
  // Merely a value to recognise later; the test does not use it as a real module.
  const auto app = reinterpret_cast<HINSTANCE>(0x5000);
  OS_Window::UI_Initialize(app);
  auto* r = dynamic_cast<kivui::utility::OS_ResourceManager*>(UI_NodeManager::Get()->GetResourceManager());
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->GetModule(), app);
  EXPECT_EQ(OS_Window::GetAppInstance(), app);
  // A second call must not replace the manager: the pointer compared below still has to be the
  // same object.
  OS_Window::UI_Initialize(nullptr);
  EXPECT_EQ(UI_NodeManager::Get()->GetResourceManager(), r) << "an existing resource manager stays";
}

TEST_F(OSWindowTest, ModifierKeysComeFromTheDesktop) {
  struct Case {
    UINT injected;
    unsigned char expected;
  };
  // Covers no key, one key and two together, so that flags have to combine and not replace each
  // other.
  for (const Case c : {Case{0, 0}, Case{test::kShift, kivui::utility::kModShift},
                       Case{test::kControl | test::kAlt, kivui::utility::kModControl | kivui::utility::kModAlt}}) {
    test::SetModifiers(c.injected);
    EXPECT_EQ(kivui::utility::GetCurrentModKeys().Get(), c.expected) << c.injected;
  }
  // Leaves no key held on the desktop.
  test::SetModifiers(0);
  // With no window to convert from, the point comes back unchanged.
  EXPECT_EQ(kivui::utility::LocalToGlobal(nullptr, PointT<long>(1, 2)), (PointT<long>(1, 2)));
}

namespace {

// Paints red while the mouse is over it, grey otherwise.
struct HoverView : UI_SubView {
  // The state is read while drawing, so a change shows only after a repaint.
  void UI_Draw(kivui::skervin::Skervin* s) override {
    s->GetSurface()->FillRect(UI_GetLocalRectF(false), UI_IsMouseOver() ? kRed : ColorRGBA(0.5f, 0.5f, 0.5f));
  }
  // True asks for that repaint whenever the mouse enters or leaves; otherwise the old colour would
  // stay.
  bool UI_InvalidateOnMouseOverChange() override { return true; }
};

}  // namespace

TEST_F(OSWindowTest, HoverRepaintsUnlessMouseOverUpdatesAreSuspended) {
  auto w = MakeWindow("w", {0, 0, 200, 100});
  boost::intrusive_ptr<HoverView> hover(new HoverView);
  hover->UI_SetLocalRectF({10, 10, 50, 50});
  hover->UI_Show(true);
  w->ChildPushBack(hover);
  // Paints once, so that later counts and pixels show only the effect of the mouse.
  kivui::ui::UI_RunPendingEvents();
  const HWND hwnd = w->GetPlatformWindow(false);
  EXPECT_EQ(WindowPixel(hwnd, 20, 20), 0xFF808080u);
  {
    // The mouse enters the view during this scope, but the view is not told and nothing is marked
    // for repainting.
    UI_NodeManager::SuspendMouseOverUpdates suspended(UI_NodeManager::Get());
    test::InjectMouseMove(POINT{20, 20});
    EXPECT_EQ(kivui::ui::UI_RunPendingEvents(), 0) << "nothing to repaint";
  }
  // One pixel further: a new move is needed after the scope for the toolkit to notice the view
  // under the mouse.
  test::InjectMouseMove(POINT{21, 20});
  kivui::ui::UI_RunPendingEvents();
  EXPECT_EQ(WindowPixel(hwnd, 20, 20), 0xFFFF0000u);
  test::InjectMouseMove(POINT{150, 20});
  kivui::ui::UI_RunPendingEvents();
  EXPECT_EQ(WindowPixel(hwnd, 20, 20), 0xFF808080u);
}

TEST_F(OSWindowTest, AGroupThatRestoresGivesALostFocusBackInsideAWindow) {
  auto w = MakeWindow("w", {0, 0, 200, 100});
  auto a = AddView(w.get(), "a", {0, 0, 10, 10});
  UI_NodeManager* m = UI_NodeManager::Get();
  // Runs with and without restoring, so the result is tied to the argument and not to putting the
  // view back.
  for (const bool restore : {true, false}) {
    a->UI_GainKeyboardFocus();
    {
      UI_NodeManager::GroupingFocusChanges group(m, restore);
      w->ChildRemove(a);
      // The removal clears the leaf at once, even inside a group; giving it back waits for the
      // group's end, when a is in the window again.
      EXPECT_EQ(m->GetKeyboardFocusLeaf(), nullptr);
      w->ChildPushBack(a);
    }
    EXPECT_EQ(a->UI_HasKeyboardFocus(true), restore);
  }
}

TEST_F(OSWindowTest, TimersFireFromTheEventLoop) {
  // Switched before the timer is installed, so the timer counts on the clock that the test
  // advances.
  kivcore::utility::Clock::UseManualTime();
  struct Ticker : UI_SubView {
    // Counts the call and, since the count is then above 0, reports it as handled.
    bool UI_DoTimerNotify(long) override { return ++ticks > 0; }
    int ticks = 0;
  };
  boost::intrusive_ptr<Ticker> t(new Ticker);
  t->UI_InstallTimer(0.5f, UI_NodeManager::Get()->GetUniqueTimerID());
  // Past one interval of 0.5 but short of the second at 1.0, so exactly one tick is due.
  kivcore::utility::Clock::Advance(0.6);
  EXPECT_EQ(kivui::ui::UI_RunPendingEvents(), 1);
  EXPECT_EQ(t->ticks, 1);
}

TEST_F(OSWindowTest, DispatchDrawFromRootFillsTheBackgroundUnderTheChildren) {
  struct Panel : UI_SubView {
    // The panel draws its background and, if asked, its children through this one call, without
    // the base class's drawing.
    void UI_Draw(kivui::skervin::Skervin* s) override { UI_DispatchDrawFromRoot(s, kBlue, drawChildren); }
    bool drawChildren = true;
  };
  auto w = MakeWindow("w", {0, 0, 100, 100});
  boost::intrusive_ptr<Panel> panel(new Panel);
  panel->UI_SetLocalRectF({10, 10, 50, 50});
  panel->UI_Show(true);
  w->ChildPushBack(panel);
  AddView(panel.get(), "child", {0, 0, 10, 10}, kRed);
  const HWND hwnd = w->GetPlatformWindow(false);
  for (const bool children : {true, false}) {
    panel->drawChildren = children;
    w->UI_Invalidate();
    w->UI_UpdateNow();
    // In the panel this is 2,2, inside the child: red when the children are drawn, the panel's
    // blue when they are not.
    EXPECT_EQ(WindowPixel(hwnd, 12, 12), children ? 0xFFFF0000u : 0xFF0000FFu);
    EXPECT_EQ(WindowPixel(hwnd, 40, 40), 0xFF0000FFu);
    // The panel ends at 60 and the window node has no colour, so this pixel stays unpainted.
    EXPECT_EQ(WindowPixel(hwnd, 70, 70), 0u) << "the background stays inside the panel";
  }
}

TEST_F(OSWindowTest, UpdateNowPaintsChildWindowsOnlyWhenAsked) {
  auto top = MakeWindow("top", {0, 0, 200, 200});
  auto child = MakeChildWindow("child", top.get(), {10, 10, 50, 50}, kGreen);
  const HWND ch = child->GetPlatformWindow(false);
  // Only the child window is marked; the first update must leave it pending for the second.
  child->UI_Invalidate();
  top->UI_UpdateNow(1);
  EXPECT_EQ(WindowPixel(ch, 5, 5), 0u) << "flag 1 paints the window itself";
  // Adds the bit 2 to the 1 above, which extends the update to child windows.
  top->UI_UpdateNow(3);
  EXPECT_EQ(WindowPixel(ch, 5, 5), 0xFF00FF00u);
  EXPECT_EQ(DesktopPixel(15, 15), 0xFF00FF00u) << "the child's image sits at its place on the desktop";
}

TEST_F(OSWindowTest, AModalScopeKeepsInputFromOtherWindows) {
  auto main = MakeWindow("main", {0, 0, 200, 200});
  auto dialog = MakeWindow("dialog", {300, 0, 500, 200});
  dialog->UI_Activate();
  log.clear();
  {
    UI_NodeManager::SetModalWindow modal(UI_NodeManager::Get(), dialog.get());
    // This press falls on main and must vanish; the next one, at 310 - 300 = 10 in the dialog,
    // must arrive.
    test::InjectMouseDown(POINT{10, 10});
    test::InjectMouseDown(POINT{310, 10});
  }
  test::InjectMouseUp(POINT{10, 10});
  EXPECT_EQ(log, (Log{"dialog mouse 1 at 10,10 for dialog", "main mouse 2 at 10,10 for main"}))
      << "the press on main neither activated it nor reached it; after the scope input flows again";
  EXPECT_EQ(GetActiveWindow(), dialog->GetPlatformWindow(false));
}

TEST_F(OSWindowTest, MouseFilterNodesSeeEveryEventFirst) {
  struct Filter : UI_SubView {
    explicit Filter(Log* log) : log(log) {}
    // Asked before the target's own chain; true ends the event there.
    bool UI_DoPreMouseEvent(UI_Node* target, const MouseEvent& e) override {
      log->push_back("filter " + std::to_string(e.GetAction()) + " at " + Pt(e.GetPosition()) +
                     (dynamic_cast<Window*>(target) ? " for a window" : " for a view"));
      return eats;
    }
    Log* log;
    bool eats = false;
  };
  auto a = MakeWindow("a", {0, 0, 100, 100});
  auto b = MakeWindow("b", {200, 0, 300, 100});
  AddView(b.get(), "v", {0, 0, 20, 20});
  boost::intrusive_ptr<Filter> filter(new Filter(&log));
  filter->UI_SetLocalRectF({5, 5, 10, 10});
  // The filter lives in a, while the mouse events happen in b, so its coordinates have to be
  // converted across windows.
  a->ChildPushBack(filter);
  b->UI_Activate();
  log.clear();
  {
    // Registers the filter for the length of this scope only; the move after it goes straight to
    // the view.
    UI_NodeManager::AddAndRemoveMouseEventFilterNode registration(UI_NodeManager::Get(), filter.get());
    test::InjectMouseDown(POINT{210, 10});
    // Switched between press and release: the press is seen and passes on, the release is seen and
    // goes no further.
    filter->eats = true;
    test::InjectMouseUp(POINT{210, 10});
  }
  test::InjectMouseMove(POINT{211, 10});
  // The filter starts at 5,5 on the screen, so 210,10 is 205,5 for it and 10,10 for the view.
  EXPECT_EQ(log, (Log{"filter 1 at 205,5 for a view", "v mouse 1 at 10,10 for v", "b mouse 1 at 10,10 for v",
                      "filter 2 at 205,5 for a view", "v mouse 5 at 11,10 for v", "b mouse 5 at 11,10 for v"}))
      << "a filter in another window sees the press in its own coordinates; eaten, the release goes no further";
}

TEST_F(OSWindowTest, AnInputCaptureEndsWithTheWindowThatHeldIt) {
  auto w = MakeWindow("w", {100, 100, 300, 200});
  auto a = AddView(w.get(), "a", {10, 10, 50, 50});
  auto other = MakeWindow("other", {500, 100, 700, 300});
  auto b = AddView(other.get(), "b", {0, 0, 200, 200});
  // b answers, so its window node adds no entry of its own.
  b->handles = true;
  UI_NodeManager* m = UI_NodeManager::Get();
  const MouseEvent press(MouseEvent::kButtonDown, MouseEvent::kLeftButton, 1, {0, 0}, {110, 110}, 0);
  m->BeginInputCapture(new kivui::ui::InputCapture(a, press));
  ASSERT_EQ(GetCapture(), w->GetPlatformWindow(false));
  // The window goes while its view is still held by the capture.
  w.reset();
  // The view is still alive through the local pointer and the capture, so the capture has to end
  // because its window went, not because its node did.
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(m->GetInputCapture(), nullptr) << "the capture lost its window, as if another had taken it";
  EXPECT_TRUE(m->WasLastCaptureCancelled());
  log.clear();
  // This is 550 - 500 = 50 and 150 - 100 = 50 in the other window, which a capture left behind
  // would have kept from hearing it.
  test::InjectMouseMove(POINT{550, 150});
  EXPECT_EQ(log, (Log{"b mouse 5 at 50,50 for b"})) << "the mouse reaches the window under it again";
}

TEST_F(OSWindowTest, TheNodeUnderTheMouseDoesNotKeepAReleasedWindowAlive) {
  auto w = MakeWindow("w", {0, 0, 100, 100});
  const HWND hwnd = w->GetPlatformWindow(false);
  // Makes the window node the one under the mouse, which the manager remembers.
  test::InjectMouseMove(POINT{50, 50});
  ASSERT_EQ(UI_NodeManager::Get()->GetMouseOverNode(), w.get());
  // Drops the last owning reference. If the manager's note of the node counted as one, the window
  // would stay open.
  w.reset();
  EXPECT_FALSE(IsWindow(hwnd)) << "the host let the window go";
  EXPECT_EQ(UI_NodeManager::Get()->GetMouseOverNode(), nullptr);
  // The remembered node is gone, so a further move has to be handled without it.
  test::InjectMouseMove(POINT{60, 60});
}
