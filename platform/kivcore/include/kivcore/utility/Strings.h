#pragma once
// The core library's strings: bytes (UTF-8) and 16-bit code units (UTF-16).
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace kivcore {
namespace utility {

// The small-block allocator of the strings. It forwards to the standard allocator: the strings only
// need a distinct type, and every instance compares equal so strings move and swap freely.
template <typename T>
class SmallBlockAllocator : public std::allocator<T> {
 public:
  using value_type = T;
  template <typename U>
  struct rebind {
    using other = SmallBlockAllocator<U>;
  };
  SmallBlockAllocator() noexcept = default;
  template <typename U>
  SmallBlockAllocator(const SmallBlockAllocator<U>&) noexcept {}
};

template <typename T, typename U>
bool operator==(const SmallBlockAllocator<T>&, const SmallBlockAllocator<U>&) noexcept { return true; }
template <typename T, typename U>
bool operator!=(const SmallBlockAllocator<T>&, const SmallBlockAllocator<U>&) noexcept { return false; }

}  // namespace utility

using UTF8String = std::basic_string<char, std::char_traits<char>, utility::SmallBlockAllocator<char>>;
using UTF16String = std::basic_string<char16_t, std::char_traits<char16_t>, utility::SmallBlockAllocator<char16_t>>;

namespace utility {

// Invalid UTF-8 (bad lead or continuation bytes, overlong forms, surrogates, values above
// U+10FFFF, truncated sequences) and lone surrogates become U+FFFD; nothing throws.
UTF16String UTF8to16(std::string_view utf8);
void AppendUTF8to16(UTF16String& out, std::string_view utf8);
UTF8String UTF16to8(std::u16string_view utf16);
// Bytes above 0x7F are not ASCII and become U+FFFD.
UTF16String AsciiToUTF16(std::string_view ascii);

// One code point (at most U+10FFFF) encoded; surrogate values become one unit in UTF-16. The
// Encode forms write at out (room for 4 bytes or 2 units) and answer the end.
void AppendCodePoint(UTF8String& out, char32_t c);
void AppendCodePoint(UTF16String& out, char32_t c);
char* EncodeUTF8(char32_t c, char* out);
char16_t* EncodeUTF16(char32_t c, char16_t* out);
// The code point at pos (advanced past it); a bad sequence gives U+FFFD as UTF8to16 does.
char32_t DecodeUTF8(std::string_view utf8, std::size_t& pos);

inline std::u16string_view View(const UTF16String& s) { return {s.data(), s.size()}; }
inline std::string_view View(const UTF8String& s) { return {s.data(), s.size()}; }
inline std::string ToStd(const UTF8String& s) { return {s.data(), s.size()}; }
inline UTF8String FromStd(std::string_view s) { return UTF8String(s.data(), s.size()); }

}  // namespace utility
}  // namespace kivcore
