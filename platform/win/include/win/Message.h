#pragma once
// Sending, posting and pumping window messages.
#include <win/Window.h>

namespace win {

// Synchronous and re-entrant: the window procedure runs before this returns. A window of another
// thread is called directly on the calling thread (the desktop has no cross-thread send).
LRESULT SendMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Safe from any thread: the message joins the queue of the window's thread. Fails, dropping the
// message, when the window does not exist.
BOOL PostMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;
// The calling thread's queue: posted messages first, then WM_PAINT for a shown window of this
// thread that has an update region. hwnd and the filter range narrow the choice (0, 0 for all).
BOOL PeekMessageW(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
LRESULT DispatchMessageW(const MSG* msg);

LRESULT DefWindowProcW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProcW(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Not a Windows call: the pump. Delivers the calling thread's posted messages, then sends WM_PAINT
// once to each shown window of the thread that needs it, and repeats while messages were posted
// meanwhile (up to 1000 rounds, so a message that reposts itself cannot hang it). Answers the
// number of messages delivered.
int PumpMessages();

}  // namespace win
