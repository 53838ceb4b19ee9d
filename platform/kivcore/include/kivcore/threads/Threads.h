#pragma once
// Thread identity and the two interlocked operations.
#include <cstdint>

namespace kivcore::threads {

using ThreadID = std::uint32_t;

// The calling thread's system ID: unique among the live threads of the process, 32 bits wide as
// the window layer's thread IDs are.
ThreadID GetCurrentThreadID();

// Full-barrier compare-and-swap: true when *target held expected and now holds desired.
inline bool AtomicCompareAndSwap(long volatile* target, long expected, long desired) {
  return __atomic_compare_exchange_n(target, &expected, desired, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
}

// Full-barrier exchange; answers the previous value.
inline long AtomicExchange(long volatile* target, long value) {
  return __atomic_exchange_n(target, value, __ATOMIC_SEQ_CST);
}

}  // namespace kivcore::threads
