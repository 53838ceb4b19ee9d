/*
 * Sets up the state of a drag on the main window: of the caller's options it takes over just the
 * key and idle flags, and mouse-over handling is suspended through a member.
 */
#include <kivworkspace/workspace/Tracker.h>

#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/Workspace.h>

#include "workspace/RequireMainWindow.h"

namespace kivworkspace::workspace {

Tracker::Tracker(Workspace* workspace, kivcore::utility::Flags<unsigned char> options)
    : OS_Tracker(RequireMainTopLevelWindow(*workspace)), mSuspendMouseOver(kivui::ui::UI_NodeManager::Get()) {
  mOptions.Set(kWantsKeyEvents, options.Test(kWantsKeyEvents));
  mOptions.Set(kWantsIdleEvents, options.Test(kWantsIdleEvents));
}

Tracker::~Tracker() = default;

void Tracker::Cancel() {
  // Set first, so HasBeenCancelled is already true while the base class cancels.
  mOptions.Set(kCancelled, true);
  OS_Tracker::Cancel();
}

}  // namespace kivworkspace::workspace
