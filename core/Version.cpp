#include <kivworkspace/config/Version.h>

namespace kivworkspace::config {

kivcore::UTF16String GetVersionString() {
  kivcore::UTF8String text = "2.0.0";
  text += ".";
  text += "Tovrin";
  return kivcore::utility::UTF8to16(kivcore::utility::View(text));
}

}  // namespace kivworkspace::config
