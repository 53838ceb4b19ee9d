#pragma once
// Floating windows and trackers stand on the main window; without one they raise an error.

namespace kivworkspace::workspace {

class TopLevelWindow;
class Workspace;

// The workspace's main window; raises 102/29 when it has none.
TopLevelWindow* RequireMainTopLevelWindow(const Workspace& workspace);

}  // namespace kivworkspace::workspace
