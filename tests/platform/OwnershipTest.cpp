/*
 * Checks when owned objects die and what their owners hold at that moment. The helper objects
 * write to a vector from their destructors, so the vector's contents and order show each deletion;
 * it is declared before the owners because it has to outlive them. Scope guards are checked by the
 * values they put back when their block ends.
 */
#include <gtest/gtest.h>

#include <vector>

#include <kivcore/utility/RefCountedObject.h>
#include <kivcore/utility/ScopeGuards.h>
#include <kivcore/utility/ScopedPtr.h>

using kivcore::utility::RefCountedObject;
using kivcore::utility::ScopedPtr;

namespace {

struct Tracked : RefCountedObject {
  explicit Tracked(std::vector<int>* log, int id = 0) : log(log), id(id) {}
  ~Tracked() override { log->push_back(id); }
  std::vector<int>* log;
  int id;
};

// Records, when it dies, which object its owner holds at that moment.
struct Witness {
  Witness(ScopedPtr<Witness>* owner, std::vector<Witness*>* seen) : owner(owner), seen(seen) {}
  virtual ~Witness() { seen->push_back(owner->get()); }
  ScopedPtr<Witness>* owner;
  std::vector<Witness*>* seen;
};

}  // namespace

TEST(RefCountedObject, LastReleaseDeletesUnlessFlagged) {
  std::vector<int> log;
  {
    boost::intrusive_ptr<Tracked> a(new Tracked(&log, 1));
    boost::intrusive_ptr<Tracked> b = a;
    EXPECT_EQ(a->RefCount(), 2);
    // A copy starts with its own count of 0, not the 2 of its source. Locals die in reverse order,
    // so the copy logs 2 before the last pointer logs 1.
    Tracked copy(*a);
    EXPECT_EQ(copy.RefCount(), 0);
    copy.id = 2;
  }
  EXPECT_EQ(log, (std::vector<int>{2, 1}));

  auto* kept = new Tracked(&log, 3);
  kept->SetNoDelete(true);
  { boost::intrusive_ptr<Tracked> p(kept); }
  EXPECT_EQ(log.size(), 2u);
  EXPECT_EQ(kept->RefCount(), 0);
  delete kept;
  EXPECT_EQ(log.back(), 3);
}

TEST(RefCountedObject, CopyAssignmentKeepsCountAndFlags) {
  std::vector<int> log;
  boost::intrusive_ptr<Tracked> a(new Tracked(&log, 1));
  Tracked other(&log, 2);
  other.SetNoDelete(true);
  *a = other;
  // The count belongs to the object's own holders. Had the flag come across too, the pointer would
  // no longer delete this object.
  EXPECT_EQ(a->RefCount(), 1);
  EXPECT_FALSE(a->NoDelete());
}

TEST(ScopedPtr, ResetStoresBeforeDeleting) {
  std::vector<Witness*> seen;
  ScopedPtr<Witness> owner;
  auto* first = new Witness(&owner, &seen);
  owner.reset(first);
  owner.reset(first);  // already held: nothing happens
  EXPECT_TRUE(seen.empty());
  auto* second = new Witness(&owner, &seen);
  owner.reset(second);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], second) << "the old object's destructor sees the new pointer";
  owner.reset();
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_EQ(owner.get(), nullptr);
}

TEST(ScopedPtr, ReleaseAndSwap) {
  std::vector<int> log;
  Tracked* raw = new Tracked(&log, 1);
  {
    ScopedPtr<Tracked> a(raw);
    EXPECT_EQ(a.release(), raw);
    ScopedPtr<Tracked> b(new Tracked(&log, 2));
    // The released pointer is empty, so after the swap it owns object 2 and the other owns
    // nothing. Only 2 is logged at the block's end.
    a.swap(b);
    EXPECT_EQ(b.get(), nullptr);
  }
  EXPECT_EQ(log, (std::vector<int>{2}));
  delete raw;
}

TEST(ScopeGuards, AssignmentAndCounter) {
  int value = 1;
  int counter = 0;
  {
    kivcore::utility::ScopedAssignment<int> set(&value, 5);
    kivcore::utility::ScopedCounter up(&counter);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(counter, 1);
    {
      kivcore::utility::ScopedCounter again(&counter);
      EXPECT_EQ(counter, 2);
    }
    EXPECT_EQ(counter, 1);
  }
  EXPECT_EQ(value, 1);
  EXPECT_EQ(counter, 0);
}
