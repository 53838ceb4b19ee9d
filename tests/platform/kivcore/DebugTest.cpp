/*
 * Checks the debug settings table and the trace functions that consult it. Both keep process-wide
 * state, so the fixture puts it back after each test. Settings come from an environment variable
 * or from code, and entries named after a trace category decide which levels are enabled. Trace
 * text goes through an installed master handler if there is one and otherwise to the plain sink,
 * where a capture object collects it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include <kivcore/debug/DebugDatabase.h>
#include <kivcore/debug/Trace.h>

using kivcore::debug::DebugDatabase;

namespace {

class DebugTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The variable goes first, because the reset reads the environment again and would otherwise
    // load this test's entries for the next one.
    unsetenv(DebugDatabase::kEnvironmentVariable);
    DebugDatabase::Reset();
    kivcore::debug::ResetTrace();
  }
};

// Like the console's handler: keeps the text, then passes it on to the plain sink.
struct EchoHandler : kivcore::debug::TraceHandler {
  std::vector<std::string> seen;
  void Trace(const char* text) override {
    seen.emplace_back(text);
    // Calling Trace here would come straight back to this handler and recurse without end.
    kivcore::debug::DebugTrace(text);
  }
};

}  // namespace

TEST_F(DebugTest, EntriesFromTheEnvironmentAndFromCode) {
  // A bare name gets the value "true", spaces around names and values are dropped, and only the
  // first equals sign splits, so name holds "a=b". The empty piece and the nameless one must not
  // disturb the rest.
  setenv(DebugDatabase::kEnvironmentVariable, "KIV_syncWindowEnablement; level = 3 ;name=a=b;;=x", 1);
  DebugDatabase::Reset();
  DebugDatabase& db = DebugDatabase::Instance();
  EXPECT_EQ(db.GetEntry("KIV_syncWindowEnablement", "none"), "true");
  EXPECT_EQ(db.GetEntry("level", "none"), "3");
  EXPECT_EQ(db.GetEntry("name", "none"), "a=b");
  EXPECT_EQ(db.GetEntry("missing", "none"), "none");
  db.SetEntry("level", "4");
  db.SetEntry("added", "x");
  EXPECT_EQ(db.GetEntry("level", ""), "4");
  DebugDatabase::Reset();
  EXPECT_EQ(db.GetEntry("level", ""), "3") << "reset reads the environment again";
  EXPECT_FALSE(db.HasEntry("added"));
}

TEST_F(DebugTest, GetBoolEntry) {
  DebugDatabase& db = DebugDatabase::Instance();
  const struct {
    const char* value;  // null: no entry
    bool defaultValue;
    bool expected;
  } cases[] = {
      {"true", false, true}, {"false", true, false}, {"1", true, false}, {"TRUE", true, false},
      {"", true, false},     {"yes", true, false},   {nullptr, true, true}, {nullptr, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "(none)");
    if (c.value) {
      db.SetEntry("KIV_syncWindowEnablement", c.value);
    } else {
      db.RemoveEntry("KIV_syncWindowEnablement");
    }
    // Only the exact text "true" counts as true. The default matters just when the entry is
    // absent: an empty value gives false even with a default of true.
    EXPECT_EQ(db.GetBoolEntry("KIV_syncWindowEnablement", c.defaultValue), c.expected);
  }
}

TEST_F(DebugTest, TraceGoesToTheMasterHandlerAndDebugTraceNever) {
  kivcore::debug::TraceCapture capture;
  kivcore::debug::Trace("before\r\n");
  EchoHandler handler;
  kivcore::debug::InstallMasterTraceHandler(&handler);
  kivcore::debug::Trace("echoed\r\n");
  kivcore::debug::DebugTrace("plain\r\n");
  // The handler is a local, so it is taken out here while it still exists; TearDown runs only
  // after the test body has ended.
  kivcore::debug::RemoveMasterTraceHandler();
  kivcore::debug::Trace("after\r\n");
  EXPECT_EQ(handler.seen, std::vector<std::string>{"echoed\r\n"});
  EXPECT_EQ(capture.Texts(), (std::vector<std::string>{"before\r\n", "echoed\r\n", "plain\r\n", "after\r\n"}));
}

TEST_F(DebugTest, TraceEnabledByCategoryAndLevel) {
  DebugDatabase& db = DebugDatabase::Instance();
  EXPECT_FALSE(kivcore::debug::TraceEnabled("KIVThreads", 0)) << "nothing is traced by default";
  // The threshold is inclusive: with 10, level 10 passes and 11 does not. A category without an
  // entry, or with one that is no number, falls back to the "trace.*" level of 5, but only if the
  // caller allows the wildcard.
  db.SetEntry("trace.KIVThreads", "10");
  db.SetEntry("trace.*", "5");
  db.SetEntry("trace.Broken", "many");
  const struct {
    const char* category;
    long level;
    bool wildcard;
    bool expected;
  } cases[] = {
      {"KIVThreads", 10, true, true}, {"KIVThreads", 11, true, false}, {"KIVThreads", 10, false, true},
      {"Other", 5, true, true},       {"Other", 6, true, false},       {"Other", 5, false, false},
      {"Broken", 5, true, true},      {"Broken", 5, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kivcore::debug::TraceEnabled(c.category, c.level, c.wildcard), c.expected)
        << c.category << " " << c.level << " " << c.wildcard;
  }
}
