// The platform layer: windows under a point, enabling and caption sync, and drags driven by the
// mouse messages of the main window.
#include <functional>
#include <stdexcept>
#include <thread>

#include <kivcore/debug/DebugDatabase.h>
#include <kivworkspace/workspace/Tracker.h>
#include <win/TestControl.h>

#include "workspace/WorkspaceHarness.h"

namespace wstest {
namespace {

using win::test::GetMessageLog;

class OSLayerTest : public WorkspaceFixture {
 protected:
  void SetUp() override {
    WorkspaceFixture::SetUp();
    Register("A");
  }
};

win::POINT Pt(long x, long y) { return win::POINT{static_cast<win::LONG>(x), static_cast<win::LONG>(y)}; }

TEST_F(OSLayerTest, TopLevelWindowFromPos) {
  Main()->CreateRootFrame("A", true, false);
  TopLevelWindow* floating = Floating(RectT<long>(1200, 100, 300, 200));
  floating->CreateRootFrame("A", true, false);
  floating->UI_Show(true);

  // Over a frame of the main window: the frame's child window maps to its top-level window.
  const RectT<long> frame = Main()->GetRootFrame()->UI_LocalToGlobal(Main()->GetRootFrame()->GetFrameRect());
  const PointT<long> inFrame(frame.x + 20, frame.y + 40);
  ASSERT_NE(win::WindowFromPoint(Pt(inFrame.x, inFrame.y)), mHostWindow);
  EXPECT_EQ(mWorkspace->GetTopLevelWindowFromPos(inFrame), Main());
  EXPECT_EQ(mWorkspace->GetTopLevelWindowFromPos(PointT<long>(1300, 200)), floating);
  EXPECT_EQ(mWorkspace->GetTopLevelWindowFromPos(PointT<long>(1700, 900)), nullptr) << "bare desktop";

  // A window of another thread.
  std::thread other([] {
    win::HWND foreign = CreateHostWindow(RectT<long>(1500, 500, 200, 200));
    (void)foreign;
  });
  other.join();
  EXPECT_EQ(mWorkspace->GetTopLevelWindowFromPos(PointT<long>(1600, 600)), nullptr);

  // A host window that is none of ours.
  CreateHostWindow(RectT<long>(1500, 800, 200, 100));
  EXPECT_EQ(mWorkspace->GetTopLevelWindowFromPos(PointT<long>(1600, 850)), nullptr);
  EXPECT_EQ(mWorkspace->GetTabPanelFromPos(inFrame), Main()->GetRootFrame()->GetFrontTabPanel());
}

std::u16string ClassOf(win::HWND hwnd) {
  char16_t name[128] = {};
  win::GetClassNameW(hwnd, name, 128);
  return name;
}

TEST_F(OSLayerTest, WindowsTheLibraryCreatesHaveTheirClassesAndStyles) {
  WorkspaceFrame* frame = Main()->CreateRootFrame("A", true, false).get();
  boost::intrusive_ptr<TabPanel> withWindow(new TabPanel(mWorkspace.get(), frame, true, "W", u"W", nullptr, true));
  frame->AddTab(withWindow);
  TopLevelWindow* floating = Floating(RectT<long>(1200, 100, 300, 200));
  struct Case {
    const char* what;
    win::HWND hwnd;
    std::u16string cls;
    win::HWND parent;
    win::DWORD style;
    win::DWORD exStyle;
  };
  const Case cases[] = {
      {"frame", frame->GetPlatformWindow(false), u"Vostrahelm - Frame Window", mHostWindow, 0x50000000, 0},
      {"panel", withWindow->GetPlatformWindow(false), u"Vostrahelm - TabPanel Window", frame->GetPlatformWindow(false),
       0x40000000, 0},
      {"floating", floating->GetPlatformWindow(false), u"", mHostWindow, 0x80CC0000, 0x80},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.hwnd, nullptr) << c.what;
    if (!c.cls.empty()) {
      EXPECT_EQ(ClassOf(c.hwnd), c.cls) << c.what;
    }
    EXPECT_EQ(win::GetParent(c.hwnd), c.parent) << c.what;
    const auto style = static_cast<win::DWORD>(win::GetWindowLongW(c.hwnd, win::GWL_STYLE));
    EXPECT_EQ(style & c.style, c.style) << c.what;
    const auto exStyle = static_cast<win::DWORD>(win::GetWindowLongW(c.hwnd, win::GWL_EXSTYLE));
    EXPECT_EQ(exStyle & 0xFFFF, c.exStyle) << c.what;
  }
  EXPECT_EQ(Main()->GetPlatformWindow(false), mHostWindow) << "the main window is the host's own";
  EXPECT_EQ(frame->UI_GetNodeID(), "WorkspaceFrame");
  EXPECT_EQ(withWindow->UI_GetNodeID(), "W");
  EXPECT_EQ(Main()->UI_GetNodeID(), "TopLevelWindow");
}

// Owned windows of the host: which follow the main window's enabling.
TEST_F(OSLayerTest, EnablingFollowsTheMainWindowOnlyUnderTheFlagAndOnlyForToolWindows) {
  static const char16_t kClass[] = u"KivTestHostWindow";
  auto owned = [&](win::DWORD exStyle) {
    return win::CreateWindowExW(exStyle, kClass, u"", win::WS_POPUP | win::WS_CAPTION, 10, 10, 100, 100, mHostWindow,
                                nullptr, nullptr, nullptr);
  };
  const win::HWND tool = owned(win::WS_EX_TOOLWINDOW);
  const win::HWND plain = owned(0);
  const win::HWND child = win::CreateWindowExW(win::WS_EX_TOOLWINDOW, kClass, u"", win::WS_CHILD, 0, 0, 10, 10,
                                               mHostWindow, nullptr, nullptr, nullptr);
  struct Case {
    bool flag;
    bool toolEnabled;
  };
  for (const Case& c : {Case{false, true}, Case{true, false}}) {
    kivcore::debug::DebugDatabase::Reset();
    if (c.flag) kivcore::debug::DebugDatabase::Instance().SetEntry("KIV_syncWindowEnablement", "true");
    win::EnableWindow(mHostWindow, win::FALSE);
    EXPECT_EQ(win::IsWindowEnabled(tool) != 0, c.toolEnabled) << "flag " << c.flag;
    EXPECT_TRUE(win::IsWindowEnabled(plain));
    EXPECT_TRUE(win::IsWindowEnabled(child));
    win::EnableWindow(mHostWindow, win::TRUE);
    EXPECT_TRUE(win::IsWindowEnabled(tool));
  }
}

int NCActivatesTo(win::HWND hwnd, const std::vector<win::test::LoggedMessage>& log) {
  int n = 0;
  for (const auto& m : log) n += m.hwnd == hwnd && m.message == win::WM_NCACTIVATE;
  return n;
}

TEST_F(OSLayerTest, CaptionsStayActiveWhileActivationMovesBetweenOurWindows) {
  TopLevelWindow* floating = Floating(RectT<long>(1200, 100, 300, 200));
  floating->UI_Show(true);
  const win::HWND f = floating->GetPlatformWindow(false);
  for (bool sync : {false, true}) {
    OS_Workspace::SetIsSyncWindowActivationEnabled(sync);
    win::SetActiveWindow(mHostWindow);
    win::test::ClearMessageLog();
    win::SetActiveWindow(f);
    EXPECT_TRUE(win::test::IsCaptionActive(f));
    EXPECT_EQ(win::test::IsCaptionActive(mHostWindow), sync) << "sync " << sync;
    EXPECT_EQ(OS_TopLevelWindow::mNCActivateShield, 0);
    if (sync) {
      // The deactivated main window and the activated floating one each forward once.
      const auto log = GetMessageLog();
      EXPECT_EQ(NCActivatesTo(mHostWindow, log), 2);
      EXPECT_EQ(NCActivatesTo(f, log), 2);
    }
  }
  win::test::ActivateOtherApplication();
  EXPECT_FALSE(win::test::IsCaptionActive(f));
  EXPECT_FALSE(win::test::IsCaptionActive(mHostWindow));
  EXPECT_EQ(OS_TopLevelWindow::mNCActivateShield, 0);
}

// A tracker that logs its life.
struct TrackerLog {
  std::vector<PointT<long>> moves;
  int deleted = 0;
  bool cancelled = false;
};

class LogTracker : public Tracker {
 public:
  LogTracker(Workspace* workspace, TrackerLog* log) : Tracker(workspace, 0x01), mLog(log) {}
  ~LogTracker() override {
    ++mLog->deleted;
    mLog->cancelled = HasBeenCancelled();
    End();
  }
  void DoMouseMove(const PointT<long>& global, const kivui::ui::KeyboardEvent*) override {
    mLog->moves.push_back(global);
    if (replaceWith) {
      Tracker* next = replaceWith;
      replaceWith = nullptr;
      // Deletes this tracker: nothing of it may be touched afterwards.
      std::function<void(Tracker*)> acquireNext = acquire;
      acquireNext(next);
    }
  }

  Tracker* replaceWith = nullptr;
  std::function<void(Tracker*)> acquire;

 private:
  TrackerLog* mLog;
};

class RoutingWorkspace : public Workspace {
 public:
  using Workspace::AcquireTracker;
};

class TrackerRoutingTest : public OSLayerTest {
 protected:
  Workspace* MakeWorkspace() override { return new RoutingWorkspace(); }
  RoutingWorkspace* ws() { return static_cast<RoutingWorkspace*>(mWorkspace.get()); }
  LogTracker* Begin(TrackerLog* log) {
    auto* tracker = new LogTracker(ws(), log);
    ws()->AcquireTracker(tracker);
    bool done = true;
    tracker->Begin(PointT<long>(10, 10), &done);
    EXPECT_FALSE(done);
    EXPECT_EQ(win::GetCapture(), mHostWindow);
    return tracker;
  }
};

TEST_F(TrackerRoutingTest, MovesArriveGloballyAndReleaseEndsWithoutCancel) {
  TrackerLog log;
  Begin(&log);
  win::test::ClearBeepLog();
  win::test::InjectMouseMove(Pt(300, 200));
  ASSERT_EQ(log.moves.size(), 1u);
  EXPECT_EQ(log.moves[0], PointT<long>(300, 200));
  win::test::InjectMouseUp(Pt(300, 200));
  EXPECT_EQ(log.deleted, 1);
  EXPECT_FALSE(log.cancelled) << "the capture change of the release itself is no cancel";
  EXPECT_EQ(mWorkspace->GetTracker(), nullptr);
  EXPECT_TRUE(win::test::GetBeepLog().empty());
}

TEST_F(TrackerRoutingTest, CaptureTakenByAnotherWindowCancels) {
  TrackerLog log;
  Begin(&log);
  TopLevelWindow* floating = Floating(RectT<long>(1200, 100, 300, 200));
  win::SetCapture(floating->GetPlatformWindow(false));
  EXPECT_EQ(log.deleted, 1);
  EXPECT_TRUE(log.cancelled);
  EXPECT_EQ(win::test::GetBeepLog().size(), 1u);
  EXPECT_EQ(mWorkspace->GetTracker(), nullptr);
}

TEST_F(TrackerRoutingTest, AMoveThatReplacesTheTrackerAsksTheNewOne) {
  TrackerLog first, second;
  LogTracker* tracker = Begin(&first);
  auto* next = new LogTracker(ws(), &second);
  next->Cancel();  // the new tracker is already cancelled: the move's end releases it
  tracker->replaceWith = next;
  tracker->acquire = [this](Tracker* t) { ws()->AcquireTracker(t); };
  win::test::InjectMouseMove(Pt(320, 220));
  EXPECT_EQ(first.deleted, 1);
  EXPECT_EQ(second.deleted, 1) << "the tracker in the slot after the move was asked and released";
  EXPECT_EQ(mWorkspace->GetTracker(), nullptr);
}

TEST_F(TrackerRoutingTest, ADragBeginningWhileAFloatingWindowHoldsTheCaptureGoesOn) {
  TopLevelWindow* floating = Floating(RectT<long>(1200, 100, 300, 200));
  win::SetCapture(floating->GetPlatformWindow(false));
  TrackerLog log;
  Begin(&log);  // the floating window loses the capture to the drag's own window
  EXPECT_EQ(log.deleted, 0);
  EXPECT_NE(mWorkspace->GetTracker(), nullptr);
  EXPECT_TRUE(win::test::GetBeepLog().empty());
  mWorkspace->ReleaseTracker(false);  // before the log goes
  EXPECT_FALSE(log.cancelled);
}

// A tracker whose cancel fails, as a host's end-of-drag work might.
class FailingCancelTracker : public LogTracker {
 public:
  using LogTracker::LogTracker;
  void Cancel() override {
    LogTracker::Cancel();
    throw std::runtime_error("cancel failed");
  }
};

TEST_F(TrackerRoutingTest, AFailedCancelLeavesTheNextDragCancellableByACaptureChange) {
  TrackerLog failing, next;
  auto* tracker = new FailingCancelTracker(ws(), &failing);
  ws()->AcquireTracker(tracker);
  bool done = true;
  tracker->Begin(PointT<long>(10, 10), &done);
  TopLevelWindow* floating = Floating(RectT<long>(1200, 100, 300, 200));
  EXPECT_THROW(win::SetCapture(floating->GetPlatformWindow(false)), std::runtime_error);
  EXPECT_EQ(failing.deleted, 1);
  EXPECT_EQ(mWorkspace->GetTracker(), nullptr);

  Begin(&next);
  win::SetCapture(floating->GetPlatformWindow(false));
  EXPECT_EQ(next.deleted, 1) << "the capture change was heard";
  EXPECT_TRUE(next.cancelled);
}

// A tracker that wants keys and cancels on Esc.
class KeyTracker : public LogTracker {
 public:
  using LogTracker::LogTracker;
  void DoKeyEvent(const kivui::ui::KeyboardEvent& event) override {
    if (event.GetOSCode() == win::VK_ESCAPE) Cancel();
  }
};

TEST_F(TrackerRoutingTest, EscapeCancelsATrackerThatWantsKeysWithOneBeep) {
  TrackerLog log;
  auto* tracker = new KeyTracker(ws(), &log);
  ws()->AcquireTracker(tracker);
  win::test::ClearBeepLog();
  const kivui::ui::KeyboardEvent other(kivui::ui::KeyboardEvent::kKeyDown, 'A', u'a', 0);
  EXPECT_TRUE(Main()->UI_DoKeyboardEvent(Main(), other));
  EXPECT_EQ(mWorkspace->GetTracker(), tracker) << "other keys change nothing";
  const kivui::ui::KeyboardEvent esc(kivui::ui::KeyboardEvent::kKeyDown, win::VK_ESCAPE, 0, 0);
  EXPECT_TRUE(Main()->UI_DoKeyboardEvent(Main(), esc));
  EXPECT_EQ(mWorkspace->GetTracker(), nullptr);
  EXPECT_EQ(log.deleted, 1);
  EXPECT_EQ(win::test::GetBeepLog().size(), 1u);
}

}  // namespace
}  // namespace wstest
