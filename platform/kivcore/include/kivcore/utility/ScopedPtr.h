#pragma once
// A polymorphic single owner.
#include <boost/noncopyable.hpp>

namespace kivcore::utility {

template <typename T>
class ScopedPtr : private boost::noncopyable {
 public:
  ScopedPtr() = default;
  explicit ScopedPtr(T* p) : mPtr(p) {}
  ~ScopedPtr() { delete mPtr; }

  T* get() const { return mPtr; }
  T* operator->() const { return mPtr; }
  T& operator*() const { return *mPtr; }
  explicit operator bool() const { return mPtr != nullptr; }

  // The holder is empty afterwards and deletes nothing.
  T* release() {
    T* p = mPtr;
    mPtr = nullptr;
    return p;
  }
  void swap(ScopedPtr& o) {
    T* p = mPtr;
    mPtr = o.mPtr;
    o.mPtr = p;
  }
  // Stores the new object before deleting the old one, so the old one's destructor already sees
  // the new pointer.
  void reset(T* p = nullptr) {
    if (p == mPtr) return;
    T* old = mPtr;
    mPtr = p;
    delete old;
  }

 private:
  T* mPtr = nullptr;
};

}  // namespace kivcore::utility
