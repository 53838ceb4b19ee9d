/*
 * Tests the replaceable clock: in manual mode time moves by explicit steps or by a set amount per
 * read, and a reset brings the real clock back. The fixture resets it after a test, so manual time
 * does not leak.
 */
#include <gtest/gtest.h>

#include <kivcore/utility/Time.h>

using kivcore::utility::Clock;
using kivcore::utility::CurrentTime;
using kivcore::utility::OS_Time;

namespace {

class ClockTest : public ::testing::Test {
 protected:
  void TearDown() override { Clock::Reset(); }
};

}  // namespace

TEST_F(ClockTest, ManualClockMovesOnlyWhenDriven) {
  Clock::UseManualTime(OS_Time::FromSeconds(10.0));
  const OS_Time start = CurrentTime();
  EXPECT_EQ(CurrentTime(), start);
  Clock::Advance(0.25);
  EXPECT_DOUBLE_EQ(CurrentTime() - start, 0.25);
  EXPECT_DOUBLE_EQ(start - CurrentTime(), -0.25);
  EXPECT_DOUBLE_EQ(kivcore::utility::DifferenceInSeconds(start, OS_Time::FromSeconds(9.5)), 0.5);
}

TEST_F(ClockTest, AutoAdvanceEndsAPollingWait) {
  Clock::UseManualTime();
  Clock::SetAutoAdvance(0.01);
  // The way code waits a moment without yielding: read once, then until 0.2 s have passed.
  const OS_Time begin = CurrentTime();
  int reads = 0;
  while (CurrentTime() - begin < 0.2) ++reads;
  // The k-th read in the loop sees k * 0.01 s gone by. The 20th reaches 0.2 and ends the loop
  // uncounted, which leaves 19.
  EXPECT_EQ(reads, 19);
}

TEST_F(ClockTest, RealClockByDefaultAndAfterReset) {
  Clock::UseManualTime();
  Clock::Reset();
  EXPECT_FALSE(Clock::IsManual());
  const OS_Time a = CurrentTime();
  const OS_Time b = CurrentTime();
  EXPECT_LE(a, b);
  EXPECT_GE(b - a, 0.0);
}
