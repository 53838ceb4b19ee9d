#pragma once
// A splitter of a preview tree, cloned from a real one; it owns the frames it made for its frame
// children, each over a recording FrameHostProxy.
#include <vector>

#include <kivworkspace/workspace/Splitter.h>

namespace kivworkspace::workspace {

class PreviewSplitter : public Splitter {
 public:
  explicit PreviewSplitter(const Splitter& source);
  ~PreviewSplitter() override;

  const std::vector<Frame*>& GetFramesMade() const { return mFramesMade; }

 private:
  LayoutManagerElement* CloneChild(LayoutManagerElement* child);

  std::vector<Frame*> mFramesMade;
};

}  // namespace kivworkspace::workspace
