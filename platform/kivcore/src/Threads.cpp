#include <kivcore/threads/RecursiveMutex.h>
#include <kivcore/threads/Threads.h>

#include <unistd.h>

namespace kivcore::threads {

// Not cached: a forked child's thread has an ID of its own.
ThreadID GetCurrentThreadID() { return static_cast<ThreadID>(::gettid()); }

RecursiveMutex::RecursiveMutex(std::string name) : mName(std::move(name)) {}

}  // namespace kivcore::threads
