#pragma once
// The factory of one tab type, and the close policy of its panels.
#include <kivcore/utility/Strings.h>

namespace kivworkspace::workspace {

class TabPanel;
class Workspace;
class WorkspaceFrameBase;

class TabCreator {
 public:
  explicit TabCreator(const kivcore::UTF8String& tabType) : mTabType(tabType) {}
  virtual ~TabCreator() = default;
  TabCreator(const TabCreator&) = delete;
  TabCreator& operator=(const TabCreator&) = delete;

  // A new panel of this type for the frame.
  virtual TabPanel* CreateTabPanel(Workspace* workspace, WorkspaceFrameBase* frame) const = 0;
  // Closed panels stay alive, hidden in their frame.
  virtual bool HidesWhenClosed() const { return false; }
  // Closed panels leave no record to reopen them from.
  virtual bool ObliteratesWhenClosed() const { return false; }
  // An obliterated panel's state is kept all the same.
  virtual bool SavesStateWhenObliterated() const { return false; }

  kivcore::UTF8String GetTabType() const { return mTabType; }

 private:
  kivcore::UTF8String mTabType;
};

}  // namespace kivworkspace::workspace
