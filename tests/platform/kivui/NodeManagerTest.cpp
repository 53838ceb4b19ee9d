/*
 * Tests the toolkit's node manager: timers, input capture, mouse-over tracking, modal scopes and
 * resize notices, along with resources, popup menus and the reset of the whole toolkit. Nodes and
 * captures write their calls to one shared log, so a test can compare the order of events across
 * objects. Time is manual: a timer fires when the test has moved the clock far enough and then
 * calls ProcessTimers(). Scope objects undo their effect when they end, so the blocks in the tests
 * mark how long it lasts.
 */
#include <gtest/gtest.h>

#include <kivcore/utility/EmbeddedResources.h>
#include <kivcore/utility/Time.h>
#include <kivui/ui/OS_Window.h>
#include <kivui/ui/PopupMenu.h>
#include <kivui/ui/Theme.h>
#include <kivui/ui/ToolkitReset.h>
#include <kivui/ui/UI_NodeManager.h>
#include <kivui/ui/UI_SubView.h>
#include <kivui/utility/OS_Menu.h>
#include <kivui/utility/OS_ResourceManager.h>
#include <kivworkspace/workspace/CallbackList.h>

#include "platform/kivui/ToolkitFixture.h"

using kivcore::utility::Clock;
using kivui::ui::InputCapture;
using kivui::ui::MouseEvent;
using kivui::ui::UI_Node;
using kivui::ui::UI_NodeManager;
using kivui::ui::UI_SubView;

namespace {

// A node that records the calls it gets. onTimer lets a test act from inside a timer notification,
// where removing timers or destroying nodes is most delicate.
struct Logger : UI_SubView {
  explicit Logger(std::vector<std::string>* log, std::string name = "node") : log(log), name(std::move(name)) {}
  bool UI_DoTimerNotify(long id) override {
    log->push_back(name + " timer " + std::to_string(id));
    if (onTimer) onTimer(id);
    return true;
  }
  bool UI_DoMouseEvent(UI_Node*, const MouseEvent& e) override {
    log->push_back(name + " mouse " + std::to_string(e.GetAction()));
    return true;
  }
  bool UI_InvalidateOnMouseOverChange() override {
    log->push_back(name + " hover?");
    // Declines the redraw; the log entry is what shows that the node was asked.
    return false;
  }
  std::vector<std::string>* log;
  std::string name;
  std::function<void(long)> onTimer;
};

struct LoggingCapture : InputCapture {
  LoggingCapture(UI_Node* node, std::vector<std::string>* log, const char* name)
      : InputCapture(node, MouseEvent(1, 1, 1, {0, 0}, {0, 0}, 0)), log(log), name(name) {}
  void DoBeginCapture() override { log->push_back(std::string(name) + " begin"); }
  void DoEndCapture() override { log->push_back(std::string(name) + " end"); }
  bool DoTimerNotify(long id) override {
    log->push_back(std::string(name) + " timer " + std::to_string(id));
    // Returning true keeps the timer for the capture, so timer 1 stops here and other IDs go on to
    // the node.
    return id == 1;
  }
  std::vector<std::string>* log;
  const char* name;
};

class NodeManagerTest : public kivtest::ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    Clock::UseManualTime();
    // This pointer is good for the manager of this test. ResetToolkit() replaces the manager, so
    // the tests that call it fetch the new one with Get() afterwards.
    m = UI_NodeManager::Get();
  }
  UI_NodeManager* m = nullptr;
  std::vector<std::string> log;
};

}  // namespace

TEST_F(NodeManagerTest, TimersFireOnTheClockAndRepeatUntilRemoved) {
  boost::intrusive_ptr<Logger> node(new Logger(&log));
  const long id = m->GetUniqueTimerID();
  EXPECT_NE(m->GetUniqueTimerID(), id) << "IDs are unique";
  node->UI_InstallTimer(0.25f, id);
  Clock::Advance(0.2);
  // 0.2 s have passed, short of the 0.25 s period. The next step brings it to 0.26.
  EXPECT_EQ(m->ProcessTimers(), 0);
  Clock::Advance(0.06);
  EXPECT_EQ(m->ProcessTimers(), 1);
  EXPECT_EQ(m->ProcessTimers(), 0) << "once per period";
  Clock::Advance(1.0);
  EXPECT_EQ(m->ProcessTimers(), 1) << "a late clock fires once, not a burst";
  // The timer is removed from within its own notification, while ProcessTimers() is still at work.
  node->onTimer = [&](long t) { node->UI_RemoveTimer(t); };
  Clock::Advance(0.25);
  m->ProcessTimers();
  Clock::Advance(0.25);
  EXPECT_EQ(m->ProcessTimers(), 0);
  // The three entries come from the first firing, the late one and the one that removed the timer.
  EXPECT_EQ(log.size(), 3u);
  EXPECT_FALSE(m->HasTimer(node.get(), id));
}

TEST_F(NodeManagerTest, ADestroyedNodeTakesItsTimersAlong) {
  // Both nodes use timer ID 1, so a timer must be told apart by its node as well as its ID.
  boost::intrusive_ptr<Logger> a(new Logger(&log, "a")), b(new Logger(&log, "b"));
  a->UI_InstallTimer(0.1f, 1);
  b->UI_InstallTimer(0.1f, 1);
  // a's notification destroys b, whose timer is due in the same round.
  a->onTimer = [&](long) { b.reset(); };
  Clock::Advance(0.2);
  // The count is 1 because b's due timer is dropped with b; notifying it would reach a destroyed
  // object.
  EXPECT_EQ(m->ProcessTimers(), 1);
  EXPECT_EQ(log, std::vector<std::string>{"a timer 1"});
}

TEST_F(NodeManagerTest, TimersOfTheCapturedNodeGoToTheCaptureFirst) {
  boost::intrusive_ptr<Logger> node(new Logger(&log));
  m->BeginInputCapture(new LoggingCapture(node.get(), &log, "cap"));
  node->UI_InstallTimer(0.1f, 1);
  node->UI_InstallTimer(0.1f, 2);
  Clock::Advance(0.15);
  m->ProcessTimers();
  EXPECT_EQ(log, (std::vector<std::string>{"cap begin", "cap timer 1", "cap timer 2", "node timer 2"}))
      << "the capture keeps timer 1 and passes timer 2 on";
}

TEST_F(NodeManagerTest, OneInputCaptureAtATime) {
  boost::intrusive_ptr<Logger> node(new Logger(&log));
  m->BeginInputCapture(new LoggingCapture(node.get(), &log, "first"));
  m->BeginInputCapture(new LoggingCapture(node.get(), &log, "second"));
  EXPECT_TRUE(m->WasLastCaptureCancelled()) << "the first was ended by the second";
  m->EndInputCapture(false);
  EXPECT_FALSE(m->WasLastCaptureCancelled());
  // With no capture left this call does nothing: the log below has no further end entry.
  m->EndInputCapture(false);
  EXPECT_EQ(log, (std::vector<std::string>{"first begin", "first end", "second begin", "second end"}));
  EXPECT_EQ(m->GetInputCapture(), nullptr);
}

TEST_F(NodeManagerTest, DefaultCaptureFeedsItsNodeAndEndsOnRelease) {
  boost::intrusive_ptr<Logger> node(new Logger(&log));
  const MouseEvent press(MouseEvent::kButtonDown, 1, 1, {1, 1}, {1, 1}, 0);
  m->BeginInputCapture(new InputCapture(node, press));
  InputCapture* c = m->GetInputCapture();
  EXPECT_TRUE(c->DoMouseEvent(MouseEvent(MouseEvent::kMove, 0, 0, {2, 2}, {2, 2}, 0)));
  EXPECT_EQ(m->GetInputCapture(), c);
  // The release ends the capture, so c may be gone after this call and is not used again.
  c->DoMouseEvent(MouseEvent(MouseEvent::kButtonUp, 1, 1, {2, 2}, {2, 2}, 0));
  EXPECT_EQ(m->GetInputCapture(), nullptr);
  EXPECT_FALSE(m->WasLastCaptureCancelled());
  // The press that starts the capture is not passed to the node: the entries are the move, 5, and
  // the release, 2.
  EXPECT_EQ(log, (std::vector<std::string>{"node mouse 5", "node mouse 2"}));
}

TEST_F(NodeManagerTest, MouseOverUpdatesAreSuspendedByCount) {
  boost::intrusive_ptr<Logger> a(new Logger(&log, "a")), b(new Logger(&log, "b"));
  m->UpdateMouseOver(a.get());
  {
    UI_NodeManager::SuspendMouseOverUpdates outer(m);
    {
      UI_NodeManager::SuspendMouseOverUpdates inner(m);
    }
    // Suspensions are counted: the inner scope's end takes the count from 2 to 1, and updates
    // resume at 0.
    EXPECT_TRUE(m->AreMouseOverUpdatesSuspended()) << "one suspension is still alive";
    m->UpdateMouseOver(b.get());
    EXPECT_EQ(m->GetMouseOverNode(), a.get());
  }
  EXPECT_FALSE(m->AreMouseOverUpdatesSuspended());
  m->UpdateMouseOver(b.get());
  EXPECT_EQ(m->GetMouseOverNode(), b.get());
  EXPECT_TRUE(b->UI_IsMouseOver());
  EXPECT_FALSE(a->UI_IsMouseOver());
  // Node a is asked when the mouse enters and again when it leaves, b once on entering. The update
  // made during the suspension asks neither.
  EXPECT_EQ(log, (std::vector<std::string>{"a hover?", "a hover?", "b hover?"}));
}

TEST_F(NodeManagerTest, ModalScopesNest) {
  boost::intrusive_ptr<UI_SubView> dialog(new UI_SubView), inside(new UI_SubView), other(new UI_SubView);
  dialog->ChildPushBack(inside);
  EXPECT_TRUE(m->AcceptsInput(other.get()));
  {
    UI_NodeManager::SetModalWindow modal(m, dialog.get());
    // Nodes below the modal window accept input too, not just the window itself.
    EXPECT_TRUE(m->AcceptsInput(inside.get()));
    EXPECT_FALSE(m->AcceptsInput(other.get()));
    {
      UI_NodeManager::SetModalWindow none(m, nullptr);
      EXPECT_FALSE(m->AcceptsInput(inside.get())) << "a modal scope without a window blocks everything";
    }
    // The end of the inner scope brings back the dialog as modal window instead of clearing the
    // modal state.
    EXPECT_TRUE(m->AcceptsInput(inside.get()));
  }
  EXPECT_FALSE(m->IsModal());
}

TEST_F(NodeManagerTest, UserResizeGoesToTheInstalledFunctionUntilItsListEmptiesIt) {
  boost::intrusive_ptr<UI_SubView> window(new UI_SubView);
  {
    kivworkspace::workspace::CallbackList<void(bool, UI_Node*, bool)> list(true);
    // The manager keeps the function it is given, but the list can still empty it: once the list
    // is gone, a notification finds nothing to call.
    m->InstallUserResizeFunction(list.AddFunction([&](bool begin, UI_Node* node, bool os) {
      log.push_back(std::string(begin ? "begin" : "end") + (node == window.get() ? " window" : " ?") +
                    (os ? " os" : ""));
    }));
    // Declared after the list and therefore destroyed before it, so the end notice still reaches
    // the function.
    UI_NodeManager::NotifyUserResizing resizing(m, window.get());
    EXPECT_EQ(m->GetUserResizingCount(), 1);
  }
  EXPECT_EQ(log, (std::vector<std::string>{"begin window", "end window"}));
  { UI_NodeManager::NotifyUserResizing after(m, window.get(), true); }
  EXPECT_EQ(log.size(), 2u) << "the emptied function is not called";
}

TEST_F(NodeManagerTest, ResourceManagerFindsNamesWithoutCase) {
  static const unsigned char kData[] = {1, 2, 3};
  static const kivcore::utility::EmbeddedResource kTable[] = {{"closebox", "png", kData, sizeof kData}};
  const void* module = &kTable;  // any address serves as a module handle
  kivcore::utility::RegisterEmbeddedResources(module, kTable, 1);
  kivui::utility::OS_ResourceManager resources(static_cast<win::HINSTANCE>(const_cast<void*>(module)));
  // Starts with a byte in it, to show that a hit replaces the old content instead of adding to it.
  // A miss empties the vector.
  std::vector<char> bytes{9};
  EXPECT_TRUE(resources.GetBinary(u"CloseBox", u"PNG", bytes));
  EXPECT_EQ(bytes, (std::vector<char>{1, 2, 3}));
  EXPECT_FALSE(resources.GetBinary(u"gripper", u"png", bytes));
  EXPECT_TRUE(bytes.empty());
  resources.DisplayCursor(kivui::utility::kCursorCrossSplitters);
  EXPECT_EQ(kivui::utility::GetDisplayedCursor(), 12);
  // The registration is made outside the fixture and would outlast the test, so it is undone by
  // hand.
  kivcore::utility::UnregisterEmbeddedResources(module);
}

TEST_F(NodeManagerTest, PopupMenusAnswerWhatTheScriptChoosesWhenTheItemIsEnabled) {
  auto menu = kivui::utility::CreateOSMenu();
  menu->AddItem(u"Undock Panel")->SetCommandID(-1);
  auto* close = menu->AddItem(u"Close Panel");
  close->SetCommandID(-3);
  close->SetEnabled(false);
  boost::intrusive_ptr<UI_SubView> node(new UI_SubView);
  node->UI_SetLocalRectF({100, 50, 10, 10});
  EXPECT_EQ(kivui::ui::UI_DoPopupMenu(menu.get(), node.get(), {1, 2, 3, 4}, true), 0) << "no script: dismissed";
  long answer = -1;
  // The function holds answer by reference, so the assignments further down change what the menu
  // is told next.
  kivui::ui::SetPopupMenuAnswerFunction([&](const kivui::ui::PopupMenuRequest&) { return answer; });
  EXPECT_EQ(kivui::ui::UI_DoPopupMenu(menu.get(), node.get(), {1, 2, 3, 4}, true), -1);
  const auto* req = kivui::ui::GetLastPopupMenuRequest();
  // The rectangle is passed in the node's coordinates and recorded in global ones: the node's
  // origin of 100, 50 plus 1, 2 gives 101, 52, and the size stays 3 by 4.
  EXPECT_EQ(req->globalRect, (kivcore::geom::RectT<float>(101, 52, 3, 4)));
  EXPECT_FALSE(req->contextMenu);
  answer = -3;
  EXPECT_EQ(kivui::ui::UI_DoContextMenu(menu.get(), node.get(), {5, 5}), 0) << "a disabled item cannot be chosen";
  EXPECT_TRUE(kivui::ui::GetLastPopupMenuRequest()->contextMenu);
  answer = 42;
  EXPECT_EQ(kivui::ui::UI_DoContextMenu(menu.get(), node.get(), {5, 5}), 0) << "nor an unknown one";
}

// Puts some state into each part of the toolkit, resets it, and then looks for leftovers one by
// one. State added to the toolkit later needs a line in both halves.
TEST_F(NodeManagerTest, ResettingTheToolkitForgetsWhatATestLeftBehind) {
  boost::intrusive_ptr<Logger> node(new Logger(&log));
  node->UI_GainKeyboardFocus();
  m->UpdateMouseOver(node.get());
  m->BeginInputCapture(new LoggingCapture(node.get(), &log, "cap"));
  node->UI_InstallTimer(0.1f, 1);
  m->SetApplicationFrontmost(true);
  m->SetResourceManager(new kivui::utility::OS_ResourceManager(nullptr));
  int resizes = 0;
  m->InstallUserResizeFunction(boost::shared_ptr<UI_NodeManager::UserResizeFunction>(
      new UI_NodeManager::UserResizeFunction([&](bool, UI_Node*, bool) { ++resizes; })));
  int themeCalls = 0;
  kivui::ui::InstallThemeChangedFunction(
      boost::shared_ptr<boost::function<void()>>(new boost::function<void()>([&] { ++themeCalls; })));
  // Read before the colour is changed, as the value to compare with after the reset.
  const kivui::skervin::ColorRGBA defaultColor = kivui::ui::GetColor(277);
  kivui::ui::Theme::Get()->SetColor(277, kivui::skervin::ColorRGBA(1, 0, 1));
  kivui::ui::SetPopupMenuAnswerFunction([](const kivui::ui::PopupMenuRequest&) { return 1L; });
  auto menu = kivui::utility::CreateOSMenu();
  menu->AddItem(u"one")->SetCommandID(1);
  // Proves that the answer function works, so that the 0 after the reset shows it has been
  // removed.
  ASSERT_EQ(kivui::ui::UI_DoPopupMenu(menu.get(), nullptr, {}, false), 1);
  kivui::utility::SetDisplayedCursor(kivui::utility::kCursorTabDrag);
  // An arbitrary non-null handle; the test just checks that it is null again after the reset.
  kivui::ui::OS_Window::UI_Initialize(reinterpret_cast<win::HINSTANCE>(0x1234));

  // Drops the "cap begin" entry, so that what remains in the log was written by the reset.
  log.clear();
  kivui::ui::ResetToolkit();
  EXPECT_EQ(log, (std::vector<std::string>{"cap end"})) << "the capture ends with the old manager";

  UI_NodeManager* fresh = UI_NodeManager::Get();
  EXPECT_EQ(fresh->GetKeyboardFocusLeaf(), nullptr);
  EXPECT_EQ(fresh->GetPreviousKeyboardFocus(), nullptr);
  EXPECT_EQ(fresh->GetMouseOverNode(), nullptr);
  EXPECT_EQ(fresh->GetInputCapture(), nullptr);
  EXPECT_FALSE(fresh->IsApplicationFrontmost());
  EXPECT_EQ(fresh->GetResourceManager(), nullptr);
  // The node itself is still alive, so its timer is missing because of the reset and not because
  // the node was destroyed.
  EXPECT_FALSE(fresh->HasTimer(node.get(), 1));
  { UI_NodeManager::NotifyUserResizing resizing(fresh, node.get()); }
  EXPECT_EQ(resizes, 0);
  EXPECT_EQ(kivui::ui::GetColor(277), defaultColor);
  // Calls whatever is still installed; the counter stays 0 if the reset dropped the function.
  kivui::ui::Theme::Get()->NotifyThemeChanged();
  EXPECT_EQ(themeCalls, 0);
  EXPECT_EQ(kivui::ui::UI_DoPopupMenu(menu.get(), nullptr, {}, false), 0);
  EXPECT_EQ(kivui::utility::GetDisplayedCursor(), kivui::utility::kCursorArrow);
  EXPECT_EQ(kivui::ui::OS_Window::GetAppInstance(), nullptr);
}

TEST_F(NodeManagerTest, ACaptureEndedByTheResetTalksToTheOldManager) {
  // Ending the capture calls into the toolkit, as a node ending a drag would.
  struct Focusing : LoggingCapture {
    using LoggingCapture::LoggingCapture;
    void DoEndCapture() override {
      LoggingCapture::DoEndCapture();
      // Focus is set while the reset is under way. It must go to the outgoing manager: if a new
      // one were already in place, the focus would show up there and the last check would fail.
      GetNode()->UI_GainKeyboardFocus();
    }
  };
  boost::intrusive_ptr<Logger> node(new Logger(&log));
  m->BeginInputCapture(new Focusing(node.get(), &log, "cap"));
  kivui::ui::ResetToolkit();
  EXPECT_EQ(log, (std::vector<std::string>{"cap begin", "cap end"}));
  EXPECT_EQ(UI_NodeManager::Get()->GetKeyboardFocusLeaf(), nullptr) << "nothing of the old manager survives";
}
