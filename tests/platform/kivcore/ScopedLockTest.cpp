/*
 * Checks that a scoped lock on a recursive mutex nests within one thread, keeps other threads out
 * until the outermost lock ends, and leaves the mutex alone when told not to lock. Ownership is
 * probed from a second thread, because the holder itself could simply re-enter. A mutex type whose
 * native lock throws drives the translation of thread library exceptions into the config error.
 * The fixture resets the debug database and the trace after a test, since one of them writes a
 * trace setting. The atomic helpers and thread IDs are tested without that fixture.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

#include <boost/thread/exceptions.hpp>

#include <kivcore/config/Error.h>
#include <kivcore/debug/DebugDatabase.h>
#include <kivcore/debug/Trace.h>
#include <kivcore/debug/TraceScope.h>
#include <kivcore/threads/RecursiveMutex.h>
#include <kivcore/threads/ScopedLock.h>
#include <kivcore/threads/Threads.h>

using kivcore::threads::RecursiveMutex;
using Lock = kivcore::threads::ScopedLock<RecursiveMutex, boost::recursive_mutex>;

namespace {

// Whether another thread could take the mutex right now.
bool FreeForOthers(RecursiveMutex& mutex) {
  bool taken = false;
  // The probe needs its own thread: the mutex is recursive, so try_lock() would succeed in the
  // thread that holds it. join() comes before taken is read, so a plain bool is enough.
  std::thread([&] {
    taken = mutex.GetMutex().try_lock();
    // Given back in the probe thread, because a recursive mutex may be unlocked only by its owner.
    if (taken) mutex.GetMutex().unlock();
  }).join();
  return taken;
}

// A mutex whose lock fails with the exception it is given.
struct FailingNative {
  std::function<void()> fail;
  void lock() { fail(); }
  void unlock() { ADD_FAILURE() << "a lock that was never taken is released"; }
};
struct FailingMutex {
  FailingNative native;
  FailingNative& GetMutex() { return native; }
};

class ScopedLockTest : public ::testing::Test {
 protected:
  void TearDown() override {
    kivcore::debug::DebugDatabase::Reset();
    kivcore::debug::ResetTrace();
  }
};

}  // namespace

TEST_F(ScopedLockTest, NestedLocksInOneThreadThenFreeAgain) {
  RecursiveMutex mutex("WorkspaceUtilsMutex");
  EXPECT_EQ(mutex.GetName(), "WorkspaceUtilsMutex");
  {
    Lock outer("WorkspaceLock", mutex, true);
    {
      Lock inner("WorkspaceLock", mutex, true);
      EXPECT_TRUE(inner.IsLocked());
      EXPECT_FALSE(FreeForOthers(mutex));
    }
    EXPECT_TRUE(outer.IsLocked());
    // Two locks raised the count to 2 and the inner one's end brought it back to 1, so other
    // threads are still shut out.
    EXPECT_FALSE(FreeForOthers(mutex)) << "the outer lock still holds it";
  }
  EXPECT_TRUE(FreeForOthers(mutex));
}

TEST_F(ScopedLockTest, WithoutLockNowHoldsAndReleasesNothing) {
  RecursiveMutex mutex("m");
  {
    Lock lazy("lazy", mutex, false);
    EXPECT_FALSE(lazy.IsLocked());
    EXPECT_TRUE(FreeForOthers(mutex));
  }
  // Held by hand: a lazy lock's end must not release it.
  mutex.GetMutex().lock();
  { Lock lazy("lazy", mutex, false); }
  // Had the lazy lock unlocked on its way out, the count would have gone from 1 to 0 and the probe
  // would have got the mutex.
  EXPECT_FALSE(FreeForOthers(mutex));
  mutex.GetMutex().unlock();
  EXPECT_TRUE(FreeForOthers(mutex));
}

TEST_F(ScopedLockTest, ThreadLibraryErrorsAreTranslated) {
  using FailingLock = kivcore::threads::ScopedLock<FailingMutex, FailingNative>;
  const struct {
    const char* what;
    std::function<void()> fail;
    long code;  // -1: passes unchanged
  } cases[] = {
      {"resource error", [] { throw boost::thread_resource_error(); }, 20},
      {"lock error", [] { throw boost::lock_error(); }, 21},
      {"other error", [] { throw std::runtime_error("other"); }, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FailingMutex mutex{FailingNative{c.fail}};
    try {
      FailingLock lock("WorkspaceLock", mutex, true);
      ADD_FAILURE() << "constructed";
    } catch (const kivcore::config::Error& e) {
      EXPECT_EQ(e.Group(), 106u);
      EXPECT_EQ(e.Code(), c.code);
      EXPECT_EQ(e.Level(), 1);
      EXPECT_EQ(std::string(e.what()), c.code == 20 ? "Not enough thread resources." : "Failure to acquire thread lock.");
    } catch (const std::runtime_error& e) {
      // Boost's thread exceptions derive from std::runtime_error as well, so an untranslated one
      // would land here and fail, its expected code being 20 or 21.
      EXPECT_EQ(c.code, -1);
      EXPECT_STREQ(e.what(), "other");
    }
  }
}

TEST_F(ScopedLockTest, TakingALockNeverTraces) {
  // Tracing is switched on first, so that the empty capture below is due to the lock and not to a
  // disabled trace.
  kivcore::debug::DebugDatabase::Instance().SetEntry("trace.KIVThreads", "100");
  kivcore::debug::TraceCapture capture;
  RecursiveMutex mutex("m");
  { Lock lock("WorkspaceLock", mutex, true); }
  EXPECT_TRUE(capture.Texts().empty());
  // The same scope, enabled, does trace under these settings.
  { kivcore::debug::TraceScope scope("KIVThreads", 15, "WorkspaceLock - ScopedLock - Default Constructor", true); }
  const std::string id = std::to_string(kivcore::threads::GetCurrentThreadID());
  EXPECT_EQ(capture.Texts(), (std::vector<std::string>{
                                 "<" + id + "> <KIVThreads> <15> Begin - WorkspaceLock - ScopedLock - Default Constructor\r\n",
                                 "<" + id + "> <KIVThreads> <15> End - WorkspaceLock - ScopedLock - Default Constructor\r\n"}));
}

TEST(Threads, AtomicsAndThreadIDs) {
  long volatile guard = 0;
  EXPECT_TRUE(kivcore::threads::AtomicCompareAndSwap(&guard, 0, 1));
  // The guard already holds 1, not the expected 0, so nothing is stored and the call reports
  // failure.
  EXPECT_FALSE(kivcore::threads::AtomicCompareAndSwap(&guard, 0, 1)) << "re-entry is refused";
  EXPECT_EQ(guard, 1);
  EXPECT_EQ(kivcore::threads::AtomicExchange(&guard, 0), 1);
  EXPECT_EQ(guard, 0);

  // Many threads through the guard: exactly one is inside at any time.
  long volatile inside = 0;
  std::atomic<int> overlaps{0};
  std::atomic<int> entries{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 2000; ++i) {
        // A thread that finds the guard taken skips the round instead of waiting. Of the 4 * 2000
        // rounds an unknown number gets in, so the test can only ask for more than 0 entries.
        if (!kivcore::threads::AtomicCompareAndSwap(&guard, 0, 1)) continue;
        // The exchange returns the old value: a 1 here means another thread is still between the
        // guard's taking and its release.
        if (kivcore::threads::AtomicExchange(&inside, 1) != 0) ++overlaps;
        ++entries;
        // inside is cleared before the guard. In the other order the next thread could enter,
        // still read 1 and count an overlap that did not happen.
        kivcore::threads::AtomicExchange(&inside, 0);
        kivcore::threads::AtomicExchange(&guard, 0);
      }
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(overlaps.load(), 0);
  EXPECT_GT(entries.load(), 0);

  const auto mine = kivcore::threads::GetCurrentThreadID();
  EXPECT_EQ(kivcore::threads::GetCurrentThreadID(), mine);
  kivcore::threads::ThreadID other = mine;
  std::thread([&] { other = kivcore::threads::GetCurrentThreadID(); }).join();
  EXPECT_NE(other, mine);
}
