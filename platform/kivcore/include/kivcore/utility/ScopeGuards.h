#pragma once
// Scope guards that set a value for a scope, or count a counter up and down.
#include <boost/noncopyable.hpp>

namespace kivcore::utility {

// Saves *target, writes the new value, and writes the saved value back at scope exit.
template <typename T>
class ScopedAssignment : private boost::noncopyable {
 public:
  ScopedAssignment(T* target, T value) : mTarget(target), mSaved(*target) { *target = value; }
  ~ScopedAssignment() {
    if (T* target = mTarget) {
      mTarget = nullptr;
      *target = mSaved;
    }
  }

 private:
  T* mTarget;
  T mSaved;
};

// Increments at construction and decrements at scope exit while armed.
class ScopedCounter : private boost::noncopyable {
 public:
  explicit ScopedCounter(int* counter) : mCounter(counter) { ++*mCounter; }
  ~ScopedCounter() {
    if (mArmed) --*mCounter;
  }
  // Leaves the counter raised at scope exit.
  void Disarm() { mArmed = false; }

 private:
  int* mCounter;
  bool mArmed = true;
};

}  // namespace kivcore::utility
