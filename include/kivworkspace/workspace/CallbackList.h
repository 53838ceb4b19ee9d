#pragma once
// Shared callback functions handed to the UI toolkit. The toolkit keeps its own references; a
// list made with clear-on-destroy empties every function when it goes, so the toolkit then holds
// empty functions and calls nothing into the list's owner.
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

namespace kivworkspace::workspace {

template <typename F>
class CallbackList {
 public:
  using Function = boost::function<F>;
  using SharedFunction = boost::shared_ptr<Function>;

  explicit CallbackList(bool clearOnDestroy) : mClearOnDestroy(clearOnDestroy) {}
  CallbackList(const CallbackList&) = delete;
  CallbackList& operator=(const CallbackList&) = delete;
  ~CallbackList() {
    if (mClearOnDestroy) {
      for (auto it = mEntries.rbegin(); it != mEntries.rend(); ++it) {
        if (*it) (*it)->clear();
      }
    }
  }

  // Drops the entries whose function was emptied, keeping the order of the others.
  void Compact() {
    std::vector<SharedFunction> kept;
    for (auto& e : mEntries) {
      if (e && !e->empty()) kept.push_back(e);
    }
    mEntries.swap(kept);
  }

  SharedFunction Add(SharedFunction f) {
    Compact();
    mEntries.push_back(f);
    return f;
  }

  SharedFunction AddFunction(const Function& f) { return Add(SharedFunction(new Function(f))); }

  std::size_t Size() const { return mEntries.size(); }

 private:
  std::vector<SharedFunction> mEntries;
  bool mClearOnDestroy;
};

}  // namespace kivworkspace::workspace
