#pragma once
// Resources compiled into a shared library, keyed by that library's module handle.
#include <cstddef>
#include <string_view>

namespace kivcore::utility {

// Every module that includes this header gets its own hidden copy of the anchor, so the anchor's
// address tells the modules apart and serves as the module handle.
inline __attribute__((visibility("hidden"))) const char kModuleAnchor = 0;
__attribute__((visibility("hidden"))) inline const void* ThisModule() { return &kModuleAnchor; }

struct EmbeddedResource {
  const char* name;
  const char* type;
  const unsigned char* data;
  std::size_t size;
};

// The table must outlive the registration (the generated tables are static).
void RegisterEmbeddedResources(const void* module, const EmbeddedResource* table, std::size_t count);
void UnregisterEmbeddedResources(const void* module);

// Name and type compare without regard to case. Null when the module has no such resource.
const EmbeddedResource* FindEmbeddedResource(const void* module, std::string_view name,
                                             std::string_view type);

}  // namespace kivcore::utility
