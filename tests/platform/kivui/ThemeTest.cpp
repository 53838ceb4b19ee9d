/*
 * Checks the theme singleton: its default colours, the reset done by Terminate, and the calls to
 * installed functions. Those functions come from a CallbackList, whose lifetime decides whether a
 * notification still reaches them.
 */
#include <gtest/gtest.h>

#include <kivui/ui/Theme.h>
#include <kivworkspace/workspace/CallbackList.h>

#include "platform/kivui/ToolkitFixture.h"

using kivui::skervin::ColorRGBA;
using kivui::ui::Theme;

using ThemeTest = kivtest::ToolkitTest;

TEST_F(ThemeTest, DefaultPaletteHasEveryIndexTheWorkspaceNames) {
  for (long index : {20L, 277L, 282L, 283L, 284L, 290L, 293L, 295L, 296L, 297L, 298L}) {
    EXPECT_TRUE(Theme::Get()->HasColorIndex(index)) << index;
    EXPECT_EQ(kivui::ui::GetColor(index).alpha, 1.0f) << index;
  }
  EXPECT_NE(kivui::ui::GetColor(290), kivui::ui::GetColor(284)) << "focused and unfocused outlines differ";
  EXPECT_FALSE(Theme::Get()->HasColorIndex(-1));
  EXPECT_FALSE(Theme::Get()->HasColorIndex(100000));
}

TEST_F(ThemeTest, TerminateRestoresTheDefaultPaletteAndKeepsInstalledFunctions) {
  int calls = 0;
  kivworkspace::workspace::CallbackList<void()> list(true);
  kivui::ui::InstallThemeChangedFunction(list.AddFunction([&] { ++calls; }));
  const ColorRGBA original = kivui::ui::GetColor(293);
  Theme::Get()->SetColor(293, ColorRGBA(1, 0, 1));
  Theme::Get()->NotifyThemeChanged();
  EXPECT_EQ(kivui::ui::GetColor(293), ColorRGBA(1, 0, 1));
  // Drops the changed colour but not the installed function, so one call from before and one from
  // after make the two counted below.
  Theme::Terminate();
  EXPECT_EQ(kivui::ui::GetColor(293), original);
  Theme::Get()->NotifyThemeChanged();
  EXPECT_EQ(calls, 2);
}

TEST_F(ThemeTest, AFunctionEmptiedByItsListIsNotCalled) {
  int calls = 0;
  {
    kivworkspace::workspace::CallbackList<void()> list(true);
    kivui::ui::InstallThemeChangedFunction(list.AddFunction([&] { ++calls; }));
  }
  // The list is gone but its function was installed, so the notification must skip what the list
  // has emptied.
  Theme::Get()->NotifyThemeChanged();
  EXPECT_EQ(calls, 0);
}
