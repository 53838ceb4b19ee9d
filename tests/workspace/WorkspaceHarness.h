#pragma once
// A host for the workspace tests: a fresh desktop and toolkit, an application window, the
// workspace attached to it, and panel types whose close policy each test picks.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <kivworkspace/workspace/TabCreator.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/Workspace.h>
#include <kivworkspace/workspace/WorkspaceFrame.h>
#include <win/Windows.h>

namespace wstest {

using kivcore::UTF8String;
using kivcore::geom::PointT;
using kivcore::geom::RectT;
using namespace kivworkspace::workspace;

struct Policy {
  bool hides = false;
  bool obliterates = false;
  bool savesState = false;
};

// A panel that keeps one string as its state and reports what it was told.
class TestPanel : public TabPanel {
 public:
  TestPanel(Workspace* workspace, WorkspaceFrameBase* frame, const UTF8String& type, bool wantsFocus = true);
  ~TestPanel() override;

  bool AllowClose() const override { return allowClose; }
  void NotifyFrameIsClosing() override { ++frameClosing; }
  void NotifyTopLevelWindowIsClosing() override { ++windowClosing; }
  bool IsLockable() const override { return lockable; }

  std::vector<PointT<long>> snapSizes;
  std::string state;
  bool allowClose = true;
  bool lockable = false;
  int frameClosing = 0;
  int windowClosing = 0;
  int loads = 0;

  static int sLive;

 private:
  void DoGetSnapSizes(std::vector<PointT<long>>& sizes) const override;
  void DoSaveStateData(kivcore::proplist::PropList* list) override;
  void DoLoadStateData(kivcore::proplist::PropList* list) override;
};

class TestCreator : public TabCreator {
 public:
  TestCreator(const UTF8String& type, Policy policy, bool makesNothing = false);
  ~TestCreator() override;

  TabPanel* CreateTabPanel(Workspace* workspace, WorkspaceFrameBase* frame) const override;
  bool HidesWhenClosed() const override { return mPolicy.hides; }
  bool ObliteratesWhenClosed() const override { return mPolicy.obliterates; }
  bool SavesStateWhenObliterated() const override { return mPolicy.savesState; }

  // Snap sizes and state every new panel of this type starts with.
  std::vector<PointT<long>> snapSizes;
  std::string initialState;

  static int sDeleted;

 private:
  Policy mPolicy;
  bool mMakesNothing;
};

// A creator of a TestPanel subclass, for tests whose panels do something of their own.
template <class P>
class PanelCreator : public TestCreator {
 public:
  using TestCreator::TestCreator;
  TabPanel* CreateTabPanel(Workspace* workspace, WorkspaceFrameBase* frame) const override {
    return new P(workspace, frame, GetTabType());
  }
};

// Resets every process-wide piece the workspace stands on.
void ResetProcessState();

// An application window of the host on the desktop.
win::HWND CreateHostWindow(const RectT<long>& rect);

class WorkspaceFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The workspace is made and attached in SetUp; tests that need another kind call Start.
  virtual Workspace* MakeWorkspace() { return new Workspace(true); }
  void Start();
  TestCreator* Register(const UTF8String& type, Policy policy = Policy());
  TopLevelWindow* Main() const { return mWorkspace->GetMainTopLevelWindow(); }
  // A new floating window at the rectangle.
  TopLevelWindow* Floating(const RectT<long>& rect);
  static TestPanel* Panel(WorkspaceFrame* frame, unsigned long index);

  std::unique_ptr<Workspace> mWorkspace;
  win::HWND mHostWindow = nullptr;
};

}  // namespace wstest
