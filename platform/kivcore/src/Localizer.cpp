/*
 * Turns keys of the form "$$$/path=default" into UTF-16 text. One shared instance holds a table
 * from path to translation, which a mutex guards for lookups and changes alike.
 */
#include <kivcore/config/Localizer.h>

namespace kivcore::config {
namespace {

constexpr std::string_view kPrefix = "$$$/";

// The part of a key before "=", which names it in the translation table.
std::string_view KeyPath(std::string_view key) { return key.substr(0, key.find('=')); }

}  // namespace

Localizer& Localizer::Get() {
  static Localizer instance;
  return instance;
}

void Localizer::Reset() { Get().SetTranslations({}); }

// With "$$$/a/b=Hi" the table is asked for "$$$/a/b", and "Hi" answers when it has no entry. A key
// without the prefix comes back whole.
UTF16String Localizer::GetString(std::string_view key) const {
  if (key.substr(0, kPrefix.size()) != kPrefix) return utility::UTF8to16(key);
  {
    std::lock_guard<std::mutex> lock(mMutex);
    const auto it = mTable.find(KeyPath(key));
    if (it != mTable.end()) return it->second;
  }
  const auto eq = key.find('=');
  return utility::UTF8to16(eq == std::string_view::npos ? key : key.substr(eq + 1));
}

void Localizer::SetTranslations(Table table) {
  std::lock_guard<std::mutex> lock(mMutex);
  mTable = std::move(table);
}

void Localizer::AddTranslation(std::string_view key, UTF16String text) {
  std::lock_guard<std::mutex> lock(mMutex);
  mTable[std::string(KeyPath(key))] = std::move(text);
}

}  // namespace kivcore::config
