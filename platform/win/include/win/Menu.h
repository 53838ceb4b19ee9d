#pragma once
// Native menus: items with text, command ID, check mark and enabled state.
#include <win/Window.h>

namespace win {

constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_SEPARATOR = 0x0800;

HMENU CreateMenu();
HMENU CreatePopupMenu();
// Destroys the submenus too.
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);
// -1 for a handle that is not a menu.
int GetMenuItemCount(HMENU menu);
// Command IDs are kept as UINT, the width every menu call takes them with, so an ID that went in
// as (UINT_PTR)-3 is found again by CheckMenuItem(menu, (UINT)-3, ...) and read back the same.
// With MF_POPUP, `idNewItem` is the submenu handle. A position past the end appends.
BOOL InsertMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, LPCWSTR text);
BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR idNewItem, LPCWSTR text);
// Destroys the item's submenu too.
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);
// Previous check state (MF_CHECKED or MF_UNCHECKED), or (DWORD)-1 when there is no such item.
DWORD CheckMenuItem(HMENU menu, UINT idCheckItem, UINT check);
// Previous state (MF_GRAYED / MF_DISABLED bits), or -1 when there is no such item.
BOOL EnableMenuItem(HMENU menu, UINT idEnableItem, UINT enable);
// (UINT)-1 for a separator, a submenu or a position past the end.
UINT GetMenuItemID(HMENU menu, int position);

}  // namespace win
