#pragma once
// The XML form of property lists, both ways, over pugixml.
#include <cstddef>
#include <type_traits>
#include <utility>
#include <variant>

#include <kivcore/proplist/PropList.h>

namespace kivcore::proplist {

class XMLAccess {
 public:
  enum class Root { kFragmentOrDocument, kDocument };

  static UTF8String WriteFragment(const PropList& list);
  static UTF8String WriteDocument(const PropList& list);
  // Bytes the parse buffer holds beyond the text.
  static constexpr std::size_t kPadding = 8;
  // Parses into the list (replacing its content) or raises 110/20; the list is unchanged then.
  // The buffer holds size bytes of text and kPadding more; it is parsed in place and clobbered.
  static void Parse(char* buffer, std::size_t size, Root root, PropList& list);

  static const auto& EntriesOf(const PropList& list) { return list.mEntries; }

  // Building a list while reading: values are appended unchecked, then Finish merges repeated keys.
  template <typename T>
  static void Append(PropList& list, UTF8String&& key, T&& value) {
    list.AppendUnchecked(std::move(key), PropList::Value(std::in_place_type<std::decay_t<T>>, std::forward<T>(value)));
  }
  static PropList* AppendSubList(PropList& list, UTF8String&& key) {
    list.AppendUnchecked(std::move(key), PropList::Child());
    return std::get<PropList::Child>(list.mEntries.back().value).list.get();
  }
  static void Reserve(PropList& list, std::size_t count) { list.mEntries.reserve(count); }
  static void Finish(PropList& list) { list.FinishAppending(); }
};

}  // namespace kivcore::proplist
