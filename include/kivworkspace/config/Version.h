#pragma once
#include <kivcore/utility/Strings.h>

namespace kivworkspace::config {

// "2.0.0.Tovrin": the version, ".", and the release word.
kivcore::UTF16String GetVersionString();

}  // namespace kivworkspace::config
