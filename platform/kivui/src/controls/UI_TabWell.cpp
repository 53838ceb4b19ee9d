#include <kivui/controls/UI_TabWell.h>

#include <algorithm>

#include <kivui/skervin/Handles.h>
#include <kivui/skervin/Skervin.h>
#include <kivui/ui/MouseEvent.h>
#include <kivui/ui/Theme.h>

namespace kivui::controls {
namespace {

using kivcore::geom::PointT;
using kivcore::geom::RectT;
using skervin::ColorRGBA;

constexpr float kTabRowHeight = 24.0f;    // the plain height of a well
constexpr float kScrollbarHeight = 6.0f;  // the strip above the tabs while they do not fit
constexpr float kTabTop = 3.0f;           // tabs start this far below the top of the row
constexpr float kTabGap = 2.0f;
constexpr float kFlyoutWidth = 26.0f;
constexpr float kDefaultMargin = 0.0f;  // the first tab lines up with the outline below it
constexpr float kStrokeSize = 2.0f;

// Theme colours.
constexpr long kWellColor = 293;          // the same as the frame around the well
constexpr long kFocusedOutlineColor = 290;
constexpr long kOutlineColor = 284;
constexpr long kFrontTabColor = 277;      // the panel's own background: the front tab opens into it
constexpr long kBackTabColor = 298;
constexpr long kTextColor = 282;
constexpr long kFrontTextColor = 283;

RectT<float> Offset(RectT<float> r, const PointT<float>& by) {
  r.Offset(by);
  return r;
}

}  // namespace

long GetTabWellMinHeight() { return long(kTabRowHeight); }

float UI_TabWell::GetFrontmostFocusedStrokeSize() { return kStrokeSize; }

UI_TabWell::UI_TabWell(TabItemActionCallback callback, bool showFlyout)
    : mCallback(std::move(callback)), mShowFlyout(showFlyout), mMargin(kDefaultMargin) {
  UI_SetNodeID("UI_TabWell");
  const boost::intrusive_ptr<ui::UI_Container> tabs(new ui::UI_Container());
  tabs->UI_SetNodeID("UI_TabWell.Tabs");
  tabs->UI_Show(true);
  ChildPushBack(tabs);
  const boost::intrusive_ptr<UI_TabFlyout> flyout(new UI_TabFlyout());
  flyout->UI_Show(mShowFlyout);
  ChildPushBack(flyout);
  Relayout();
}

UI_TabWell::~UI_TabWell() = default;

void UI_TabWell::SetActionCallback(TabItemActionCallback callback) { mCallback = std::move(callback); }

// ---- tabs

ui::UI_Container* UI_TabWell::GetTabsContainer() const { return ChildGet<ui::UI_Container>(0, false); }

UI_TabFlyout* UI_TabWell::GetFlyout() const { return ChildGet<UI_TabFlyout>(1, false); }

unsigned long UI_TabWell::GetTabCount() const { return GetTabsContainer()->ChildSize(); }

UI_TabItem* UI_TabWell::GetTabItem(unsigned long index) const {
  return GetTabsContainer()->ChildGet<UI_TabItem>(index, true);
}

UI_TabItem* UI_TabWell::AddTab(unsigned long index, const kivcore::UTF16String& name, bool closeBox, bool dragable) {
  index = std::min(index, GetTabCount());
  const boost::intrusive_ptr<UI_TabItem> item(new UI_TabItem(name, closeBox, dragable));
  item->UI_Show(true);
  GetTabsContainer()->ChildInsert(index, item);
  // The front stays on its tab; it is no front change.
  if (mFrontmost >= 0 && static_cast<unsigned long>(mFrontmost) >= index) ++mFrontmost;
  Relayout();
  return item.get();
}

void UI_TabWell::RemoveTab(unsigned long index) {
  if (index >= GetTabCount()) return;
  const boost::intrusive_ptr<UI_TabWell> self(this);
  if (mFrontmost >= 0 && static_cast<unsigned long>(mFrontmost) == index) SetFrontmost(-1);
  // The callback may have changed the tabs.
  if (index >= GetTabCount()) return;
  GetTabsContainer()->ChildRemove(GetTabsContainer()->ChildGet(index));
  if (mFrontmost >= 0 && static_cast<unsigned long>(mFrontmost) > index) --mFrontmost;
  Relayout();
}

void UI_TabWell::MoveTab(unsigned long from, unsigned long to) {
  const unsigned long count = GetTabCount();
  if (from >= count || to >= count || from == to) return;
  GetTabsContainer()->ChildMove(from, to);
  if (mFrontmost >= 0) {
    const unsigned long front = static_cast<unsigned long>(mFrontmost);
    if (front == from) {
      mFrontmost = int(to);
    } else if (from < front && front <= to) {
      --mFrontmost;
    } else if (to <= front && front < from) {
      ++mFrontmost;
    }
  }
  Relayout();
}

void UI_TabWell::UpdateTabName(unsigned long index, const kivcore::UTF16String& name) {
  if (UI_TabItem* item = GetTabItem(index)) {
    item->SetName(name);
    Relayout();
  }
}

// Flags change the tab's buttons and so its width.
void UI_TabWell::SetItemFlag(unsigned long index, void (UI_TabItem::*setter)(bool), bool on) {
  if (UI_TabItem* item = GetTabItem(index)) {
    (item->*setter)(on);
    Relayout();
  }
}

void UI_TabWell::SetMultitab(unsigned long index, bool multitab) { SetItemFlag(index, &UI_TabItem::SetMultitab, multitab); }

void UI_TabWell::SetLockable(unsigned long index, bool lockable) { SetItemFlag(index, &UI_TabItem::SetLockable, lockable); }

void UI_TabWell::SetLocked(unsigned long index, bool locked) { SetItemFlag(index, &UI_TabItem::SetLocked, locked); }

// ---- front tab

bool UI_TabWell::FrontmostIsValid() const {
  return mFrontmost >= 0 && static_cast<unsigned long>(mFrontmost) < GetTabCount();
}

void UI_TabWell::SetFrontmost(int index) {
  if (index < 0 || static_cast<unsigned long>(index) >= GetTabCount()) index = -1;
  if (index == mFrontmost) return;
  const boost::intrusive_ptr<UI_TabWell> self(this);
  const int old = mFrontmost;
  mFrontmost = index;
  Relayout();
  // Both reports come after the change, so a listener asking for the front tab sees the new one.
  if (old >= 0 && static_cast<unsigned long>(old) < GetTabCount()) Report(kTabActionHide, old, ItemRectInWell(old));
  // A listener may have moved the front again; that change has made its own reports.
  if (index >= 0 && mFrontmost == index) Report(kTabActionShow, index, ItemRectInWell(index));
}

// ---- geometry

float UI_TabWell::TabAreaWidth(float width) const {
  return std::max(0.0f, width - (mShowFlyout ? kFlyoutWidth : 0.0f));
}

float UI_TabWell::ContentRight() const {
  float right = mMargin;
  const unsigned long count = GetTabCount();
  for (unsigned long i = 0; i < count; ++i) right += GetTabItem(i)->GetTabWidth() + (i ? kTabGap : 0.0f);
  return right;
}

bool UI_TabWell::Overflows(float width) const { return GetTabCount() > 0 && ContentRight() > TabAreaWidth(width); }

short UI_TabWell::GetTabWellHeight(long width) const {
  return static_cast<short>(GetTabWellMinHeight() + GetTabScrollbarHeight(width));
}

long UI_TabWell::GetTabScrollbarHeight(long width) const {
  return width > 0 && Overflows(float(width)) ? long(kScrollbarHeight) : 0;
}

RectT<float> UI_TabWell::GetScrollbarRect() const {
  const float width = UI_GetLocalRectF(false).width;
  if (!Overflows(width)) return RectT<float>();
  return RectT<float>(0.0f, 0.0f, TabAreaWidth(width), kScrollbarHeight);
}

void UI_TabWell::SetTabMargin(float margin) {
  mMargin = margin;
  Relayout();
}

void UI_TabWell::RestoreDefaultMargin() { SetTabMargin(kDefaultMargin); }

// The overflow, the scroll and the flyout's place all follow the width.
void UI_TabWell::UI_SizeChanged(const RectT<float>& localRect) {
  ui::UI_Container::UI_SizeChanged(localRect);
  Relayout();
}

void UI_TabWell::ScrollFrontIntoView() {
  const float width = UI_GetLocalRectF(false).width;
  const float area = TabAreaWidth(width);
  if (FrontmostIsValid()) {
    float left = mMargin;
    for (int i = 0; i < mFrontmost; ++i) left += GetTabItem(i)->GetTabWidth() + kTabGap;
    const float right = left + GetTabItem(mFrontmost)->GetTabWidth();
    if (right - mScroll > area) mScroll = right - area;
    // A tab wider than the area shows its left end.
    if (left - mMargin < mScroll) mScroll = left - mMargin;
  }
  mScroll = std::clamp(mScroll, 0.0f, std::max(0.0f, ContentRight() - area));
}

void UI_TabWell::Relayout() {
  ScrollFrontIntoView();
  PlaceChildren();
}

void UI_TabWell::PlaceChildren() {
  const float width = UI_GetLocalRectF(false).width;
  const float area = TabAreaWidth(width);
  const float top = Overflows(width) ? kScrollbarHeight : 0.0f;
  ui::UI_Container* tabs = GetTabsContainer();
  tabs->UI_SetLocalRectF(RectT<float>(0.0f, top, area, kTabRowHeight));
  GetFlyout()->UI_SetLocalRectF(RectT<float>(area, top, kFlyoutWidth, kTabRowHeight));
  float x = mMargin - mScroll;
  const unsigned long count = GetTabCount();
  for (unsigned long i = 0; i < count; ++i) {
    UI_TabItem* item = GetTabItem(i);
    const float w = item->GetTabWidth();
    item->UI_SetLocalRectF(RectT<float>(x, kTabTop, w, kTabRowHeight - kTabTop));
    x += w + kTabGap;
  }
  UI_Invalidate(nullptr);
}

RectT<float> UI_TabWell::ItemRectInWell(unsigned long index) const {
  const UI_TabItem* item = GetTabItem(index);
  if (!item) return RectT<float>();
  return Offset(item->UI_GetLocalRectF(true), GetTabsContainer()->UI_GetLocalRectF(true).Origin());
}

// ---- mouse

UI_TabWell::Part UI_TabWell::HitTest(const PointT<float>& p, int* index) const {
  *index = -1;
  if (!UI_GetLocalRectF(false).Contains(p)) return kNowhere;
  if (GetScrollbarRect().Contains(p)) return kScrollbar;
  const UI_TabFlyout* flyout = GetFlyout();
  const RectT<float> flyoutRect = flyout->UI_GetLocalRectF(true);
  if (mShowFlyout && flyoutRect.Contains(p)) {
    *index = mFrontmost;
    const PointT<float> inFlyout = p - flyoutRect.Origin();
    return flyout->GetGripperRect().Contains(inFlyout) ? kGrip : kArrow;
  }
  const RectT<float> tabsRect = GetTabsContainer()->UI_GetLocalRectF(true);
  if (!tabsRect.Contains(p)) return kNowhere;
  const unsigned long count = GetTabCount();
  for (unsigned long i = 0; i < count; ++i) {
    const RectT<float> r = ItemRectInWell(i);
    if (!r.Contains(p)) continue;
    *index = int(i);
    const UI_TabItem* item = GetTabItem(i);
    const PointT<float> inItem = p - r.Origin();
    if (item->GetCloseBoxRect().Contains(inItem)) return kCloseBox;
    if (item->GetLockRect().Contains(inItem)) return kLock;
    if (item->GetMultitabRect().Contains(inItem)) return kMultitab;
    return kTab;
  }
  return kNowhere;
}

bool UI_TabWell::UI_DoMouseEvent(ui::UI_Node* target, const ui::MouseEvent& event) {
  (void)target;
  if (!event.IsAction(ui::MouseEvent::kButtonDown)) return false;
  const bool left = event.GetButton() == ui::MouseEvent::kLeftButton;
  const bool right = event.GetButton() == ui::MouseEvent::kRightButton;
  if (!left && !right) return false;
  const PointT<float> p = event.GetPosition();
  int index = -1;
  const Part part = HitTest(p, &index);
  // The listener may close the tab, or the whole frame holding the well.
  const boost::intrusive_ptr<UI_TabWell> self(this);
  switch (part) {
    case kNowhere:
      return false;
    case kScrollbar:
      if (left) ScrollTo(p.x);
      return true;
    case kGrip:
    case kArrow:
      // Without a front tab there is nothing to drag or to show a menu for.
      if (left && FrontmostIsValid()) {
        const UI_TabFlyout* flyout = GetFlyout();
        const RectT<float> r = part == kGrip ? flyout->GetGripperRect() : flyout->GetArrowRect();
        Report(part == kGrip ? kTabActionDragFrame : kTabActionFlyoutMenu, mFrontmost,
               Offset(r, flyout->UI_GetLocalRectF(true).Origin()));
      }
      return true;
    default:
      break;
  }
  const RectT<float> tabRect = ItemRectInWell(index);
  if (right) {
    Report(kTabActionContextMenu, index, tabRect);
    return true;
  }
  switch (part) {
    case kCloseBox: Report(kTabActionClose, index, tabRect); break;
    case kLock: Report(kTabActionToggleLock, index, tabRect); break;
    case kMultitab: Report(kTabActionMultiPane, index, tabRect); break;
    default:
      Report(GetTabItem(index)->IsDragable() ? kTabActionSelectAndDrag : kTabActionSelect, index, tabRect);
      break;
  }
  return true;
}

// A press on the strip centres the visible part of the tabs on the same fraction of all of them.
void UI_TabWell::ScrollTo(float x) {
  const float area = TabAreaWidth(UI_GetLocalRectF(false).width);
  if (area <= 0.0f) return;
  const float content = ContentRight();
  mScroll = std::clamp(x / area * content - area / 2.0f, 0.0f, std::max(0.0f, content - area));
  PlaceChildren();
}

void UI_TabWell::Report(TabItemAction action, int index, const RectT<float>& local) const {
  // A copy: the listener may replace the callback while it runs.
  const TabItemActionCallback callback = mCallback;
  if (!callback || callback->empty()) return;
  const RectT<long> global = kivcore::geom::RoundRect(UI_LocalToGlobalF(local), kivcore::geom::kRoundOutward);
  (*callback)(action, index, &global);
}

// ---- drawing

void UI_TabWell::UI_Draw(skervin::Skervin* skervin) {
  skervin::SurfaceInterface* surface = skervin->GetSurface();
  skervin::SupplierInterface* supplier = skervin->GetSupplier();
  if (!surface || !supplier) return;
  skervin::SurfaceStateSaver saver(surface);
  const RectT<float> own = UI_GetLocalRectF(false);
  const RectT<float> tabsRect = GetTabsContainer()->UI_GetLocalRectF(true);
  const float s = GetFrontmostFocusedStrokeSize();
  // The frame's outline around the panel continues around the front tab, in the same colours.
  const UI_Node* holder = UI_GetParent() ? UI_GetParent() : this;
  const ColorRGBA outline = ui::GetColor(holder->UI_HasKeyboardFocus(false) ? kFocusedOutlineColor : kOutlineColor);

  surface->FillRect(own, ui::GetColor(kWellColor));
  surface->FillRect(RectT<float>(own.x, tabsRect.Bottom() - s, own.width, s), outline);

  const RectT<float> strip = GetScrollbarRect();
  if (!strip.IsEmpty()) {
    const float content = ContentRight();
    surface->FillRect(strip, ui::GetColor(kBackTabColor));
    const RectT<float> thumb(strip.x + strip.width * mScroll / content, strip.y + 1.0f,
                             strip.width * strip.width / content, strip.height - 2.0f);
    surface->FillRect(thumb, ui::GetColor(kTextColor));
  }

  const skervin::FontP font(supplier, UI_TabItem::kFontName, 0, UI_TabItem::kFontSize);
  {
    skervin::SurfaceStateSaver clip(surface);
    surface->ClipToRect(tabsRect);
    const unsigned long count = GetTabCount();
    for (unsigned long i = 0; i < count; ++i) {
      if (int(i) != mFrontmost) DrawTab(skervin, *font.GetImpl(), i, outline);
    }
    if (FrontmostIsValid()) DrawTab(skervin, *font.GetImpl(), mFrontmost, outline);
  }
  if (mShowFlyout) DrawFlyout(skervin);
}

void UI_TabWell::DrawTab(skervin::Skervin* skervin, const skervin::FontInterface& font, unsigned long index,
                         const ColorRGBA& outline) const {
  skervin::SurfaceInterface* surface = skervin->GetSurface();
  const UI_TabItem* item = GetTabItem(index);
  const bool front = int(index) == mFrontmost;
  const float s = GetFrontmostFocusedStrokeSize();
  RectT<float> r = ItemRectInWell(index);
  if (front) {
    // Outlined on three sides and open at the bottom, into the panel below the well.
    surface->FillRect(r, outline);
    surface->FillRect(RectT<float>(r.x + s, r.y + s, r.width - 2 * s, r.height - s), ui::GetColor(kFrontTabColor));
  } else {
    r.height -= s;
    surface->FillRect(r, ui::GetColor(kBackTabColor));
  }
  const ColorRGBA ink = ui::GetColor(front ? kFrontTextColor : kTextColor);
  const PointT<float> origin = r.Origin();
  const RectT<float> name = Offset(item->GetNameRect(), origin);
  const PointT<float> extent = font.MeasureText(item->GetName());
  const float baseline = name.y + (name.height - extent.y) / 2.0f + font.GetAscent();
  surface->DrawText(&font, item->GetName(), PointT<float>(name.x, baseline), ink);

  const skervin::SupplierInterface* supplier = skervin->GetSupplier();
  const skervin::PenP pen(supplier, ink, 1.5f);
  if (item->HasCloseBox()) {
    const RectT<float> b = Offset(item->GetCloseBoxRect(), origin);
    const skervin::PathP cross(supplier);
    cross->MoveTo(PointT<float>(b.x + 3, b.y + 3));
    cross->LineTo(PointT<float>(b.Right() - 3, b.Bottom() - 3));
    cross->MoveTo(PointT<float>(b.Right() - 3, b.y + 3));
    cross->LineTo(PointT<float>(b.x + 3, b.Bottom() - 3));
    surface->StrokePath(cross.GetImpl(), pen.GetImpl());
  }
  if (item->IsLockable()) {
    // A padlock: filled when locked, its shackle lifted when not.
    const RectT<float> b = Offset(item->GetLockRect(), origin);
    const RectT<float> body(b.x + 2, b.y + b.height / 2, b.width - 4, b.height / 2 - 1);
    const float lift = item->IsLocked() ? 0.0f : 2.0f;
    surface->StrokeRect(RectT<float>(b.x + 4, b.y + 1 - lift, b.width - 8, b.height / 2 - 1), pen.GetImpl());
    if (item->IsLocked()) {
      surface->FillRect(body, ink);
    } else {
      surface->StrokeRect(body, pen.GetImpl());
    }
  }
  if (item->IsMultitab()) {
    // Two panes side by side.
    const RectT<float> b = Offset(item->GetMultitabRect(), origin);
    surface->StrokeRect(RectT<float>(b.x + 1, b.y + 2, b.width / 2 - 1, b.height - 4), pen.GetImpl());
    surface->StrokeRect(RectT<float>(b.x + b.width / 2, b.y + 2, b.width / 2 - 1, b.height - 4), pen.GetImpl());
  }
}

void UI_TabWell::DrawFlyout(skervin::Skervin* skervin) const {
  skervin::SurfaceInterface* surface = skervin->GetSurface();
  const UI_TabFlyout* flyout = GetFlyout();
  const PointT<float> origin = flyout->UI_GetLocalRectF(true).Origin();
  const ColorRGBA ink = ui::GetColor(kTextColor);
  // The grip: a column of dots.
  const RectT<float> grip = Offset(flyout->GetGripperRect(), origin);
  for (float y = grip.y + 6; y + 2 <= grip.Bottom() - 6; y += 4) {
    surface->FillRect(RectT<float>(grip.x + grip.width / 2 - 1, y, 2, 2), ink);
  }
  // The arrow: a triangle pointing down.
  const RectT<float> arrow = Offset(flyout->GetArrowRect(), origin);
  const PointT<float> c = arrow.Center();
  const skervin::PathP path(skervin->GetSupplier());
  path->MoveTo(PointT<float>(c.x - 4, c.y - 2));
  path->LineTo(PointT<float>(c.x + 4, c.y - 2));
  path->LineTo(PointT<float>(c.x, c.y + 3));
  path->Close();
  const skervin::BrushP brush(skervin->GetSupplier(), ink);
  surface->FillPath(path.GetImpl(), brush.GetImpl());
}

}  // namespace kivui::controls
