#pragma once
// A property list: a tree of typed values under 8-bit keys, kept in insertion order.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include <kivcore/utility/Strings.h>

namespace kivcore::proplist {

class PropList {
 public:
  enum class ValueType { kBool, kLong, kFloat, kDouble, kString, kUString, kLongList, kStringList, kUStringList, kSubList };
  using LongList = std::vector<long>;
  using StringList = std::vector<UTF8String>;
  using UStringList = std::vector<UTF16String>;

  // Longs are stored as 32-bit values: setting one outside that range raises error 110/21.
  static constexpr long kMinLong = -2147483647L - 1;
  static constexpr long kMaxLong = 2147483647L;

  PropList();
  PropList(const PropList& other);  // deep copy, sublists included
  PropList(PropList&& other) noexcept;
  PropList& operator=(const PropList& other);
  PropList& operator=(PropList&& other) noexcept;
  ~PropList();

  // Typed reads: true when the key holds a value of exactly that type; otherwise the out value is
  // left untouched. int and long read the same stored 32-bit value.
  bool GetValue(std::string_view key, bool& out) const;
  bool GetValue(std::string_view key, int& out) const;
  bool GetValue(std::string_view key, long& out) const;
  bool GetValue(std::string_view key, float& out) const;
  bool GetValue(std::string_view key, double& out) const;
  bool GetValue(std::string_view key, UTF8String& out) const;
  bool GetValue(std::string_view key, UTF16String& out) const;
  bool GetValue(std::string_view key, LongList& out) const;
  bool GetValue(std::string_view key, StringList& out) const;
  bool GetValue(std::string_view key, UStringList& out) const;

  // Writes replace an existing value of any type in place (the key keeps its position); a new key
  // goes to the end.
  void SetValue(std::string_view key, bool value);
  void SetValue(std::string_view key, int value);
  void SetValue(std::string_view key, long value);
  void SetValue(std::string_view key, long long value);
  void SetValue(std::string_view key, unsigned value);
  void SetValue(std::string_view key, unsigned long value);  // counts: size_t
  void SetValue(std::string_view key, unsigned long long value);
  void SetValue(std::string_view key, float value);
  void SetValue(std::string_view key, double value);
  void SetValue(std::string_view key, std::string_view value);
  void SetValue(std::string_view key, const char* value);  // not the bool overload
  void SetValue(std::string_view key, std::u16string_view value);
  void SetValue(std::string_view key, const char16_t* value);
  void SetValue(std::string_view key, LongList value);
  void SetValue(std::string_view key, StringList value);
  void SetValue(std::string_view key, UStringList value);

  // The child list under the key, or null when the key is missing or holds another type.
  PropList* GetSubList(std::string_view key);
  const PropList* GetSubList(std::string_view key) const;
  // A new empty child list under the key, replacing whatever the key held. Owned by this list.
  PropList* NewSubList(std::string_view key);

  // True when the key was there.
  bool RemoveValue(std::string_view key);
  void Clear();

  bool HasKey(std::string_view key) const;
  std::optional<ValueType> GetType(std::string_view key) const;
  std::size_t Count() const { return mEntries.size(); }
  bool IsEmpty() const { return mEntries.empty(); }
  // Keys and types by position, in insertion order.
  const UTF8String& KeyAt(std::size_t index) const { return mEntries[index].key; }
  ValueType TypeAt(std::size_t index) const;
  std::vector<UTF8String> Keys() const;

  // The list as one "prop.list" element, without declaration; replaces the text. Raises error
  // 110/20 when the list nests deeper than the readers accept.
  void OutputAsXMLFragment(UTF8String& text) const;

  // Deep equality; floats and doubles compare by bit pattern, so -0.0 differs from 0.0.
  bool operator==(const PropList& other) const;
  bool operator!=(const PropList& other) const { return !(*this == other); }

 private:
  // A sublist that copies deeply.
  struct Child {
    std::unique_ptr<PropList> list;
    Child();
    Child(const Child& other);
    Child(Child&&) noexcept = default;
    Child& operator=(const Child& other);
    Child& operator=(Child&&) noexcept = default;
    ~Child();
  };
  using Value = std::variant<bool, long, float, double, UTF8String, UTF16String, LongList, StringList, UStringList, Child>;
  struct Entry {
    UTF8String key;
    Value value;
  };
  friend class XMLAccess;

  const Value* Find(std::string_view key) const;
  Value* Find(std::string_view key);
  void Put(std::string_view key, Value value);
  // Sizes an empty table for the entries; false when the list is too short to want one.
  bool SizeIndex();
  void RebuildIndex();
  // Enters the entry in the table, or answers the position of an earlier entry with its key.
  std::size_t IndexEntry(std::size_t index);
  // For the reader: appends without looking the key up; FinishAppending then merges repeated keys
  // (the later value wins, at the earlier place) and builds the index once.
  void AppendUnchecked(UTF8String&& key, Value&& value);
  void FinishAppending();
  template <typename T>
  bool Read(std::string_view key, T& out) const;

  std::vector<Entry> mEntries;
  // Key lookup for longer lists: an open-addressing table of entry positions + 1 (0 is free),
  // at most half full. Empty for short lists, which are scanned.
  std::vector<std::uint32_t> mIndex;
};

}  // namespace kivcore::proplist
