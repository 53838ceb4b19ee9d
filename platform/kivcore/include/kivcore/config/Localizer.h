#pragma once
// Localisation: a key "$$$/area/.../Name=Default text" gives its display text, the translation
// loaded for "$$$/area/.../Name" when there is one, else the default text after "=".
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include <kivcore/utility/Strings.h>

namespace kivcore::config {

class Localizer {
 public:
  using Table = std::map<std::string, UTF16String, std::less<>>;

  static Localizer& Get();
  // Drops every translation (tests).
  static void Reset();

  // The display text of a key. A key without "$$$/" is not a key and is its own text; a key
  // without "=" and without translation gives the key itself, so a missing default shows.
  UTF16String GetString(std::string_view key) const;
  UTF16String GetString(const char* key) const { return GetString(std::string_view(key ? key : "")); }

  // Replaces the translations; the table's keys are the part before "=" ("$$$/area/Name").
  void SetTranslations(Table table);
  void AddTranslation(std::string_view key, UTF16String text);

 private:
  Localizer() = default;

  mutable std::mutex mMutex;
  Table mTable;
};

}  // namespace kivcore::config
