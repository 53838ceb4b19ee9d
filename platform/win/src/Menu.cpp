// Native menus.
#include <algorithm>

#include <win/Menu.h>
#include <win/TestControl.h>

#include "Desktop.h"

namespace win {

using detail::D;
using detail::MenuRecord;

namespace {

// Callers must hold the desktop lock. The pointer goes into the record owned by the menu map and
// dies when that menu is destroyed, so it must not outlive the lock.
MenuRecord* FindMenu(HMENU menu) {
  auto it = D().menus.find(menu);
  if (it == D().menus.end()) {
    detail::SetError(ERROR_INVALID_MENU_HANDLE);
    return nullptr;
  }
  return it->second.get();
}

// The item a position or a command names. By command, submenus are searched too.
MenuRecord::Item* FindItem(HMENU menu, UINT item, UINT flags, MenuRecord** owner = nullptr,
                           size_t* index = nullptr) {
  MenuRecord* m = FindMenu(menu);
  if (!m) return nullptr;
  // A position is looked up in this menu alone. It is unsigned, so the upper bound is the only
  // check needed.
  if (flags & MF_BYPOSITION) {
    if (item >= m->items.size()) return nullptr;
    if (owner) *owner = m;
    if (index) *index = item;
    return &m->items[item];
  }
  for (size_t i = 0; i < m->items.size(); ++i) {
    MenuRecord::Item& it = m->items[i];
    // A popup entry is searched inside, depth first, and never matched by its own id. The level
    // that finds the item fills in owner and index, so DeleteMenu erases from the menu that really
    // holds it, which may be a nested one.
    if (it.submenu) {
      if (MenuRecord::Item* found = FindItem(it.submenu, item, flags, owner, index)) return found;
    } else if (!(it.flags & MF_SEPARATOR) && it.id == item) {
      if (owner) *owner = m;
      if (index) *index = i;
      return &it;
    }
  }
  return nullptr;
}

HMENU NewMenu() {
  auto lock = D().Lock();
  const HMENU menu = reinterpret_cast<HMENU>(D().NewHandleValue());
  D().menus[menu] = std::make_unique<MenuRecord>();
  return menu;
}

// The record leaves the map before its submenus are visited, so a handle met a second time is no
// longer found and the recursion stops there.
void DestroyTree(HMENU menu) {
  auto it = D().menus.find(menu);
  if (it == D().menus.end()) return;
  std::unique_ptr<MenuRecord> rec = std::move(it->second);
  D().menus.erase(it);
  for (const auto& item : rec->items) {
    if (item.submenu) DestroyTree(item.submenu);
  }
}

}  // namespace

HMENU CreateMenu() { return NewMenu(); }

HMENU CreatePopupMenu() { return NewMenu(); }

BOOL DestroyMenu(HMENU menu) {
  auto lock = D().Lock();
  if (!FindMenu(menu)) return FALSE;
  DestroyTree(menu);
  return TRUE;
}

BOOL IsMenu(HMENU menu) {
  auto lock = D().Lock();
  // Unlike FindMenu, this test leaves the last error alone.
  return D().menus.count(menu) ? TRUE : FALSE;
}

int GetMenuItemCount(HMENU menu) {
  auto lock = D().Lock();
  MenuRecord* m = FindMenu(menu);
  return m ? static_cast<int>(m->items.size()) : -1;
}

BOOL InsertMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, LPCWSTR text) {
  auto lock = D().Lock();
  MenuRecord* m = FindMenu(menu);
  if (!m) return FALSE;
  MenuRecord::Item item;
  // Only state and kind bits are stored. MF_BYPOSITION merely says how to read the position
  // argument.
  item.flags = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_SEPARATOR);
  if (flags & MF_POPUP) {
    item.submenu = reinterpret_cast<HMENU>(idNewItem);
    // A popup must name an existing menu. The check comes before the insertion, so a failed call
    // leaves the menu unchanged.
    if (!D().menus.count(item.submenu)) return FALSE;
  } else if (!(flags & MF_SEPARATOR)) {
    item.id = static_cast<UINT>(idNewItem);
  }
  if (!(flags & MF_SEPARATOR) && text) item.text = text;
  size_t at = m->items.size();
  if (flags & MF_BYPOSITION) {
    // A position past the end means append: position 9 in a menu of 3 items gives index 3.
    at = std::min<size_t>(position, m->items.size());
  } else if (position != static_cast<UINT>(-1)) {
    // Before the item with that command; appended when there is none.
    for (size_t i = 0; i < m->items.size(); ++i) {
      // Only this menu's own commands are compared; the search does not enter submenus as FindItem
      // does.
      if (!m->items[i].submenu && !(m->items[i].flags & MF_SEPARATOR) && m->items[i].id == position) {
        at = i;
        break;
      }
    }
  }
  m->items.insert(m->items.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
  return TRUE;
}

BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR idNewItem, LPCWSTR text) {
  // The largest UINT taken as a position is clamped to the item count by InsertMenuW, which places
  // the item last.
  return InsertMenuW(menu, static_cast<UINT>(-1), flags | MF_BYPOSITION, idNewItem, text);
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) {
  auto lock = D().Lock();
  MenuRecord* owner = nullptr;
  size_t index = 0;
  MenuRecord::Item* item = FindItem(menu, position, flags, &owner, &index);
  if (!item) return FALSE;
  // The submenu handle is copied first because erasing the entry invalidates the item pointer.
  const HMENU sub = item->submenu;
  owner->items.erase(owner->items.begin() + static_cast<std::ptrdiff_t>(index));
  if (sub) DestroyTree(sub);
  return TRUE;
}

DWORD CheckMenuItem(HMENU menu, UINT idCheckItem, UINT check) {
  auto lock = D().Lock();
  MenuRecord::Item* item = FindItem(menu, idCheckItem, check);
  if (!item) return static_cast<DWORD>(-1);
  // The result is the earlier check state, 0 or MF_CHECKED, so a missing item has to answer -1
  // instead of 0.
  const DWORD old = item->flags & MF_CHECKED;
  item->flags = (item->flags & ~MF_CHECKED) | (check & MF_CHECKED);
  return old;
}

BOOL EnableMenuItem(HMENU menu, UINT idEnableItem, UINT enable) {
  auto lock = D().Lock();
  MenuRecord::Item* item = FindItem(menu, idEnableItem, enable);
  if (!item) return -1;
  const UINT old = item->flags & (MF_GRAYED | MF_DISABLED);
  item->flags = (item->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
  return static_cast<BOOL>(old);
}

UINT GetMenuItemID(HMENU menu, int position) {
  auto lock = D().Lock();
  MenuRecord* m = FindMenu(menu);
  if (!m || position < 0 || static_cast<size_t>(position) >= m->items.size()) return static_cast<UINT>(-1);
  const MenuRecord::Item& item = m->items[static_cast<size_t>(position)];
  // Popups and separators have no command, and -1 keeps them apart from a command whose id is 0.
  if (item.submenu || (item.flags & MF_SEPARATOR)) return static_cast<UINT>(-1);
  return item.id;
}

namespace test {

std::vector<MenuItem> GetMenuItems(HMENU menu) {
  auto lock = D().Lock();
  std::vector<MenuItem> out;
  auto it = D().menus.find(menu);
  // An unknown menu gives an empty list, the same as a menu without items, and sets no error.
  if (it == D().menus.end()) return out;
  for (const auto& item : it->second->items)
    out.push_back(MenuItem{item.flags, item.id, item.text, item.submenu});
  return out;
}

}  // namespace test

}  // namespace win
