/*
 * Builds and tears down the surroundings of each workspace test and supplies panels whose
 * behaviour a test can set. Set-up clears process-wide state, makes a host window and attaches a
 * new workspace to it, in that order; tear-down undoes this from the workspace outwards. A
 * registered creator passes its snap sizes and initial state to the panels it makes, which then
 * save and load that state through property lists. Static counters track live panels and deleted
 * creators.
 */
#include "workspace/WorkspaceHarness.h"

#include <kivcore/debug/DebugDatabase.h>
#include <kivui/ui/Theme.h>
#include <kivui/ui/UI_NodeManager.h>
#include <win/TestControl.h>

namespace wstest {

int TestPanel::sLive = 0;
int TestCreator::sDeleted = 0;

// The type also serves as the panel's name, converted to UTF-16, which is why tab items show the
// type until a test renames them.
TestPanel::TestPanel(Workspace* workspace, WorkspaceFrameBase* frame, const UTF8String& type, bool wantsFocus)
    : TabPanel(workspace, frame, wantsFocus, type, kivcore::utility::UTF8to16(kivcore::utility::View(type))) {
  ++sLive;
}

TestPanel::~TestPanel() { --sLive; }

void TestPanel::DoGetSnapSizes(std::vector<PointT<long>>& sizes) const {
  sizes.insert(sizes.end(), snapSizes.begin(), snapSizes.end());
}

void TestPanel::DoSaveStateData(kivcore::proplist::PropList* list) {
  // An empty state writes no key, and loading a list without the key leaves the panel's current
  // state alone.
  if (!state.empty()) list->SetValue("State", std::string_view(state));
}

void TestPanel::DoLoadStateData(kivcore::proplist::PropList* list) {
  ++loads;
  UTF8String value;
  if (list->GetValue("State", value)) state = kivcore::utility::ToStd(value);
}

TestCreator::TestCreator(const UTF8String& type, Policy policy, bool makesNothing)
    : TabCreator(type), mPolicy(policy), mMakesNothing(makesNothing) {}

TestCreator::~TestCreator() { ++sDeleted; }

TabPanel* TestCreator::CreateTabPanel(Workspace* workspace, WorkspaceFrameBase* frame) const {
  if (mMakesNothing) return nullptr;
  auto* panel = new TestPanel(workspace, frame, GetTabType());
  panel->snapSizes = snapSizes;
  panel->state = initialState;
  return panel;
}

void ResetProcessState() {
  kivui::ui::UI_NodeManager::Reset();
  kivui::ui::Theme::Reset();
  kivcore::debug::DebugDatabase::Reset();
  win::test::ResetDesktop();
  OS_Workspace::SetIsSyncWindowActivationEnabled(false);
  OS_TopLevelWindow::mNCActivateShield = 0;
}

win::HWND CreateHostWindow(const RectT<long>& rect) {
  static const char16_t kClass[] = u"KivTestHostWindow";
  win::WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = &win::DefWindowProcW;
  wc.lpszClassName = kClass;
  // The result is ignored: if the class is still registered from an earlier test, that
  // registration serves.
  win::RegisterClassExW(&wc);
  win::HWND hwnd = win::CreateWindowExW(0, kClass, u"Host", win::WS_OVERLAPPEDWINDOW, static_cast<int>(rect.x),
                                        static_cast<int>(rect.y), static_cast<int>(rect.width),
                                        static_cast<int>(rect.height), nullptr, nullptr, nullptr, nullptr);
  win::ShowWindow(hwnd, win::SW_SHOWNORMAL);
  return hwnd;
}

void WorkspaceFixture::SetUp() {
  ResetProcessState();
  TestPanel::sLive = 0;
  TestCreator::sDeleted = 0;
  mHostWindow = CreateHostWindow(RectT<long>(0, 0, 1000, 700));
  Start();
}

void WorkspaceFixture::Start() {
  mWorkspace.reset(MakeWorkspace());
  mWorkspace->AttachToClientApp(nullptr, nullptr, mHostWindow, nullptr, true);
}

void WorkspaceFixture::TearDown() {
  // Panels go while the workspace still exists. The check covers a set-up that ended before a
  // workspace was made.
  if (mWorkspace) mWorkspace->DestroyTabPanels();
  mWorkspace.reset();
  ResetProcessState();
}

TestCreator* WorkspaceFixture::Register(const UTF8String& type, Policy policy) {
  auto* creator = new TestCreator(type, policy);
  mWorkspace->RegisterTabCreator(creator);
  // Returned so that a test can still set snap sizes or state, which affect only panels made
  // afterwards.
  return creator;
}

TopLevelWindow* WorkspaceFixture::Floating(const RectT<long>& rect) {
  // The returned reference ends here and the workspace keeps the window, so the pointer is good
  // only until the window closes.
  return mWorkspace->AddTopLevelWindow(false, &rect).get();
}

TestPanel* WorkspaceFixture::Panel(WorkspaceFrame* frame, unsigned long index) {
  // Gives null for a panel that is not a TestPanel.
  return dynamic_cast<TestPanel*>(frame->GetTabPanel(index));
}

}  // namespace wstest
