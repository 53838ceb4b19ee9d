#pragma once
// The demo as a host application: the set-up sequence of a host, panels in tabbed frames in the
// main window and a floating window, and the desktop written as a PNG.
#include <string>

namespace kivdemo {

// Answers 0 on success; the picture goes to `pngPath`.
int RunHostDemo(const std::string& pngPath);

}  // namespace kivdemo
