#pragma once
// Holds a layout manager's user-adjusting count raised for a scope, so that every raise is
// lowered exactly once however the drag ends.
#include <boost/noncopyable.hpp>

#include <kivworkspace/workspace/LayoutManager.h>

namespace kivworkspace::workspace {

class ScopedUserAdjustingSplitter : private boost::noncopyable {
 public:
  explicit ScopedUserAdjustingSplitter(LayoutManager* manager) : mManager(manager) {
    if (mManager) mManager->SetUserAdjustingSplitter(true);
  }
  ~ScopedUserAdjustingSplitter() { End(); }

  // Lowers the count; later calls do nothing.
  void End() {
    if (LayoutManager* manager = mManager) {
      mManager = nullptr;
      manager->SetUserAdjustingSplitter(false);
    }
  }
  bool IsActive() const { return mManager != nullptr; }

 private:
  LayoutManager* mManager;
};

}  // namespace kivworkspace::workspace
