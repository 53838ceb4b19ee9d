#pragma once
// A named recursive mutex: the thread that holds it may take it again.
#include <string>

#include <boost/noncopyable.hpp>
#include <boost/thread/recursive_mutex.hpp>

namespace kivcore::threads {

class RecursiveMutex : private boost::noncopyable {
 public:
  // Raises boost::thread_resource_error when the system has no mutex to give.
  explicit RecursiveMutex(std::string name);

  const std::string& GetName() const { return mName; }
  boost::recursive_mutex& GetMutex() { return mMutex; }

 private:
  std::string mName;
  boost::recursive_mutex mMutex;
};

}  // namespace kivcore::threads
