/*
 * Keeps the input state shared by the whole node tree: keyboard focus, mouse-over, mouse filters,
 * input capture, timers and the modal scope. Changes to focus and capture are stored first and
 * announced afterwards, while owning pointers keep the nodes or the capture alive, because a
 * callback may change the tree or the state again. The nested scope classes change a piece of
 * state in their constructor and undo it in their destructor, so they must not outlive the
 * manager. Mouse-over, timers and filters hold raw node pointers, which NodeDestroyed clears.
 * UI_RunPendingEvents drives messages and then timers.
 */
#include <kivui/ui/UI_NodeManager.h>

#include <algorithm>
#include <iterator>

#include <kivui/ui/OS_Window.h>
#include <win/Input.h>
#include <win/Message.h>

namespace kivui::ui {
namespace {

// Null until the first Get and again after Reset. Teardown code uses Peek, which can answer null,
// so that it does not bring a manager back.
std::unique_ptr<UI_NodeManager> gManager;

using kivcore::utility::OS_Time;

OS_Time Later(OS_Time t, double seconds) {
  // 0.25 seconds adds 250,000,000 nanoseconds; a fraction of a nanosecond is cut off.
  return OS_Time::FromNanoseconds(t.Nanoseconds() + static_cast<std::int64_t>(seconds * 1e9));
}

// The node and its ancestors, the node first.
std::vector<boost::intrusive_ptr<UI_Node>> ChainOf(UI_Node* node) {
  // Owning pointers, so that the nodes survive callbacks that detach or release them. A null node
  // gives an empty chain.
  std::vector<boost::intrusive_ptr<UI_Node>> chain;
  for (UI_Node* n = node; n; n = n->UI_GetParent()) chain.emplace_back(n);
  return chain;
}

bool Contains(const std::vector<boost::intrusive_ptr<UI_Node>>& chain, const UI_Node* node) {
  return std::any_of(chain.begin(), chain.end(), [&](const auto& n) { return n.get() == node; });
}

// The root counts as inside itself, and a null node is inside nothing.
bool IsInside(const UI_Node* node, const UI_Node* root) {
  for (const UI_Node* n = node; n; n = n->UI_GetParent()) {
    if (n == root) return true;
  }
  return false;
}

}  // namespace

UI_NodeManager* UI_NodeManager::Get() {
  if (!gManager) gManager.reset(new UI_NodeManager());
  return gManager.get();
}

UI_NodeManager* UI_NodeManager::Peek() { return gManager.get(); }

void UI_NodeManager::Reset() {
  // The capture ends while Get still answers this manager, so what its end calls into goes with
  // it instead of making, too early, the manager the next test starts with.
  if (gManager) gManager->EndInputCapture(true);
  gManager.reset();
}

UI_NodeManager::~UI_NodeManager() {
  // The capture goes first: ending it may still call into its node.
  if (mCapture) EndInputCapture(true);
  mTimers.clear();
}

skervin::SupplierInterface* UI_NodeManager::GetDefaultSupplier() {
  // Made on first use and owned by the manager; callers borrow the pointer.
  if (!mSupplier) mSupplier.reset(skervin::NewOSSupplier());
  return mSupplier.get();
}

// Focus

void UI_NodeManager::SetKeyboardFocus(UI_Node* node) {
  if (node == mFocusLeaf.get()) return;
  // Taken before mFocusLeaf changes, as the old path cannot be found from it afterwards.
  const Chain oldChain = ChainOf(mFocusLeaf.get());
  mPreviousFocus = mFocusLeaf;
  mFocusLeaf = node;
  // Within a GroupingFocusChanges scope the leaf just moves; the outermost scope reports the net
  // change when it ends.
  if (mGroupDepth == 0) TellFocusChange(oldChain, ChainOf(node));
}

void UI_NodeManager::TellFocusChange(const Chain& oldChain, const Chain& newChain) {
  // Comparing the leaves is enough: both chains empty, or the same leaf, means no net change, as
  // when a group moves the focus away and back.
  if (oldChain.empty() ? newChain.empty() : (!newChain.empty() && oldChain.front() == newChain.front())) return;
  // A count rather than a flag, since UI_FocusChanged may move the focus again and nest this call.
  // The guard lowers it even if a callback throws.
  ++mTellingFocus;
  struct Guard {
    int& count;
    ~Guard() { --count; }
  } guard{mTellingFocus};
  // Nodes that lose the focus hear first, then those that gain it. When it goes from A to B under
  // a common parent, A and B are told; the parent contained the focus before and after, so it is
  // not.
  for (const auto& n : oldChain) {
    if (!Contains(newChain, n.get())) n->UI_FocusChanged();
  }
  for (const auto& n : newChain) {
    if (!Contains(oldChain, n.get())) n->UI_FocusChanged();
  }
}

UI_NodeManager::GroupingFocusChanges::GroupingFocusChanges(UI_NodeManager* manager, bool restoreLostFocus)
    : mManager(manager) {
  // The outermost scope records where the focus started; nested ones just raise the depth.
  if (mManager->mGroupDepth++ == 0) {
    mManager->mGroupStartChain = ChainOf(mManager->mFocusLeaf.get());
    mManager->mGroupRestores = false;
  }
  // One scope asking for this sets it for the whole group, and a nested scope that does not ask
  // leaves it on.
  if (restoreLostFocus) mManager->mGroupRestores = true;
}

UI_NodeManager::GroupingFocusChanges::~GroupingFocusChanges() {
  if (--mManager->mGroupDepth > 0) return;
  Chain startChain;
  // Emptied before the nodes are told, because a callback may open a new group that fills the
  // member again.
  startChain.swap(mManager->mGroupStartChain);
  // The chain starts with the leaf the group began with.
  UI_Node* start = startChain.empty() ? nullptr : startChain.front().get();
  // The focus goes back when the group left none and the old leaf is still visible in a window.
  // startChain keeps that leaf alive even if it was removed from the tree.
  if (mManager->mGroupRestores && !mManager->mFocusLeaf && start && start->UI_IsShown() &&
      start->UI_AreAllParentsVisible() && start->UI_GetOSWindow()) {
    mManager->mFocusLeaf = start;
  }
  mManager->TellFocusChange(startChain, ChainOf(mManager->mFocusLeaf.get()));
}

// Mouse-over

UI_NodeManager::SuspendMouseOverUpdates::SuspendMouseOverUpdates(UI_NodeManager* manager) : mManager(manager) {
  // A count, so that suspensions can nest.
  ++mManager->mMouseOverSuspensions;
}

UI_NodeManager::SuspendMouseOverUpdates::~SuspendMouseOverUpdates() { --mManager->mMouseOverSuspensions; }

void UI_NodeManager::UpdateMouseOver(UI_Node* node) {
  // A suspended update is dropped rather than queued; mMouseOver keeps its node until a later
  // call.
  if (AreMouseOverUpdatesSuspended() || node == mMouseOver) return;
  const auto oldChain = ChainOf(mMouseOver);
  const auto newChain = ChainOf(node);
  mMouseOver = node;
  for (const auto& n : oldChain) {
    if (!Contains(newChain, n.get()) && n->UI_InvalidateOnMouseOverChange()) n->UI_Invalidate(nullptr);
  }
  for (const auto& n : newChain) {
    if (!Contains(oldChain, n.get()) && n->UI_InvalidateOnMouseOverChange()) n->UI_Invalidate(nullptr);
  }
}

// Mouse filters

UI_NodeManager::AddAndRemoveMouseEventFilterNode::AddAndRemoveMouseEventFilterNode(UI_NodeManager* manager, UI_Node* node)
    : mManager(manager), mNode(node) {
  mManager->mMouseFilters.push_back(node);
}

UI_NodeManager::AddAndRemoveMouseEventFilterNode::~AddAndRemoveMouseEventFilterNode() {
  auto& f = mManager->mMouseFilters;
  // Searches from the end to take out the latest registration, as a node may be registered twice.
  // A reverse iterator's base lies one past its element, so base of the next one is the element
  // itself. If the entry is already gone, nothing is erased.
  const auto it = std::find(f.rbegin(), f.rend(), mNode);
  if (it != f.rend()) f.erase(std::next(it).base());
}

bool UI_NodeManager::FilterMouseEvent(UI_Node* target, const MouseEvent& event) {
  // A copy: a filter may end its own registration.
  const std::vector<UI_Node*> filters = mMouseFilters;
  for (auto it = filters.rbegin(); it != filters.rend(); ++it) {
    // An earlier filter may have removed this one or destroyed its node, so the pointer is looked
    // up before it is dereferenced.
    if (std::find(mMouseFilters.begin(), mMouseFilters.end(), *it) == mMouseFilters.end()) continue;
    const boost::intrusive_ptr<UI_Node> hold(*it);
    // The latest filter is asked first, with the position in its own coordinates, and the first
    // true ends the search.
    if (hold->UI_DoPreMouseEvent(target, event.At(hold->UI_GlobalToLocalF(event.GetGlobalPosition())))) return true;
  }
  return false;
}

// Input capture

void UI_NodeManager::BeginInputCapture(const boost::intrusive_ptr<InputCapture>& capture) {
  // A running capture is cancelled before the new one is stored; a null argument therefore just
  // ends the current one.
  if (mCapture) EndInputCapture(true);
  if (!capture) return;
  mCapture = capture;
  OS_Window* window = capture->GetNode() ? capture->GetNode()->UI_GetOSWindow() : nullptr;
  mCaptureWindow = window ? window->GetPlatformWindow(false) : nullptr;
  if (mCaptureWindow) win::SetCapture(mCaptureWindow);
  capture->DoBeginCapture();
}

void UI_NodeManager::EndInputCapture(bool cancelled) {
  if (!mCapture) return;
  boost::intrusive_ptr<InputCapture> capture;
  // The members are cleared before anything is called, so a loss reported during ReleaseCapture
  // finds no capture and does not end it twice. The local pointer keeps the object alive through
  // DoEndCapture.
  capture.swap(mCapture);
  const win::HWND held = mCaptureWindow;
  mCaptureWindow = nullptr;
  // Skipped if the platform capture has since gone to another window, which must keep it.
  if (held && win::GetCapture() == held) win::ReleaseCapture();
  mLastCaptureCancelled = cancelled;
  capture->DoEndCapture();
}

void UI_NodeManager::PlatformCaptureLost(win::HWND hwnd) {
  if (!mCapture || !hwnd || hwnd != mCaptureWindow) return;
  // The platform has already taken the capture away; with this null, EndInputCapture does not try
  // to release it.
  mCaptureWindow = nullptr;
  EndInputCapture(true);
}

// Timers

void UI_NodeManager::InstallTimer(UI_Node* node, float seconds, long timerID) {
  // Installing the same node and id again restarts the timer. Zero or negative seconds become 0,
  // which makes it due in the next round.
  RemoveTimer(node, timerID);
  const double interval = seconds > 0 ? seconds : 0;
  mTimers.push_back({node, timerID, interval, Later(kivcore::utility::CurrentTime(), interval)});
}

void UI_NodeManager::RemoveTimer(const UI_Node* node, long timerID) {
  mTimers.erase(std::remove_if(mTimers.begin(), mTimers.end(),
                               [&](const Timer& t) { return t.node == node && t.id == timerID; }),
                mTimers.end());
}

void UI_NodeManager::RemoveTimers(const UI_Node* node) {
  mTimers.erase(std::remove_if(mTimers.begin(), mTimers.end(), [&](const Timer& t) { return t.node == node; }),
                mTimers.end());
}

bool UI_NodeManager::HasTimer(const UI_Node* node, long timerID) const {
  return std::any_of(mTimers.begin(), mTimers.end(), [&](const Timer& t) { return t.node == node && t.id == timerID; });
}

// Fires a due timer once per round, however late it is, and returns the number fired. A 1 second
// timer due at 10 s but processed at 13.5 s fires once and is next due at 14.5 s.
int UI_NodeManager::ProcessTimers() {
  const OS_Time now = kivcore::utility::CurrentTime();
  // The timers due now, earliest first; a timer a notification installs waits for the next round.
  std::vector<Timer> due;
  for (const Timer& t : mTimers) {
    if (t.due <= now) due.push_back(t);
  }
  // Stable, so timers due at the same moment keep their order in mTimers.
  std::stable_sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) { return a.due < b.due; });
  int fired = 0;
  for (const Timer& t : due) {
    // Still installed with the same schedule? A notification may have removed or restarted it.
    auto it = std::find_if(mTimers.begin(), mTimers.end(),
                           [&](const Timer& u) { return u.node == t.node && u.id == t.id && u.due == t.due; });
    if (it == mTimers.end()) continue;
    // Repeating: the next time counts from now, so a late clock does not fire a burst.
    it->due = Later(now, t.interval);
    // Holds the node through its callback. The iterator must not be used after the callback, which
    // may change mTimers.
    boost::intrusive_ptr<UI_Node> node(t.node);
    ++fired;
    boost::intrusive_ptr<InputCapture> capture = mCapture;
    // A capture on the same node is asked first, and its true keeps the notification from the
    // node.
    if (capture && capture->GetNode() == node.get() && capture->DoTimerNotify(t.id)) continue;
    node->UI_DoTimerNotify(t.id);
  }
  return fired;
}

// Modal scopes

UI_NodeManager::SetModalWindow::SetModalWindow(UI_NodeManager* manager, UI_Node* window)
    : mManager(manager), mPrevious(manager->mModalWindow), mPreviousModal(manager->mModal) {
  mManager->mModal = true;
  mManager->mModalWindow = window;
}

UI_NodeManager::SetModalWindow::~SetModalWindow() {
  // Puts back what the constructor found, so nested scopes must end in reverse order.
  mManager->mModal = mPreviousModal;
  mManager->mModalWindow = mPrevious;
}

bool UI_NodeManager::AcceptsInput(const UI_Node* node) const {
  if (!mModal) return true;
  // A modal scope with a null window refuses input for every node.
  return mModalWindow && IsInside(node, mModalWindow.get());
}

// User resize

UI_NodeManager::NotifyUserResizing::NotifyUserResizing(UI_NodeManager* manager, UI_Node* node, bool osSizing)
    : mManager(manager), mNode(node), mOSSizing(osSizing) {
  ++mManager->mUserResizing;
  mManager->CallUserResize(true, node, osSizing);
}

UI_NodeManager::NotifyUserResizing::~NotifyUserResizing() {
  // Lowered before the call, so the function no longer finds this resize counted when it hears of
  // the end.
  --mManager->mUserResizing;
  mManager->CallUserResize(false, mNode.get(), mOSSizing);
}

void UI_NodeManager::CallUserResize(bool begin, UI_Node* node, bool osSizing) {
  // A copy of the pointer: the function may install another one.
  const boost::shared_ptr<UserResizeFunction> f = mUserResize;
  if (f && !f->empty()) (*f)(begin, node, osSizing);
}

// Forgetting nodes

void UI_NodeManager::NodeDestroyed(const UI_Node* node) {
  // The node is being destroyed, so its pointer is compared and not followed. The focus pointers
  // own their nodes and are let go in SubtreeLeaving instead.
  if (mMouseOver == node) mMouseOver = nullptr;
  RemoveTimers(node);
  mMouseFilters.erase(std::remove(mMouseFilters.begin(), mMouseFilters.end(), node), mMouseFilters.end());
}

void UI_NodeManager::SubtreeLeaving(const UI_Node* root) {
  // ChildRemove calls this before unlinking the child, so ancestors outside the subtree are still
  // on the old chain and hear of the loss.
  if (mFocusLeaf && IsInside(mFocusLeaf.get(), root)) SetKeyboardFocus(nullptr);
  // Must follow the focus change, which has just stored the old leaf here; otherwise the manager
  // would keep the removed node alive.
  if (mPreviousFocus && IsInside(mPreviousFocus.get(), root)) mPreviousFocus.reset();
  if (mMouseOver && IsInside(mMouseOver, root)) mMouseOver = nullptr;
}

int UI_RunPendingEvents() {
  const int messages = win::PumpMessages();
  // The result adds messages handled and timers fired. Pumping first lets a zero-interval timer
  // installed by a message fire in the same call.
  return messages + UI_NodeManager::Get()->ProcessTimers();
}

}  // namespace kivui::ui
