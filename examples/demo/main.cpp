// A host of the layout engine: builds an arrangement of frames in a window, drags a splitter with
// snapping, maximises and restores a frame, prints the rectangles on the way and writes the
// splitter tree as a Graphviz file in the current folder; then a host of the docking workspace,
// which writes the desktop it built as workspace.png.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <list>

#include <kivcore/utility/ScopedPtr.h>
#include <kivworkspace/workspace/ScopedUserAdjustingSplitter.h>

#include "examples/demo/DemoHosts.h"
#include "examples/demo/HostDemo.h"

using namespace demo;

namespace {

void Print(const char* title, const std::list<DemoFrame>& frames) {
  std::printf("%s\n", title);
  for (const DemoFrame& f : frames) {
    if (!f.shown) {
      std::printf("  %-10s hidden\n", f.name.c_str());
      continue;
    }
    std::printf("  %-10s x %4ld  y %4ld  width %4ld  height %4ld\n", f.name.c_str(), f.rect.x, f.rect.y,
                f.rect.width, f.rect.height);
  }
}

const char* CursorName(ws::LayoutManager::CursorType c) {
  switch (c) {
    case ws::LayoutManager::kCursorVerticalSplitter: return "vertical splitter";
    case ws::LayoutManager::kCursorHorizontalSplitter: return "horizontal splitter";
    case ws::LayoutManager::kCursorCrossSplitters: return "crossing splitters";
    default: return "no splitter";
  }
}

}  // namespace

int main() {
  const RectT<long> window(0, 0, 1200, 800);
  DemoWindow host;
  std::list<DemoFrame> frames;
  {
    // The frames outlive the manager, as a window's frames outlive its layout manager.
    ws::LayoutManager layout(&host);
    auto add = [&](const char* name, PointT<long> minimum, std::vector<PointT<long>> snaps = {}) -> DemoFrame& {
      frames.emplace_back(&layout, name, minimum, std::move(snaps));
      return frames.back();
    };

    DemoFrame& toolbar = add("Toolbar", {0, 32});
    DemoFrame& editor = add("Editor", {200, 150});
    DemoFrame& project = add("Project", {120, 100}, {{240, 0}});
    DemoFrame& console = add("Console", {200, 80}, {{0, 180}});
    DemoFrame& inspector = add("Inspector", {160, 100});

    layout.SetStaticBorderFrame(&toolbar.frame, window, ws::LayoutManager::kInsertTop, false);
    layout.SetRootFrame(&editor.frame, window);
    layout.AddFrame(&editor.frame, ws::LayoutManager::kInsertLeft, &project.frame);
    layout.AddFrame(&editor.frame, ws::LayoutManager::kInsertBottom, &console.frame);
    layout.AddFrame(&editor.frame, ws::LayoutManager::kInsertRight, &inspector.frame);
    Print("Arrangement in a 1200 x 800 window (project and console at their preferred sizes):", frames);

    // Drag the line right of the project frame: 30 pixels out, then back to 10 pixels from its
    // preferred width, where it snaps.
    const PointT<long> press(project.rect.x + project.rect.width, project.rect.y + 100);
    std::printf("\nCursor at (%ld, %ld): %s\n", press.x, press.y, CursorName(layout.HitCheckCursor(press.x, press.y)));
    {
      // The press takes the tracker; only the drag itself counts as the user adjusting a line.
      kivcore::utility::ScopedPtr<ws::LayoutManager::Tracker> tracker;
      layout.AcquireTracker(press.x, press.y, tracker);
      if (tracker) {
        ws::ScopedUserAdjustingSplitter adjusting(&layout);
        tracker->Begin(press);
        tracker->Track(PointT<long>(press.x + 30, press.y));
        Print("\nDragged 30 pixels to the right:", frames);
        tracker->Track(PointT<long>(press.x + 10, press.y));
        Print("\nDragged back to 10 pixels right of the start (snaps to the project's 240):", frames);
        tracker->End();
      }
    }

    layout.SetMaximizedFrame(&console.frame);
    Print("\nConsole maximised:", frames);
    layout.SetMaximizedFrame(nullptr);
    Print("\nRestored:", frames);

    std::ofstream dot("layout.dot");
    layout.DumpToGraphvis(dot);
    dot << "\n";
    if (!dot) {
      std::cerr << "could not write layout.dot\n";
      return 1;
    }
    std::printf("\nWrote the splitter tree to layout.dot (render it with: dot -Tpng layout.dot -o layout.png)\n");
  }
  // Then the same engine inside a docking workspace, as a host application sets one up.
  std::printf("\nWorkspace host:\n");
  return kivdemo::RunHostDemo("workspace.png");
}
