/*
 * Answers popup and context menu requests through an installed function. Both entry points convert
 * their position to global coordinates, or take it as global when there is no node, and hand a
 * request to Show, which records it even if nothing can answer.
 */
#include <kivui/ui/PopupMenu.h>

#include <optional>

#include <kivui/ui/UI_Node.h>

namespace kivui::ui {
namespace {

PopupMenuAnswerFunction gAnswer;
std::optional<PopupMenuRequest> gLast;

long Show(const PopupMenuRequest& request) {
  gLast = request;
  if (!request.menu || !gAnswer) return 0;
  // The menu is held while it is open: the answer may drop the caller's reference.
  const boost::intrusive_ptr<const utility::OS_Menu> hold(request.menu);
  const long id = gAnswer(request);
  // An id the menu cannot choose counts as no choice, so callers just test for 0.
  return id != 0 && request.menu->CanChoose(id) ? id : 0;
}

}  // namespace

void SetPopupMenuAnswerFunction(const PopupMenuAnswerFunction& f) { gAnswer = f; }

const PopupMenuRequest* GetLastPopupMenuRequest() { return gLast ? &*gLast : nullptr; }

void ResetPopupMenus() {
  gAnswer.clear();
  gLast.reset();
}

long UI_DoPopupMenu(utility::OS_Menu* menu, UI_Node* node, const kivcore::geom::RectT<float>& localRect, bool flag) {
  const kivcore::geom::RectT<float> global = node ? node->UI_LocalToGlobalF(localRect) : localRect;
  return Show({menu, node, false, global, flag});
}

long UI_DoContextMenu(utility::OS_Menu* menu, UI_Node* node, const kivcore::geom::PointT<float>& localPoint) {
  const kivcore::geom::PointT<float> p = node ? node->UI_LocalToGlobalF(localPoint) : localPoint;
  return Show({menu, node, true, {p.x, p.y, 0, 0}, false});
}

}  // namespace kivui::ui
