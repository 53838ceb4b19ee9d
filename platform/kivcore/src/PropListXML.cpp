#include "PropListXML.h"

#include <charconv>
#include <cstring>
#include <string>
#include <type_traits>

#include <pugixml.hpp>

#include <kivcore/config/Error.h>
#include <kivcore/proplist/PropListUtils.h>
#include <kivcore/utility/StringConversions.h>

namespace kivcore::proplist {
namespace {

// Text of the file is escaped here, not by pugixml: every control character (CR and tab too) goes
// out as a character reference so that no XML reader normalises it away, and lone surrogates of
// UTF-16 strings survive as references. Reading undoes exactly this, so pugixml parses without its
// own escape handling.
constexpr unsigned kWriteFlags = pugi::format_no_escapes | pugi::format_attribute_single_quote;
constexpr unsigned kParseFlags = pugi::parse_cdata | pugi::parse_eol | pugi::parse_ws_pcdata_single;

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

// Reads one reference starting at '&'; advances past ';'. Surrogate code points are accepted
// only where the caller can hold them (UTF-16 text).
bool ReadReference(const char*& s, char32_t& cp, bool allowSurrogates) {
  const char* end = std::strchr(s, ';');
  if (!end || end - s > 12) return false;
  const std::string_view name(s + 1, static_cast<std::size_t>(end - s - 1));
  s = end + 1;
  if (name == "lt") { cp = '<'; return true; }
  if (name == "gt") { cp = '>'; return true; }
  if (name == "amp") { cp = '&'; return true; }
  if (name == "quot") { cp = '"'; return true; }
  if (name == "apos") { cp = '\''; return true; }
  if (name.size() < 2 || name[0] != '#') return false;
  const bool hex = name[1] == 'x';
  const char* first = name.data() + (hex ? 2 : 1);
  const char* last = name.data() + name.size();
  if (first == last) return false;
  std::uint32_t value = 0;
  const auto r = std::from_chars(first, last, value, hex ? 16 : 10);
  if (r.ec != std::errc() || r.ptr != last || value > 0x10FFFF) return false;
  if (!allowSurrogates && value >= 0xD800 && value <= 0xDFFF) return false;
  cp = value;
  return true;
}

bool Unescape8(const char* s, UTF8String& out) {
  while (*s) {
    const char* run = s;
    while (*s && *s != '&') ++s;
    out.append(run, s);
    if (!*s) break;
    char32_t cp;
    if (!ReadReference(s, cp, false)) return false;
    utility::AppendCodePoint(out, cp);
  }
  return true;
}

bool Unescape16(const char* s, UTF16String& out) {
  while (*s) {
    const char* run = s;
    while (*s && *s != '&') ++s;
    out += utility::UTF8to16(std::string_view(run, static_cast<std::size_t>(s - run)));
    if (!*s) break;
    char32_t cp;
    if (!ReadReference(s, cp, true)) return false;
    utility::AppendCodePoint(out, cp);
  }
  return true;
}

bool IsBlank(const char* s) {
  for (; *s; ++s) {
    if (*s != ' ' && *s != '\t' && *s != '\n' && *s != '\r') return false;
  }
  return true;
}

bool IsBlank(std::string_view s) {
  for (char c : s) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return false;
  }
  return true;
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && IsBlank(s.substr(0, 1))) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.substr(s.size() - 1))) s.remove_suffix(1);
  return s;
}

bool Named(const pugi::xml_node& n, const char* name) { return std::strcmp(n.name(), name) == 0; }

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
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
      if (child.type() != pugi::node_element) {
        if (child.type() == pugi::node_pcdata && IsBlank(child.value())) continue;
        Malformed("unexpected text in a list", child);
      }
      if (!Named(child, "prop.pair")) Malformed(std::string("unknown element <") + child.name() + "> in a list", child);
      Pair(child, depth, out);
    }
  }

  // The one element child of a node; blank text around it is allowed.
  static pugi::xml_node OnlyElement(const pugi::xml_node& node) {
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
    pugi::xml_node key;
    pugi::xml_node value;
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
    Text8(key, mKey);
    Value(utility::View(mKey), value, depth, out);
  }

  void Value(std::string_view key, const pugi::xml_node& v, int depth, PropList& out) {
    const char* name = v.name();
    if (Named(v, "true") || Named(v, "false")) {
      Empty(v);
      out.SetValue(key, name[0] == 't');
    } else if (Named(v, "int")) {
      out.SetValue(key, Int(v));
    } else if (Named(v, "float")) {
      out.SetValue(key, Floating<float>(v));
    } else if (Named(v, "double")) {
      out.SetValue(key, Floating<double>(v));
    } else if (Named(v, "string")) {
      UTF8String s;
      Text8(v, s);
      out.SetValue(key, utility::View(s));
    } else if (Named(v, "ustring")) {
      UTF16String s;
      Text16(v, s);
      out.SetValue(key, utility::View(s));
    } else if (Named(v, "prop.list")) {
      // The key may be reused by the child's own pairs, so keep a copy.
      const UTF8String k = utility::FromStd(key);
      PropList child;
      List(v, depth + 1, child);
      *out.NewSubList(utility::View(k)) = std::move(child);
    } else if (Named(v, "array")) {
      Array(key, v, out);
    } else {
      Malformed(std::string("unknown element <") + name + ">", v);
    }
  }

  static void Array(std::string_view key, const pugi::xml_node& array, PropList& out) {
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
      Items(array, type, itemName, [&](const pugi::xml_node& n) { values.push_back(Int(n)); });
      out.SetValue(key, std::move(values));
    } else if (itemName == "string") {
      PropList::StringList values;
      Items(array, type, itemName, [&](const pugi::xml_node& n) { Text8(n, values.emplace_back()); });
      out.SetValue(key, std::move(values));
    } else if (itemName == "ustring") {
      PropList::UStringList values;
      Items(array, type, itemName, [&](const pugi::xml_node& n) { Text16(n, values.emplace_back()); });
      out.SetValue(key, std::move(values));
    } else {
      Malformed("an array of unsupported items <" + itemName + ">", item);
    }
  }

  template <typename F>
  static void Items(const pugi::xml_node& array, const pugi::xml_node& type, const std::string& itemName, F read) {
    for (pugi::xml_node c = type.next_sibling(); c; c = c.next_sibling()) {
      if (c.type() != pugi::node_element) {
        if (c.type() == pugi::node_pcdata && IsBlank(c.value())) continue;
        Malformed("unexpected text in an array", c);
      }
      if (itemName != c.name()) Malformed("an <" + std::string(c.name()) + "> in an array of <" + itemName + ">", c);
      read(c);
    }
    (void)array;
  }

  // The text of a leaf element: its text and CDATA children; elements inside are not allowed.
  template <typename Out, typename Unescape>
  static void LeafText(const pugi::xml_node& node, Out& out, Unescape unescape) {
    out.clear();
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

  static void Empty(const pugi::xml_node& node) {
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
      if (c.type() != pugi::node_pcdata || !IsBlank(c.value())) {
        Malformed(std::string("<") + node.name() + "> is not empty", c);
      }
    }
  }

  static void CheckIntAttributes(const pugi::xml_node& node) {
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
      const std::string_view name = a.name();
      const std::string_view value = a.value();
      if ((name == "type" && (value == "signed" || value == "unsigned")) || (name == "size" && value == "32")) continue;
      Malformed("an int with " + std::string(name) + "='" + std::string(value) + "'", node);
    }
  }

  static long Int(const pugi::xml_node& node) {
    CheckIntAttributes(node);
    UTF8String text;
    Text8(node, text);
    const std::string_view t = Trimmed(utility::View(text));
    long long v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (r.ec == std::errc::result_out_of_range) Malformed("an int out of range", node);
    if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size()) Malformed("an int that is not a number", node);
    const bool isUnsigned = std::string_view(node.attribute("type").value()) == "unsigned";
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

  UTF8String mKey;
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
