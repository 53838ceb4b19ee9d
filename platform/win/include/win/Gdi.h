#pragma once
// Regions, device contexts, painting and layered-window opacity.
#include <win/Window.h>

namespace win {

// Region answers.
constexpr int ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;

// Regions are sets of rectangles.
HRGN CreateRectRgn(int left, int top, int right, int bottom);
int OffsetRgn(HRGN region, int dx, int dy);
int GetRgnBox(HRGN region, LPRECT rect);
BOOL PtInRegion(HRGN region, int x, int y);
// Regions are the only objects; false for anything else, or for a region a window owns.
BOOL DeleteObject(HGDIOBJ object);

// The region is in window coordinates. On success the window owns it (and deletes its old one);
// a null region removes the window's region.
int SetWindowRgn(HWND hwnd, HRGN region, BOOL redraw);
// Copies the window's region into `region`; ERROR when it has none.
int GetWindowRgn(HWND hwnd, HRGN region);

constexpr int SYSRGN = 4;
// With SYSRGN: the visible part of the DC's window in screen coordinates, the parts covered by
// shown windows above it (other than layered ones) removed. 1 when the region was set (it may be
// empty), -1 on error.
int GetRandomRgn(HDC dc, HRGN region, int which);

// A DC of the window's client area. test::SetGetDCFails makes GetDC answer null.
HDC GetDC(HWND hwnd);
HDC GetWindowDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC dc);
HWND WindowFromDC(HDC dc);

struct PAINTSTRUCT {
  HDC hdc;
  BOOL fErase;
  RECT rcPaint;
  BOOL fRestore;
  BOOL fIncUpdate;
  BYTE rgbReserved[32];
};

// The update region accumulates in client coordinates; a null rectangle means the whole client.
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL ValidateRect(HWND hwnd, const RECT* rect);
BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL erase);
// Sends WM_PAINT at once when the shown window has an update region.
BOOL UpdateWindow(HWND hwnd);
// rcPaint is the bounding box of the update region, which BeginPaint validates.
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint);

constexpr DWORD LWA_COLORKEY = 0x00000001;
constexpr DWORD LWA_ALPHA = 0x00000002;
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
  return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
// Only for WS_EX_LAYERED windows. The alpha (LWA_ALPHA) blends the window when the desktop is
// composited; a layered window starts opaque.
BOOL SetLayeredWindowAttributes(HWND hwnd, COLORREF key, BYTE alpha, DWORD flags);
BOOL GetLayeredWindowAttributes(HWND hwnd, COLORREF* key, BYTE* alpha, DWORD* flags);

}  // namespace win
