/*
 * Shows system cursors for the toolkit's cursor numbers and copies embedded resources out of a
 * module. The last number requested is remembered, because several numbers share one system cursor
 * and could not be told apart from it.
 */
#include <kivui/utility/OS_ResourceManager.h>

#include <kivcore/utility/EmbeddedResources.h>
#include <win/Input.h>

namespace kivui::utility {
namespace {

long gDisplayedCursor = kCursorArrow;

}  // namespace

long GetDisplayedCursor() { return gDisplayedCursor; }
void SetDisplayedCursor(long cursor) {
  gDisplayedCursor = cursor;
  win::LPCWSTR system = win::IDC_ARROW;
  switch (cursor) {
    case kCursorVerticalSplitter: system = win::IDC_SIZEWE; break;
    case kCursorHorizontalSplitter: system = win::IDC_SIZENS; break;
    case kCursorCrossSplitters: system = win::IDC_SIZEALL; break;
    case kCursorTabDrag:
    case kCursorFrameDrag: system = win::IDC_HAND; break;
    // Other numbers show the arrow, though GetDisplayedCursor still answers the number given.
    default: break;
  }
  win::SetCursor(win::LoadCursorW(nullptr, system));
}

bool OS_ResourceManager::GetBinary(const kivcore::UTF16String& name, const kivcore::UTF16String& type,
                                   std::vector<char>& bytes) const {
  // Cleared first, so a failed lookup leaves no old bytes behind.
  bytes.clear();
  const kivcore::UTF8String n = kivcore::utility::UTF16to8(kivcore::utility::View(name));
  const kivcore::UTF8String t = kivcore::utility::UTF16to8(kivcore::utility::View(type));
  const kivcore::utility::EmbeddedResource* r =
      kivcore::utility::FindEmbeddedResource(mModule, kivcore::utility::View(n), kivcore::utility::View(t));
  if (!r) return false;
  // Copies the data, so the caller's vector does not depend on the resource.
  bytes.assign(reinterpret_cast<const char*>(r->data), reinterpret_cast<const char*>(r->data) + r->size);
  return true;
}

void OS_ResourceManager::DisplayCursor(long cursor) { SetDisplayedCursor(cursor); }

}  // namespace kivui::utility
