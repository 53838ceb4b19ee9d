#pragma once
// Small conversions between a platform window and the desktop.
#include <kivcore/geom/RectT.h>
#include <win/Types.h>

namespace kivui::utility {

// A point in the window's client coordinates on the screen.
kivcore::geom::PointT<long> LocalToGlobal(win::HWND hwnd, const kivcore::geom::PointT<long>& point);
kivcore::geom::PointT<long> GlobalToLocal(win::HWND hwnd, const kivcore::geom::PointT<long>& point);

}  // namespace kivui::utility

namespace kivui::ui {

// Where the mouse is, on the screen.
kivcore::geom::PointT<long> GetGlobalMousePosition();

}  // namespace kivui::ui
