#include "workspace/RequireMainWindow.h"

#include <kivcore/config/Error.h>
#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/Workspace.h>

namespace kivworkspace::workspace {

TopLevelWindow* RequireMainTopLevelWindow(const Workspace& workspace) {
  TopLevelWindow* main = workspace.GetMainTopLevelWindow();
  if (!main) {
    kivcore::config::ThrowError(1, "$$$/kivworkspace/workspace/Error/NoMainWindow=The workspace has no main window.",
                                102, 29, true);
  }
  return main;
}

}  // namespace kivworkspace::workspace
