/*
 * Copies the text once from left to right, putting values[0] to values[9] in place of @0 to @9.
 * Inserted text is not scanned again, so a value may itself contain "@1".
 */
#include <kivcore/utility/ReplaceInString.h>

namespace kivcore::utility {

UTF16String ReplaceInString(std::u16string_view text, const std::array<UTF16String, 10>& values) {
  UTF16String out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Just one digit is read: "@12" gives values[1] followed by "2". An @ at the end or before a
    // non-digit is copied as it is.
    if (text[i] == u'@' && i + 1 < text.size() && text[i + 1] >= u'0' && text[i + 1] <= u'9') {
      out += values[text[i + 1] - u'0'];
      ++i;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

UTF16String ReplaceInString(std::u16string_view text, const UTF16String& v0, const UTF16String& v1,
                            const UTF16String& v2, const UTF16String& v3, const UTF16String& v4,
                            const UTF16String& v5, const UTF16String& v6, const UTF16String& v7,
                            const UTF16String& v8, const UTF16String& v9) {
  return ReplaceInString(text, std::array<UTF16String, 10>{v0, v1, v2, v3, v4, v5, v6, v7, v8, v9});
}

}  // namespace kivcore::utility
