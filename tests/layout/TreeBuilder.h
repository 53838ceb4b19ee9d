#pragma once
// Builds layout trees by hand for the tests, the way the definition reader does.
#include <kivworkspace/workspace/LayoutManager.h>
#include <kivworkspace/workspace/Splitter.h>

namespace layouttest {

using kivworkspace::workspace::LayoutManagerElement;
using kivworkspace::workspace::Splitter;

inline Splitter* Split(LayoutManager& m, bool vertical, LayoutManagerElement* a, LayoutManagerElement* b,
                       float placement = 0.5f) {
  auto* s = new Splitter(&m, vertical);
  s->SetPlacement(placement);
  s->SetLeftOrTop(a);
  s->SetRightOrBottom(b);
  if (a) a->SetParent(s);
  if (b) b->SetParent(s);
  return s;
}

// Hangs a node on the manager's sentinel; the manager owns it from then on.
inline void Install(LayoutManager& m, LayoutManagerElement* root) {
  m.GetRootSplitter()->SetLeftOrTop(root);
  root->SetParent(m.GetRootSplitter());
}

}  // namespace layouttest
