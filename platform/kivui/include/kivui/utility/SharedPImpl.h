#pragma once
// Holds one counted reference to a drawing object. Not copyable: each holder is one reference.
#include <boost/noncopyable.hpp>

namespace kivui::utility {

template <typename I>
class SharedPImpl : private boost::noncopyable {
 public:
  explicit SharedPImpl(I* impl = nullptr) : mImpl(impl) {
    if (mImpl) intrusive_ptr_add_ref(mImpl);
  }
  virtual ~SharedPImpl() {
    if (mImpl) intrusive_ptr_release(mImpl);
  }

  // Takes the new object before letting the old one go, so passing the held object keeps it.
  void SetImpl(I* impl) {
    if (impl == mImpl) return;
    if (impl) intrusive_ptr_add_ref(impl);
    I* old = mImpl;
    mImpl = impl;
    if (old) intrusive_ptr_release(old);
  }

  I* GetImpl() const { return mImpl; }
  I* operator->() const { return mImpl; }
  explicit operator bool() const { return mImpl != nullptr; }

 private:
  I* mImpl;
};

}  // namespace kivui::utility
