#pragma once
// The intrusive reference count of every shared UI node and drawing object.
#include <atomic>

#include <boost/intrusive_ptr.hpp>

namespace kivcore::utility {

class RefCountedObject {
 public:
  RefCountedObject() = default;
  // A copy never inherits references or flags.
  RefCountedObject(const RefCountedObject&) {}
  RefCountedObject& operator=(const RefCountedObject&) { return *this; }
  virtual ~RefCountedObject() = default;

  long RefCount() const { return mCount.load(); }
  bool IsBeingDeleted() const { return mBeingDeleted; }
  // While set, the last release leaves the object alone: its owner destroys it.
  void SetNoDelete(bool on) { mNoDelete = on; }
  bool NoDelete() const { return mNoDelete; }

  void AddRef() const { mCount.fetch_add(1); }
  void Release() const {
    if (mCount.fetch_sub(1) == 1 && !mBeingDeleted && !mNoDelete) {
      // Set first, so that a reference taken and dropped by the destructor does no harm.
      mBeingDeleted = true;
      delete this;
    }
  }

 private:
  mutable std::atomic<long> mCount{0};
  mutable bool mBeingDeleted = false;
  bool mNoDelete = false;
};

inline void intrusive_ptr_add_ref(const RefCountedObject* p) { p->AddRef(); }
inline void intrusive_ptr_release(const RefCountedObject* p) { p->Release(); }

}  // namespace kivcore::utility
