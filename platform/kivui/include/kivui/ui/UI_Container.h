#pragma once
// A node with ordered children, which it keeps alive. Children are drawn in order over the
// container, so later children lie on top; hit testing goes from the last child to the first.
#include <vector>

#include <kivui/ui/UI_Node.h>

namespace kivui::ui {

class UI_Container;

template <typename T>
T* ChildGet(unsigned long index, bool noThrow, const UI_Container* container);

class UI_Container : public UI_Node {
 public:
  using ChildList = std::vector<boost::intrusive_ptr<UI_Node>>;

  UI_Container() = default;
  ~UI_Container() override;

  unsigned long ChildSize() const { return static_cast<unsigned long>(mChildren.size()); }
  // Null past the end.
  boost::intrusive_ptr<UI_Node> ChildGet(unsigned long index) const;
  // The child typed: with `noThrow` null on a miss, else a miss raises 105/21.
  template <typename T>
  T* ChildGet(unsigned long index, bool noThrow) const {
    return ui::ChildGet<T>(index, noThrow, this);
  }
  // Index of the child, or -1.
  long ChildFind(const UI_Node* child) const;
  ChildList::const_iterator ChildBegin() const { return mChildren.begin(); }
  ChildList::const_iterator ChildEnd() const { return mChildren.end(); }

  // A child that has another parent leaves it first. Inserting the container into itself or into
  // one of its own descendants is refused (the tree would hold itself alive).
  virtual void ChildPushBack(const boost::intrusive_ptr<UI_Node>& child);
  // An index past the end appends.
  void ChildInsert(unsigned long index, const boost::intrusive_ptr<UI_Node>& child);
  // Moves the child at `from` so that it ends at index `to`.
  void ChildMove(unsigned long from, unsigned long to);
  // True when the node was a child. The focus leaves a removed subtree.
  bool ChildRemove(const boost::intrusive_ptr<UI_Node>& child);
  // A child asks to go; the container may refuse. By default it removes the child.
  virtual bool ChildRequestRemove(const boost::intrusive_ptr<UI_Node>& child);
  // Removes every child, the last first.
  void DeleteChildren();
  // Whether Tab may move the focus into and out of the children.
  virtual bool AllowFocusToAdvanceFromChildren() const { return true; }

  UI_Node* UI_FindNodeAt(const PointT<float>& local) override;
  void UI_Draw(skervin::Skervin* skervin) override;

 protected:
  virtual void ChildAdded(UI_Node* child) { (void)child; }
  virtual void ChildRemoved(UI_Node* child) { (void)child; }
  virtual void ChildOrderChanged() {}

 private:
  bool IsSelfOrAncestor(const UI_Node* node) const;

  ChildList mChildren;
};

template <typename T>
T* ChildGet(unsigned long index, bool noThrow, const UI_Container* container) {
  // The container keeps the child alive; the pointer it hands out is let go at once.
  UI_Node* child = container->ChildGet(index).get();
  if (noThrow) return dynamic_cast<T*>(child);
  return utility::DynamicCastOrThrow<T>(child);
}

}  // namespace kivui::ui
