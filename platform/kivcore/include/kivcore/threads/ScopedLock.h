#pragma once
// A named lock on a recursive mutex, taken at construction and released at destruction. The
// thread library's errors become the system's own: a resource error 106/20, a lock error 106/21.
#include <memory>
#include <string>

#include <boost/noncopyable.hpp>
#include <boost/thread/recursive_mutex.hpp>

#include <kivcore/debug/TraceScope.h>
#include <kivcore/threads/RecursiveMutex.h>

namespace kivcore::threads {

// Called in a catch block: turns boost::thread_resource_error into error 106/20 and
// boost::lock_error into 106/21; any other exception is thrown again unchanged.
[[noreturn]] void TranslateCurrentLockError();

// Mutex gives the Native mutex through GetMutex(); Native has lock() and unlock().
template <typename Mutex = RecursiveMutex, typename Native = boost::recursive_mutex>
class ScopedLock : private boost::noncopyable {
 public:
  // The lock record: the mutex and whether this lock holds it.
  struct HeldLock {
    Native* mutex;
    bool locked;
  };
  struct Factory {
    Native* mutex;
    bool lockNow;
  };

  ScopedLock(const std::string& name, Mutex& mutex, bool lockNow = true)
      : mName(name), mLock(Acquire(Factory{&mutex.GetMutex(), lockNow}, name, "ScopedLock", "Default Constructor")) {}

  virtual ~ScopedLock() {
    if (mLock && mLock->locked) {
      mLock->mutex->unlock();
      mLock->locked = false;
    }
  }

  // Blocks until the calling thread holds the mutex (at once when it holds it already).
  static std::unique_ptr<HeldLock> Acquire(const Factory& factory, const std::string& name, const char* className,
                                           const char* constructorName) {
    // The scope is built disabled: taking a lock never traces, whatever the trace settings.
    const debug::TraceScope scope("KIVThreads", 15, name + " - " + className + " - " + constructorName, false);
    auto held = std::make_unique<HeldLock>(HeldLock{factory.mutex, false});
    if (factory.lockNow) {
      try {
        factory.mutex->lock();
      } catch (...) {
        TranslateCurrentLockError();
      }
      held->locked = true;
    }
    return held;
  }

  const std::string& GetName() const { return mName; }
  bool IsLocked() const { return mLock && mLock->locked; }

 private:
  std::string mName;
  std::unique_ptr<HeldLock> mLock;
};

}  // namespace kivcore::threads
