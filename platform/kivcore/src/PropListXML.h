#pragma once
// The XML form of property lists, both ways, over pugixml.
#include <cstddef>

#include <kivcore/proplist/PropList.h>

namespace kivcore::proplist {

class XMLAccess {
 public:
  enum class Root { kFragmentOrDocument, kDocument };

  static UTF8String WriteFragment(const PropList& list);
  static UTF8String WriteDocument(const PropList& list);
  // Parses into the list (replacing its content) or raises 110/20; the list is unchanged then.
  // The buffer is parsed in place and clobbered.
  static void Parse(char* buffer, std::size_t size, Root root, PropList& list);

  static const auto& EntriesOf(const PropList& list) { return list.mEntries; }
};

}  // namespace kivcore::proplist
