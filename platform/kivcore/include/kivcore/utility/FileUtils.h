#pragma once
// Files by full path (UTF-16). Folder listings skip dot files and come sorted by name.
#include <string_view>
#include <vector>

#include <kivcore/utility/Strings.h>

namespace kivcore::utility {

// Errors raised by files and folders (group 111); @0 is the path, @1 the system's reason.
constexpr unsigned long kFileErrorGroup = 111;
constexpr long kErrorCannotCreateFolder = 20;
constexpr long kErrorCannotCreateFile = 21;
constexpr long kErrorCannotWriteFile = 22;
constexpr long kErrorCannotReadFile = 23;
constexpr long kErrorCannotListFolder = 24;

class FileUtils {
 public:
  // Anything at the path: file, folder or link.
  static bool Exists(const UTF16String& path);
  static bool IsFolder(const UTF16String& path);
  // True when a file was removed; false when there was none or it could not be removed.
  static bool RemoveFile(const UTF16String& path);
  // Creates an empty file that must not exist yet; raises 111/21 otherwise.
  static void CreateNewFile(const UTF16String& path);
  // Creates the folder and its missing parents with the mode (less the umask); raises 111/20 when
  // it cannot.
  static void CreateFolder(const UTF16String& path, unsigned mode = 0777);
  // A full path in the folder, free at the time of the call: stem + ext, else stem + "-2" + ext,
  // "-3" and so on.
  static UTF16String UniqueFileName(const UTF16String& folder, std::u16string_view stem, std::u16string_view ext);
  // The full paths of the regular files in the folder (links and dot files skipped), sorted by
  // name. A missing folder has none; an unreadable one raises 111/24.
  static std::vector<UTF16String> ContainedFiles(const UTF16String& folder);
  // folder + "/" + name.
  static UTF16String JoinPath(const UTF16String& folder, std::u16string_view name);

  // The whole file; raises 111/23 when it cannot be read.
  static UTF8String ReadFileContents(const UTF16String& path);
  // Replaces the file atomically: the bytes go to a dot-named temporary file in the same folder,
  // are flushed to disk, and the temporary file is renamed over the target. On any failure the
  // temporary file is removed, the previous file is left byte-identical and 111/22 is raised.
  static void ReplaceFileContents(const UTF16String& path, std::string_view bytes);
};

}  // namespace kivcore::utility
