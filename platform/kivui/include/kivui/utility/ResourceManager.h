#pragma once
// Where a module's resources (images, views, cursors) come from.
#include <vector>

#include <kivcore/utility/Strings.h>

namespace kivui::utility {

// Cursors the toolkit can display.
enum CursorID : long {
  kCursorArrow = 0,
  kCursorVerticalSplitter = 10,
  kCursorHorizontalSplitter = 11,
  kCursorCrossSplitters = 12,
  kCursorTabDrag = 19,
  kCursorFrameDrag = 20,
};

class ResourceManager {
 public:
  virtual ~ResourceManager() = default;
  // Fills `bytes` with the resource's data; false (and `bytes` empty) when there is none.
  virtual bool GetBinary(const kivcore::UTF16String& name, const kivcore::UTF16String& type,
                         std::vector<char>& bytes) const = 0;
  virtual void DisplayCursor(long cursor) = 0;
};

// The cursor last displayed (the toolkit's ID; the desktop shows the nearest system cursor).
long GetDisplayedCursor();
void SetDisplayedCursor(long cursor);

}  // namespace kivui::utility
