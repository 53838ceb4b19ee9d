#pragma once
// Time on the process's clock: the real monotonic clock, or a manual clock that tests drive.
#include <cstdint>

namespace kivcore::utility {

// A point in time, in nanoseconds on the clock's own scale.
class OS_Time {
 public:
  constexpr OS_Time() = default;
  static constexpr OS_Time FromNanoseconds(std::int64_t ns) { return OS_Time(ns); }
  static OS_Time FromSeconds(double seconds);
  constexpr std::int64_t Nanoseconds() const { return mNs; }

  friend constexpr bool operator==(OS_Time a, OS_Time b) { return a.mNs == b.mNs; }
  friend constexpr bool operator!=(OS_Time a, OS_Time b) { return a.mNs != b.mNs; }
  friend constexpr bool operator<(OS_Time a, OS_Time b) { return a.mNs < b.mNs; }
  friend constexpr bool operator<=(OS_Time a, OS_Time b) { return a.mNs <= b.mNs; }
  friend constexpr bool operator>(OS_Time a, OS_Time b) { return a.mNs > b.mNs; }
  friend constexpr bool operator>=(OS_Time a, OS_Time b) { return a.mNs >= b.mNs; }

 private:
  constexpr explicit OS_Time(std::int64_t ns) : mNs(ns) {}
  std::int64_t mNs = 0;
};

// later - earlier, in seconds (negative when later is the earlier one).
double DifferenceInSeconds(OS_Time later, OS_Time earlier);
inline double operator-(OS_Time later, OS_Time earlier) { return DifferenceInSeconds(later, earlier); }

// Now, on the process's clock.
OS_Time CurrentTime();

// The process's clock. Real by default; tests switch to the manual clock and advance it.
class Clock {
 public:
  // From now on CurrentTime answers the manual time, starting at the given time.
  static void UseManualTime(OS_Time start = OS_Time::FromSeconds(1000.0));
  static void UseRealTime();
  static bool IsManual();
  // Moves the manual time forward (nothing on the real clock).
  static void Advance(double seconds);
  // Every CurrentTime read of the manual clock first moves it forward by this much, so code that
  // waits by polling the time still ends (0, the default, for a clock that only Advance moves).
  static void SetAutoAdvance(double secondsPerRead);
  // Back to the real clock, no automatic advance (tests).
  static void Reset();
};

}  // namespace kivcore::utility
