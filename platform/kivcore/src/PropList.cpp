/*
 * Stores typed values under string keys in insertion order, and finds them by linear scan while
 * the list is short or through an open-addressing hash index once it has grown. The index holds
 * positions in the entry vector, so whatever adds, removes or moves entries must also bring the
 * index up to date. Single writes go through Put, which does this at once; bulk loading appends
 * entries unchecked and settles repeated keys and the index in one final step. Sublists are owned
 * by their entry and copied deeply.
 */
#include <kivcore/proplist/PropList.h>

#include <cstring>
#include <type_traits>

#include <kivcore/config/Error.h>
#include <kivcore/proplist/PropListUtils.h>
#include <kivcore/utility/StringConversions.h>

#include "PropListXML.h"

namespace kivcore::proplist {
namespace {

// Below this size a linear scan beats hashing.
constexpr std::size_t kIndexThreshold = 12;
// Answered by IndexEntry when the key was new; no entry can have this position.
constexpr std::size_t kNotIndexed = static_cast<std::size_t>(-1);

template <typename T>
long CheckedLong(T value) {
  // Only a signed type can be below the range. In the test for above, a negative such as -5 turns
  // into a huge unsigned number, so signed values must also be greater than 0 to count.
  const bool below = std::is_signed_v<T> && static_cast<long long>(value) < PropList::kMinLong;
  const bool above = static_cast<unsigned long long>(value) > static_cast<unsigned long long>(PropList::kMaxLong) &&
                     (!std::is_signed_v<T> || value > 0);
  if (below || above) {
    config::ThrowError(1, "$$$/kiv/proplist/Error/ValueOutOfRange=The value @0 is outside the 32-bit range.",
                       kPropListErrorGroup, kErrorOutOfRange, true,
                       config::ReplacementValue(utility::ToUTF16String(value)));
  }
  return static_cast<long>(value);
}

// Compares floating-point values by representation: a NaN equals an identical NaN, while 0.0 and
// -0.0 differ, unlike with ==.
template <typename F>
bool SameBits(F a, F b) {
  return std::memcmp(&a, &b, sizeof(F)) == 0;
}

}  // namespace

PropList::Child::Child() : list(std::make_unique<PropList>()) {}
PropList::Child::Child(const Child& other) : list(std::make_unique<PropList>(*other.list)) {}
PropList::Child& PropList::Child::operator=(const Child& other) {
  // The copy is complete before the old list is released, so the source may lie inside the list
  // being replaced.
  if (this != &other) list = std::make_unique<PropList>(*other.list);
  return *this;
}
PropList::Child::~Child() = default;

PropList::PropList() = default;
PropList::PropList(const PropList& other) = default;
// Entries and index move together, since the slots hold positions rather than addresses and stay
// valid in the new owner. Clearing the source keeps its two vectors in step.
PropList::PropList(PropList&& other) noexcept : mEntries(std::move(other.mEntries)), mIndex(std::move(other.mIndex)) {
  other.Clear();
}
PropList& PropList::operator=(const PropList& other) {
  if (this != &other) {
    // Copying first keeps the source readable when it is a sublist of this list, and leaves this
    // list unchanged if the copy throws.
    PropList copy(other);
    *this = std::move(copy);
  }
  return *this;
}
// The other list may live inside this one (a sublist): take its content before this content goes.
PropList& PropList::operator=(PropList&& other) noexcept {
  if (this != &other) {
    std::vector<Entry> entries = std::move(other.mEntries);
    std::vector<std::uint32_t> index = std::move(other.mIndex);
    other.Clear();
    mEntries = std::move(entries);
    mIndex = std::move(index);
  }
  return *this;
}
PropList::~PropList() = default;

namespace {

// FNV-1a: keys are short, so a simple byte hash beats the library's.
std::size_t HashKey(std::string_view key) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : key) h = (h ^ c) * 1099511628211ull;
  // Slots are picked from the low bits, which multiplication never feeds from higher ones; folding
  // the high bits down lets them take part.
  return static_cast<std::size_t>(h ^ (h >> 29));
}

}  // namespace

// Enters the entry at this position into the index, probing linearly from its hash. If an earlier
// entry has the same key, nothing is written and that entry's position is returned. Slots store
// position + 1, so 0 means free and entry 0 is stored as 1. The mask needs a power-of-two size,
// and the loop needs a free slot to end.
std::size_t PropList::IndexEntry(std::size_t index) {
  const std::size_t mask = mIndex.size() - 1;
  const std::string_view key = utility::View(mEntries[index].key);
  std::size_t slot = HashKey(key) & mask;
  for (; mIndex[slot] != 0; slot = (slot + 1) & mask) {
    const std::size_t other = mIndex[slot] - 1;
    if (utility::View(mEntries[other].key) == key) return other;
  }
  mIndex[slot] = static_cast<std::uint32_t>(index + 1);
  return kNotIndexed;
}

// Leaves the index empty below the threshold, which tells Find to scan. Otherwise it makes zeroed
// slots, a power of two at least twice the entries: 12 entries get 32 slots, 17 get 64.
bool PropList::SizeIndex() {
  mIndex.clear();
  if (mEntries.size() < kIndexThreshold) return false;
  std::size_t slots = 32;
  while (slots < mEntries.size() * 2) slots *= 2;
  mIndex.assign(slots, 0);
  return true;
}

// Keys must already be distinct here, because the answer of IndexEntry is dropped.
void PropList::RebuildIndex() {
  if (!SizeIndex()) return;
  for (std::size_t i = 0; i < mEntries.size(); ++i) IndexEntry(i);
}

// The pointer refers into the entry vector, so adding or removing entries can invalidate it.
const PropList::Value* PropList::Find(std::string_view key) const {
  if (!mIndex.empty()) {
    const std::size_t mask = mIndex.size() - 1;
    // A free slot proves the key absent. This holds because removal rebuilds the index instead of
    // emptying single slots.
    for (std::size_t slot = HashKey(key) & mask; mIndex[slot] != 0; slot = (slot + 1) & mask) {
      const Entry& e = mEntries[mIndex[slot] - 1];
      if (utility::View(e.key) == key) return &e.value;
    }
    return nullptr;
  }
  for (const Entry& e : mEntries) {
    if (utility::View(e.key) == key) return &e.value;
  }
  return nullptr;
}

PropList::Value* PropList::Find(std::string_view key) {
  return const_cast<Value*>(static_cast<const PropList*>(this)->Find(key));
}

// An existing key keeps its place in the order, though its value may change type.
void PropList::Put(std::string_view key, Value value) {
  if (Value* existing = Find(key)) {
    *existing = std::move(value);
    return;
  }
  mEntries.push_back(Entry{utility::FromStd(key), std::move(value)});
  // Keeps the index at most half full. The 16th entry still fits 32 slots, while the 17th (34 >
  // 32) forces a rebuild with 64. Short lists have no slots and so come here each time, where
  // RebuildIndex returns early.
  if (mEntries.size() * 2 > mIndex.size()) {
    RebuildIndex();
  } else {
    IndexEntry(mEntries.size() - 1);
  }
}

// Neither looks for a repeated key nor touches the index, so FinishAppending must run before any
// lookup.
void PropList::AppendUnchecked(UTF8String&& key, Value&& value) {
  mEntries.push_back(Entry{std::move(key), std::move(value)});
}

void PropList::FinishAppending() {
  // Repeated keys: the later value moves to the first place and the later entry goes.
  std::vector<bool> repeated;
  // For a=1, b=2, a=3, a=4 the first entry takes 3, then 4, and the result is a=4, b=2. Both
  // searches below answer the first occurrence, so a value never lands in an entry that will be
  // dropped.
  const auto repeat = [&](std::size_t first, std::size_t later) {
    mEntries[first].value = std::move(mEntries[later].value);
    // Sized at the first repeat only; staying empty signals that there is nothing to compact.
    if (repeated.empty()) repeated.resize(mEntries.size());
    repeated[later] = true;
  };
  if (SizeIndex()) {
    for (std::size_t i = 0; i < mEntries.size(); ++i) {
      const std::size_t first = IndexEntry(i);
      if (first != kNotIndexed) repeat(first, i);
    }
  } else {
    for (std::size_t i = 1; i < mEntries.size(); ++i) {
      for (std::size_t j = 0; j < i; ++j) {
        if (mEntries[j].key == mEntries[i].key) {
          repeat(j, i);
          break;
        }
      }
    }
  }
  if (repeated.empty()) return;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < mEntries.size(); ++i) {
    if (!repeated[i]) {
      // Skips moving an entry onto itself while no gap has opened yet.
      if (kept != i) mEntries[kept] = std::move(mEntries[i]);
      ++kept;
    }
  }
  mEntries.erase(mEntries.begin() + static_cast<std::ptrdiff_t>(kept), mEntries.end());
  // Compacting shifted the positions, and the list may now be short enough to need no index.
  RebuildIndex();
}

// Succeeds only if the stored type is exactly T, with no conversion between types; on failure the
// output keeps its old content.
template <typename T>
bool PropList::Read(std::string_view key, T& out) const {
  const Value* v = Find(key);
  if (!v) return false;
  const T* held = std::get_if<T>(v);
  if (!held) return false;
  out = *held;
  return true;
}

bool PropList::GetValue(std::string_view key, bool& out) const { return Read(key, out); }
bool PropList::GetValue(std::string_view key, long& out) const { return Read(key, out); }
// Ints are stored as long, so they are read back through one.
bool PropList::GetValue(std::string_view key, int& out) const {
  long v = 0;
  if (!Read(key, v)) return false;
  out = static_cast<int>(v);  // stored values are 32-bit
  return true;
}
bool PropList::GetValue(std::string_view key, float& out) const { return Read(key, out); }
bool PropList::GetValue(std::string_view key, double& out) const { return Read(key, out); }
bool PropList::GetValue(std::string_view key, UTF8String& out) const { return Read(key, out); }
bool PropList::GetValue(std::string_view key, UTF16String& out) const { return Read(key, out); }
bool PropList::GetValue(std::string_view key, LongList& out) const { return Read(key, out); }
bool PropList::GetValue(std::string_view key, StringList& out) const { return Read(key, out); }
bool PropList::GetValue(std::string_view key, UStringList& out) const { return Read(key, out); }

void PropList::SetValue(std::string_view key, bool value) { Put(key, value); }
void PropList::SetValue(std::string_view key, int value) { Put(key, static_cast<long>(value)); }
void PropList::SetValue(std::string_view key, long value) { Put(key, CheckedLong(value)); }
void PropList::SetValue(std::string_view key, long long value) { Put(key, CheckedLong(value)); }
void PropList::SetValue(std::string_view key, unsigned value) { Put(key, CheckedLong(value)); }
void PropList::SetValue(std::string_view key, unsigned long value) { Put(key, CheckedLong(value)); }
void PropList::SetValue(std::string_view key, unsigned long long value) { Put(key, CheckedLong(value)); }
void PropList::SetValue(std::string_view key, float value) { Put(key, value); }
void PropList::SetValue(std::string_view key, double value) { Put(key, value); }
void PropList::SetValue(std::string_view key, std::string_view value) { Put(key, utility::FromStd(value)); }
void PropList::SetValue(std::string_view key, const char* value) {
  // A null pointer is stored as an empty string.
  SetValue(key, std::string_view(value ? value : ""));
}
void PropList::SetValue(std::string_view key, std::u16string_view value) {
  Put(key, UTF16String(value.data(), value.size()));
}
void PropList::SetValue(std::string_view key, const char16_t* value) {
  SetValue(key, std::u16string_view(value ? value : u""));
}
void PropList::SetValue(std::string_view key, LongList value) {
  // Checks all items before storing, so one out of range leaves the list unchanged.
  for (long v : value) CheckedLong(v);
  Put(key, std::move(value));
}
void PropList::SetValue(std::string_view key, StringList value) { Put(key, std::move(value)); }
void PropList::SetValue(std::string_view key, UStringList value) { Put(key, std::move(value)); }

PropList* PropList::GetSubList(std::string_view key) {
  return const_cast<PropList*>(static_cast<const PropList*>(this)->GetSubList(key));
}

// Answers null both for a missing key and for a value of another type. The sublist stays owned by
// this list.
const PropList* PropList::GetSubList(std::string_view key) const {
  const Value* v = Find(key);
  const Child* child = v ? std::get_if<Child>(v) : nullptr;
  return child ? child->list.get() : nullptr;
}

// Replaces whatever the key held, an earlier sublist included, with an empty list.
PropList* PropList::NewSubList(std::string_view key) {
  Put(key, Child());
  return GetSubList(key);
}

bool PropList::RemoveValue(std::string_view key) {
  for (auto it = mEntries.begin(); it != mEntries.end(); ++it) {
    if (utility::View(it->key) == key) {
      mEntries.erase(it);
      // Erasing shifts every later entry down by one, which makes the recorded positions wrong.
      RebuildIndex();
      return true;
    }
  }
  return false;
}

void PropList::Clear() {
  mIndex.clear();
  mEntries.clear();
}

bool PropList::HasKey(std::string_view key) const { return Find(key) != nullptr; }

std::optional<PropList::ValueType> PropList::GetType(std::string_view key) const {
  const Value* v = Find(key);
  if (!v) return std::nullopt;
  return static_cast<ValueType>(v->index());
}

// The index is not checked and must be below the number of entries.
PropList::ValueType PropList::TypeAt(std::size_t index) const {
  return static_cast<ValueType>(mEntries[index].value.index());
}

std::vector<UTF8String> PropList::Keys() const {
  std::vector<UTF8String> keys;
  keys.reserve(mEntries.size());
  for (const Entry& e : mEntries) keys.push_back(e.key);
  return keys;
}

void PropList::OutputAsXMLFragment(UTF8String& text) const { text = XMLAccess::WriteFragment(*this); }

// Order counts: lists with the same pairs in a different order are unequal.
bool PropList::operator==(const PropList& other) const {
  if (mEntries.size() != other.mEntries.size()) return false;
  for (std::size_t i = 0; i < mEntries.size(); ++i) {
    const Entry& a = mEntries[i];
    const Entry& b = other.mEntries[i];
    // The types must match before the visit, as std::get throws on a different alternative.
    if (a.key != b.key || a.value.index() != b.value.index()) return false;
    const bool same = std::visit(
        [&b](const auto& x) {
          using T = std::decay_t<decltype(x)>;
          const T& y = std::get<T>(b.value);
          if constexpr (std::is_same_v<T, Child>) {
            return *x.list == *y.list;
          } else if constexpr (std::is_floating_point_v<T>) {
            return SameBits(x, y);
          } else {
            return x == y;
          }
        },
        a.value);
    if (!same) return false;
  }
  return true;
}

// The value types are numbered as the variant's alternatives.
static_assert(static_cast<int>(PropList::ValueType::kSubList) == 9);

}  // namespace kivcore::proplist
