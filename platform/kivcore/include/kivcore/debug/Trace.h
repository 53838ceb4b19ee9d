#pragma once
// Trace output. debug::Trace goes to the master trace handler when one is installed (the console
// installs one to echo trace), else to debug::DebugTrace, the plain sink at the end of every road.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kivcore::debug {

class TraceHandler {
 public:
  // Receives one UTF-8 trace text; may be called on any thread.
  virtual void Trace(const char* text) = 0;
  virtual ~TraceHandler() = default;
};

// The handler is not owned and must outlive its installation.
void InstallMasterTraceHandler(TraceHandler* handler);
void RemoveMasterTraceHandler();
TraceHandler* GetMasterTraceHandler();

// Whether texts of the category at the level are wanted: the debug database entry
// "trace.<category>" holds the highest level traced (an entry that is not a number counts as none);
// with useWildcard, "trace.*" serves categories that have no entry of their own. Nothing is traced
// by default.
bool TraceEnabled(std::string_view category, long level, bool useWildcard = true);

// To the master handler, or to DebugTrace when there is none.
void Trace(const char* text);

// The plain sink: hands the text to the installed sink function; never calls the master handler.
// The default sink writes to stderr when the debug database flag "KIV_debugTraceToStderr" is true
// and drops the text otherwise.
void DebugTrace(const char* text);

using TraceSink = std::function<void(std::string_view)>;
// Replaces the sink (an empty function restores the default); answers the previous one. Calls to
// the sink never overlap.
TraceSink SetDebugTraceSink(TraceSink sink);

// Removes the master handler and restores the default sink (tests).
void ResetTrace();

// Collects every DebugTrace text while it lives (tests).
class TraceCapture {
 public:
  TraceCapture();
  ~TraceCapture();
  TraceCapture(const TraceCapture&) = delete;
  TraceCapture& operator=(const TraceCapture&) = delete;
  std::vector<std::string> Texts() const;

 private:
  struct Shared;
  std::shared_ptr<Shared> mShared;
  TraceSink mPrevious;
};

}  // namespace kivcore::debug
