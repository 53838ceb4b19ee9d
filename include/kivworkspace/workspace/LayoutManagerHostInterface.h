#pragma once
// What the layout engine needs of its window.

namespace kivworkspace::workspace {

class LayoutManagerHostInterface {
 public:
  virtual ~LayoutManagerHostInterface() = default;

  // For the window's own use around batches of changes; the engine never calls it.
  virtual void SuspendRedraws(bool suspend) = 0;
  // Repaint now: after a splitter drag step, and after a child layout that asks for it.
  virtual void UpdateNow() = 0;
  virtual bool GetSplitterSnappingEnabled() = 0;
  // Asked at the start of every layout operation; while false they do nothing.
  virtual bool GetLayoutEnabled() = 0;
  // The smallest height and width a pane may be dragged to.
  virtual long GetTabMinHeight() = 0;
  virtual long GetTabMinWidth() = 0;
};

}  // namespace kivworkspace::workspace
