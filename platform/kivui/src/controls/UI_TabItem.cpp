#include <kivui/controls/UI_TabItem.h>

#include <cmath>
#include <memory>

#include <kivui/skervin/Handles.h>

namespace kivui::controls {
namespace {

using kivcore::geom::RectT;

constexpr float kPadding = 8.0f;     // left of the name and right of the last button
constexpr float kButtonSize = 12.0f;
constexpr float kButtonGap = 4.0f;   // before each button
constexpr float kMinWidth = 32.0f;

// Tab widths must not depend on where a tab is drawn, so they are measured with a font of the
// toolkit's own rather than with whatever supplier the tab's window has.
const skervin::FontInterface& MeasuringFont() {
  static const std::unique_ptr<skervin::SupplierInterface> supplier(skervin::NewOSSupplier());
  static const skervin::FontP font(supplier.get(), UI_TabItem::kFontName, 0, UI_TabItem::kFontSize);
  return *font.GetImpl();
}

}  // namespace

UI_TabItem::UI_TabItem(const kivcore::UTF16String& name, bool closeBox, bool dragable)
    : mCloseBox(closeBox), mDragable(dragable) {
  UI_SetNodeID("UI_TabItem");
  SetName(name);
}

UI_TabItem::~UI_TabItem() = default;

void UI_TabItem::SetName(const kivcore::UTF16String& name) {
  mName = name;
  mNameWidth = std::ceil(MeasuringFont().MeasureText(mName).x);
}

int UI_TabItem::ButtonCount() const { return int(mMultitab) + int(mLockable) + int(mCloseBox); }

float UI_TabItem::GetTabWidth() const {
  const float natural = kPadding + mNameWidth + float(ButtonCount()) * (kButtonGap + kButtonSize) + kPadding;
  return natural < kMinWidth ? kMinWidth : natural;
}

// The buttons sit at the right end, close box last, so a tab made wider than it needs keeps them
// at its edge.
RectT<float> UI_TabItem::ButtonRect(int slotFromRight) const {
  const RectT<float> own = UI_GetLocalRectF(false);
  const float x = own.width - kPadding - kButtonSize - float(slotFromRight) * (kButtonGap + kButtonSize);
  return RectT<float>(x, (own.height - kButtonSize) / 2.0f, kButtonSize, kButtonSize);
}

RectT<float> UI_TabItem::GetCloseBoxRect() const { return mCloseBox ? ButtonRect(0) : RectT<float>(); }

RectT<float> UI_TabItem::GetLockRect() const {
  return mLockable ? ButtonRect(mCloseBox ? 1 : 0) : RectT<float>();
}

RectT<float> UI_TabItem::GetMultitabRect() const {
  return mMultitab ? ButtonRect(int(mCloseBox) + int(mLockable)) : RectT<float>();
}

RectT<float> UI_TabItem::GetNameRect() const {
  return RectT<float>(kPadding, 0.0f, mNameWidth, UI_GetLocalRectF(false).height);
}

RectT<long> UI_TabItem::GetGlobalGripperRect() const {
  return kivcore::geom::RoundRect(UI_LocalToGlobalF(UI_GetLocalRectF(false)), kivcore::geom::kRoundOutward);
}

}  // namespace kivui::controls
