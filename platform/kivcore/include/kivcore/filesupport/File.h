#pragma once
// A file by full path.
#include <kivcore/utility/Strings.h>

namespace kivcore::filesupport {

class File {
 public:
  explicit File(UTF16String fullPath) : mPath(std::move(fullPath)) {}

  const UTF16String& FullPath() const { return mPath; }
  // The last component of the path.
  UTF16String Name() const;
  bool Exists() const;

 private:
  UTF16String mPath;
};

}  // namespace kivcore::filesupport
