#pragma once
// The process-wide state of the UI: keyboard focus, mouse-over, input capture, timers, modal
// scopes, user-resize notification, application activation and the resource manager.
#include <memory>
#include <vector>

#include <boost/function.hpp>
#include <boost/noncopyable.hpp>
#include <boost/shared_ptr.hpp>

#include <kivcore/utility/ScopedPtr.h>
#include <kivcore/utility/Time.h>
#include <kivui/skervin/SupplierInterface.h>
#include <kivui/ui/InputCapture.h>
#include <kivui/ui/UI_Node.h>
#include <kivui/utility/ResourceManager.h>
#include <win/Types.h>

namespace kivui::ui {

class UI_NodeManager : private boost::noncopyable {
 public:
  using UserResizeFunction = boost::function<void(bool begin, UI_Node* node, bool osSizing)>;

  static UI_NodeManager* Get();
  // Drops the manager with everything it holds; the next Get makes a fresh one (tests).
  static void Reset();
  // The manager when one exists, without making one.
  static UI_NodeManager* Peek();

  ~UI_NodeManager();

  // Keyboard focus. Changes tell UI_FocusChanged to every node whose focus state changed, unless
  // a grouping is open: then they are told once, at its end, for the net change.
  UI_Node* GetKeyboardFocusLeaf() const { return mFocusLeaf.get(); }
  void SetKeyboardFocus(UI_Node* node);
  // The leaf before the last change, for giving the focus back; forgotten when it leaves its tree,
  // so that it keeps no removed node alive.
  UI_Node* GetPreviousKeyboardFocus() const { return mPreviousFocus.get(); }
  void ClearPreviousKeyboardFocus() { mPreviousFocus.reset(); }
  // True while focus changes are grouped or being told.
  bool IsUpdatingFocus() const { return mGroupDepth > 0 || mTellingFocus > 0; }

  // Defers and coalesces the focus changes of a scope. With `restoreLostFocus`, a focus lost
  // during the scope goes back at its end to the node that had it, when that node is shown
  // inside an OS window again.
  class GroupingFocusChanges : private boost::noncopyable {
   public:
    GroupingFocusChanges(UI_NodeManager* manager, bool restoreLostFocus);
    ~GroupingFocusChanges();

   private:
    UI_NodeManager* mManager;
  };

  // Mouse-over updates stop while any suspension lives (they are counted).
  class SuspendMouseOverUpdates : private boost::noncopyable {
   public:
    explicit SuspendMouseOverUpdates(UI_NodeManager* manager);
    ~SuspendMouseOverUpdates();

   private:
    UI_NodeManager* mManager;
  };
  bool AreMouseOverUpdatesSuspended() const { return mMouseOverSuspensions > 0; }
  UI_Node* GetMouseOverNode() const { return mMouseOver; }
  // The node under the mouse changed (null: none); ignored while suspended.
  void UpdateMouseOver(UI_Node* node);

  // While it lives, the node sees every mouse event of every toolkit window first, through its
  // UI_DoPreMouseEvent, before the capture and the node the event is aimed at.
  class AddAndRemoveMouseEventFilterNode : private boost::noncopyable {
   public:
    AddAndRemoveMouseEventFilterNode(UI_NodeManager* manager, UI_Node* node);
    ~AddAndRemoveMouseEventFilterNode();

   private:
    UI_NodeManager* mManager;
    UI_Node* mNode;
  };
  // Hands the event to the filter nodes, newest first; true when one of them used it up.
  bool FilterMouseEvent(UI_Node* target, const MouseEvent& event);

  // One input capture at a time; beginning another ends the current one first. The captured
  // node's OS window also takes the platform's mouse capture, so that the mouse keeps reaching it
  // outside; losing that ends the input capture, cancelled.
  void BeginInputCapture(const boost::intrusive_ptr<InputCapture>& capture);
  void EndInputCapture(bool cancelled);
  void PlatformCaptureLost(win::HWND hwnd);
  InputCapture* GetInputCapture() const { return mCapture.get(); }
  bool WasLastCaptureCancelled() const { return mLastCaptureCancelled; }

  // Timers run on the toolkit clock (kivcore's current time); ProcessTimers fires those due.
  long GetUniqueTimerID() { return ++mLastTimerID; }
  void InstallTimer(UI_Node* node, float seconds, long timerID);
  void RemoveTimer(const UI_Node* node, long timerID);
  void RemoveTimers(const UI_Node* node);
  bool HasTimer(const UI_Node* node, long timerID) const;
  // Fires every timer whose time has come, once each, earliest first; answers how many fired.
  int ProcessTimers();

  // While a modal scope lives, input reaches only the nodes inside its window (none without one).
  class SetModalWindow : private boost::noncopyable {
   public:
    SetModalWindow(UI_NodeManager* manager, UI_Node* window);
    ~SetModalWindow();

   private:
    UI_NodeManager* mManager;
    boost::intrusive_ptr<UI_Node> mPrevious;
    bool mPreviousModal;
  };
  bool IsModal() const { return mModal; }
  UI_Node* GetModalWindow() const { return mModalWindow.get(); }
  // Whether input aimed at the node may reach it under the current modal scope.
  bool AcceptsInput(const UI_Node* node) const;

  // The installed function hears of every user resize, begun and ended.
  void InstallUserResizeFunction(const boost::shared_ptr<UserResizeFunction>& f) { mUserResize = f; }
  class NotifyUserResizing : private boost::noncopyable {
   public:
    NotifyUserResizing(UI_NodeManager* manager, UI_Node* node, bool osSizing = false);
    ~NotifyUserResizing();

   private:
    UI_NodeManager* mManager;
    boost::intrusive_ptr<UI_Node> mNode;
    bool mOSSizing;
  };
  int GetUserResizingCount() const { return mUserResizing; }

  bool IsApplicationFrontmost() const { return mFrontmost; }
  void SetApplicationFrontmost(bool frontmost) { mFrontmost = frontmost; }

  // The toolkit's resource manager (owned); null until one is set.
  utility::ResourceManager* GetResourceManager() const { return mResources.get(); }
  void SetResourceManager(utility::ResourceManager* resources) { mResources.reset(resources); }

  // The supplier nodes draw with when nothing up their tree names one.
  skervin::SupplierInterface* GetDefaultSupplier();

  // A node is going away: forget it everywhere.
  void NodeDestroyed(const UI_Node* node);
  // A subtree is about to leave its tree (it is still in place): the focus, the previous focus and
  // the mouse-over leave it.
  void SubtreeLeaving(const UI_Node* root);

 private:
  struct Timer {
    UI_Node* node;  // timers go with their node (see NodeDestroyed)
    long id;
    double interval;
    kivcore::utility::OS_Time due;
  };

  UI_NodeManager() = default;
  using Chain = std::vector<boost::intrusive_ptr<UI_Node>>;
  // Tells every node in one chain and not the other; chains are taken while the tree still
  // holds them, so that a node removed with the focus still tells its old ancestors.
  void TellFocusChange(const Chain& oldChain, const Chain& newChain);
  void CallUserResize(bool begin, UI_Node* node, bool osSizing);

  boost::intrusive_ptr<UI_Node> mFocusLeaf;
  boost::intrusive_ptr<UI_Node> mPreviousFocus;
  int mGroupDepth = 0;
  int mTellingFocus = 0;
  Chain mGroupStartChain;  // the focus chain when the outermost grouping began, its leaf first
  bool mGroupRestores = false;

  int mMouseOverSuspensions = 0;
  // Not owned: the node under the mouse must not keep a window alive that its host let go.
  UI_Node* mMouseOver = nullptr;

  std::vector<UI_Node*> mMouseFilters;  // registered for the lifetime of their scope objects
  boost::intrusive_ptr<InputCapture> mCapture;
  win::HWND mCaptureWindow = nullptr;
  bool mLastCaptureCancelled = false;

  long mLastTimerID = 0;
  std::vector<Timer> mTimers;

  bool mModal = false;
  boost::intrusive_ptr<UI_Node> mModalWindow;

  boost::shared_ptr<UserResizeFunction> mUserResize;
  int mUserResizing = 0;

  bool mFrontmost = false;
  kivcore::utility::ScopedPtr<utility::ResourceManager> mResources;
  kivcore::utility::ScopedPtr<skervin::SupplierInterface> mSupplier;
};

// What the host's event loop does once round: delivers the posted messages, paints what was marked
// and fires the timers that are due. Answers how many messages and timers it delivered.
int UI_RunPendingEvents();

}  // namespace kivui::ui
