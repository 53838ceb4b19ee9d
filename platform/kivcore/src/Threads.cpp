#include <kivcore/threads/RecursiveMutex.h>
#include <kivcore/threads/Threads.h>

#include <sys/syscall.h>
#include <unistd.h>

namespace kivcore::threads {

ThreadID GetCurrentThreadID() {
  thread_local const ThreadID id = static_cast<ThreadID>(::syscall(SYS_gettid));
  return id;
}

RecursiveMutex::RecursiveMutex(std::string name) : mName(std::move(name)) {}

}  // namespace kivcore::threads
