#include <gtest/gtest.h>

#include <kivworkspace/workspace/CallbackList.h>
#include <kivworkspace/workspace/ScIncDec.h>

using kivworkspace::workspace::CallbackList;

TEST(CallbackList, AddCompactsClearedEntriesBeforeAppending) {
  CallbackList<void()> list(false);
  int calls = 0;
  auto a = list.AddFunction([&] { ++calls; });
  auto b = list.AddFunction([&] { calls += 10; });
  EXPECT_EQ(list.Size(), 2u);
  a->clear();
  auto c = list.AddFunction([&] { calls += 100; });
  EXPECT_EQ(list.Size(), 2u) << "the cleared entry is dropped by the next Add";
  (*b)();
  (*c)();
  EXPECT_EQ(calls, 110);
}

TEST(CallbackList, AddReturnsTheSharedFunctionItWasGiven) {
  CallbackList<void(int)> list(true);
  auto f = boost::shared_ptr<boost::function<void(int)>>(new boost::function<void(int)>([](int) {}));
  EXPECT_EQ(list.Add(f), f);
}

TEST(CallbackList, DestroyingClearsTheHandedOutFunctionsOnlyWithTheFlag) {
  struct Case {
    bool clearOnDestroy;
    bool emptyAfter;
  };
  for (const Case c : {Case{true, true}, Case{false, false}}) {
    boost::shared_ptr<boost::function<void(bool, int*, bool)>> held;
    {
      CallbackList<void(bool, int*, bool)> list(c.clearOnDestroy);
      held = list.AddFunction([](bool, int* p, bool) { ++*p; });
    }
    ASSERT_TRUE(held) << "the shared pointer outlives the list";
    EXPECT_EQ(held->empty(), c.emptyAfter);
    if (!held->empty()) {
      int n = 0;
      (*held)(true, &n, false);
      EXPECT_EQ(n, 1);
    }
  }
}

TEST(ScIncDec, CountsUpForTheScopeAndNestsPerGuard) {
  int counter = 0;
  {
    kivworkspace::workspace::ScIncDec outer(&counter);
    {
      kivworkspace::workspace::ScIncDec inner(&counter);
      EXPECT_EQ(counter, 2);
    }
    EXPECT_EQ(counter, 1);
  }
  EXPECT_EQ(counter, 0);
}
