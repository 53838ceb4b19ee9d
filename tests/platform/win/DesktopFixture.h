#pragma once
// A reset desktop and one window class whose procedure records and forwards every message.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <win/Surface.h>
#include <win/TestControl.h>
#include <win/Windows.h>

namespace wintest {

using Handler = std::function<bool(win::HWND, win::UINT, win::WPARAM, win::LPARAM, win::LRESULT&)>;

class DesktopTest : public ::testing::Test {
 public:
  // Runs before DefWindowProcW; answering true ends the message with `result`.
  static Handler handler;

 protected:
  void SetUp() override;
  void TearDown() override;

  // A window of the recording class; `parent` is the owner for windows without WS_CHILD.
  win::HWND Make(win::DWORD style, win::RECT rect, win::HWND parent = nullptr, win::DWORD exStyle = 0);
  // The messages of one kind in the log, in order, as (window, wParam, lParam).
  struct Seen {
    win::HWND hwnd;
    win::UINT message;
    win::WPARAM wParam;
    win::LPARAM lParam;
    bool operator==(const Seen& o) const {
      return hwnd == o.hwnd && message == o.message && wParam == o.wParam && lParam == o.lParam;
    }
  };
  std::vector<Seen> Logged(std::vector<win::UINT> messages) const;

  static constexpr const char16_t* kClass = u"kivwin test window";
};

win::LPARAM AsParam(win::HWND hwnd);

}  // namespace wintest
