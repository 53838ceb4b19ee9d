/*
 * Reads and writes property lists as XML text or files by preparing buffers for XMLAccess.
 */
#include <kivcore/proplist/PropListUtils.h>

#include <kivcore/utility/FileUtils.h>

#include "PropListXML.h"

namespace kivcore::proplist::utils {

void ReadPropList(std::string_view text, PropList& list) {
  // Parsing happens in place and zeroes the padding after the text, so it needs a writable copy
  // with that extra room.
  UTF8String buffer(text.size() + XMLAccess::kPadding, '\0');
  buffer.replace(0, text.size(), text.data(), text.size());
  XMLAccess::Parse(buffer.data(), text.size(), XMLAccess::Root::kFragmentOrDocument, list);
}

void LoadPropList(const UTF16String& path, PropList& list) {
  UTF8String buffer = utility::FileUtils::ReadFileContents(path);
  const std::size_t size = buffer.size();
  buffer.resize(size + XMLAccess::kPadding);
  XMLAccess::Parse(buffer.data(), size, XMLAccess::Root::kDocument, list);
}

UTF8String OutputAsXMLDocument(const PropList& list) { return XMLAccess::WriteDocument(list); }

void SavePropList(const UTF16String& path, const PropList& list) {
  // Built in full first, so a list that cannot be written raises before the file is touched.
  const UTF8String text = XMLAccess::WriteDocument(list);
  utility::FileUtils::ReplaceFileContents(path, utility::View(text));
}

}  // namespace kivcore::proplist::utils
