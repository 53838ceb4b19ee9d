/*
 * Sends trace text to the master handler if one is installed, otherwise to a replaceable sink, and
 * decides from debug database entries which levels are traced. While a master handler is
 * installed, Trace bypasses the sink, so a TraceCapture sees only direct DebugTrace calls.
 */
#include <kivcore/debug/Trace.h>

#include <atomic>
#include <charconv>
#include <cstdio>
#include <mutex>

#include <kivcore/debug/DebugDatabase.h>

namespace kivcore::debug {
namespace {

// Not owned: the handler must stay alive while it is installed.
std::atomic<TraceHandler*> gMaster{nullptr};

void DefaultSink(std::string_view text) {
  if (DebugDatabase::Instance().GetBoolEntry("KIV_debugTraceToStderr", false)) {
    std::fwrite(text.data(), 1, text.size(), stderr);
  }
}

// Recursive, so a sink that traces itself does not deadlock.
std::recursive_mutex& SinkMutex() {
  static std::recursive_mutex mutex;
  return mutex;
}

TraceSink& Sink() {
  static TraceSink sink = DefaultSink;
  return sink;
}

// The highest level traced for the entry, or nothing.
bool EntryLevel(const std::string& key, long& level) {
  DebugDatabase& db = DebugDatabase::Instance();
  if (!db.HasEntry(key)) return false;
  const UTF8String text = db.GetEntry(key, "");
  const char* first = text.data();
  const char* last = first + text.size();
  long value = 0;
  const auto r = std::from_chars(first, last, value);
  // The whole entry must be a number; "3x" or an empty entry counts as no level.
  if (r.ec != std::errc() || r.ptr != last) return false;
  level = value;
  return true;
}

}  // namespace

void InstallMasterTraceHandler(TraceHandler* handler) { gMaster.store(handler); }
void RemoveMasterTraceHandler() { gMaster.store(nullptr); }
TraceHandler* GetMasterTraceHandler() { return gMaster.load(); }

bool TraceEnabled(std::string_view category, long level, bool useWildcard) {
  long highest = 0;
  // A category's own valid entry is final: at 2 it refuses level 3 even if trace.* is 5.
  if (EntryLevel("trace." + std::string(category), highest)) return level <= highest;
  return useWildcard && EntryLevel("trace.*", highest) && level <= highest;
}

void Trace(const char* text) {
  if (TraceHandler* master = gMaster.load()) {
    master->Trace(text ? text : "");
  } else {
    DebugTrace(text);
  }
}

void DebugTrace(const char* text) {
  // Held while the sink runs, so sink calls from different threads don't overlap.
  std::lock_guard<std::recursive_mutex> lock(SinkMutex());
  Sink()(text ? text : "");
}

TraceSink SetDebugTraceSink(TraceSink sink) {
  std::lock_guard<std::recursive_mutex> lock(SinkMutex());
  TraceSink previous = std::move(Sink());
  // An empty sink brings back the default one, which ResetTrace relies on.
  Sink() = sink ? std::move(sink) : TraceSink(DefaultSink);
  return previous;
}

void ResetTrace() {
  RemoveMasterTraceHandler();
  SetDebugTraceSink(nullptr);
}

// Owned jointly by the capture and its sink, so a copy of the sink that outlives the capture still
// writes to live memory.
struct TraceCapture::Shared {
  mutable std::mutex mutex;
  std::vector<std::string> texts;
};

TraceCapture::TraceCapture() : mShared(std::make_shared<Shared>()) {
  mPrevious = SetDebugTraceSink([shared = mShared](std::string_view text) {
    std::lock_guard<std::mutex> lock(shared->mutex);
    shared->texts.emplace_back(text);
  });
}

// Puts back the sink found at construction, so nested captures must end in reverse order.
TraceCapture::~TraceCapture() { SetDebugTraceSink(std::move(mPrevious)); }

std::vector<std::string> TraceCapture::Texts() const {
  std::lock_guard<std::mutex> lock(mShared->mutex);
  return mShared->texts;
}

}  // namespace kivcore::debug
