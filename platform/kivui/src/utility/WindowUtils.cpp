/*
 * Converts points between a window's client area and the screen, and reads the mouse position in
 * screen coordinates, by way of the platform's POINT.
 */
#include <kivui/utility/WindowUtils.h>

#include <win/Input.h>
#include <win/Window.h>

namespace kivui::utility {

kivcore::geom::PointT<long> LocalToGlobal(win::HWND hwnd, const kivcore::geom::PointT<long>& point) {
  win::POINT p{win::LONG(point.x), win::LONG(point.y)};
  win::ClientToScreen(hwnd, &p);
  return {p.x, p.y};
}

kivcore::geom::PointT<long> GlobalToLocal(win::HWND hwnd, const kivcore::geom::PointT<long>& point) {
  win::POINT p{win::LONG(point.x), win::LONG(point.y)};
  win::ScreenToClient(hwnd, &p);
  return {p.x, p.y};
}

}  // namespace kivui::utility

namespace kivui::ui {

kivcore::geom::PointT<long> GetGlobalMousePosition() {
  // Initialised so that the result is defined even if GetCursorPos fails.
  win::POINT p{0, 0};
  win::GetCursorPos(&p);
  return {p.x, p.y};
}

}  // namespace kivui::ui
