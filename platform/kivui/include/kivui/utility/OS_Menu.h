#pragma once
// A popup menu: items with a text, an enabled state, a check mark and a command ID. Command IDs
// are longs everywhere, so negative IDs compare as they were given.
#include <memory>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include <kivcore/utility/RefCountedObject.h>
#include <kivcore/utility/Strings.h>

namespace kivui::utility {

class OS_MenuItem {
 public:
  OS_MenuItem(const kivcore::UTF16String& text, bool separator) : mText(text), mSeparator(separator) {}

  const kivcore::UTF16String& GetText() const { return mText; }
  bool IsSeparator() const { return mSeparator; }
  void SetEnabled(bool enabled) { mEnabled = enabled; }
  bool IsEnabled() const { return mEnabled; }
  void SetChecked(bool checked) { mChecked = checked; }
  bool IsChecked() const { return mChecked; }
  void SetCommandID(long id) { mCommandID = id; }
  long GetCommandID() const { return mCommandID; }

 private:
  kivcore::UTF16String mText;
  bool mSeparator;
  bool mEnabled = true;
  bool mChecked = false;
  long mCommandID = 0;
};

class OS_Menu : public kivcore::utility::RefCountedObject {
 public:
  // The menu owns its items; the pointer stays valid while the menu lives.
  OS_MenuItem* AddItem(const kivcore::UTF16String& text);
  OS_MenuItem* AddSeparator();
  unsigned long GetItemCount() const { return static_cast<unsigned long>(mItems.size()); }
  // Null past the end.
  OS_MenuItem* GetItem(unsigned long index) const;
  // The item with the command ID, or null.
  OS_MenuItem* FindItem(long commandID) const;
  // True when the ID belongs to an item the user could choose (enabled, not a separator).
  bool CanChoose(long commandID) const;

 private:
  std::vector<std::unique_ptr<OS_MenuItem>> mItems;
};

boost::intrusive_ptr<OS_Menu> CreateOSMenu();

}  // namespace kivui::utility
