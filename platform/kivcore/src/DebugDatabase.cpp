#include <kivcore/debug/DebugDatabase.h>

#include <cstdlib>

#include <kivcore/utility/StringConversions.h>

namespace kivcore::debug {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

DebugDatabase& DebugDatabase::Instance() {
  static DebugDatabase instance;
  return instance;
}

DebugDatabase::DebugDatabase() { LoadEnvironment(); }

void DebugDatabase::Reset() {
  DebugDatabase& db = Instance();
  std::lock_guard<std::mutex> lock(db.mMutex);
  db.mEntries.clear();
  db.LoadEnvironment();
}

void DebugDatabase::LoadEnvironment() {
  const char* env = std::getenv(kEnvironmentVariable);
  std::string_view rest = env ? env : "";
  while (!rest.empty()) {
    const auto end = rest.find(';');
    const std::string_view item = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    const auto eq = item.find('=');
    const std::string_view key = Trim(item.substr(0, eq));
    if (key.empty()) continue;
    // A key alone reads as "true", so KIV_DEBUG_DB=KIV_syncWindowEnablement switches a flag on.
    mEntries[std::string(key)] = eq == std::string_view::npos ? "true" : std::string(Trim(item.substr(eq + 1)));
  }
}

UTF8String DebugDatabase::GetEntry(std::string_view key, std::string_view defaultValue) const {
  std::lock_guard<std::mutex> lock(mMutex);
  const auto it = mEntries.find(key);
  return utility::FromStd(it == mEntries.end() ? defaultValue : std::string_view(it->second));
}

bool DebugDatabase::HasEntry(std::string_view key) const {
  std::lock_guard<std::mutex> lock(mMutex);
  return mEntries.find(key) != mEntries.end();
}

void DebugDatabase::SetEntry(std::string_view key, std::string_view value) {
  std::lock_guard<std::mutex> lock(mMutex);
  mEntries[std::string(key)] = std::string(value);
}

void DebugDatabase::RemoveEntry(std::string_view key) {
  std::lock_guard<std::mutex> lock(mMutex);
  const auto it = mEntries.find(key);
  if (it != mEntries.end()) mEntries.erase(it);
}

bool DebugDatabase::GetBoolEntry(std::string_view key, bool defaultValue) const {
  const UTF8String defaultText = utility::UTF16to8(utility::View(utility::ToUTF16String(defaultValue)));
  const UTF8String text = GetEntry(key, utility::View(defaultText));
  return utility::UTF16StringToBool(utility::View(utility::UTF8to16(utility::View(text))));
}

}  // namespace kivcore::debug
