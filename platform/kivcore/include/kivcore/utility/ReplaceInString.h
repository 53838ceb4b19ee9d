#pragma once
// Fills the placeholders "@0".."@9" of a text.
#include <array>
#include <string_view>

#include <kivcore/utility/Strings.h>

namespace kivcore::utility {

// One pass: value n takes the place of "@n"; the values themselves are not scanned again, so a
// value holding "@1" stays as it is. "@" followed by anything but a digit is kept.
UTF16String ReplaceInString(std::u16string_view text, const std::array<UTF16String, 10>& values);
UTF16String ReplaceInString(std::u16string_view text, const UTF16String& v0 = {}, const UTF16String& v1 = {},
                            const UTF16String& v2 = {}, const UTF16String& v3 = {}, const UTF16String& v4 = {},
                            const UTF16String& v5 = {}, const UTF16String& v6 = {}, const UTF16String& v7 = {},
                            const UTF16String& v8 = {}, const UTF16String& v9 = {});

}  // namespace kivcore::utility
