#pragma once
// One tab of a tab well: its name, close box, lock and multi-pane buttons. The tab well creates,
// places and changes its items; everyone else reads them.
#include <kivcore/geom/RectT.h>
#include <kivcore/utility/Strings.h>
#include <kivui/ui/UI_Node.h>

namespace kivui::controls {

class UI_TabWell;

class UI_TabItem : public ui::UI_Node {
 public:
  // The font tab names are measured and drawn in.
  static constexpr const char* kFontName = "DejaVu Sans";
  static constexpr float kFontSize = 11.0f;

  UI_TabItem(const kivcore::UTF16String& name, bool closeBox, bool dragable);
  ~UI_TabItem() override;

  const kivcore::UTF16String& GetName() const { return mName; }
  bool HasCloseBox() const { return mCloseBox; }
  bool IsDragable() const { return mDragable; }
  bool IsMultitab() const { return mMultitab; }
  bool IsLockable() const { return mLockable; }
  bool IsLocked() const { return mLocked; }

  // The width the tab wants: its name in the tab font plus its buttons and padding.
  float GetTabWidth() const;

  // Parts of the tab in its own coordinates; all zero when the tab has no such part.
  kivcore::geom::RectT<float> GetCloseBoxRect() const;
  kivcore::geom::RectT<float> GetLockRect() const;
  kivcore::geom::RectT<float> GetMultitabRect() const;
  // Where the tab's name is drawn, in its own coordinates.
  kivcore::geom::RectT<float> GetNameRect() const;

  // The part of the tab a drag holds it by (the whole tab), in global coordinates.
  kivcore::geom::RectT<long> GetGlobalGripperRect() const;

 private:
  friend class UI_TabWell;

  void SetName(const kivcore::UTF16String& name);
  void SetMultitab(bool on) { mMultitab = on; }
  void SetLockable(bool on) { mLockable = on; }
  void SetLocked(bool on) { mLocked = on; }

  int ButtonCount() const;
  // The button `slotFromRight` places from the tab's right end, in the tab's own coordinates.
  kivcore::geom::RectT<float> ButtonRect(int slotFromRight) const;

  kivcore::UTF16String mName;
  float mNameWidth = 0.0f;  // measured once per name
  bool mCloseBox;
  bool mDragable;
  bool mMultitab = false;
  bool mLockable = false;
  bool mLocked = false;
};

}  // namespace kivui::controls
