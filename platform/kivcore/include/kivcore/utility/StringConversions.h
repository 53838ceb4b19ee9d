#pragma once
// Bools and numbers to and from UTF-16 text. The standard streams cannot format on char16_t, so
// every conversion formats narrow (classic locale) and converts.
#include <string_view>

#include <kivcore/utility/Strings.h>

namespace kivcore::utility {

// "true" or "false".
UTF16String BoolToUTF16String(const bool& value);
// Reads the text as a stream does with std::boolalpha: true only when it reads as "true"; any text
// that does not read as a bool gives false.
bool UTF16StringToBool(std::u16string_view text);

// Default stream formatting (six significant digits for floating point).
UTF16String ToUTF16String(const bool& value);
UTF16String ToUTF16String(int value);
UTF16String ToUTF16String(long value);
UTF16String ToUTF16String(long long value);
UTF16String ToUTF16String(unsigned value);
UTF16String ToUTF16String(unsigned long value);
UTF16String ToUTF16String(unsigned long long value);
UTF16String ToUTF16String(float value);
UTF16String ToUTF16String(double value);

// True when the whole text (blanks around it allowed) reads as a number of the type; the out value
// is untouched otherwise.
bool UTF16StringToNumber(std::u16string_view text, int& out);
bool UTF16StringToNumber(std::u16string_view text, long& out);
bool UTF16StringToNumber(std::u16string_view text, unsigned long& out);
bool UTF16StringToNumber(std::u16string_view text, float& out);
bool UTF16StringToNumber(std::u16string_view text, double& out);

}  // namespace kivcore::utility
