#pragma once
// The tabbed frame: a tab well on top, the front one of its visible panels below, and the panels
// closed from it kept as hidden panels or as records of their state.
#include <list>
#include <vector>

#include <boost/function.hpp>
#include <boost/intrusive_ptr.hpp>
#include <boost/shared_ptr.hpp>

#include <kivcore/utility/Strings.h>
#include <kivui/controls/UI_TabWell.h>
#include <kivworkspace/workspace/DropZone.h>
#include <kivworkspace/workspace/TabPanelContainer.h>
#include <kivworkspace/workspace/WorkspaceFrameBase.h>

namespace kivworkspace::workspace {

class Splitter;
class LayoutManagerElement;

class WorkspaceFrame : public WorkspaceFrameBase {
 public:
  using PanelPtr = boost::intrusive_ptr<TabPanel>;
  using HiddenList = std::list<PanelPtr>;

  WorkspaceFrame(TopLevelWindow* window, const kivcore::geom::RectT<long>& rect);
  ~WorkspaceFrame() override;

  // Host interface.
  void SetSizeAndPos(const FrameZones& zones) override;
  kivcore::geom::PointT<long> GetMinimumSize() override;
  void GetSnapSizes(std::vector<kivcore::geom::PointT<long>>& sizes) const override;
  kivcore::geom::RectT<long> FrameRectToTabPanelRect(const kivcore::geom::RectT<long>& r) override {
    return TabPanelRectOf(r);
  }
  kivcore::geom::RectT<long> FrameRectToTabWellRect(const kivcore::geom::RectT<long>& r) override {
    return TabWellRectOf(r);
  }
  kivcore::geom::RectT<long> GetTabPanelFrameGlobalRect() override;
  kivcore::geom::RectT<long> GetFrameLocalRect() override;
  kivcore::geom::RectT<long> GetTabWellGlobalRect() override { return TabWellGlobalRect(); }
  void* GetHostData() override { return this; }
  void DoGetTabData(TabDataList& visible, TabDataList& removed, TabDataList& hidden) const override;

  // Frame base.
  kivcore::geom::RectT<long> GetTabPanelRect() const override;
  void TabPanelNameChanged(const TabPanel& panel) override;
  unsigned long GetTabCount() const override;
  unsigned long GetFrontTabIndex() const override;
  TabPanel* GetTabPanel(unsigned long index) const override;
  PanelPtr DetachTabPanel(unsigned long index) override;
  TabPanel* GetFrontTabPanel() const override;
  bool TabsAreReorderable() const override { return true; }
  void ConvertTabToFrameSize(kivcore::geom::PointT<long>& size) const override;
  void ConvertFrameToTabSize(kivcore::geom::PointT<long>& size) const override;

  virtual void AddTab(PanelPtr panel);
  virtual void AddTab(PanelPtr panel, unsigned long index);
  // The new panel, held by the frame; null when the type has no creator or it made nothing.
  virtual TabPanel* AddTab(const kivcore::UTF8String& tabType);
  virtual void AddTabs(WorkspaceFrame* other);
  virtual void AddTabs(std::vector<PanelPtr>& panels);
  virtual void AddTabs(std::vector<kivcore::UTF8String>& tabTypes);
  virtual void RemoveAllTabs(bool onlyObliterating);
  virtual void BringTabToFront(TabPanel* panel);
  virtual void BringTabToFront(unsigned long index);
  virtual void MoveTabPanel(unsigned long from, unsigned long to);
  virtual kivcore::geom::RectT<long> GetTabWellRect() const;
  virtual void GetTabRect(unsigned long index, kivcore::geom::RectT<long>& out) const;

  kivui::controls::UI_TabWell* GetTabWell();
  const kivui::controls::UI_TabWell* GetTabWell() const;
  std::vector<kivcore::geom::RectT<long>> GetTabRects() const;
  bool GetTabIndexFromPos(const kivcore::geom::PointT<long>& global, unsigned long* index) const;
  bool GetTabInsertIndexFromPos(const kivcore::geom::PointT<long>& global, unsigned long* index,
                                const std::vector<kivcore::geom::RectT<long>>* tabRects = nullptr) const;
  bool AllowFrameClose() const;
  void SetTabMargin(float margin);
  void RestoreDefaultMargin();
  void TabPanelMultitabChanged(const TabPanel& panel);
  void TabPanelLockableChanged(const TabPanel& panel);
  void TabPanelLockedChanged(const TabPanel& panel);

  // The scroll-bar strip of the tab well left out of the frame's height.
  void ConvertTabToFrameSizeIgnoreScrollbar(kivcore::geom::PointT<long>& size) const;
  void ConvertFrameToTabSizeIgnoreScrollbar(kivcore::geom::PointT<long>& size) const;
  void UpdateForTabContainerChanges();

  // Nearest shown neighbour in the splitter tree and the side it lies on; null when none, or
  // when two or more shown frames share that side.
  WorkspaceFrame* GetNearestVisibleSibling(DropZone::DropType& side);
  Frame* RecurseFindFirstVisibleFrame(Splitter* splitter, bool leftOrTopFirst, DropZone::DropType& side);
  void RecurseCountVisibleFrames(Splitter* splitter, unsigned long& count);

  // Hidden and removed tabs.
  void CacheTabData(PanelPtr& panel, bool hide);
  void AddRemovedTabData(const kivcore::UTF8String& tabType, const kivcore::UTF8String& stateXML);
  void SetRemovedTabData(const TabDataList& data);
  TabDataList& GetRemovedTabs() { return mRemovedTabs; }
  HiddenList& GetHiddenTabs() { return mHiddenTabs; }
  bool HasRemovedTabProxy() const { return !mRemovedTabs.empty(); }
  bool HasHiddenTabs() const { return !mHiddenTabs.empty(); }
  HiddenList::const_iterator HiddenTabsBegin() const { return mHiddenTabs.begin(); }
  HiddenList::const_iterator HiddenTabsEnd() const { return mHiddenTabs.end(); }
  bool CanReanimateTab(const kivcore::UTF8String& tabType) const;
  bool CanReanimateTab(const PanelPtr& panel) const;
  void ReanimateTab(const kivcore::UTF8String& tabType);
  bool ReanimateTab(const PanelPtr& panel);
  void DetachHiddenTabs();
  void DestroyHiddenTabs();

  // Toolkit overrides.
  bool UI_SupportsSkervin() const override { return true; }
  void UI_Draw(kivui::skervin::Skervin* skervin) override;
  bool UI_DoMouseEvent(kivui::ui::UI_Node* target, const kivui::ui::MouseEvent& event) override;
  bool UI_GainKeyboardFocus() override;

 protected:
  void UI_FocusChanged() override;
  // The tab well's callback.
  void HandleTabItemAction(kivui::controls::TabItemAction action, int index, const kivcore::geom::RectT<long>* tabRect);
  TabPanelContainer* GetTabPanelContainer();
  const TabPanelContainer* GetTabPanelContainer() const;

 private:
  kivcore::geom::RectT<long> TabWellRectOf(const kivcore::geom::RectT<long>& frameRect) const;
  kivcore::geom::RectT<long> TabPanelRectOf(const kivcore::geom::RectT<long>& frameRect) const;
  kivcore::geom::RectT<long> TabWellGlobalRect() const;
  kivcore::geom::RectT<long> PanelRectInContainer() const;
  // Places tab well, container and visible panels at the cached tab-panel rectangle.
  void PlaceChildren();
  static kivcore::UTF8String StateXML(TabPanel& panel);
  // A shown layout frame other than this frame's own.
  Frame* ShownOtherFrame(LayoutManagerElement* element);

  kivcore::geom::RectT<long> mTabPanelRect;
  TabDataList mRemovedTabs;
  HiddenList mHiddenTabs;
};

}  // namespace kivworkspace::workspace
