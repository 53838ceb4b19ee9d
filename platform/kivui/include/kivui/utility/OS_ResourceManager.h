#pragma once
// The resources compiled into one module (a shared library), found by its module handle.
#include <kivui/utility/ResourceManager.h>
#include <win/Types.h>

namespace kivui::utility {

class OS_ResourceManager : public ResourceManager {
 public:
  explicit OS_ResourceManager(win::HINSTANCE module) : mModule(module) {}

  // Names and types compare without regard to case.
  bool GetBinary(const kivcore::UTF16String& name, const kivcore::UTF16String& type,
                 std::vector<char>& bytes) const override;
  void DisplayCursor(long cursor) override;

  win::HINSTANCE GetModule() const { return mModule; }

 private:
  win::HINSTANCE mModule;
};

}  // namespace kivui::utility
