#pragma once
// What the workspace keeps of a closed floating window so that its panels can bring it back. The
// record's content is written and read with the workspace definition.
#include <boost/noncopyable.hpp>

#include <kivcore/utility/RefCountedObject.h>
#include <kivworkspace/workspace/Workspace.h>

namespace kivworkspace::workspace {

class Workspace::WindowReanimateData : public kivcore::utility::RefCountedObject, private boost::noncopyable {
 public:
  ~WindowReanimateData() override = default;
};

}  // namespace kivworkspace::workspace
