#pragma once
// The library's own module handle, through which it reads its embedded resources.
#include <win/Types.h>

namespace kivworkspace {

// The loader's entry point: called with DLL_PROCESS_ATTACH when the library is loaded and with
// DLL_PROCESS_DETACH when it is unloaded. Attach stores the handle, detach clears it, any other
// reason changes nothing. Always answers TRUE.
win::BOOL DllMain(win::HINSTANCE instance, win::DWORD reason, win::LPVOID reserved);

// The stored handle; null before attach and after detach.
win::HINSTANCE GetModuleInstance();

}  // namespace kivworkspace
