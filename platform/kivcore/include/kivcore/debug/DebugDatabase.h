#pragma once
// Named debug settings: text entries read from the environment variable KIV_DEBUG_DB
// ("key=value;key=value") when the database is first used, and settable in code.
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include <kivcore/utility/Strings.h>

namespace kivcore::debug {

class DebugDatabase {
 public:
  static constexpr const char* kEnvironmentVariable = "KIV_DEBUG_DB";

  static DebugDatabase& Instance();
  // Forgets the entries set in code and reads the environment again (tests).
  static void Reset();

  // The entry's text, or the default when there is none.
  UTF8String GetEntry(std::string_view key, std::string_view defaultValue) const;
  bool HasEntry(std::string_view key) const;
  void SetEntry(std::string_view key, std::string_view value);
  void RemoveEntry(std::string_view key);

  // The entry read as a bool: "true" gives true, any other text false; no entry gives the default.
  bool GetBoolEntry(std::string_view key, bool defaultValue) const;

 private:
  DebugDatabase();
  void LoadEnvironment();

  mutable std::mutex mMutex;
  std::map<std::string, std::string, std::less<>> mEntries;
};

}  // namespace kivcore::debug
