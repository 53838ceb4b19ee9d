#pragma once
// Showing a popup menu and waiting for the user's choice. On this desktop the choice comes from
// the installed answer function, which tests script; without one every menu is dismissed.
#include <boost/function.hpp>

#include <kivcore/geom/RectT.h>
#include <kivui/utility/OS_Menu.h>

namespace kivui::ui {

class UI_Node;

struct PopupMenuRequest {
  const utility::OS_Menu* menu;
  UI_Node* node;
  bool contextMenu;
  // Where the menu opens, in global coordinates: under the rectangle of a popup menu, at the point
  // (an empty rectangle) of a context menu.
  kivcore::geom::RectT<float> globalRect;
  bool flag;  // UI_DoPopupMenu's last argument
};

// Answers the chosen command ID, or 0 to dismiss the menu.
using PopupMenuAnswerFunction = boost::function<long(const PopupMenuRequest&)>;
void SetPopupMenuAnswerFunction(const PopupMenuAnswerFunction& f);
// The request of the menu shown last (tests); its pointers are only valid while those objects live.
const PopupMenuRequest* GetLastPopupMenuRequest();
// Forgets the answer function and the last request.
void ResetPopupMenus();

// Both return the chosen command ID or 0. An answer that names no enabled item counts as 0.
long UI_DoPopupMenu(utility::OS_Menu* menu, UI_Node* node, const kivcore::geom::RectT<float>& localRect,
                    bool flag);
long UI_DoContextMenu(utility::OS_Menu* menu, UI_Node* node, const kivcore::geom::PointT<float>& localPoint);

}  // namespace kivui::ui
