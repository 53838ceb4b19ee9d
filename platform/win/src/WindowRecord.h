#pragma once
// What the desktop knows about one window.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <win/Surface.h>
#include <win/Window.h>

#include "RectSet.h"

namespace win::detail {

struct WindowRecord {
  HWND handle = nullptr;
  std::u16string className;
  UINT classStyle = 0;
  WNDPROC proc = nullptr;
  HINSTANCE instance = nullptr;
  DWORD style = 0;  // WS_VISIBLE, WS_DISABLED, WS_MINIMIZE and WS_MAXIMIZE carry the state
  DWORD exStyle = 0;
  HWND parent = nullptr;  // WS_CHILD windows only
  HWND owner = nullptr;
  std::vector<HWND> children;  // z-order, topmost first
  DWORD thread = 0;
  RECT rect{};  // screen coordinates, or the parent's client coordinates for a child
  std::u16string text;
  std::vector<std::pair<std::u16string, HANDLE>> props;
  LONG_PTR id = 0;
  LONG_PTR userData = 0;

  // Placement: the rectangle to restore to (same coordinates as rect) and the stored positions.
  RECT normalRect{};
  POINT minPos{-1, -1};
  POINT maxPos{-1, -1};
  bool restoreToMaximized = false;

  bool captionActive = false;
  bool destroying = false;

  BYTE alpha = 255;
  COLORREF colorKey = 0;
  DWORD layeredFlags = 0;
  std::unique_ptr<RectSet> region;  // window coordinates; none means the whole window

  RectSet update;  // client coordinates
  bool erase = false;
  SurfacePtr surface;
};

}  // namespace win::detail
