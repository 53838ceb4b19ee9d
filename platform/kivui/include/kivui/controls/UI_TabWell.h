#pragma once
// A strip of tabs. Each tab's width follows its name; when the tabs do not fit, the strip scrolls
// to keep the front tab in view and grows a scrollbar strip above them (a press on the strip
// scrolls there), so that the tabs always sit on the outline at the well's bottom edge. Everything the user does
// with a tab (press, close box, buttons, flyout, menus) and every change of the front tab is
// reported through one action callback.
//
// Children: child 0 is the tabs container (its children are the tab items, in tab order), child 1
// the flyout.
#include <kivcore/geom/RectT.h>
#include <kivcore/utility/Strings.h>
#include <kivui/controls/TabItemAction.h>
#include <kivui/controls/UI_TabFlyout.h>
#include <kivui/controls/UI_TabItem.h>
#include <kivui/skervin/DrawingObjects.h>
#include <kivui/ui/UI_Container.h>

namespace kivui::controls {

// The height of a tab well whose tabs fit: the least height a frame gives its tab well.
long GetTabWellMinHeight();

class UI_TabWell : public ui::UI_Container {
 public:
  // With `showFlyout` the well has its flyout (grip and menu arrow) at its right end.
  UI_TabWell(TabItemActionCallback callback, bool showFlyout);
  ~UI_TabWell() override;

  void SetActionCallback(TabItemActionCallback callback);

  // Tabs. Indices name existing tabs; others are ignored, except that AddTab past the end
  // appends, as the container of the tabs' panels does. A dragable tab reports a press as
  // kTabActionSelectAndDrag, any other as kTabActionSelect.
  UI_TabItem* AddTab(unsigned long index, const kivcore::UTF16String& name, bool closeBox, bool dragable);
  // Removing the front tab first reports it hidden and leaves no front tab.
  void RemoveTab(unsigned long index);
  // The tab ends up at `to`. The front stays on the same tab, so moving the front tab keeps it
  // in front; nothing is reported.
  void MoveTab(unsigned long from, unsigned long to);
  void UpdateTabName(unsigned long index, const kivcore::UTF16String& name);
  void SetMultitab(unsigned long index, bool multitab);
  void SetLockable(unsigned long index, bool lockable);
  void SetLocked(unsigned long index, bool locked);

  unsigned long GetTabCount() const;
  UI_TabItem* GetTabItem(unsigned long index) const;  // null past the end
  ui::UI_Container* GetTabsContainer() const;
  UI_TabFlyout* GetFlyout() const;
  bool HasFlyout() const { return mShowFlyout; }

  // The front tab, -1 when there is none. Changing it reports the old front tab hidden and then
  // the new one shown, both after the index has changed. An index past the end means none.
  int GetFrontmost() const { return mFrontmost; }
  void SetFrontmost(int index);
  bool FrontmostIsValid() const;

  // The height the well wants at a width: the tab row, plus the scrollbar strip when the tabs do
  // not fit. A width of 0 or less asks for the plain height.
  short GetTabWellHeight(long width) const;
  // The scrollbar strip's share of that height: 0 when the tabs fit (or for a width of 0 or less).
  long GetTabScrollbarHeight(long width) const;
  // Width of the outline around the front tab; the frames continue it around the panel.
  static float GetFrontmostFocusedStrokeSize();

  // Where the first tab starts, in the well's own coordinates.
  void SetTabMargin(float margin);
  void RestoreDefaultMargin();
  float GetTabMargin() const { return mMargin; }

  // How far the tabs are scrolled to the left (0 when they fit).
  float GetScrollOffset() const { return mScroll; }
  // The scrollbar strip in the well's own coordinates; all zero when the tabs fit.
  kivcore::geom::RectT<float> GetScrollbarRect() const;

  // UI_Node
  bool UI_SupportsSkervin() const override { return true; }
  void UI_Draw(skervin::Skervin* skervin) override;
  bool UI_DoMouseEvent(ui::UI_Node* target, const ui::MouseEvent& event) override;
  void UI_SizeChanged(const kivcore::geom::RectT<float>& localRect) override;

 private:
  // Where a point in the well's coordinates falls.
  enum Part { kNowhere, kTab, kCloseBox, kLock, kMultitab, kGrip, kArrow, kScrollbar };
  Part HitTest(const kivcore::geom::PointT<float>& p, int* index) const;

  // Width of the tab area (the well less the flyout), for a well of `width`.
  float TabAreaWidth(float width) const;
  // Right edge of the last tab, in unscrolled tab-area coordinates.
  float ContentRight() const;
  bool Overflows(float width) const;
  void SetItemFlag(unsigned long index, void (UI_TabItem::*setter)(bool), bool on);
  // Keeps the front tab in view, then places everything.
  void Relayout();
  void ScrollFrontIntoView();
  void PlaceChildren();
  // Scrolls for a press on the scrollbar strip at `x`.
  void ScrollTo(float x);

  void Report(TabItemAction action, int index, const kivcore::geom::RectT<float>& local) const;
  kivcore::geom::RectT<float> ItemRectInWell(unsigned long index) const;

  void DrawTab(skervin::Skervin* skervin, const skervin::FontInterface& font, unsigned long index,
               const skervin::ColorRGBA& outline) const;
  void DrawFlyout(skervin::Skervin* skervin) const;

  TabItemActionCallback mCallback;
  bool mShowFlyout;
  int mFrontmost = -1;
  float mMargin;
  float mScroll = 0.0f;
};

}  // namespace kivui::controls
