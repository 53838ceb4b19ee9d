/*
 * Gives each test a freshly reset desktop and a window class whose procedure offers a message to
 * the test's handler before DefWindowProcW. SetUp has to register the class before Make can create
 * windows of it. Logged filters the log kept by the test control functions, so it does not depend
 * on the handler.
 */
#include "DesktopFixture.h"

#include <algorithm>

namespace wintest {

using namespace win;

// Static because a window procedure is a plain function without access to the fixture object;
// windows of all threads share it.
Handler DesktopTest::handler;

namespace {

LRESULT RecordingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  // The check matters because calling an empty std::function throws. A handler that returns true
  // without setting the result answers 0.
  if (DesktopTest::handler && DesktopTest::handler(hwnd, msg, wParam, lParam, result)) return result;
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

}  // namespace

LPARAM AsParam(HWND hwnd) { return reinterpret_cast<LPARAM>(hwnd); }

void DesktopTest::SetUp() {
  test::ResetDesktop();
  handler = nullptr;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = &RecordingProc;
  wc.lpszClassName = kClass;
  ASSERT_NE(RegisterClassExW(&wc), 0);
}

void DesktopTest::TearDown() {
  // Handlers may capture locals of the test body by reference, and those are gone by now. Clearing
  // comes first so that a message sent during the reset cannot reach them.
  handler = nullptr;
  test::ResetDesktop();
}

HWND DesktopTest::Make(DWORD style, RECT r, HWND parent, DWORD exStyle) {
  // The rectangle holds edges while the call wants a size: {60, 0, 110, 50} becomes x 60, y 0,
  // width 50, height 50.
  HWND hwnd = CreateWindowExW(exStyle, kClass, u"", style, r.left, r.top, r.right - r.left, r.bottom - r.top,
                              parent, nullptr, nullptr, nullptr);
  EXPECT_NE(hwnd, nullptr);
  return hwnd;
}

std::vector<DesktopTest::Seen> DesktopTest::Logged(std::vector<UINT> messages) const {
  std::vector<Seen> out;
  for (const auto& m : test::GetMessageLog()) {
    // The result keeps the order of the log; the order of the requested messages has no effect.
    if (std::find(messages.begin(), messages.end(), m.message) != messages.end()) {
      out.push_back(Seen{m.hwnd, m.message, m.wParam, m.lParam});
    }
  }
  return out;
}

}  // namespace wintest
