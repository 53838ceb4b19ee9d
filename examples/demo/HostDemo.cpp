#include "examples/demo/HostDemo.h"

#include <cstdio>
#include <memory>

#include <kivui/skervin/Handles.h>
#include <kivui/skervin/Skervin.h>
#include <kivworkspace/workspace/TabCreator.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/Workspace.h>
#include <kivworkspace/workspace/WorkspaceFrame.h>
#include <win/TestControl.h>
#include <win/Windows.h>

namespace kivdemo {

using kivcore::UTF8String;
using kivcore::geom::RectT;
using kivui::skervin::ColorRGBA;
using namespace kivworkspace::workspace;

namespace {

// A panel that paints itself in one colour with a few lines of its own, so the picture shows
// which panel lies where.
class SamplePanel : public TabPanel {
 public:
  SamplePanel(Workspace* workspace, WorkspaceFrameBase* frame, const UTF8String& type, const kivcore::UTF16String& name,
              ColorRGBA color)
      : TabPanel(workspace, frame, true, type, name, nullptr, true), mColor(color) {}

  void UI_Draw(kivui::skervin::Skervin* skervin) override {
    kivui::skervin::SurfaceInterface* surface = skervin->GetSurface();
    const RectT<float> r = UI_GetLocalRectF(false);
    surface->FillRect(r, mColor);
    const ColorRGBA line(mColor.red * 0.7f, mColor.green * 0.7f, mColor.blue * 0.7f, 1.0f);
    for (float y = 24; y < r.height - 8; y += 18) surface->FillRect(RectT<float>(12, y, r.width * 0.6f, 6), line);
  }

 private:
  ColorRGBA mColor;
};

class SampleCreator : public TabCreator {
 public:
  SampleCreator(const UTF8String& type, const char16_t* name, ColorRGBA color)
      : TabCreator(type), mName(name), mColor(color) {}
  TabPanel* CreateTabPanel(Workspace* workspace, WorkspaceFrameBase* frame) const override {
    kivcore::UTF16String name = mName;
    TabPanel::TransformDisplayName(name);
    return new SamplePanel(workspace, frame, GetTabType(), name, mColor);
  }

 private:
  kivcore::UTF16String mName;
  ColorRGBA mColor;
};

win::HWND CreateApplicationWindow() {
  static const char16_t kClass[] = u"KivDemoApplication";
  win::WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = &win::DefWindowProcW;
  wc.lpszClassName = kClass;
  win::RegisterClassExW(&wc);
  win::HWND hwnd = win::CreateWindowExW(0, kClass, u"Demo host", win::WS_OVERLAPPEDWINDOW, 40, 40, 1280, 820, nullptr,
                                        nullptr, nullptr, nullptr);
  win::ShowWindow(hwnd, win::SW_SHOWNORMAL);
  return hwnd;
}

}  // namespace

int RunHostDemo(const std::string& pngPath) {
  const win::HWND app = CreateApplicationWindow();

  // 1. The workspace, with splitter snapping. 2. Process-wide switches. 3. Attach to the host's
  // main window. 4. One creator per panel type.
  std::unique_ptr<Workspace> workspace(new Workspace(true));
  OS_Workspace::SetIsSyncWindowActivationEnabled(true);
  workspace->AttachToClientApp(nullptr, nullptr, app, nullptr, true);
  workspace->RegisterTabCreator(new SampleCreator("Notes", u"Notes", ColorRGBA(0.96f, 0.92f, 0.72f)));
  workspace->RegisterTabCreator(new SampleCreator("Swatches", u"Colour swatches", ColorRGBA(0.70f, 0.84f, 0.96f)));
  workspace->RegisterTabCreator(new SampleCreator("Log", u"Log", ColorRGBA(0.82f, 0.92f, 0.80f)));

  // The main window: a tabbed frame on the left, one split off to the right, one below that.
  workspace->NewTabInFocused("Notes");
  workspace->NewTabInFocused("Swatches");
  workspace->NewTabInFocused("Log");
  boost::intrusive_ptr<WorkspaceFrame> right = workspace->NewFrameInFocused("Swatches", LayoutManager::kInsertRight);
  right->AddTab("Notes");
  boost::intrusive_ptr<WorkspaceFrame> bottom = workspace->NewFrameInFocused("Log", LayoutManager::kInsertBottom);

  // A floating window with two tabs.
  const RectT<long> floatingRect(880, 420, 420, 300);
  boost::intrusive_ptr<TopLevelWindow> floating = workspace->AddTopLevelWindow(false, &floatingRect);
  boost::intrusive_ptr<WorkspaceFrame> floatingFrame = floating->CreateRootFrame("Swatches", true, false);
  floatingFrame->AddTab("Notes");

  // The left frame's front panel has the focus: its frame shows the outline.
  TopLevelWindow* main = workspace->GetMainTopLevelWindow();
  workspace->SetFocusedTabPanel(main->GetFrame(0)->GetFrontTabPanel());
  workspace->UpdateNowTopLevelWindows(2);

  for (unsigned long i = 0; i < main->GetFrameCount(); ++i) {
    const RectT<long> r = main->GetFrame(i)->GetFrameLocalRect();
    std::printf("main frame %lu: %ld %ld %ld x %ld, %lu tabs\n", i, r.x, r.y, r.width, r.height,
                main->GetFrame(i)->GetTabCount());
  }
  const bool written = win::test::WriteDesktopPNG(pngPath);
  std::printf("%s %s\n", written ? "wrote" : "could not write", pngPath.c_str());

  // Shutdown in the host's order: release the tabs, then the workspace.
  workspace->DestroyTabPanels();
  workspace.reset();
  win::DestroyWindow(app);
  return written ? 0 : 1;
}

}  // namespace kivdemo
