#include <kivcore/filesupport/Dir.h>

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include <kivcore/config/Error.h>
#include <kivcore/utility/FileUtils.h>

namespace kivcore::filesupport {
namespace {

const char* NonEmptyEnv(const char* name) {
  const char* v = std::getenv(name);
  return v && *v ? v : nullptr;
}

std::string HomeFolder() {
  if (const char* home = NonEmptyEnv("HOME")) return home;
  std::vector<char> buf(16384);
  passwd pw;
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir) return found->pw_dir;
  return {};
}

UTF16String PrefPath() {
  if (const char* dir = NonEmptyEnv("KIV_PREFS_DIR")) return utility::UTF8to16(dir);
  UTF16String app(Dir::kAppName.data(), Dir::kAppName.size());
  // Relative values of XDG_CONFIG_HOME are invalid and ignored.
  if (const char* xdg = NonEmptyEnv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/') {
    return utility::FileUtils::JoinPath(utility::UTF8to16(xdg), utility::View(app));
  }
  const std::string home = HomeFolder();
  if (home.empty()) {
    config::ThrowError(1, "$$$/kiv/files/Error/CannotCreateFolder=Unable to create the folder @0: @1",
                       utility::kFileErrorGroup, utility::kErrorCannotCreateFolder, true,
                       config::ReplacementValue("~/.config"), config::ReplacementValue("no home folder"));
  }
  return utility::FileUtils::JoinPath(utility::UTF8to16(home + "/.config"), utility::View(app));
}

}  // namespace

Dir::Dir(UTF16String fullPath) : mPath(std::move(fullPath)) {}

Dir Dir::PrefDir() {
  Dir dir(PrefPath());
  // Preferences are the user's own: a folder made for them is private, as XDG asks.
  if (!dir.Exists()) utility::FileUtils::CreateFolder(dir.FullPath(), 0700);
  return dir;
}

bool Dir::Exists() const { return utility::FileUtils::IsFolder(mPath); }

void Dir::Create() const {
  if (!Exists()) utility::FileUtils::CreateFolder(mPath);
}

Dir Dir::SubDir(std::u16string_view name, bool create) const {
  Dir sub(utility::FileUtils::JoinPath(mPath, name));
  if (create) sub.Create();
  return sub;
}

File Dir::GetFile(std::u16string_view name) const { return File(utility::FileUtils::JoinPath(mPath, name)); }

}  // namespace kivcore::filesupport
