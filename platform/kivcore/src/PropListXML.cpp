#include "PropListXML.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include <kivcore/config/Error.h>
#include <kivcore/proplist/PropListUtils.h>

namespace kivcore::proplist {
namespace {

// Text of the file is escaped here, not by pugixml: every control character (CR and tab too) goes
// out as a character reference so that no XML reader normalises it away, and lone surrogates of
// UTF-16 strings survive as references. Reading undoes exactly this, so pugixml parses without its
// own escape handling. The parser keeps the text that opens an element in the element itself
// (parse_embed_pcdata): a leaf's text then costs no node of its own, and every element may carry
// text in its value besides its text children.
constexpr unsigned kWriteFlags = pugi::format_no_escapes | pugi::format_attribute_single_quote;
constexpr unsigned kParseFlags =
    pugi::parse_cdata | pugi::parse_eol | pugi::parse_ws_pcdata_single | pugi::parse_embed_pcdata;

[[noreturn]] void Malformed(const std::string& detail) {
  config::ThrowError(1, "$$$/kiv/proplist/Error/Malformed=Not a valid property list: @0", kPropListErrorGroup,
                     kErrorMalformed, true, config::ReplacementValue(std::string_view(detail)));
}

[[noreturn]] void Malformed(const std::string& detail, const pugi::xml_node& at) {
  Malformed(detail + " (at offset " + std::to_string(at.offset_debug()) + ")");
}

void AppendReference(UTF8String& out, unsigned value) {
  char buf[16];
  const auto r = std::to_chars(buf, buf + sizeof buf, value, 16);
  out += "&#x";
  out.append(buf, r.ptr);
  out += ';';
}

// Returns true when the unit needed escaping and was written.
bool AppendEscaped(UTF8String& out, unsigned c) {
  switch (c) {
    case '&': out += "&amp;"; return true;
    case '<': out += "&lt;"; return true;
    case '>': out += "&gt;"; return true;
    default:
      if (c < 0x20) {
        AppendReference(out, c);
        return true;
      }
      return false;
  }
}

void Escape8(std::string_view in, UTF8String& out) {
  out.clear();
  for (char ch : in) {
    if (!AppendEscaped(out, static_cast<unsigned char>(ch))) out += ch;
  }
}

void Escape16(std::u16string_view in, UTF8String& out) {
  out.clear();
  for (std::size_t i = 0; i < in.size(); ++i) {
    const char16_t u = in[i];
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < in.size() && in[i + 1] >= 0xDC00 && in[i + 1] <= 0xDFFF) {
      utility::AppendCodePoint(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(in[i + 1]) - 0xDC00));
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      AppendReference(out, u);
    } else if (!AppendEscaped(out, u)) {
      utility::AppendCodePoint(out, u);
    }
  }
}

// True when p starts with the text.
bool StartsWith(const char* p, std::string_view text) {
  for (char c : text) {
    if (*p++ != c) return false;
  }
  return true;
}

// Reads one reference starting at '&'; advances past ';'. Surrogate code points are accepted
// only where the caller can hold them (UTF-16 text).
inline bool ReadReference(const char*& s, char32_t& cp, bool allowSurrogates) {
  const char* p = s + 1;
  std::string_view rest;
  switch (*p) {
    case 'l': cp = '<'; rest = "lt;"; break;
    case 'g': cp = '>'; rest = "gt;"; break;
    case 'a':
      if (p[1] == 'm') { cp = '&'; rest = "amp;"; } else { cp = '\''; rest = "apos;"; }
      break;
    case 'q': cp = '"'; rest = "quot;"; break;
    case '#': break;
    default: return false;
  }
  if (!rest.empty()) {
    if (!StartsWith(p, rest)) return false;
    s = p + rest.size();
    return true;
  }
  ++p;
  const bool hex = *p == 'x';
  if (hex) ++p;
  // At most eight digits, then ';'. Read here rather than with from_chars: every line break and tab
  // of a text comes as one.
  const char* const first = p;
  std::uint32_t value = 0;
  for (; *p != ';'; ++p) {
    if (p - first == 8) return false;
    const unsigned c = static_cast<unsigned char>(*p);
    unsigned digit;
    if (c - '0' < 10) {
      digit = c - '0';
    } else if (hex && (c | 0x20) - 'a' < 6) {
      digit = (c | 0x20) - 'a' + 10;
    } else {
      return false;
    }
    value = value * (hex ? 16 : 10) + digit;
  }
  if (p == first || value > 0x10FFFF) return false;
  if (!allowSurrogates && value >= 0xD800 && value <= 0xDFFF) return false;
  cp = value;
  s = p + 1;
  return true;
}

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the scanner takes the first byte of a word as its lowest");

// The three references the writer uses most, read without a call; the text ends in a NUL, so
// looking ahead stops there. Answers the character or 0.
inline char QuickReference(const char*& s) {
  if (s[1] == 'l' && s[2] == 't' && s[3] == ';') return s += 4, '<';
  if (s[1] == 'g' && s[2] == 't' && s[3] == ';') return s += 4, '>';
  if (s[1] == 'a' && s[2] == 'm' && s[3] == 'p' && s[4] == ';') return s += 5, '&';
  return 0;
}

// The bytes of the word that are zero, as their high bits. Only the lowest mark is exact (a false
// one can only follow a true one), which is all the scanner needs.
inline std::uint64_t ZeroBytes(std::uint64_t v) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  constexpr std::uint64_t kHighs = 0x8080808080808080ull;
  return (v - kOnes) & ~v & kHighs;
}
inline std::uint64_t AmpersandBytes(std::uint64_t v) { return ZeroBytes(v ^ 0x2626262626262626ull); }

// Undo the escaping of the writer, appending to out; false on a reference they do not know.
// Decoded text is never longer than escaped text, so 8-bit text is decoded where it lies: every text
// comes from a buffer that pugixml parsed in place, which belongs to the reader and is followed by
// XMLAccess::kPadding readable bytes, so it is read a word at a time. Escaped markup has a reference
// every few bytes: each step goes straight to the next '&' or the end, both found in the word.
bool Unescape8(const char* text, UTF8String& out) {
  char* const start = const_cast<char*>(text);
  char* r = start;
  char* w = start;
  for (;;) {
    std::uint64_t word;
    std::memcpy(&word, r, 8);
    const std::uint64_t zero = ZeroBytes(word);
    const std::uint64_t marked = zero | AmpersandBytes(word);
    const std::size_t plain = marked ? static_cast<std::size_t>(__builtin_ctzll(marked)) / 8 : 8;
    if (r - w >= 8) {
      std::memcpy(w, &word, 8);  // ends before the next byte to be read
    } else if (w != r) {
      for (std::size_t i = 0; i < plain; ++i) w[i] = r[i];
    }
    r += plain;
    w += plain;
    if (plain == 8) continue;
    if (zero & (0x80ull << (plain * 8))) break;
    const char* p = r;
    if (const char q = QuickReference(p)) {
      *w++ = q;
    } else {
      char32_t cp;
      if (!ReadReference(p, cp, false)) return false;
      w = utility::EncodeUTF8(cp, w);
    }
    r = const_cast<char*>(p);
  }
  out.append(start, w);
  return true;
}

bool Unescape16(const char* s, UTF16String& out) {
  const std::string_view in(s);
  const std::size_t base = out.size();
  out.resize(base + in.size());
  char16_t* const start = out.data();
  char16_t* w = start + base;
  for (std::size_t i = 0; i < in.size();) {
    const unsigned char b = static_cast<unsigned char>(in[i]);
    if (b < 0x80 && b != '&') {
      *w++ = b;
      ++i;
    } else if (b == '&') {
      const char* p = in.data() + i;
      char32_t cp = static_cast<unsigned char>(QuickReference(p));
      if (cp == 0 && !ReadReference(p, cp, true)) return false;
      i = static_cast<std::size_t>(p - in.data());
      w = utility::EncodeUTF16(cp, w);
    } else {
      w = utility::EncodeUTF16(utility::DecodeUTF8(in, i), w);
    }
  }
  out.resize(static_cast<std::size_t>(w - start));
  return true;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool IsBlank(std::string_view s) {
  for (char c : s) {
    if (!IsSpace(c)) return false;
  }
  return true;
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

bool Named(const pugi::xml_node& n, const char* name) {
  const char* p = n.name();
  while (*name && *p == *name) ++p, ++name;
  return *p == *name;
}

class Writer {
 public:
  void List(pugi::xml_node node, const PropList& list, int depth) {
    if (depth > kMaxNesting) {
      config::ThrowError(1, "$$$/kiv/proplist/Error/NestedTooDeep=The property list nests too deeply to be stored.",
                         kPropListErrorGroup, kErrorNestedTooDeep, true);
    }
    for (const auto& e : XMLAccess::EntriesOf(list)) {
      pugi::xml_node pair = node.append_child("prop.pair");
      Text(pair.append_child("key"), Escaped8(utility::View(e.key)));
      std::visit([&](const auto& v) { Value(pair, v, depth); }, e.value);
    }
  }

 private:
  static void Text(pugi::xml_node node, const UTF8String& text) {
    if (!text.empty()) node.append_child(pugi::node_pcdata).set_value(text.c_str());
  }
  const UTF8String& Escaped8(std::string_view s) {
    Escape8(s, mScratch);
    return mScratch;
  }
  const UTF8String& Escaped16(std::u16string_view s) {
    Escape16(s, mScratch);
    return mScratch;
  }
  static pugi::xml_node IntElement(pugi::xml_node parent) {
    pugi::xml_node n = parent.append_child("int");
    n.append_attribute("type") = "signed";
    n.append_attribute("size") = "32";
    return n;
  }
  template <typename N>
  static void Number(pugi::xml_node node, N value) {
    char buf[64];
    // Shortest text that reads back to the same value, independent of the locale.
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    *r.ptr = '\0';
    node.append_child(pugi::node_pcdata).set_value(buf);
  }
  // An array names its item type first, so an empty one still reads back as the right list.
  static pugi::xml_node Array(pugi::xml_node pair, const char* itemName) {
    pugi::xml_node array = pair.append_child("array");
    pugi::xml_node type = array.append_child("array.type");
    if (itemName) {
      type.append_child(itemName);
    } else {
      IntElement(type);
    }
    return array;
  }

  void Value(pugi::xml_node pair, bool v, int) { pair.append_child(v ? "true" : "false"); }
  void Value(pugi::xml_node pair, long v, int) { Number(IntElement(pair), v); }
  void Value(pugi::xml_node pair, float v, int) { Number(pair.append_child("float"), v); }
  void Value(pugi::xml_node pair, double v, int) { Number(pair.append_child("double"), v); }
  void Value(pugi::xml_node pair, const UTF8String& v, int) {
    Text(pair.append_child("string"), Escaped8(utility::View(v)));
  }
  void Value(pugi::xml_node pair, const UTF16String& v, int) {
    Text(pair.append_child("ustring"), Escaped16(utility::View(v)));
  }
  void Value(pugi::xml_node pair, const PropList::LongList& v, int) {
    pugi::xml_node array = Array(pair, nullptr);
    for (long x : v) Number(IntElement(array), x);
  }
  void Value(pugi::xml_node pair, const PropList::StringList& v, int) {
    pugi::xml_node array = Array(pair, "string");
    for (const auto& x : v) Text(array.append_child("string"), Escaped8(utility::View(x)));
  }
  void Value(pugi::xml_node pair, const PropList::UStringList& v, int) {
    pugi::xml_node array = Array(pair, "ustring");
    for (const auto& x : v) Text(array.append_child("ustring"), Escaped16(utility::View(x)));
  }
  // The sublist holder (a private type of the list, so matched by its member).
  template <typename C>
  auto Value(pugi::xml_node pair, const C& child, int depth) -> decltype(void(child.list)) {
    List(pair.append_child("prop.list"), *child.list, depth + 1);
  }

  UTF8String mScratch;
};

class StringWriter : public pugi::xml_writer {
 public:
  explicit StringWriter(UTF8String& out) : mOut(out) {}
  void write(const void* data, std::size_t size) override { mOut.append(static_cast<const char*>(data), size); }

 private:
  UTF8String& mOut;
};

// Reads elements into a fresh list; any fault raises 110/20.
class Reader {
 public:
  void List(const pugi::xml_node& node, int depth, PropList& out) {
    if (depth > kMaxNesting) Malformed("lists nest deeper than " + std::to_string(kMaxNesting), node);
    NoText(node);
    std::size_t count = 0;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) ++count;
    XMLAccess::Reserve(out, count);
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
      // Text nodes have an empty name, so one test serves the usual case.
      if (!Named(child, "prop.pair")) {
        if (child.type() == pugi::node_pcdata && IsBlank(child.value())) continue;
        if (child.type() != pugi::node_element) Malformed("unexpected text in a list", child);
        Malformed(std::string("unknown element <") + child.name() + "> in a list", child);
      }
      Pair(child, depth, out);
    }
    XMLAccess::Finish(out);
  }

  // The one element child of a node; blank text around it is allowed.
  static pugi::xml_node OnlyElement(const pugi::xml_node& node) {
    NoText(node);
    pugi::xml_node found;
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
      if (c.type() == pugi::node_element) {
        if (found) Malformed(std::string("more than one element in <") + node.name() + ">", c);
        found = c;
      } else if (c.type() != pugi::node_pcdata || !IsBlank(c.value())) {
        Malformed(std::string("unexpected text in <") + node.name() + ">", c);
      }
    }
    if (!found) Malformed(std::string("nothing in <") + node.name() + ">", node);
    return found;
  }

 private:
  void Pair(const pugi::xml_node& pair, int depth, PropList& out) {
    // The usual case: exactly a key element and a value element.
    pugi::xml_node key = pair.first_child();
    pugi::xml_node value = key.next_sibling();
    if (Named(key, "key") && value && !value.next_sibling() && value.type() == pugi::node_element && !*pair.value()) {
      UTF8String name;
      Text8(key, name);
      return Value(std::move(name), value, depth, out);
    }
    NoText(pair);
    key = value = pugi::xml_node();
    for (pugi::xml_node c = pair.first_child(); c; c = c.next_sibling()) {
      if (c.type() != pugi::node_element) {
        if (c.type() == pugi::node_pcdata && IsBlank(c.value())) continue;
        Malformed("unexpected text in a pair", c);
      }
      if (!key) {
        if (!Named(c, "key")) Malformed("a pair without a key", pair);
        key = c;
      } else if (!value) {
        value = c;
      } else {
        Malformed("a pair with more than one value", c);
      }
    }
    if (!key) Malformed("a pair without a key", pair);
    if (!value) Malformed("a pair without a value", pair);
    UTF8String name;
    Text8(key, name);
    Value(std::move(name), value, depth, out);
  }

  void Value(UTF8String&& key, const pugi::xml_node& v, int depth, PropList& out) {
    const char* name = v.name();
    // Dispatch on the first letter first: this runs once per value.
    switch (name[0]) {
      case 't':
      case 'f':
        if (Named(v, "true") || Named(v, "false")) {
          Empty(v);
          return XMLAccess::Append(out, std::move(key), name[0] == 't');
        }
        if (Named(v, "float")) return XMLAccess::Append(out, std::move(key), Floating<float>(v));
        break;
      case 'i':
        if (Named(v, "int")) return XMLAccess::Append(out, std::move(key), Int(v));
        break;
      case 'd':
        if (Named(v, "double")) return XMLAccess::Append(out, std::move(key), Floating<double>(v));
        break;
      case 's':
        if (Named(v, "string")) {
          UTF8String s;
          Text8(v, s);
          return XMLAccess::Append(out, std::move(key), std::move(s));
        }
        break;
      case 'u':
        if (Named(v, "ustring")) {
          UTF16String s;
          Text16(v, s);
          return XMLAccess::Append(out, std::move(key), std::move(s));
        }
        break;
      case 'p':
        if (Named(v, "prop.list")) return List(v, depth + 1, *XMLAccess::AppendSubList(out, std::move(key)));
        break;
      case 'a':
        if (Named(v, "array")) return Array(std::move(key), v, out);
        break;
    }
    Malformed(std::string("unknown element <") + name + ">", v);
  }

  static void Array(UTF8String&& key, const pugi::xml_node& array, PropList& out) {
    NoText(array);
    pugi::xml_node type = array.first_child();
    while (type && type.type() == pugi::node_pcdata && IsBlank(type.value())) type = type.next_sibling();
    if (!type || type.type() != pugi::node_element || !Named(type, "array.type")) {
      Malformed("an array without <array.type>", array);
    }
    const pugi::xml_node item = OnlyElement(type);
    Empty(item);
    const std::string itemName = item.name();
    if (itemName == "int") {
      CheckIntAttributes(item);
      PropList::LongList values;
      Items(type, itemName, [&](const pugi::xml_node& n) { values.push_back(Int(n)); });
      XMLAccess::Append(out, std::move(key), std::move(values));
    } else if (itemName == "string") {
      PropList::StringList values;
      Items(type, itemName, [&](const pugi::xml_node& n) { Text8(n, values.emplace_back()); });
      XMLAccess::Append(out, std::move(key), std::move(values));
    } else if (itemName == "ustring") {
      PropList::UStringList values;
      Items(type, itemName, [&](const pugi::xml_node& n) { Text16(n, values.emplace_back()); });
      XMLAccess::Append(out, std::move(key), std::move(values));
    } else {
      Malformed("an array of unsupported items <" + itemName + ">", item);
    }
  }

  template <typename F>
  static void Items(const pugi::xml_node& type, const std::string& itemName, F read) {
    for (pugi::xml_node c = type.next_sibling(); c; c = c.next_sibling()) {
      if (c.type() != pugi::node_element) {
        if (c.type() == pugi::node_pcdata && IsBlank(c.value())) continue;
        Malformed("unexpected text in an array", c);
      }
      if (itemName != c.name()) Malformed("an <" + std::string(c.name()) + "> in an array of <" + itemName + ">", c);
      read(c);
    }
  }

  // The text of a leaf element: the text kept in it, then its text and CDATA children (there are
  // none in the usual case); elements inside are not allowed.
  template <typename Out, typename Unescape>
  static void LeafText(const pugi::xml_node& node, Out& out, Unescape unescape) {
    out.clear();
    // An element without text answers a shared empty string that lies in no parse buffer.
    const char* text = node.value();
    if (*text && !unescape(text, out)) Malformed("a bad character reference", node);
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
      if (c.type() == pugi::node_pcdata) {
        if (!unescape(c.value(), out)) Malformed("a bad character reference", c);
      } else if (c.type() == pugi::node_cdata) {
        out += Convert(c.value(), out);
      } else {
        Malformed(std::string("unexpected element <") + c.name() + "> in <" + node.name() + ">", c);
      }
    }
  }
  static UTF8String Convert(const char* s, const UTF8String&) { return UTF8String(s); }
  static UTF16String Convert(const char* s, const UTF16String&) { return utility::UTF8to16(s); }
  static void Text8(const pugi::xml_node& node, UTF8String& out) { LeafText(node, out, Unescape8); }
  static void Text16(const pugi::xml_node& node, UTF16String& out) { LeafText(node, out, Unescape16); }

  // The text kept in an element that holds only elements must be blank.
  static void NoText(const pugi::xml_node& node) {
    if (!IsBlank(node.value())) Malformed(std::string("unexpected text in <") + node.name() + ">", node);
  }

  static void Empty(const pugi::xml_node& node) {
    if (!IsBlank(node.value())) Malformed(std::string("<") + node.name() + "> is not empty", node);
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
      if (c.type() != pugi::node_pcdata || !IsBlank(c.value())) {
        Malformed(std::string("<") + node.name() + "> is not empty", c);
      }
    }
  }

  // Answers whether the int is declared unsigned.
  static bool CheckIntAttributes(const pugi::xml_node& node) {
    bool isUnsigned = false;
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
      const std::string_view name = a.name();
      const std::string_view value = a.value();
      if (name == "type" && (value == "signed" || value == "unsigned")) {
        isUnsigned = value[0] == 'u';
      } else if (name != "size" || value != "32") {
        Malformed("an int with " + std::string(name) + "='" + std::string(value) + "'", node);
      }
    }
    return isUnsigned;
  }

  static long Int(const pugi::xml_node& node) {
    const bool isUnsigned = CheckIntAttributes(node);
    UTF8String text;
    Text8(node, text);
    const std::string_view t = Trimmed(utility::View(text));
    long long v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (r.ec == std::errc::result_out_of_range) Malformed("an int out of range", node);
    if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size()) Malformed("an int that is not a number", node);
    // Longs are 32-bit and signed: an unsigned value above the signed range does not fit either.
    if (v < (isUnsigned ? 0 : PropList::kMinLong) || v > PropList::kMaxLong) Malformed("an int out of range", node);
    return static_cast<long>(v);
  }

  template <typename F>
  static F Floating(const pugi::xml_node& node) {
    UTF8String text;
    Text8(node, text);
    const std::string_view t = Trimmed(utility::View(text));
    F v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size()) {
      Malformed(std::string("a <") + node.name() + "> that is not a number", node);
    }
    return v;
  }
};

}  // namespace

UTF8String XMLAccess::WriteFragment(const PropList& list) {
  pugi::xml_document doc;
  Writer().List(doc.append_child("prop.list"), list, 1);
  UTF8String out;
  StringWriter w(out);
  doc.first_child().print(w, "", pugi::format_raw | kWriteFlags);
  return out;
}

UTF8String XMLAccess::WriteDocument(const PropList& list) {
  pugi::xml_document doc;
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  pugi::xml_node map = doc.append_child("prop.map");
  map.append_attribute("version") = "4";
  Writer().List(map.append_child("prop.list"), list, 1);
  UTF8String out;
  StringWriter w(out);
  doc.save(w, "\t", pugi::format_indent | kWriteFlags, pugi::encoding_utf8);
  return out;
}

void XMLAccess::Parse(char* buffer, std::size_t size, Root root, PropList& list) {
  for (std::size_t i = 0; i < kPadding; ++i) buffer[size + i] = '\0';
  if (IsBlank(std::string_view(buffer, size))) {
    if (root == Root::kDocument) Malformed("the file is empty");
    list.Clear();
    return;
  }
  pugi::xml_document doc;
  const pugi::xml_parse_result result = doc.load_buffer_inplace(buffer, size, kParseFlags, pugi::encoding_utf8);
  if (!result) {
    Malformed(std::string(result.description()) + " (at offset " + std::to_string(result.offset) + ")");
  }
  const pugi::xml_node top = Reader::OnlyElement(doc);
  pugi::xml_node listNode = top;
  if (Named(top, "prop.map")) {
    const std::string_view version = top.attribute("version").value();
    if (version != "4") Malformed("unsupported version '" + std::string(version) + "'", top);
    listNode = Reader::OnlyElement(top);
    if (!Named(listNode, "prop.list")) Malformed(std::string("<") + listNode.name() + "> in place of <prop.list>", listNode);
  } else if (!Named(top, "prop.list") || root == Root::kDocument) {
    Malformed(std::string("<") + top.name() + "> is not a property list", top);
  }
  PropList fresh;
  Reader().List(listNode, 1, fresh);
  list = std::move(fresh);
}

}  // namespace kivcore::proplist
