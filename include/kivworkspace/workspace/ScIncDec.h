#pragma once
// Counts a counter up for the life of a scope.
#include <boost/noncopyable.hpp>

namespace kivworkspace::workspace {

class ScIncDec : private boost::noncopyable {
 public:
  explicit ScIncDec(int* counter) : mCounter(counter) { ++*mCounter; }
  virtual ~ScIncDec() { --*mCounter; }

 private:
  int* mCounter;
};

}  // namespace kivworkspace::workspace
