#pragma once
// A raw window message as the toolkit hands it to UI_HandleOSEvent.
#include <win/Types.h>

namespace win {
struct HWND__;
}

namespace kivui::ui {

class OS_Event {
 public:
  OS_Event(win::HWND__* window, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam)
      : mWindow(window), mMsg(msg), mWParam(wParam), mLParam(lParam) {}

  win::HWND__* GetWindow() const { return mWindow; }
  win::UINT GetMsg() const { return mMsg; }
  win::WPARAM GetWParam() const { return mWParam; }
  win::LPARAM GetLParam() const { return mLParam; }

  win::LRESULT GetResult() const { return mResult; }
  void SetResult(win::LRESULT result) { mResult = result; }
  // Set by a handler that answered the message itself: the toolkit's own handling is skipped.
  void SetSkipToolkitHandling(bool skip) { mSkip = skip; }
  bool GetSkipToolkitHandling() const { return mSkip; }

 private:
  win::HWND__* mWindow;
  win::UINT mMsg;
  win::WPARAM mWParam;
  win::LPARAM mLParam;
  win::LRESULT mResult = 0;
  bool mSkip = false;
};

}  // namespace kivui::ui
