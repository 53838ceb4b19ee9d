#include <kivui/utility/OS_ResourceManager.h>

#include <kivcore/utility/EmbeddedResources.h>

namespace kivui::utility {
namespace {

long gDisplayedCursor = kCursorArrow;

}  // namespace

long GetDisplayedCursor() { return gDisplayedCursor; }
void SetDisplayedCursor(long cursor) { gDisplayedCursor = cursor; }

bool OS_ResourceManager::GetBinary(const kivcore::UTF16String& name, const kivcore::UTF16String& type,
                                   std::vector<char>& bytes) const {
  bytes.clear();
  const kivcore::UTF8String n = kivcore::utility::UTF16to8(kivcore::utility::View(name));
  const kivcore::UTF8String t = kivcore::utility::UTF16to8(kivcore::utility::View(type));
  const kivcore::utility::EmbeddedResource* r =
      kivcore::utility::FindEmbeddedResource(mModule, kivcore::utility::View(n), kivcore::utility::View(t));
  if (!r) return false;
  bytes.assign(reinterpret_cast<const char*>(r->data), reinterpret_cast<const char*>(r->data) + r->size);
  return true;
}

void OS_ResourceManager::DisplayCursor(long cursor) { SetDisplayedCursor(cursor); }

}  // namespace kivui::utility
