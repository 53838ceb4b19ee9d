/*
 * Traces a "Begin - " line when constructed and an "End - " line when destroyed, if enabled.
 */
#include <kivcore/debug/TraceScope.h>

#include <kivcore/debug/Trace.h>
#include <kivcore/threads/Threads.h>

namespace kivcore::debug {

TraceScope::TraceScope(std::string category, long level, std::string message, bool enabled)
    : mCategory(std::move(category)), mLevel(level), mMessage(std::move(message)), mEnabled(enabled) {
  Emit("Begin - ");
}

TraceScope::~TraceScope() { Emit("End - "); }

void TraceScope::Emit(const char* phase) const {
  // Checked anew for each line, before any text is built; if the level entry changes in between,
  // one line can appear without the other.
  if (!mEnabled || !TraceEnabled(mCategory, mLevel, true)) return;
  const std::string line = "<" + std::to_string(threads::GetCurrentThreadID()) + "> <" + mCategory + "> <" +
                           std::to_string(mLevel) + "> " + phase + mMessage + "\r\n";
  Trace(line.c_str());
}

}  // namespace kivcore::debug
