#pragma once
// A node of the UI tree: a rectangle in its parent's coordinates with children drawn over it (in
// UI_Container), events routed to it, keyboard focus and timers. Nodes are reference counted;
// a container keeps its children alive, a child knows its parent by plain pointer.
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include <kivcore/geom/RectT.h>
#include <kivcore/geom/ScaleMatrixT.h>
#include <kivcore/utility/Flags.h>
#include <kivcore/utility/RefCountedObject.h>
#include <kivcore/utility/Strings.h>
#include <kivui/skervin/ColorRGBA.h>
#include <kivui/utility/DynamicCast.h>

namespace kivui::skervin {
class Skervin;
class SupplierInterface;
}  // namespace kivui::skervin

namespace kivui::ui {

using kivcore::geom::PointT;
using kivcore::geom::RectT;

class UI_Container;
class OS_Window;
class MouseEvent;
class KeyboardEvent;
class UI_Node;

template <typename T>
T* UI_GetParentOfType(bool noThrow, const UI_Node* node);

class UI_Node : public kivcore::utility::RefCountedObject {
 public:
  // How a window's activation changed, as UI_ActivationChanged is told.
  enum WindowActivation {
    kWindowActivated = 0,
    kWindowClickActivated = 1,
    kWindowDeactivated = 2,
  };
  // Node changes the toolkit itself sends; any other value is passed on for the nodes to use.
  enum NodeChange {
    kNodeMoved = 2,                // the node moved without changing size
    kNodeHitTestTransparent = 5,   // the node's window lets the mouse through to what lies below
    kNodeHitTestOpaque = 6,        // undoes 5
  };

  UI_Node();
  ~UI_Node() override;

  void UI_SetNodeID(const kivcore::UTF8String& id) { mNodeID = id; }
  const kivcore::UTF8String& UI_GetNodeID() const { return mNodeID; }

  // Parents
  UI_Container* UI_GetParentNode() const { return mParent; }
  // The same parent seen as a node.
  UI_Node* UI_GetParent() const;
  // Only containers call this, when they take or give up the node.
  virtual void UI_SetParent(UI_Container* parent);
  // Brings what the node keeps of its parent (its platform window's parent) in line with it.
  virtual void UI_SynchronizeParent() {}
  // The ancestors, nearest first.
  void UI_GetNodeParents(std::vector<UI_Node*>& parents) const;
  // Position among the parent's children; -1 without a parent.
  long UI_GetIndex() const;
  // The nearest OS window holding the node (itself when it is one); null outside any.
  virtual OS_Window* UI_GetOSWindow() const;
  // True for a node with a platform window of its own: it paints and takes input by itself.
  virtual bool UI_HasPlatformWindow() const { return false; }
  template <typename T>
  T* UI_GetParentOfType(bool noThrow = false) const {
    return ui::UI_GetParentOfType<T>(noThrow, this);
  }

  // Visibility
  virtual void UI_Show(bool show);
  bool UI_IsShown() const { return mShown; }
  // True when every ancestor is shown as well.
  virtual bool UI_AreAllParentsVisible() const;
  virtual void UI_Enable(bool enable) { mEnabled = enable; }
  bool UI_IsEnabled() const { return mEnabled; }
  bool UI_IsDisabled() const { return !mEnabled; }
  virtual void UI_SetOpacity(float opacity);
  float UI_GetOpacity() const { return mOpacity; }
  void UI_SetTooltip(const kivcore::UTF16String& text) { mTooltip = text; }
  const kivcore::UTF16String& UI_GetTooltip() const { return mTooltip; }

  // Geometry. The local rectangle is (0, 0, width, height) in the node's own coordinates, or its
  // place in the parent's coordinates when `inParent` is true.
  RectT<float> UI_GetLocalRectF(bool inParent) const;
  RectT<long> UI_GetLocalRect(bool inParent) const;
  // Places the node in its parent's coordinates; UI_SizeChanged follows a change of size.
  virtual void UI_SetLocalRectF(const RectT<float>& rect);
  void UI_SetLocalRect(const RectT<long>& rect) { UI_SetLocalRectF(RectT<float>(rect)); }
  // Moves the node's top-left corner; an OS window moves its outer rectangle there.
  virtual void UI_Move(const PointT<long>& topLeftInParent);
  // After a change of size, with the new local rectangle (the node is already invalidated).
  virtual void UI_SizeChanged(const RectT<float>& localRect);
  kivcore::geom::ScaleMatrixT<float> UI_GetSelfToParentMatrix() const;

  PointT<float> UI_LocalToGlobalF(const PointT<float>& p) const;
  RectT<float> UI_LocalToGlobalF(const RectT<float>& r) const;
  PointT<float> UI_GlobalToLocalF(const PointT<float>& p) const;
  RectT<float> UI_GlobalToLocalF(const RectT<float>& r) const;
  PointT<long> UI_LocalToGlobal(const PointT<long>& p) const;
  RectT<long> UI_LocalToGlobal(const RectT<long>& r) const;
  PointT<long> UI_GlobalToLocal(const PointT<long>& p) const;
  RectT<long> UI_GlobalToLocal(const RectT<long>& r) const;

  // The deepest shown, enabled node at a point in this node's coordinates (this node when no child
  // is there); null when the point is outside. Child OS windows are not entered: their platform
  // windows receive their own input.
  virtual UI_Node* UI_FindNodeAt(const PointT<float>& local);

  // Painting. Invalidate marks part of the node (null: all of it) for the next paint of its OS window.
  virtual void UI_Invalidate(const RectT<long>* rect = nullptr);
  // Paints the node's OS window now when it has anything marked (flag 1); flag 2 also paints the
  // child OS windows inside it.
  void UI_UpdateNow(kivcore::utility::Flags<unsigned long> flags = 1);
  virtual bool UI_SupportsSkervin() const { return true; }
  // The supplier the node's drawing uses; the OS window's when the node does not say.
  virtual skervin::SupplierInterface* UI_GetDrawSupplier();
  // Draws the node in its own coordinates; a container then draws its children over it.
  virtual void UI_Draw(skervin::Skervin* skervin);
  // Fills the surface's clip with the background, then draws the node's children when asked.
  void UI_DispatchDrawFromRoot(skervin::Skervin* skervin, const skervin::ColorRGBA& background, bool drawChildren);

  // Node changes go to the node, then to every descendant.
  void UI_DispatchNodeChange(int change);
  virtual void UI_NodeChanged(int change) { (void)change; }

  // Events. Each answers whether the event was handled; an unhandled event bubbles to the parent.
  // `target` is the deepest node the event was aimed at. The pre-event goes only to the nodes
  // registered as mouse filters (UI_NodeManager::AddAndRemoveMouseEventFilterNode).
  virtual bool UI_DoPreMouseEvent(UI_Node* target, const MouseEvent& event);
  virtual bool UI_DoMouseEvent(UI_Node* target, const MouseEvent& event);
  // A press is about to activate the node's window; true when the node dealt with it.
  virtual bool UI_DoMouseActivate() { return false; }
  virtual bool UI_DoKeyboardEvent(UI_Node* target, const KeyboardEvent& event);
  // Cursor over the node at a point in its coordinates; true when the node displayed one.
  virtual bool UI_DoCursor(UI_Node* target, const PointT<float>& local, kivcore::utility::Flags<unsigned char> modifiers);
  virtual void UI_ActivationChanged(WindowActivation activation) { (void)activation; }
  // Whether hovering over the node changes its look, so that entering and leaving repaints it.
  virtual bool UI_InvalidateOnMouseOverChange() { return false; }
  bool UI_IsMouseOver() const;

  // Keyboard focus
  virtual bool UI_WantsKeyboardFocus() const { return false; }
  // Makes this node the focus leaf; true when it took the focus.
  virtual bool UI_GainKeyboardFocus();
  // Drops the focus when the leaf is this node or inside it.
  void UI_LoseKeyboardFocus();
  // `exact`: the node itself is the leaf; otherwise the leaf is the node or inside it.
  bool UI_HasKeyboardFocus(bool exact) const;
  // Called after the answer of UI_HasKeyboardFocus(false) changed.
  virtual void UI_FocusChanged() {}
  // Tab and Shift+Tab move the focus to the next or previous node that wants it.
  bool UI_DoAdvanceKeyboardFocus(UI_Node* target, const KeyboardEvent& event);
  static void UI_ClearPreviousKeyboardFocus();

  // Timers repeat every `seconds` on the toolkit clock until removed; installing an ID again
  // restarts it.
  void UI_InstallTimer(float seconds, long timerID);
  void UI_RemoveTimer(long timerID);
  virtual bool UI_DoTimerNotify(long timerID) { (void)timerID; return false; }

  virtual bool IsANode() const { return true; }

 protected:
  // Stores a new rectangle without the OS window side effects (the OS window itself reports moves).
  void StoreLocalRect(const RectT<float>& rect);

 private:
  kivcore::UTF8String mNodeID;
  UI_Container* mParent = nullptr;
  RectT<float> mRect;
  bool mShown = false;
  bool mEnabled = true;
  float mOpacity = 1.0f;
  kivcore::UTF16String mTooltip;
};

// The nearest proper ancestor that is a T (the node itself is never considered). A miss answers
// null with `noThrow`, else raises 105/21.
template <typename T>
T* UI_GetParentOfType(bool noThrow, const UI_Node* node) {
  for (UI_Node* p = node ? node->UI_GetParent() : nullptr; p; p = p->UI_GetParent()) {
    if (T* t = dynamic_cast<T*>(p)) return t;
  }
  if (noThrow) return nullptr;
  return utility::DynamicCastOrThrow<T, UI_Node>(nullptr);
}

}  // namespace kivui::ui
