// Native menus and beeps.
#include "DesktopFixture.h"

using namespace win;

namespace {

class Menus : public wintest::DesktopTest {};

TEST_F(Menus, NegativeCommandIdsCompareEqualEndToEnd) {
  HMENU menu = CreateMenu();
  ASSERT_TRUE(IsMenu(menu));
  EXPECT_TRUE(InsertMenuW(menu, 0, MF_BYPOSITION, 1, u"host"));
  // The library's IDs are unsigned longs: -1 .. -5 arrive as wide values and are checked as UINT.
  for (unsigned long id = static_cast<unsigned long>(-1); id >= static_cast<unsigned long>(-5); --id) {
    // Inserting at position 0 pushes earlier items down, so the order becomes -5, -4, -3, -2, -1,
    // host. The IDs keep their low 32 bits when unsigned long is wider than UINT.
    EXPECT_TRUE(InsertMenuW(menu, 0, MF_BYPOSITION, static_cast<UINT_PTR>(id), u"ws"));
  }
  // Position 5 is the place of "host", so the separator lands between -1 and it.
  EXPECT_TRUE(InsertMenuW(menu, 5, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr));
  EXPECT_EQ(GetMenuItemCount(menu), 7);
  for (unsigned long id = static_cast<unsigned long>(-1); id >= static_cast<unsigned long>(-5); --id) {
    // The answer is the state before the call, which is why checking reports MF_UNCHECKED and the
    // following uncheck reports MF_CHECKED.
    EXPECT_EQ(CheckMenuItem(menu, static_cast<UINT>(id), MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
    EXPECT_EQ(CheckMenuItem(menu, static_cast<UINT>(id), MF_BYCOMMAND | MF_UNCHECKED), MF_CHECKED);
  }
  const auto items = test::GetMenuItems(menu);
  ASSERT_EQ(items.size(), 7u);
  EXPECT_EQ(items[0].id, static_cast<UINT>(-5));
  EXPECT_EQ(GetMenuItemID(menu, 4), static_cast<UINT>(-1));
  EXPECT_EQ(static_cast<int>(GetMenuItemID(menu, 4)), -1);
  EXPECT_EQ(items[5].flags, MF_SEPARATOR);
  EXPECT_EQ(items[6].text, u"host");
  // An unknown command answers -1, which differs from both MF_UNCHECKED and MF_CHECKED.
  EXPECT_EQ(CheckMenuItem(menu, 12345, MF_CHECKED), static_cast<DWORD>(-1));
}

TEST_F(Menus, ItemsAreInsertedDeletedAndCheckedByPositionOrCommand) {
  HMENU menu = CreateMenu();
  AppendMenuW(menu, MF_STRING, 10, u"ten");
  AppendMenuW(menu, MF_STRING | MF_GRAYED, 20, u"twenty");
  InsertMenuW(menu, 20, MF_BYCOMMAND, 15, u"fifteen");  // before the item with command 20
  HMENU sub = CreatePopupMenu();
  AppendMenuW(sub, MF_STRING, 30, u"thirty");
  // For MF_POPUP the ID argument carries the submenu handle, and the item itself is listed with ID
  // 0 below.
  AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), u"more");
  std::vector<UINT> ids;
  for (const auto& item : test::GetMenuItems(menu)) ids.push_back(item.id);
  EXPECT_EQ(ids, (std::vector<UINT>{10, 15, 20, 0}));
  EXPECT_EQ(CheckMenuItem(menu, 30, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);  // found in the submenu
  EXPECT_EQ(test::GetMenuItems(sub)[0].flags, MF_CHECKED);
  EXPECT_EQ(test::GetMenuItems(menu)[2].flags, MF_GRAYED);
  EXPECT_TRUE(DeleteMenu(menu, 0, MF_BYPOSITION));
  // Positions close up after a deletion. With 10 gone the items are 15, 20 and "more", so the
  // submenu is now at 2, not 3.
  EXPECT_TRUE(DeleteMenu(menu, 2, MF_BYPOSITION));  // the submenu goes with its item
  EXPECT_FALSE(IsMenu(sub));
  EXPECT_FALSE(DeleteMenu(menu, 5, MF_BYPOSITION));
  EXPECT_EQ(GetMenuItemCount(menu), 2);
  EXPECT_TRUE(DestroyMenu(menu));
  // A destroyed or null menu gives -1, which keeps it distinct from an empty menu with a count of
  // 0.
  EXPECT_EQ(GetMenuItemCount(menu), -1);
  EXPECT_EQ(GetMenuItemCount(nullptr), -1);
  EXPECT_FALSE(InsertMenuW(menu, 0, MF_BYPOSITION, 1, u"gone"));
}

TEST_F(Menus, BeepsAreLoggedWithTheirType) {
  MessageBeep(MB_ICONEXCLAMATION);
  MessageBeep(MB_ICONEXCLAMATION);
  MessageBeep(MB_OK);
  // Repeated beeps stay as separate entries, in call order.
  EXPECT_EQ(test::GetBeepLog(), (std::vector<UINT>{0x30, 0x30, 0}));
  // The reset also empties the beep log, so beeps cannot carry over into another test.
  test::ResetDesktop();
  EXPECT_TRUE(test::GetBeepLog().empty());
}

}  // namespace
