#pragma once
// Suspends a window's redraws for a scope; ending twice resumes once.
#include <boost/noncopyable.hpp>

#include <kivworkspace/workspace/LayoutManagerHostInterface.h>

namespace kivworkspace::workspace {

class ScopedSuspendRedraws : private boost::noncopyable {
 public:
  explicit ScopedSuspendRedraws(LayoutManagerHostInterface* host) : mHost(host) {
    if (mHost) mHost->SuspendRedraws(true);
  }
  ~ScopedSuspendRedraws() { End(); }

  void End() {
    if (LayoutManagerHostInterface* host = mHost) {
      mHost = nullptr;
      host->SuspendRedraws(false);
    }
  }

 private:
  LayoutManagerHostInterface* mHost;
};

}  // namespace kivworkspace::workspace
