#include <kivworkspace/config/Module.h>

#include <kivcore/utility/EmbeddedResources.h>

namespace kivworkspace {
namespace {

win::HINSTANCE gModuleInstance = nullptr;

win::HINSTANCE ThisInstance() {
  return reinterpret_cast<win::HINSTANCE>(const_cast<void*>(kivcore::utility::ThisModule()));
}

// The shared-library loader's counterpart of process attach and detach.
__attribute__((constructor)) void OnLoad() { DllMain(ThisInstance(), win::DLL_PROCESS_ATTACH, nullptr); }
__attribute__((destructor)) void OnUnload() { DllMain(ThisInstance(), win::DLL_PROCESS_DETACH, nullptr); }

}  // namespace

win::BOOL DllMain(win::HINSTANCE instance, win::DWORD reason, win::LPVOID) {
  if (reason == win::DLL_PROCESS_ATTACH) {
    gModuleInstance = instance;
  } else if (reason == win::DLL_PROCESS_DETACH) {
    gModuleInstance = nullptr;
  }
  return win::TRUE;
}

win::HINSTANCE GetModuleInstance() { return gModuleInstance; }

}  // namespace kivworkspace
