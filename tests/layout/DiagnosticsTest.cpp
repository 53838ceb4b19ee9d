/*
 * Checks the layout manager's two self-diagnostics: the Graphviz dump of its tree and the
 * structure assertion. For the dump, a tree is built by hand and laid out, the text is parsed back
 * into labels and edges, and these are compared using the nodes' addresses as ids. The assertion
 * runs on a tree edited through the manager and, in builds without NDEBUG, on trees whose links
 * were broken on purpose, each in a death test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <regex>
#include <sstream>

#include <kivworkspace/workspace/FrameDataProxy.h>
#include <kivworkspace/workspace/Splitter.h>

#include "layout/FakeHosts.h"
#include "layout/TreeBuilder.h"

using namespace layouttest;
using kivworkspace::workspace::FrameDataProxy;

namespace {

// A dump read back: node labels by id and edges in order.
struct Graph {
  std::string first;
  std::string last;
  std::map<std::uintptr_t, std::string> labels;
  std::vector<std::pair<std::uintptr_t, std::uintptr_t>> edges;
  std::vector<std::string> unparsed;
};

// The first and last lines are kept as they are; a line between them must match the edge or the
// node pattern, or it ends up in unparsed. An edge such as "12 -> 34;" gives the pair (12, 34),
// and a label keeps its square brackets but loses the final semicolon.
Graph Parse(const std::string& text) {
  Graph g;
  std::istringstream in(text);
  std::string line;
  const std::regex node(R"(^(\d+) (\[.*\]);$)");
  const std::regex edge(R"(^(\d+) -> (\d+);$)");
  std::vector<std::string> lines;
  while (std::getline(in, line)) lines.push_back(line);
  if (lines.empty()) return g;
  g.first = lines.front();
  g.last = lines.back();
  for (size_t i = 1; i + 1 < lines.size(); ++i) {
    std::smatch m;
    if (std::regex_match(lines[i], m, edge)) {
      g.edges.emplace_back(std::stoull(m[1]), std::stoull(m[2]));
    } else if (std::regex_match(lines[i], m, node)) {
      g.labels[std::stoull(m[1])] = m[2];
    } else {
      g.unparsed.push_back(lines[i]);
    }
  }
  return g;
}

std::uintptr_t Id(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

std::string Dump(LayoutManager& m) {
  std::ostringstream os;
  m.DumpToGraphvis(os);
  return os.str();
}

const char kFrameLabel[] = "[shape=box,label=\"Frame\"]";

}  // namespace

TEST(GraphDump, OneFrame) {
  Rig r;
  TestFrame& f = r.Add();
  r.manager.SetRootFrame(&f.frame, RectT<long>(0, 0, 800, 600));
  const std::string text = Dump(r.manager);
  EXPECT_EQ(text, "digraph KIVLayoutManager {\n" + std::to_string(Id(&f.frame)) + " " + kFrameLabel + ";\n}");
}

TEST(GraphDump, SplittersWithTheirPositionsAndEveryChild) {
  Rig r;
  TestFrame& a = r.Add();
  TestFrame& b = r.Add();
  TestFrame& c = r.Add();
  TestFrame& hidden = r.Add();
  hidden.host.shown = false;
  auto* placeholder = new FrameDataProxy(&r.manager, {});
  Splitter* h = Split(r.manager, false, &b.frame, Split(r.manager, true, &c.frame, &hidden.frame));
  Splitter* v = Split(r.manager, true, &a.frame, h, 0.375f);
  Splitter* empty = Split(r.manager, true, placeholder, nullptr);
  // As the definition reader does: a whole tree, whose placeholders the manager then lists.
  auto* sentinel = new Splitter(&r.manager, false);
  // The lower side holds just a placeholder and a null child, so v still gets the window's full
  // height of 600.
  sentinel->SetLeftOrTop(Split(r.manager, false, v, empty, 1.0f));
  sentinel->GetLeftOrTop()->SetParent(sentinel);
  r.manager.SwapRoot(sentinel);
  r.manager.Layout(RectT<long>(0, 0, 800, 600), false, true, false);

  const Graph g = Parse(Dump(r.manager));
  EXPECT_EQ(g.first, "digraph KIVLayoutManager {");
  EXPECT_EQ(g.last, "}");
  EXPECT_TRUE(g.unparsed.empty()) << g.unparsed.front();
  // 0.375 of the width 800 puts the line at 300; h then covers x from 300 to 800, and its own line
  // lies halfway down the 600 pixels, again at 300.
  EXPECT_EQ(g.labels.at(Id(v)), "[label=\"V Split s:300 l:0 t:0 b:600 r:800\"]");
  EXPECT_EQ(g.labels.at(Id(h)), "[label=\"--H Split-- s:300 l:300 t:0 b:600 r:800\"]");
  for (const TestFrame* f : {&a, &b, &c, &hidden}) EXPECT_EQ(g.labels.at(Id(&f->frame)), kFrameLabel);
  EXPECT_EQ(g.labels.count(Id(placeholder)), 1u);
  const auto root = Id(r.manager.GetRoot());
  // The order is part of the check: a splitter's two edges come first, then the left or top
  // subtree, then the right or bottom one. A null child is written as an edge to id 0.
  const std::vector<std::pair<std::uintptr_t, std::uintptr_t>> edges = {
      {root, Id(v)},          {root, Id(empty)},          {Id(v), Id(&a.frame)},
      {Id(v), Id(h)},         {Id(h), Id(&b.frame)},      {Id(h), Id(h->GetRightOrBottom())},
      {Id(h->GetRightOrBottom()), Id(&c.frame)}, {Id(h->GetRightOrBottom()), Id(&hidden.frame)},
      {Id(empty), Id(placeholder)}, {Id(empty), 0},
  };
  EXPECT_EQ(g.edges, edges);
}

TEST(StructureCheck, PassesForAGoodTree) {
  Rig r;
  TestFrame& a = r.Add();
  TestFrame& b = r.Add();
  r.manager.SetRootFrame(&a.frame, RectT<long>(0, 0, 800, 600));
  r.manager.AddFrame(&a.frame, LayoutManager::kInsertLeft, &b.frame);
  r.manager.RemoveFrame(&b.frame, true, false);
  r.manager.AssertStructureOK();
}

#ifndef NDEBUG
TEST(StructureCheckDeathTest, ReportsBrokenLinks) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    const char* name;
    const char* message;
    void (*breakIt)(Rig&, TestFrame&, TestFrame&);
  };
  const Case cases[] = {
      {"wrong parent", "as parent", [](Rig&, TestFrame& a, TestFrame&) { a.frame.SetParent(nullptr); }},
      {"frame twice", "twice",
       [](Rig&, TestFrame& a, TestFrame&) {
         auto* s = dynamic_cast<Splitter*>(a.frame.GetParent());
         s->SetRightOrBottom(&a.frame);
       }},
      {"unlisted placeholder", "not listed",
       [](Rig& r, TestFrame&, TestFrame& b) {
         auto* s = dynamic_cast<Splitter*>(b.frame.GetParent());
         auto* p = new FrameDataProxy(&r.manager, {});
         // The parent link is set correctly, so the missing entry in the manager's list is what
         // the check has to find.
         p->SetParent(s);
         s->SetRightOrBottom(p);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The block runs in a child process, which must die with the message on stderr. The tree is
    // therefore built inside the block, and the broken one never reaches this process's
    // destructors.
    EXPECT_DEATH(
        {
          Rig r;
          TestFrame& a = r.Add();
          TestFrame& b = r.Add();
          r.manager.SetRootFrame(&a.frame, RectT<long>(0, 0, 800, 600));
          r.manager.AddFrame(&a.frame, LayoutManager::kInsertRight, &b.frame);
          c.breakIt(r, a, b);
          r.manager.AssertStructureOK();
        },
        c.message);
  }
}
#endif
