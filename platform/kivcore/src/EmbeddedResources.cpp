#include <kivcore/utility/EmbeddedResources.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>

namespace kivcore::utility {
namespace {

struct Registry {
  std::mutex lock;
  std::map<const void*, std::pair<const EmbeddedResource*, std::size_t>> modules;
};

Registry& TheRegistry() {
  static Registry* registry = new Registry;  // never destroyed: modules unregister at unload time
  return *registry;
}

bool SameWithoutCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

void RegisterEmbeddedResources(const void* module, const EmbeddedResource* table, std::size_t count) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> guard(r.lock);
  r.modules[module] = {table, count};
}

void UnregisterEmbeddedResources(const void* module) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> guard(r.lock);
  r.modules.erase(module);
}

const EmbeddedResource* FindEmbeddedResource(const void* module, std::string_view name, std::string_view type) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> guard(r.lock);
  auto it = r.modules.find(module);
  if (it == r.modules.end()) return nullptr;
  const auto [table, count] = it->second;
  for (std::size_t i = 0; i < count; ++i)
    if (SameWithoutCase(table[i].name, name) && SameWithoutCase(table[i].type, type)) return &table[i];
  return nullptr;
}

}  // namespace kivcore::utility
