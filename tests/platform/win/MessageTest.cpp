// Sending, posting from other threads and the pump.
#include "DesktopFixture.h"

#include <thread>

using namespace win;

namespace {

// Drives the desktop's message delivery by sending, posting and pumping, and checks the order, the
// nesting and the thread in which the window handler runs. A test makes its windows first, then
// puts a lambda in handler that records into locals. Creating windows logs messages too, so the
// log is cleared just before the step being checked.
class Messages : public wintest::DesktopTest {};

TEST_F(Messages, SendIsSynchronousAndReentrantWithNestingInTheLog) {
  HWND a = Make(WS_POPUP, {0, 0, 10, 10});
  HWND b = Make(WS_POPUP, {0, 0, 10, 10});
  handler = [&](HWND hwnd, UINT msg, WPARAM wp, LPARAM, LRESULT& r) {
    if (msg != WM_USER) return false;
    // a forwards to b, which answers; a adds one.
    r = hwnd == a ? SendMessageW(b, WM_USER, wp, 0) + 1 : static_cast<LRESULT>(wp) * 10;
    return true;
  };
  test::ClearMessageLog();
  // With wp = 4, b answers 4 * 10 = 40 and a returns 40 + 1 = 41, so b's result came back before
  // a's handler finished.
  EXPECT_EQ(SendMessageW(a, WM_USER, 4, 0), 41);
  const auto log = test::GetMessageLog();
  ASSERT_EQ(log.size(), 2u);
  // Records stand in order of arrival, not of completion: a comes first although b answers first.
  EXPECT_EQ(log[0].hwnd, a);
  EXPECT_EQ(log[0].depth, 0);
  EXPECT_EQ(log[1].hwnd, b);
  EXPECT_EQ(log[1].depth, 1);
  EXPECT_FALSE(log[0].posted);
}

TEST_F(Messages, APostFromAnotherThreadIsDeliveredByTheOwningThreadsPump) {
  HWND hwnd = Make(WS_POPUP, {0, 0, 10, 10});
  std::vector<std::pair<DWORD, WPARAM>> received;
  handler = [&](HWND, UINT msg, WPARAM wp, LPARAM, LRESULT&) {
    if (msg == 10000) received.emplace_back(GetCurrentThreadId(), wp);
    return false;
  };
  DWORD posterThread = 0;
  int pumpedThere = -1;
  std::thread poster([&] {
    posterThread = GetCurrentThreadId();
    for (WPARAM i = 0; i < 100; ++i) EXPECT_TRUE(PostMessageW(hwnd, 10000, i, 0));
    pumpedThere = PumpMessages();  // the poster's own queue is empty
  });
  // Joining before the pump leaves received to one thread, and the empty check below then proves
  // that posting alone runs no handler.
  poster.join();
  EXPECT_NE(posterThread, GetCurrentThreadId());
  EXPECT_EQ(GetWindowThreadProcessId(hwnd, nullptr), GetCurrentThreadId());
  EXPECT_EQ(pumpedThere, 0);
  EXPECT_TRUE(received.empty());
  PumpMessages();
  ASSERT_EQ(received.size(), 100u);
  for (WPARAM i = 0; i < 100; ++i) {
    EXPECT_EQ(received[i].first, GetCurrentThreadId());
    EXPECT_EQ(received[i].second, i);
  }
}

TEST_F(Messages, PostsRaceFreeWhileTheOwnerPumps) {
  HWND hwnd = Make(WS_POPUP, {0, 0, 10, 10});
  // A plain int is enough: the handler runs on the pumping thread, and the poster only posts.
  int count = 0;
  handler = [&](HWND, UINT msg, WPARAM, LPARAM, LRESULT&) {
    if (msg == 10000) ++count;
    return false;
  };
  std::thread poster([&] {
    for (int i = 0; i < 2000; ++i) PostMessageW(hwnd, 10000, 0, 0);
  });
  while (count < 2000) PumpMessages();
  poster.join();
  EXPECT_EQ(count, 2000);
}

TEST_F(Messages, APumpDeliversWhatHandlersPostButEnds) {
  HWND hwnd = Make(WS_POPUP, {0, 0, 10, 10});
  int chained = 0;
  handler = [&](HWND h, UINT msg, WPARAM wp, LPARAM, LRESULT&) {
    if (msg == WM_USER) {
      ++chained;
      if (wp > 0) PostMessageW(h, WM_USER, wp - 1, 0);
    }
    if (msg == WM_USER + 1) PostMessageW(h, WM_USER + 1, 0, 0);  // for ever
    return false;
  };
  PostMessageW(hwnd, WM_USER, 5, 0);
  // The values 5, 4, 3, 2, 1, 0 make six deliveries, five of them posted while the pump was
  // already running.
  EXPECT_EQ(PumpMessages(), 6);
  EXPECT_EQ(chained, 6);
  PostMessageW(hwnd, WM_USER + 1, 0, 0);
  // The self-renewing message never empties the queue; the pump stops after 1000 deliveries.
  EXPECT_EQ(PumpMessages(), 1000);
}

TEST_F(Messages, PeekAndDispatchFollowTheQueue) {
  HWND hwnd = Make(WS_POPUP, {0, 0, 10, 10});
  PostMessageW(hwnd, WM_USER + 1, 0, 0);
  PostMessageW(hwnd, WM_USER + 2, 0, 0);
  MSG msg{};
  // The filter takes the second message past the first, which stays queued for the next peek.
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_USER + 2, WM_USER + 2, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_USER + 2);
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(msg.message, WM_USER + 1);
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  test::ClearMessageLog();
  DispatchMessageW(&msg);
  const auto log = test::GetMessageLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_TRUE(log[0].posted);
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_USER, WM_USER + 10, PM_REMOVE));
}

}  // namespace
