#pragma once
// Error raising: every error of the system travels as one exception type that carries its level,
// message key, group, code and replacement values.
#include <array>
#include <stdexcept>
#include <string>

#include <kivcore/utility/Strings.h>

namespace kivcore::config {

// A value put in place of "@0".."@3" in an error's text.
class ReplacementValue {
 public:
  ReplacementValue() = default;
  ReplacementValue(UTF16String text) : mText(std::move(text)), mSet(true) {}
  ReplacementValue(std::string_view utf8) : mText(utility::UTF8to16(utf8)), mSet(true) {}
  ReplacementValue(const char* utf8) : ReplacementValue(std::string_view(utf8)) {}
  const UTF16String& Text() const { return mText; }
  bool IsSet() const { return mSet; }

 private:
  UTF16String mText;
  bool mSet = false;
};

class Error : public std::runtime_error {
 public:
  Error(long level, std::string key, unsigned long group, long code,
        std::array<ReplacementValue, 4> values);

  long Level() const { return mLevel; }
  const std::string& Key() const { return mKey; }
  unsigned long Group() const { return mGroup; }
  long Code() const { return mCode; }
  const std::array<ReplacementValue, 4>& Values() const { return mValues; }
  // The localised text with the replacement values in place (what() holds it as UTF-8).
  UTF16String Text() const;

 private:
  long mLevel;
  std::string mKey;
  unsigned long mGroup;
  long mCode;
  std::array<ReplacementValue, 4> mValues;
};

// Raises the error; never returns. The flag is kept for the callers' sake: every call passes true.
[[noreturn]] void ThrowError(long level, const char* key, unsigned long group, long code, bool raise = true,
                             const ReplacementValue& v0 = ReplacementValue(),
                             const ReplacementValue& v1 = ReplacementValue(),
                             const ReplacementValue& v2 = ReplacementValue(),
                             const ReplacementValue& v3 = ReplacementValue());

}  // namespace kivcore::config
