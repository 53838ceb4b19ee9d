/*
 * Owns a menu's items in the order they were added and finds them by position or command id. The
 * returned pointers are borrowed; they survive later additions, as the vector moves its
 * unique_ptrs and not the items.
 */
#include <kivui/utility/OS_Menu.h>

namespace kivui::utility {

OS_MenuItem* OS_Menu::AddItem(const kivcore::UTF16String& text) {
  mItems.push_back(std::make_unique<OS_MenuItem>(text, false));
  return mItems.back().get();
}

OS_MenuItem* OS_Menu::AddSeparator() {
  mItems.push_back(std::make_unique<OS_MenuItem>(kivcore::UTF16String(), true));
  return mItems.back().get();
}

OS_MenuItem* OS_Menu::GetItem(unsigned long index) const {
  return index < mItems.size() ? mItems[index].get() : nullptr;
}

OS_MenuItem* OS_Menu::FindItem(long commandID) const {
  for (const auto& item : mItems) {
    // Separators are passed over whatever id they carry.
    if (!item->IsSeparator() && item->GetCommandID() == commandID) return item.get();
  }
  return nullptr;
}

bool OS_Menu::CanChoose(long commandID) const {
  const OS_MenuItem* item = FindItem(commandID);
  return item && item->IsEnabled();
}

boost::intrusive_ptr<OS_Menu> CreateOSMenu() { return boost::intrusive_ptr<OS_Menu>(new OS_Menu()); }

}  // namespace kivui::utility
