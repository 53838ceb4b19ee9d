/*
 * Converts between UTF-8 and UTF-16 one code point at a time. Malformed input never fails a
 * conversion: the bad part becomes U+FFFD and reading goes on. The encoders write to a raw buffer
 * and return its new end, which AppendCodePoint uses to append just the units written.
 */
#include <kivcore/utility/Strings.h>

#include <algorithm>

namespace kivcore::utility {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

// Needs room for 4 bytes and does not check c; surrogates and values above 0x10FFFF must be kept
// out by the caller. U+20AC gives E2 82 AC.
char* EncodeUTF8(char32_t c, char* out) {
  if (c < 0x80) {
    *out++ = static_cast<char>(c);
  } else if (c < 0x800) {
    *out++ = static_cast<char>(0xC0 | (c >> 6));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    *out++ = static_cast<char>(0xE0 | (c >> 12));
    *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  } else {
    *out++ = static_cast<char>(0xF0 | (c >> 18));
    *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

char16_t* EncodeUTF16(char32_t c, char16_t* out) {
  if (c < 0x10000) {
    *out++ = static_cast<char16_t>(c);
  } else {
    // The 20 bits left are split in two: U+1F600 leaves 0xF600, giving D83D and DE00.
    c -= 0x10000;
    *out++ = static_cast<char16_t>(0xD800 + (c >> 10));
    *out++ = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
  }
  return out;
}

void AppendCodePoint(UTF16String& out, char32_t c) {
  char16_t buf[2];
  out.append(buf, EncodeUTF16(c, buf));
}

void AppendCodePoint(UTF8String& out, char32_t c) {
  char buf[4];
  out.append(buf, EncodeUTF8(c, buf));
}

// Needs i < in.size(). It moves i forward by at least one byte, so loops over it end.
char32_t DecodeUTF8(std::string_view in, std::size_t& i) {
  const std::size_t n = in.size();
  const unsigned char b = static_cast<unsigned char>(in[i]);
  if (b < 0x80) {
    ++i;
    return b;
  }
  int extra;
  char32_t c;
  char32_t min;
  // C0, C1 and F5 to FF can't start a valid sequence. min is the smallest value that needs this
  // length, so the overlong E0 80 80, which decodes to 0, is rejected below.
  if (b >= 0xC2 && b <= 0xDF) { extra = 1; c = b & 0x1F; min = 0x80; }
  else if (b >= 0xE0 && b <= 0xEF) { extra = 2; c = b & 0x0F; min = 0x800; }
  else if (b >= 0xF0 && b <= 0xF4) { extra = 3; c = b & 0x07; min = 0x10000; }
  else { ++i; return kReplacement; }
  std::size_t j = i + 1;
  bool ok = true;
  for (int k = 0; k < extra; ++k, ++j) {
    if (j >= n || (static_cast<unsigned char>(in[j]) & 0xC0) != 0x80) { ok = false; break; }
    c = (c << 6) | (static_cast<unsigned char>(in[j]) & 0x3F);
  }
  if (!ok || c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    // One replacement for the maximal bad prefix, then resume at the byte that broke it.
    i = ok ? j : std::max(j, i + 1);
    return kReplacement;
  }
  i = j;
  return c;
}

void AppendUTF8to16(UTF16String& out, std::string_view in) {
  // Enough for the whole result, since no sequence yields more UTF-16 units than it has bytes.
  out.reserve(out.size() + in.size());
  for (std::size_t i = 0; i < in.size();) {
    const unsigned char b = static_cast<unsigned char>(in[i]);
    if (b < 0x80) {
      out.push_back(b);
      ++i;
    } else {
      AppendCodePoint(out, DecodeUTF8(in, i));
    }
  }
}

UTF16String UTF8to16(std::string_view in) {
  UTF16String out;
  AppendUTF8to16(out, in);
  return out;
}

UTF8String UTF16to8(std::u16string_view in) {
  UTF8String out;
  out.reserve(in.size());
  for (std::size_t i = 0; i < in.size(); ++i) {
    const char16_t u = in[i];
    // Only a high surrogate directly followed by a low one is a pair: D83D DE00 gives 0x10000 +
    // 0xF400 + 0x200 = U+1F600. A lone one is replaced.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < in.size() && in[i + 1] >= 0xDC00 && in[i + 1] <= 0xDFFF) {
      AppendCodePoint(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(in[i + 1]) - 0xDC00));
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      AppendCodePoint(out, kReplacement);
    } else {
      AppendCodePoint(out, u);
    }
  }
  return out;
}

// Each byte gives exactly one unit, so a two-byte UTF-8 character becomes two U+FFFD.
UTF16String AsciiToUTF16(std::string_view in) {
  UTF16String out;
  out.reserve(in.size());
  for (char ch : in) {
    const unsigned char b = static_cast<unsigned char>(ch);
    out.push_back(b < 0x80 ? char16_t(b) : char16_t(kReplacement));
  }
  return out;
}

}  // namespace kivcore::utility
