#pragma once
// Traces "Begin - " and "End - " of a message around a scope, when enabled and wanted.
#include <string>

namespace kivcore::debug {

class TraceScope {
 public:
  TraceScope(std::string category, long level, std::string message, bool enabled);
  ~TraceScope();
  TraceScope(const TraceScope&) = delete;
  TraceScope& operator=(const TraceScope&) = delete;

 private:
  void Emit(const char* phase) const;

  std::string mCategory;
  long mLevel;
  std::string mMessage;
  bool mEnabled;
};

}  // namespace kivcore::debug
