#pragma once
// A folder by full path.
#include <string_view>

#include <kivcore/filesupport/File.h>
#include <kivcore/utility/Strings.h>

namespace kivcore::filesupport {

class Dir {
 public:
  // The folder of the preferences folder below $XDG_CONFIG_HOME or ~/.config.
  static constexpr std::u16string_view kAppName = u"kivworkspace";

  explicit Dir(UTF16String fullPath);

  // The user's preferences folder, created when missing: $KIV_PREFS_DIR when set, else
  // $XDG_CONFIG_HOME/<app> (when absolute), else ~/.config/<app>. Folders made for it are private
  // (0700). Raises 111/20 when there is no home folder or the folder cannot be made.
  static Dir PrefDir();

  const UTF16String& FullPath() const { return mPath; }
  bool Exists() const;
  // Creates the folder and its missing parents (nothing when it exists); raises 111/20.
  void Create() const;
  // A folder inside this one, created when asked and missing.
  Dir SubDir(std::u16string_view name, bool create) const;
  File GetFile(std::u16string_view name) const;

 private:
  UTF16String mPath;
};

}  // namespace kivcore::filesupport
