/*
 * Holds what a frame needs whatever it contains: its workspace, its window, its layout-manager
 * element and its zones, from which it converts sizes and paints the borders. Zones arrive in the
 * coordinates of the outer rectangle's surroundings and are stored relative to the frame, and the
 * size conversions and DrawBorders rely on that stored form. Zones 0 to 3 are the left, top, right
 * and bottom strips, 4 is the interior and 5 the outer rectangle.
 */
#include <kivworkspace/workspace/WorkspaceFrameBase.h>

#include <kivui/controls/UI_TabWell.h>
#include <kivui/ui/Theme.h>
#include <kivui/utility/DynamicCast.h>
#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/Workspace.h>
#include <kivworkspace/workspace/WorkspaceFrame.h>

namespace kivworkspace::workspace {

using kivcore::geom::PointT;
using kivcore::geom::RectT;
using kivui::skervin::ColorRGBA;

namespace {

// The two halves of r cut at v along one axis (origin `pos`, extent `size`); a part that lies
// outside r keeps its place with size 0.
void CutAt(const RectT<float>& r, float v, float RectT<float>::*pos, float RectT<float>::*size,
           RectT<float>& before, RectT<float>& after) {
  // For position 10 and size 20, a cut at 15 gives 10 to 15 and 15 to 30. A cut at 5 leaves
  // everything in after, and a cut at 40 leaves everything in before.
  before = after = r;
  if (v < r.*pos) {
    before.*size = 0;
  } else if (v > r.*pos + r.*size) {
    after.*size = 0;
  } else {
    before.*size = v - r.*pos;
    after.*pos = v;
    after.*size = r.*pos + r.*size - v;
  }
}

// Cut at y = v into upper and lower, or at x = v into left and right.
void CutAtY(const RectT<float>& r, float v, RectT<float>& upper, RectT<float>& lower) {
  CutAt(r, v, &RectT<float>::y, &RectT<float>::height, upper, lower);
}
void CutAtX(const RectT<float>& r, float v, RectT<float>& left, RectT<float>& right) {
  CutAt(r, v, &RectT<float>::x, &RectT<float>::width, left, right);
}

// Drops the empty parts that CutAt produces, so DrawBorders need not test them.
void Fill(kivui::skervin::SurfaceInterface* surface, const RectT<float>& r, const ColorRGBA& color) {
  if (r.width > 0 && r.height > 0) surface->FillRect(r, color);
}

}  // namespace

// The window must not be null, as its workspace and layout manager are read in the initialisers.
WorkspaceFrameBase::WorkspaceFrameBase(TopLevelWindow* window, const RectT<long>& rect)
    : OS_WorkspaceFrame(window, window->GetLayoutManager(), rect),
      mWorkspace(window->GetWorkspace()),
      mWindow(window),
      mLMFrame(window->GetLayoutManager(), this) {
  UI_SetNodeID("WorkspaceFrameBase");
}

WorkspaceFrameBase::~WorkspaceFrameBase() = default;

// mWindow follows the parent and is null while the frame is detached. A parent that is not a
// TopLevelWindow throws, after the base has already taken it.
void WorkspaceFrameBase::UI_SetParent(kivui::ui::UI_Container* parent) {
  OS_WorkspaceFrame::UI_SetParent(parent);
  mWindow = parent ? kivui::utility::DynamicCastOrThrow<TopLevelWindow>(parent) : nullptr;
}

kivui::skervin::SupplierInterface* WorkspaceFrameBase::UI_GetDrawSupplier() { return mWorkspace->GetDrawSupplier(); }

void WorkspaceFrameBase::ConvertTabToFrameSize(PointT<long>& size) const {
  size.x += mZones.EdgeSize(2) + mZones.EdgeSize(0);
  size.y += mZones.EdgeSize(3) + mZones.EdgeSize(1);
}

void WorkspaceFrameBase::ConvertFrameToTabSize(PointT<long>& size) const {
  size.x -= mZones.EdgeSize(0) + mZones.EdgeSize(2);
  size.y -= mZones.EdgeSize(1) + mZones.EdgeSize(3);
}

void WorkspaceFrameBase::SetZoneRects(const FrameZones& zones) {
  mZones = zones;
  // Shifts so that the outer rectangle starts at (0, 0): with it at (100, 50), an interior at
  // (104, 54) is stored at (4, 4).
  const long dx = zones[5].x;
  const long dy = zones[5].y;
  for (int i = 0; i < 6; ++i) {
    mZones[i].x -= dx;
    mZones[i].y -= dy;
  }
}

void WorkspaceFrameBase::DrawBorders(kivui::skervin::Skervin* skervin) const {
  kivui::skervin::SurfaceInterface* surface = skervin->GetSurface();
  kivui::skervin::SurfaceStateSaver saver(surface);
  const ColorRGBA B = kivui::ui::GetColor(293);
  // This focus test is why a focus change has to repaint the strips.
  const ColorRGBA O = kivui::ui::GetColor(UI_HasKeyboardFocus(false) ? 290 : 284);
  const float s = kivui::controls::UI_TabWell::GetFrontmostFocusedStrokeSize();
  const RectT<float> T(GetTabPanelRect());
  // A frame of another kind has no outline and gets four plain strips.
  const bool tabbed = dynamic_cast<const WorkspaceFrame*>(this) != nullptr;
  const RectT<float> left(mZones[0]);
  const RectT<float> right(mZones[2]);
  const RectT<float> bottom(mZones[3]);

  for (int strip = 0; strip < 4; ++strip) {
    const RectT<float> Z(mZones[strip]);
    if (!tabbed || strip == 1) {
      Fill(surface, Z, B);
      continue;
    }
    RectT<float> U1, U2, V1, V2, W1, W2;
    switch (strip) {
      case 0:
        CutAtY(Z, T.y - s, U1, U2);
        Fill(surface, U1, B);
        CutAtY(U2, bottom.y + s, V1, V2);
        Fill(surface, V1, B);
        // Widens the piece past the strip up to the panel's edge. With a strip 4 wide, the panel
        // at x = 6 and a stroke of 2, 0 to 4 is plain and 4 to 6 is outline.
        V1.width = T.x - V1.x;
        CutAtX(V1, T.x - s, W1, W2);
        Fill(surface, W1, B);
        Fill(surface, W2, O);
        break;
      case 2: {
        CutAtY(Z, T.y - s, U1, U2);
        Fill(surface, U1, B);
        CutAtY(U2, bottom.y + s, V1, V2);
        Fill(surface, V1, B);
        const float R = T.x + T.width;
        // The mirror image of the left strip: the outline runs from the panel's right edge to s
        // beyond it.
        V1.SetLeft(R);
        CutAtX(V1, R + s, W1, W2);
        Fill(surface, W1, O);
        Fill(surface, W2, B);
        break;
      }
      case 3: {
        RectT<float> P1, P2, Q1, Q2, X1, X2;
        CutAtX(Z, left.x + left.width - s, P1, P2);
        Fill(surface, P1, B);
        CutAtX(P2, right.x + s, Q1, Q2);
        Fill(surface, Q2, B);
        const float b = T.y + T.height;
        Q1.SetTop(b);
        CutAtY(Q1, b + s, X1, X2);
        // Stretched by s on both sides so that the bottom line meets the two vertical ones at the
        // corners.
        X1.x = T.x - s;
        X1.width = T.width + 2 * s;
        Fill(surface, X1, O);
        Fill(surface, X2, B);
        break;
      }
      default:
        break;
    }
  }
}

}  // namespace kivworkspace::workspace
