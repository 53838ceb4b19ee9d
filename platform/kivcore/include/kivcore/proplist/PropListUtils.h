#pragma once
// Reading and writing property lists as XML text and files.
//
// The form: <?xml version='1.0'?> then "prop.map" version '4' around one "prop.list"; a list is a run
// of "prop.pair" elements, each a "key" and one value: empty "true"/"false", "int" (type 'signed',
// size '32'), "float", "double", "string" (8-bit), "ustring" (UTF-16), a nested "prop.list", or
// "array" whose "array.type" holds one empty element naming the item type, then the items.
#include <string_view>

#include <kivcore/proplist/PropList.h>
#include <kivcore/utility/Strings.h>

namespace kivcore::proplist {

// Errors raised by property lists (group 110).
constexpr unsigned long kPropListErrorGroup = 110;
constexpr long kErrorMalformed = 20;      // text that is not a property list; the detail is @0
constexpr long kErrorOutOfRange = 21;     // a long outside the 32-bit range
constexpr long kErrorNestedTooDeep = 22;  // a list to be written nests deeper than kMaxNesting

// Lists nest at most this deep (the outermost list counts as 1); deeper input is malformed.
constexpr int kMaxNesting = 128;

namespace utils {

// Parses a "prop.list" fragment or a whole "prop.map" document into the list, replacing its
// content. Empty or blank text gives an empty list. Malformed text raises 110/20 and leaves the
// list unchanged.
void ReadPropList(std::string_view text, PropList& list);

// Reads a whole document from a file into the list, replacing its content. A file that cannot be
// read raises the error of utility::FileUtils::ReadFileContents; an empty or malformed one 110/20.
// The list is unchanged on error.
void LoadPropList(const UTF16String& path, PropList& list);

// The whole document as text.
UTF8String OutputAsXMLDocument(const PropList& list);

// Writes the whole document atomically with utility::FileUtils::ReplaceFileContents: on failure
// the previous file stays byte-identical and its error passes through.
void SavePropList(const UTF16String& path, const PropList& list);

}  // namespace utils
}  // namespace kivcore::proplist
