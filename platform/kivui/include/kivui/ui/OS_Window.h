#pragma once
// A node with a platform window of its own: created by the toolkit or attached to an existing
// window. The window's messages reach UI_HandleOSEvent; the toolkit's own handling there turns
// mouse and key messages into events for the node tree, keeps the node's rectangle in step with
// the window and paints the tree into the window's image.
#include <optional>

#include <boost/function.hpp>
#include <boost/noncopyable.hpp>

#include <kivcore/utility/Flags.h>
#include <kivui/ui/OS_Event.h>
#include <kivui/ui/UI_Window.h>
#include <win/Window.h>

namespace kivui::ui {

class OS_Window : public UI_Window {
 public:
  using ClientEventFunc = void (*)(OS_Event*);

  // The window property that maps a platform window back to its OS_Window.
  static constexpr const char16_t* kPropertyName = u"kivui::ui::OS_Window::property";

  OS_Window();
  // A window the toolkit created is destroyed; an attached one is given back to its owner.
  ~OS_Window() override;

  // Registers the toolkit's window class for the application and, when the node manager has no
  // resource manager yet, gives it one over the application's module.
  static void UI_Initialize(win::HINSTANCE appInstance);
  static win::HINSTANCE GetAppInstance();
  static void ResetAppInstance();

  // Creates the platform window (an empty class name takes the toolkit's own class). `parent` is
  // the parent of a WS_CHILD window, else the owner. The rectangle is the outer rectangle, in
  // the parent's client coordinates for a child, else on the screen. False when it failed.
  bool UI_CreateWindow(const kivcore::UTF16String& className, win::HWND parent, const RectT<long>& rect,
                       win::DWORD style, win::DWORD exStyle);
  // Takes an existing window: its procedure still runs after the toolkit's handling.
  void UI_AttachWindow(win::HWND hwnd);
  // Lets the platform window go without destroying it: the property and the toolkit's handler are
  // removed and the node has no platform window afterwards. Answers the window.
  win::HWND UI_DetachOSWindow();
  // The platform window, or null. (`create` is kept for callers that would make one on demand;
  // windows here are made explicitly.)
  win::HWND GetPlatformWindow(bool create = false) const;
  static OS_Window* FromPlatformWindow(win::HWND hwnd);

  win::DWORD UI_GetWindowStyleFlags() const;
  win::DWORD UI_GetWindowExStyleFlags() const;

  // Raw messages. The toolkit's own handling runs here; an override that answers a message itself
  // sets the result and does not call this.
  virtual void UI_HandleOSEvent(OS_Event* event);
  // The host's function that sees every raw message first; it may set the event's skip flag.
  void UI_SetClientOSEventFunc(ClientEventFunc f) { mClientFunc = f; }

  // The outer rectangle (frame included) on the screen.
  RectT<long> UI_GetGlobalStructureRect() const;
  void UI_SetGlobalStructureRect(const RectT<long>& rect);
  // While it lives, the toolkit takes `rect` as the window's structure rectangle whatever the
  // platform window does meanwhile (placement changes run under it).
  class SetGlobalStructureRect : private boost::noncopyable {
   public:
    SetGlobalStructureRect(OS_Window* window, const RectT<long>& rect);
    ~SetGlobalStructureRect();

   private:
    OS_Window* mWindow;
    std::optional<RectT<long>> mPrevious;
  };

  // Activates the window's top-level window.
  void UI_Activate();
  // Every toolkit window with a platform window, oldest first, until the callback answers false.
  static void UI_EnumerateAllWindows(const boost::function<bool(OS_Window*)>& callback);

  // Paints the window now when part of it is marked (flag 1); flag 2 also paints the child
  // windows inside it.
  void PaintNow(kivcore::utility::Flags<unsigned long> flags);

  // UI_Node
  OS_Window* UI_GetOSWindow() const override;
  bool UI_HasPlatformWindow() const override { return mHwnd != nullptr; }
  void UI_SetParent(UI_Container* parent) override;
  void UI_SynchronizeParent() override;
  void UI_Show(bool show) override;
  void UI_SetOpacity(float opacity) override;
  void UI_SetLocalRectF(const RectT<float>& rect) override;
  // The outer top-left corner: on the screen for a top-level window, in the parent's client
  // coordinates for a child window.
  void UI_Move(const PointT<long>& topLeft) override;
  void UI_Invalidate(const RectT<long>* rect = nullptr) override;
  void UI_NodeChanged(int change) override;

 private:
  static win::LRESULT WindowProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam);
  void Bind(win::HWND hwnd);
  void Unbind();
  win::LRESULT CallPrevious(const OS_Event& event) const;
  // The node's rectangle from the platform window's client area.
  void SyncFromPlatform();
  // Moves the platform window to where the node's rectangle says.
  void PlacePlatformWindow(const RectT<float>& rect);
  void Paint();
  void HandleMouse(const OS_Event& event);
  void HandleMouseActivate();
  void HandleKey(const OS_Event& event);
  void UpdateCursor(UI_Node* target, const PointT<float>& global);

  win::HWND mHwnd = nullptr;
  win::WNDPROC mPreviousProc = nullptr;
  bool mCreated = false;
  ClientEventFunc mClientFunc = nullptr;
  std::optional<RectT<long>> mStructureOverride;
  // Extended style bits node change 5 added, which node change 6 takes away again.
  win::DWORD mHitTestBits = 0;
};

}  // namespace kivui::ui
