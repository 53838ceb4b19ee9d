#pragma once
// What a tab well (or a tabless dragger) reports to its owner, and the callback that hears it.
#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include <kivcore/geom/RectT.h>

namespace kivui::controls {

enum TabItemAction {
  kTabActionSelectAndDrag = 0,  // a press on a tab that may be dragged
  kTabActionDragFrame = 1,      // a press on the flyout's grip: drag the whole well
  kTabActionClose = 2,          // a press on a tab's close box
  kTabActionMultiPane = 3,      // a press on a tab's multi-pane button
  kTabActionFlyoutMenu = 4,     // a press on the flyout's arrow: the front tab's menu
                                // (5 is not reported)
  kTabActionShow = 6,           // the tab became the front tab
  kTabActionHide = 7,           // the tab stopped being the front tab
  kTabActionToggleLock = 8,     // a press on a tab's lock button
  kTabActionContextMenu = 9,    // a right-button press on a tab
  kTabActionSelect = 10,        // a press on a tab that may not be dragged
};

// (action, tab index, rectangle of the pressed part in global coordinates). The rectangle is
// only valid during the call.
using TabItemActionFunction = boost::function<void(TabItemAction, int, const kivcore::geom::RectT<long>*)>;
using TabItemActionCallback = boost::shared_ptr<TabItemActionFunction>;

}  // namespace kivui::controls
