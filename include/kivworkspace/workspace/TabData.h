#pragma once
// One panel's saved state as data: its tab type and the XML text of its property list.
#include <utility>
#include <vector>

#include <kivcore/utility/Strings.h>

namespace kivworkspace::workspace {

using TabData = std::pair<kivcore::UTF8String, kivcore::UTF8String>;
using TabDataList = std::vector<TabData>;

}  // namespace kivworkspace::workspace
