#include <win/Types.h>

// The structures of the Windows calls keep their sizes only with these widths.
static_assert(sizeof(win::LONG) == 4 && sizeof(win::DWORD) == 4 && sizeof(win::UINT) == 4);
static_assert(sizeof(win::WPARAM) == sizeof(void*) && sizeof(win::LPARAM) == sizeof(void*));
