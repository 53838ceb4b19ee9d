/*
 * Copies a splitter tree for a preview by recursing from the constructor through CloneChild,
 * giving each copied frame a proxy over the original frame's host interface.
 */
#include "layout/PreviewSplitter.h"

#include <kivworkspace/workspace/Frame.h>

#include "layout/FrameHostProxy.h"

namespace kivworkspace::workspace {

PreviewSplitter::PreviewSplitter(const Splitter& source) : Splitter(source.GetLayoutManager(), source.IsVertical()) {
  SetPlacement(source.GetPlacement());
  LayoutManagerElement* first = CloneChild(source.GetLeftOrTop());
  SetLeftOrTop(first);
  LayoutManagerElement* second = CloneChild(source.GetRightOrBottom());
  SetRightOrBottom(second);
}

PreviewSplitter::~PreviewSplitter() {
  // The proxy is fetched through the frame, so it must go before the frame does. Only direct frame
  // children are in this list; nested preview splitters hold their own.
  for (Frame* frame : mFramesMade) {
    delete frame->GetHostInterface();
    delete frame;
  }
}

LayoutManagerElement* PreviewSplitter::CloneChild(LayoutManagerElement* child) {
  LayoutManagerElement* clone = nullptr;
  if (auto* s = dynamic_cast<Splitter*>(child)) {
    clone = new PreviewSplitter(*s);
  } else if (auto* f = dynamic_cast<Frame*>(child)) {
    auto* frame = new Frame(f->GetLayoutManager(), new FrameHostProxy(f->GetHostInterface()));
    mFramesMade.push_back(frame);
    clone = frame;
  }
  // A placeholder leaves its slot empty.
  if (clone != nullptr) clone->SetParent(this);
  return clone;
}

}  // namespace kivworkspace::workspace
