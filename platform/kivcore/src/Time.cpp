/*
 * Supplies the current time in nanoseconds, from the steady clock or from a manual clock that
 * moves only when told to or by a set step per read. The state is process-wide and atomic.
 */
#include <kivcore/utility/Time.h>

#include <atomic>
#include <chrono>
#include <cmath>

namespace kivcore::utility {
namespace {

std::atomic<bool> gManual{false};
std::atomic<std::int64_t> gManualNs{0};
std::atomic<std::int64_t> gAutoAdvanceNs{0};

std::int64_t ToNs(double seconds) { return static_cast<std::int64_t>(std::llround(seconds * 1e9)); }

}  // namespace

OS_Time OS_Time::FromSeconds(double seconds) { return OS_Time(ToNs(seconds)); }

double DifferenceInSeconds(OS_Time later, OS_Time earlier) {
  return static_cast<double>(later.Nanoseconds() - earlier.Nanoseconds()) / 1e9;
}

OS_Time CurrentTime() {
  if (gManual.load()) {
    const std::int64_t step = gAutoAdvanceNs.load();
    // fetch_add returns the old value, so step is added again: started at 10 s with a 0.5 s step,
    // the first read gives 10.5 s.
    return OS_Time::FromNanoseconds(gManualNs.fetch_add(step) + step);
  }
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return OS_Time::FromNanoseconds(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

void Clock::UseManualTime(OS_Time start) {
  // The time is stored before the flag, so a reader that sees manual mode finds the start time in
  // place.
  gManualNs.store(start.Nanoseconds());
  gManual.store(true);
}

void Clock::UseRealTime() { gManual.store(false); }
bool Clock::IsManual() { return gManual.load(); }
void Clock::Advance(double seconds) { gManualNs.fetch_add(ToNs(seconds)); }
void Clock::SetAutoAdvance(double secondsPerRead) { gAutoAdvanceNs.store(ToNs(secondsPerRead)); }

void Clock::Reset() {
  gManual.store(false);
  gAutoAdvanceNs.store(0);
  gManualNs.store(0);
}

}  // namespace kivcore::utility
