#include <gtest/gtest.h>

#include <kivui/ui/MessageFunction.h>
#include <kivui/ui/MessageT.h>
#include <kivui/ui/UI_Container.h>
#include <kivui/ui/UI_SubView.h>

#include "platform/kivui/ToolkitFixture.h"

using kivcore::config::Error;
using kivui::ui::UI_Container;
using kivui::ui::UI_Node;
using kivui::ui::UI_SubView;
using kivui::utility::DynamicCastOrThrow;

namespace {

struct Panel : UI_SubView {};
struct Button : UI_Node {};

// Runs f and answers the group and code of the error it raised (0/0 when none).
template <typename F>
std::pair<unsigned long, long> RaisedBy(F f) {
  try {
    f();
  } catch (const Error& e) {
    EXPECT_EQ(e.Level(), 1);
    EXPECT_NE(std::string(e.what()).find("Invalid type conversion."), std::string::npos);
    return {e.Group(), e.Code()};
  }
  return {0, 0};
}

const std::pair<unsigned long, long> k105_21{105, 21};

using CheckedCastTest = kivtest::ToolkitTest;

}  // namespace

TEST_F(CheckedCastTest, DynamicCastOrThrowRaisesForNullAndForAnotherType) {
  boost::intrusive_ptr<Panel> panel(new Panel);
  UI_Node* node = panel.get();
  EXPECT_EQ(DynamicCastOrThrow<Panel>(node), panel.get());
  EXPECT_EQ(DynamicCastOrThrow<const UI_Container>(static_cast<const UI_Node*>(node)), panel.get());
  EXPECT_EQ(RaisedBy([&] { DynamicCastOrThrow<Button>(node); }), k105_21);
  EXPECT_EQ(RaisedBy([] { DynamicCastOrThrow<UI_Node>(static_cast<UI_Node*>(nullptr)); }), k105_21)
      << "null raises even when the target is the source type";
}

TEST_F(CheckedCastTest, ChildGetTypedMissesAnswerNullOrRaise) {
  boost::intrusive_ptr<UI_SubView> view(new UI_SubView);
  boost::intrusive_ptr<Button> button(new Button);
  view->ChildPushBack(button);
  EXPECT_EQ(view->ChildGet<Button>(0, false), button.get());
  EXPECT_EQ(view->ChildGet<Panel>(0, true), nullptr) << "another type";
  EXPECT_EQ(view->ChildGet<Button>(1, true), nullptr) << "past the end";
  EXPECT_EQ(RaisedBy([&] { view->ChildGet<Panel>(0, false); }), k105_21);
  EXPECT_EQ(RaisedBy([&] { kivui::ui::ChildGet<Button>(7, false, view.get()); }), k105_21);
  EXPECT_EQ(button->RefCount(), 2) << "the lookup leaves no reference behind";
}

TEST_F(CheckedCastTest, ParentOfTypeStartsAtTheParent) {
  boost::intrusive_ptr<Panel> outer(new Panel);
  boost::intrusive_ptr<UI_SubView> middle(new UI_SubView);
  boost::intrusive_ptr<Panel> inner(new Panel);
  outer->ChildPushBack(middle);
  middle->ChildPushBack(inner);
  EXPECT_EQ(inner->UI_GetParentOfType<Panel>(true), outer.get()) << "the node itself is skipped";
  EXPECT_EQ(inner->UI_GetParentOfType<const UI_SubView>(), middle.get());
  EXPECT_EQ(outer->UI_GetParentOfType<Panel>(true), nullptr) << "a root that is a Panel itself";
  EXPECT_EQ(RaisedBy([&] { outer->UI_GetParentOfType<Panel>(); }), k105_21);
  EXPECT_EQ(RaisedBy([&] { kivui::ui::UI_GetParentOfType<Button>(false, inner.get()); }), k105_21);
}

namespace {

struct ChangedMessage : kivui::ui::MessageT<UI_Node> {
  using MessageT::MessageT;
};
struct OtherMessage : kivui::ui::MessageT<UI_Node> {
  using MessageT::MessageT;
};

struct Owner {
  void Changed(ChangedMessage* m) { seen.push_back(m); }
  std::vector<ChangedMessage*> seen;
};

}  // namespace

TEST_F(CheckedCastTest, MessageFunctionCastsTheMessageOrRaisesWithoutCallingTheHandler) {
  Owner owner;
  auto f = kivui::ui::MakeMessageFunction(&Owner::Changed, &owner);
  static_assert(std::is_same_v<decltype(f), boost::shared_ptr<boost::function<void(kivui::ui::MessageT<UI_Node>*)>>>);
  ChangedMessage changed(nullptr);
  OtherMessage other(nullptr);
  (*f)(&changed);
  EXPECT_EQ(RaisedBy([&] { (*f)(&other); }), k105_21);
  EXPECT_EQ(RaisedBy([&] { (*f)(nullptr); }), k105_21);
  ASSERT_EQ(owner.seen.size(), 1u);
  EXPECT_EQ(owner.seen[0], &changed);

  kivui::ui::MessageFunctionAdapter<kivui::ui::MessageT<UI_Node>, ChangedMessage> empty{
      boost::function1<void, ChangedMessage*>()};
  EXPECT_THROW(empty(&changed), boost::bad_function_call);
}
