#include <kivcore/filesupport/File.h>

#include <kivcore/utility/FileUtils.h>

namespace kivcore::filesupport {

UTF16String File::Name() const {
  const auto slash = mPath.rfind(u'/');
  return slash == UTF16String::npos ? mPath : mPath.substr(slash + 1);
}

bool File::Exists() const { return utility::FileUtils::Exists(mPath); }

}  // namespace kivcore::filesupport
