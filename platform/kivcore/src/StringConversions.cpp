/*
 * Converts numbers and bools to UTF-16 text and back through standard streams. Format and Parse do
 * the work for the public overloads, both in the classic locale, so the user's locale can't bring
 * in digit grouping or a decimal comma.
 */
#include <kivcore/utility/StringConversions.h>

#include <locale>
#include <sstream>

namespace kivcore::utility {
namespace {

// Floating-point values get the stream's default six significant digits: 1234567.0 becomes
// "1.23457e+06", so a round trip can lose precision.
template <typename T>
UTF16String Format(const T& value, bool alpha = false) {
  std::ostringstream s;
  s.imbue(std::locale::classic());
  if (alpha) s << std::boolalpha;
  s << value;
  const std::string text = s.str();
  return AsciiToUTF16(text);
}

template <typename T>
bool Parse(std::u16string_view text, T& out, bool alpha = false) {
  const UTF8String narrow = UTF16to8(text);
  std::istringstream s(ToStd(narrow));
  s.imbue(std::locale::classic());
  if (alpha) s >> std::boolalpha;
  T value{};
  // Extraction also fails on an overflowing number. The caller's value is written only on success.
  if (!(s >> value)) return false;
  if (!alpha) {
    // Trailing blanks are allowed but nothing else: "12 " parses, "12a" does not.
    s >> std::ws;
    if (!s.eof()) return false;
  }
  out = value;
  return true;
}

}  // namespace

UTF16String BoolToUTF16String(const bool& value) { return Format(value, true); }

// Reads the words "true" and "false", not digits; text that can't be parsed, such as "1", counts
// as false.
bool UTF16StringToBool(std::u16string_view text) {
  bool value = false;
  return Parse(text, value, true) && value;
}

UTF16String ToUTF16String(const bool& value) { return BoolToUTF16String(value); }
UTF16String ToUTF16String(int value) { return Format(value); }
UTF16String ToUTF16String(long value) { return Format(value); }
UTF16String ToUTF16String(long long value) { return Format(value); }
UTF16String ToUTF16String(unsigned value) { return Format(value); }
UTF16String ToUTF16String(unsigned long value) { return Format(value); }
UTF16String ToUTF16String(unsigned long long value) { return Format(value); }
UTF16String ToUTF16String(float value) { return Format(value); }
UTF16String ToUTF16String(double value) { return Format(value); }

bool UTF16StringToNumber(std::u16string_view text, int& out) { return Parse(text, out); }
bool UTF16StringToNumber(std::u16string_view text, long& out) { return Parse(text, out); }
bool UTF16StringToNumber(std::u16string_view text, unsigned long& out) {
  // Streams wrap "-1" to the largest value; a sign is not an unsigned number.
  for (char16_t c : text) {
    if (c == u'-') return false;
  }
  return Parse(text, out);
}
bool UTF16StringToNumber(std::u16string_view text, float& out) { return Parse(text, out); }
bool UTF16StringToNumber(std::u16string_view text, double& out) { return Parse(text, out); }

}  // namespace kivcore::utility
