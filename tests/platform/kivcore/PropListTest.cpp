/*
 * Checks that property lists keep their values, types and key order in memory, as XML text and in
 * files. Most tests fill a list, write it, read it back into another list and compare the two; the
 * failure tests start from a known sample and require it to be unchanged after the error. Errors
 * are compared as a group and a code, where 110 is raised for list content and 111 for file
 * access. The save tests also inspect the folder, since a save must either replace the whole file
 * or leave the old one alone.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include <kivcore/config/Error.h>
#include <kivcore/proplist/PropList.h>
#include <kivcore/proplist/PropListUtils.h>
#include <kivcore/utility/FileUtils.h>

#include "TempFolder.h"

using kivcore::UTF16String;
using kivcore::UTF8String;
using kivcore::proplist::PropList;
namespace utils = kivcore::proplist::utils;

namespace {

UTF8String Fragment(const PropList& list) {
  UTF8String text;
  list.OutputAsXMLFragment(text);
  return text;
}

// Binary mode keeps line ends as they are, so that two results can be compared byte for byte.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs the call and answers the group/code of the error it raised, or -1/-1.
std::pair<unsigned long, long> ErrorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const kivcore::config::Error& e) {
    return {e.Group(), e.Code()};
  }
  // No error was raised. The cast turns -1 into the largest unsigned long, which none of the
  // expected groups equals.
  return {static_cast<unsigned long>(-1), -1};
}

// Each call builds an equal but separate list, so a test can change or overwrite one and compare
// it with a fresh one afterwards. The sublist makes comparisons cover nested content too.
PropList Sample() {
  PropList list;
  list.SetValue("name", "sample");
  list.SetValue("count", 3);
  list.NewSubList("child")->SetValue("flag", true);
  return list;
}

}  // namespace

// Every value type and every awkward text survives a fragment and a file, with its type.
TEST(PropList, RoundTripTable) {
  // A NaN differs from itself under the language's ==, so the round trip below passes only if list
  // equality treats two stored NaNs as the same value.
  const float fnan = std::numeric_limits<float>::quiet_NaN();
  PropList nested = Sample();
  // Each case fills a fresh list. The text cases pick content that XML treats specially: a parser
  // turns a raw CR or CRLF into LF, for example, so a CR survives only if it is written in some
  // escaped form.
  const struct {
    const char* what;
    std::function<void(PropList&)> fill;
  } cases[] = {
      {"markup characters", [](PropList& l) { l.SetValue("s", "<a href=\"x\">&amp;'</a>"); }},
      {"CR, CRLF, LF and tab", [](PropList& l) { l.SetValue("s", "a\rb\r\nc\nd\te\r"); }},
      {"edge spaces", [](PropList& l) { l.SetValue("s", "  two  "); l.SetValue("blank", "   "); l.SetValue("nl", "\n"); }},
      {"empty strings", [](PropList& l) { l.SetValue("s", ""); l.SetValue("u", u""); }},
      {"XML in a string", [&nested](PropList& l) { l.SetValue("s", kivcore::utility::View(Fragment(nested))); }},
      {"CDATA end in a string", [](PropList& l) { l.SetValue("s", "]]><![CDATA[x]]>"); }},
      {"non-BMP text", [](PropList& l) { l.SetValue("u", u"\U0001F600 \u00e9"); l.SetValue("s", "\xF0\x9F\x98\x80"); }},
      {"control characters", [](PropList& l) {
         // The explicit length of 8 is needed because the text contains a NUL, where a plain
         // literal would end after four characters. XML 1.0 has no way to write most of these
         // characters, not even as references.
         l.SetValue("s", std::string_view("\x01\x02\x1f\x7f\0end", 8));
         l.SetValue("u", std::u16string_view(u"\x01\x0b\0z", 4));
       }},
      {"lone surrogates", [](PropList& l) { l.SetValue("u", std::u16string_view(u"a\xD800" u"b\xDFFF", 4)); }},
      {"int extremes", [](PropList& l) {
         l.SetValue("min", PropList::kMinLong); l.SetValue("max", PropList::kMaxLong); l.SetValue("zero", 0);
       }},
      {"floats", [fnan](PropList& l) {
         l.SetValue("negzero", -0.0f); l.SetValue("tenth", 0.1f); l.SetValue("tiny", std::numeric_limits<float>::denorm_min());
         l.SetValue("max", std::numeric_limits<float>::max()); l.SetValue("inf", -std::numeric_limits<float>::infinity());
         l.SetValue("nan", fnan);
       }},
      {"doubles", [](PropList& l) {
         l.SetValue("negzero", -0.0); l.SetValue("third", 1.0 / 3.0); l.SetValue("min", std::numeric_limits<double>::min());
       }},
      {"bools", [](PropList& l) { l.SetValue("t", true); l.SetValue("f", false); }},
      {"empty arrays", [](PropList& l) {
         // With no items to tell the type from, an empty array has to carry its item type in the
         // XML, or the three could not be told apart on reading.
         l.SetValue("l", PropList::LongList{}); l.SetValue("s", PropList::StringList{}); l.SetValue("u", PropList::UStringList{});
       }},
      {"arrays", [](PropList& l) {
         l.SetValue("l", PropList::LongList{PropList::kMinLong, -1, 0, PropList::kMaxLong});
         l.SetValue("s", PropList::StringList{"", " a ", "<&>", "\r\n"});
         l.SetValue("u", PropList::UStringList{u"", u"\U0001F600", u"x\ty"});
       }},
      {"nested lists", [](PropList& l) {
         PropList* a = l.NewSubList("a");
         a->NewSubList("empty");
         // The key set afterwards on the outer list shows that the reader returns to the right
         // level once the inner lists close.
         a->NewSubList("b")->NewSubList("c")->SetValue("deep", u"d");
         l.SetValue("after", 1);
       }},
      {"escapes at every offset", [](PropList& l) {
         for (int n = 0; n < 24; ++n) {
           // The run lengths shift the special characters through many positions. For n = 10 the
           // text is ten x, then & and < at offsets 10 and 11, one y (10 % 9), the CR at offset 13
           // and ten z.
           l.SetValue("s" + std::to_string(n), std::string(n, 'x') + "&<" + std::string(n % 9, 'y') + "\r" + std::string(n, 'z'));
         }
       }},
      {"awkward keys", [](PropList& l) { l.SetValue("", 1); l.SetValue(" <k&\"'> ", 2); l.SetValue("\r\t", 3); }},
      {"many keys keep their order", [](PropList& l) {
         // Counting down gives an order that is neither ascending nor alphabetical, so a list that
         // sorted its keys would be noticed.
         for (int i = 40; i > 0; --i) l.SetValue("k" + std::to_string(i), i);
       }},
  };
  kivtest::TempFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PropList original;
    c.fill(original);

    PropList fromText;
    // Reading replaces the target's content rather than adding to it: if this key survived, the
    // comparison would fail.
    fromText.SetValue("stale", 1);
    utils::ReadPropList(kivcore::utility::View(Fragment(original)), fromText);
    EXPECT_EQ(fromText, original) << Fragment(original);

    // Every case saves to the same path, so from the second one on the save also has to replace an
    // existing file.
    const UTF16String path = folder.File16("list.xml");
    utils::SavePropList(path, original);
    PropList fromFile;
    utils::LoadPropList(path, fromFile);
    EXPECT_EQ(fromFile, original);
    // Key order is compared on its own, so that the check does not depend on whether list equality
    // looks at order.
    EXPECT_EQ(fromFile.Keys(), original.Keys());
  }
}

TEST(PropList, DocumentForm) {
  PropList list;
  list.SetValue("n", 7);
  // The list is empty, yet the array.type element must still appear in the output.
  list.SetValue("ids", PropList::StringList{});
  const UTF8String doc = utils::OutputAsXMLDocument(list);
  const std::string text = kivcore::utility::ToStd(doc);
  // Searching backwards from position 0 can match only at the very start, so this means "begins
  // with".
  EXPECT_EQ(text.rfind("<?xml version='1.0'?>", 0), 0u) << text;
  EXPECT_NE(text.find("<prop.map version='4'>"), std::string::npos);
  EXPECT_NE(text.find("<int type='signed' size='32'>7</int>"), std::string::npos);
  EXPECT_NE(text.find("<array.type>"), std::string::npos);
  // A hand-written document with another layout reads too.
  PropList read;
  // Spaces around numbers are dropped, while a string of two spaces is kept whole. Inside CDATA
  // the text &amp; stays as five characters; outside it a reference is decoded, and a comment
  // vanishes without splitting the text around it.
  utils::ReadPropList("<?xml version=\"1.0\"?>\n<prop.map version=\"4\">\n  <prop.list>\n"
                      "  <prop.pair> <key>a</key> <int type=\"unsigned\" size=\"32\"> 12 </int> </prop.pair>\n"
                      "  <prop.pair><key>b</key><string><![CDATA[<raw>]]>&amp;</string></prop.pair>\n"
                      "  <prop.pair><key>c</key><float> 1.5 </float></prop.pair>\n"
                      "  <prop.pair><key>d</key><ustring>x&#xe9;<![CDATA[&amp;]]>&lt;<!-- gone -->y</ustring></prop.pair>\n"
                      "  <prop.pair><key>e</key><string>  </string></prop.pair>\n"
                      "  <prop.pair><key>f</key><string>&#65;&#x0042;&#x4a;&#x4A;&#00000067;&#x10FFFF;</string></prop.pair>\n"
                      "</prop.list></prop.map>",
                      read);
  long a = 0;
  UTF8String b;
  float c = 0;
  UTF16String d;
  UTF8String e;
  EXPECT_TRUE(read.GetValue("a", a));
  EXPECT_EQ(a, 12);
  EXPECT_TRUE(read.GetValue("b", b));
  EXPECT_EQ(b, "<raw>&");
  EXPECT_TRUE(read.GetValue("c", c));
  EXPECT_EQ(c, 1.5f);
  EXPECT_TRUE(read.GetValue("d", d));
  EXPECT_EQ(d, u"x\u00e9&amp;<y");
  EXPECT_TRUE(read.GetValue("e", e));
  EXPECT_EQ(e, "  ");
  UTF8String f;
  EXPECT_TRUE(read.GetValue("f", f));
  // Decimal 65 is A, hex 42 is B, hex 4a and 4A are both J, and decimal 67 is C even with leading
  // zeros up to eight digits. The last reference is the highest Unicode code point, four bytes in
  // UTF-8.
  EXPECT_EQ(f, "ABJJC\xF4\x8F\xBF\xBF");

  // A repeated key keeps its first place and takes the later value, as repeated SetValue does.
  for (int pairs : {3, 20}) {
    // The two sizes cover a short list and one long enough to matter for keyed lookup. With 3
    // pairs the text holds k0, k1, k2 and k1 again, and the result must be k0, k1, k2 with k1 now
    // a string.
    std::string text = "<prop.list>";
    for (int i = 0; i < pairs; ++i) text += "<prop.pair><key>k" + std::to_string(i) + "</key><int>" + std::to_string(i) + "</int></prop.pair>";
    text += "<prop.pair><key>k1</key><string>later</string></prop.pair></prop.list>";
    PropList repeated;
    utils::ReadPropList(text, repeated);
    EXPECT_EQ(repeated.Count(), static_cast<std::size_t>(pairs));
    EXPECT_EQ(repeated.KeyAt(1), "k1");
    UTF8String later;
    EXPECT_TRUE(repeated.GetValue("k1", later));
    EXPECT_EQ(later, "later");
    // The last distinct key must still lead to its own value, which shows that the repeated key
    // has not shifted the entries behind it.
    long last = 0;
    EXPECT_TRUE(repeated.GetValue("k" + std::to_string(pairs - 1), last));
    EXPECT_EQ(last, pairs - 1);
  }
}

TEST(PropList, BlankFragmentGivesEmptyListButEmptyFileIsAnError) {
  for (const char* text : {"", "  \r\n\t "}) {
    PropList list = Sample();
    // The blank text is accepted and the sample content is gone afterwards: an empty list is the
    // result, not an untouched target.
    utils::ReadPropList(text, list);
    EXPECT_TRUE(list.IsEmpty());
  }
  kivtest::TempFolder folder;
  const UTF16String path = folder.File16("empty.xml");
  kivcore::utility::FileUtils::CreateNewFile(path);
  PropList list = Sample();
  // The same lack of content is an error when it comes from a file, and the target keeps what it
  // had.
  EXPECT_EQ(ErrorOf([&] { utils::LoadPropList(path, list); }), std::make_pair(110ul, 20l));
  EXPECT_EQ(list, Sample());
  // A file that cannot be opened is reported in the file group with its own code, so callers can
  // tell it from a file with bad content.
  EXPECT_EQ(ErrorOf([&] { utils::LoadPropList(folder.File16("missing.xml"), list); }), std::make_pair(111ul, 23l));
  // A file holds the whole document, not a bare fragment.
  std::ofstream(folder.Path() + "/fragment.xml") << Fragment(Sample());
  EXPECT_EQ(ErrorOf([&] { utils::LoadPropList(folder.File16("fragment.xml"), list); }), std::make_pair(110ul, 20l));
}

// Malformed input raises 110/20 and leaves the target as it was.
TEST(PropList, MalformedInputTable) {
  std::string deep;
  // Each round opens one list inside the last. With the empty list added in the middle the depth
  // is kMaxNesting + 1, one more than allowed, while the text is otherwise properly closed.
  for (int i = 0; i < kivcore::proplist::kMaxNesting; ++i) deep += "<prop.list><prop.pair><key>k</key>";
  deep += "<prop.list/>";
  for (int i = 0; i < kivcore::proplist::kMaxNesting; ++i) deep += "</prop.pair></prop.list>";
  const std::string good = kivcore::utility::ToStd(Fragment(Sample()));
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"truncated", good.substr(0, good.size() / 2)},
      {"truncated document", "<?xml version='1.0'?><prop.map version='4'><prop.list>"},
      {"not XML", "hello"},
      {"wrong root", "<plist><dict/></plist>"},
      {"wrong map version", "<prop.map version='3'><prop.list/></prop.map>"},
      {"map without list", "<prop.map version='4'><string/></prop.map>"},
      {"two roots", "<prop.list/><prop.list/>"},
      {"unknown element in list", "<prop.list><pair/></prop.list>"},
      {"unknown value", "<prop.list><prop.pair><key>a</key><blob/></prop.pair></prop.list>"},
      {"missing key", "<prop.list><prop.pair><string>x</string></prop.pair></prop.list>"},
      {"missing value", "<prop.list><prop.pair><key>a</key></prop.pair></prop.list>"},
      {"two values", "<prop.list><prop.pair><key>a</key><true/><false/></prop.pair></prop.list>"},
      {"text in a list", "<prop.list>words<prop.pair><key>a</key><true/></prop.pair></prop.list>"},
      {"text after a pair", "<prop.list><prop.pair><key>a</key><true/></prop.pair>words</prop.list>"},
      {"text in a pair", "<prop.list><prop.pair>k<key>a</key><true/></prop.pair></prop.list>"},
      {"text between key and value", "<prop.list><prop.pair><key>a</key>k<true/></prop.pair></prop.list>"},
      {"text in a map", "<prop.map version='4'>x<prop.list/></prop.map>"},
      {"text in an array", "<prop.list><prop.pair><key>a</key><array>x<array.type><string/></array.type></array></prop.pair></prop.list>"},
      {"text in an array type", "<prop.list><prop.pair><key>a</key><array><array.type>x<string/></array.type></array></prop.pair></prop.list>"},
      {"text in an item type", "<prop.list><prop.pair><key>a</key><array><array.type><string>x</string></array.type></array></prop.pair></prop.list>"},
      {"element in a key", "<prop.list><prop.pair><key>a<b/></key><true/></prop.pair></prop.list>"},
      {"int above range", "<prop.list><prop.pair><key>a</key><int>2147483648</int></prop.pair></prop.list>"},
      {"int below range", "<prop.list><prop.pair><key>a</key><int>-2147483649</int></prop.pair></prop.list>"},
      {"int far out of range", "<prop.list><prop.pair><key>a</key><int>99999999999999999999999</int></prop.pair></prop.list>"},
      {"unsigned above signed range", "<prop.list><prop.pair><key>a</key><int type='unsigned'>4294967295</int></prop.pair></prop.list>"},
      {"int of another size", "<prop.list><prop.pair><key>a</key><int size='64'>1</int></prop.pair></prop.list>"},
      {"int with junk", "<prop.list><prop.pair><key>a</key><int>12a</int></prop.pair></prop.list>"},
      {"empty int", "<prop.list><prop.pair><key>a</key><int/></prop.pair></prop.list>"},
      {"float with comma", "<prop.list><prop.pair><key>a</key><float>1,5</float></prop.pair></prop.list>"},
      {"element in a string", "<prop.list><prop.pair><key>a</key><string>x<b/></string></prop.pair></prop.list>"},
      {"unknown entity", "<prop.list><prop.pair><key>a</key><string>&nbsp;</string></prop.pair></prop.list>"},
      {"entity from a DTD", "<!DOCTYPE prop.list [<!ENTITY e \"boom\">]><prop.list><prop.pair><key>&e;</key><true/></prop.pair></prop.list>"},
      {"reference beyond Unicode", "<prop.list><prop.pair><key>a</key><string>&#x110000;</string></prop.pair></prop.list>"},
      {"reference of nine digits", "<prop.list><prop.pair><key>a</key><ustring>&#x000000041;</ustring></prop.pair></prop.list>"},
      {"reference without digits", "<prop.list><prop.pair><key>a</key><ustring>&#x;</ustring></prop.pair></prop.list>"},
      {"decimal reference with a hex digit", "<prop.list><prop.pair><key>a</key><string>&#6a;</string></prop.pair></prop.list>"},
      {"hex reference with a capital X", "<prop.list><prop.pair><key>a</key><string>&#X41;</string></prop.pair></prop.list>"},
      {"reference without its semicolon", "<prop.list><prop.pair><key>a</key><string>&#x41</string></prop.pair></prop.list>"},
      {"surrogate in a string", "<prop.list><prop.pair><key>a</key><string>&#xD800;</string></prop.pair></prop.list>"},
      {"array without type", "<prop.list><prop.pair><key>a</key><array><string>x</string></array></prop.pair></prop.list>"},
      {"array of floats", "<prop.list><prop.pair><key>a</key><array><array.type><float/></array.type></array></prop.pair></prop.list>"},
      {"array item of another type", "<prop.list><prop.pair><key>a</key><array><array.type><string/></array.type><ustring>x</ustring></array></prop.pair></prop.list>"},
      {"content in true", "<prop.list><prop.pair><key>a</key><true>no</true></prop.pair></prop.list>"},
      {"nesting deeper than the cap", deep},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh sample for each case keeps one case's damage from showing up in the next.
    PropList list = Sample();
    // The error is caught here rather than through ErrorOf because its message is checked too.
    // ADD_FAILURE records the failure without leaving the loop, so the target is still compared
    // and the remaining cases still run.
    try {
      utils::ReadPropList(c.text, list);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const kivcore::config::Error& e) {
      EXPECT_EQ(e.Group(), 110u);
      EXPECT_EQ(e.Code(), 20);
      EXPECT_NE(std::string(e.what()).find("Not a valid property list: "), std::string::npos) << e.what();
    }
    EXPECT_EQ(list, Sample());
  }
}

TEST(PropList, NestingAtTheCapIsWrittenAndReadDeeperIsNotWritten) {
  PropList top;
  PropList* inner = &top;
  // Starting at 1 adds kMaxNesting - 1 sublists, which together with the top list makes exactly
  // kMaxNesting levels.
  for (int depth = 1; depth < kivcore::proplist::kMaxNesting; ++depth) inner = inner->NewSubList("k");
  PropList read;
  utils::ReadPropList(kivcore::utility::View(Fragment(top)), read);
  EXPECT_EQ(read, top);
  // One level more, and the writer refuses with code 22. The limit is the same in both directions,
  // so whatever is written can also be read.
  inner->NewSubList("k");
  // The preset text shows that a failed write leaves the caller's string alone instead of a
  // half-written fragment.
  UTF8String text = "unchanged";
  EXPECT_EQ(ErrorOf([&] { top.OutputAsXMLFragment(text); }), std::make_pair(110ul, 22l));
  EXPECT_EQ(text, "unchanged");
}

// A typed read succeeds only for the stored type and never touches the out value otherwise.
TEST(PropList, TypedReadRule) {
  PropList list;
  list.SetValue("long", 5);
  list.SetValue("float", 2.5f);
  list.SetValue("text", "t");
  list.SetValue("ids", PropList::LongList{});
  list.NewSubList("sub");

  // Each variable starts with a value the list does not hold, so an unwanted write would show in
  // the checks after the failed reads.
  long l = -1;
  float f = -1;
  double d = -1;
  bool b = true;
  UTF8String s = "keep";
  UTF16String u = u"keep";
  PropList::LongList ll{9};
  PropList::StringList sl{"keep"};
  EXPECT_FALSE(list.GetValue("missing", l));
  // Numbers are not converted between kinds, not even where nothing would be lost: a stored float
  // cannot be read as a double, nor a long as a float.
  EXPECT_FALSE(list.GetValue("float", l));
  EXPECT_FALSE(list.GetValue("long", f));
  EXPECT_FALSE(list.GetValue("float", d));
  EXPECT_FALSE(list.GetValue("long", b));
  EXPECT_FALSE(list.GetValue("long", s));
  EXPECT_FALSE(list.GetValue("text", u));
  // An empty array still has an item type, so an empty list of longs is not accepted as an empty
  // list of strings.
  EXPECT_FALSE(list.GetValue("ids", sl));
  EXPECT_FALSE(list.GetValue("sub", ll));
  EXPECT_EQ(l, -1);
  EXPECT_EQ(f, -1);
  EXPECT_EQ(d, -1);
  EXPECT_TRUE(b);
  EXPECT_EQ(s, "keep");
  EXPECT_EQ(u, u"keep");
  EXPECT_EQ(ll, PropList::LongList{9});
  EXPECT_EQ(sl, PropList::StringList{"keep"});
  EXPECT_EQ(list.GetSubList("long"), nullptr);
  EXPECT_EQ(list.GetSubList("missing"), nullptr);

  EXPECT_TRUE(list.GetValue("ids", ll));
  // The old item 9 is gone: a successful read replaces the vector, even with an empty one.
  EXPECT_TRUE(ll.empty());
  int i = 0;
  // An int is served from a stored long, so integer width in the caller does not count as another
  // type.
  EXPECT_TRUE(list.GetValue("long", i));
  EXPECT_EQ(i, 5);
}

TEST(PropList, SetReplacesInPlaceAndRemoveKeepsOrder) {
  PropList list;
  for (const char* k : {"a", "b", "c"}) list.SetValue(k, 1);
  list.SetValue("b", u"now text");
  // The key already holds a number. The new sublist takes over its place at the front, and the
  // returned pointer can be filled directly.
  PropList* sub = list.NewSubList("a");
  sub->SetValue("x", 1);
  EXPECT_EQ(list.Keys(), (std::vector<UTF8String>{"a", "b", "c"}));
  EXPECT_EQ(list.GetType("b"), PropList::ValueType::kUString);
  EXPECT_EQ(list.GetSubList("a"), sub);
  // Asking again for the same key does not hand back the filled sublist but replaces it with an
  // empty one.
  EXPECT_EQ(list.NewSubList("a")->Count(), 0u) << "a new sublist is empty";
  EXPECT_TRUE(list.RemoveValue("a"));
  EXPECT_FALSE(list.RemoveValue("a"));
  EXPECT_EQ(list.Keys(), (std::vector<UTF8String>{"b", "c"}));

  // Longer lists look keys up through an index; it must follow removals and replacements.
  PropList big;
  for (int i = 0; i < 100; ++i) big.SetValue("k" + std::to_string(i), i);
  // Removing the even keys leaves k1, k3 and so on up to k99, 50 entries in their old order.
  for (int i = 0; i < 100; i += 2) big.RemoveValue("k" + std::to_string(i));
  // Odd keys exist and are replaced where they stand; even keys are new and go to the end. That
  // puts k1 at position 0 and k0 at position 50, and a stale index would return a wrong value or
  // add a key twice.
  for (int i = 0; i < 100; ++i) big.SetValue("k" + std::to_string(i), -i);
  ASSERT_EQ(big.Count(), 100u);
  for (int i = 0; i < 100; ++i) {
    long v = 0;
    EXPECT_TRUE(big.GetValue("k" + std::to_string(i), v));
    EXPECT_EQ(v, -i);
  }
  EXPECT_EQ(big.KeyAt(0), "k1");
  EXPECT_EQ(big.KeyAt(50), "k0");
}

TEST(PropList, LongsAreRangeChecked) {
  PropList list;
  list.SetValue("a", 1);
  // The long operand makes the sum in the wider type, so it passes the limit instead of
  // overflowing before the call.
  EXPECT_EQ(ErrorOf([&] { list.SetValue("a", PropList::kMaxLong + 1L); }), std::make_pair(110ul, 21l));
  // One item out of range rejects the whole array, and the key is not created, as the HasKey check
  // below confirms.
  EXPECT_EQ(ErrorOf([&] { list.SetValue("b", PropList::LongList{0, PropList::kMinLong - 1L}); }), std::make_pair(110ul, 21l));
  // Cut to 32 bits this would be 0 and look harmless, so the check has to happen before any
  // narrowing.
  EXPECT_EQ(ErrorOf([&] { list.SetValue("a", std::size_t{1} << 40); }), std::make_pair(110ul, 21l));
  // The value fits an unsigned 32-bit integer but lies above 2147483647; reinterpreted as signed
  // it would become -1294967296.
  EXPECT_EQ(ErrorOf([&] { list.SetValue("a", 3000000000u); }), std::make_pair(110ul, 21l));
  EXPECT_EQ(ErrorOf([&] { list.SetValue("a", -3000000000LL); }), std::make_pair(110ul, 21l));
  long v = 0;
  EXPECT_TRUE(list.GetValue("a", v));
  // The first value is still there after all the refused writes to its key.
  EXPECT_EQ(v, 1);
  EXPECT_FALSE(list.HasKey("b"));
  list.SetValue("count", std::size_t{3});
  EXPECT_TRUE(list.GetValue("count", v));
  EXPECT_EQ(v, 3);
}

TEST(PropList, CopiesAreDeep) {
  PropList original = Sample();
  PropList copy = original;
  // The change goes through the copy's sublist; if the copy shared it with the original, the flag
  // would turn false there too.
  copy.GetSubList("child")->SetValue("flag", false);
  bool flag = false;
  EXPECT_TRUE(original.GetSubList("child")->GetValue("flag", flag));
  EXPECT_TRUE(flag);
  original = copy;
  EXPECT_EQ(original, copy);
  // Assignment also makes separate sublists: equal in content, at different addresses.
  EXPECT_NE(original.GetSubList("child"), copy.GetSubList("child"));
  PropList moved = std::move(copy);
  EXPECT_EQ(moved, original);
}

namespace {

// A property list of about the given size in bytes once written.
PropList Large(std::size_t bytes) {
  PropList list;
  std::size_t i = 0;
  while (utils::OutputAsXMLDocument(list).size() < bytes) {
    // The running number is what makes the list grow. With a repeated key the new sublist would
    // replace the old one and the loop would not end.
    PropList* sub = list.NewSubList("entry-" + std::to_string(i++));
    for (int k = 0; k < 50; ++k) sub->SetValue("v" + std::to_string(k), "text with <escapes> & more");
  }
  return list;
}

// Lowers the process's file size limit for a scope: writes beyond it fail with EFBIG.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &mSaved);
    // By default this signal ends the process when a write crosses the limit. It is ignored before
    // the limit is lowered, so the write returns an error instead.
    mSavedHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = mSaved;
    // Only the soft limit is lowered. The hard limit stays, because a process without privileges
    // could not raise it again in the destructor.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    // The limit is lifted before the signal handling is restored, so there is no moment when a low
    // limit meets the default action.
    setrlimit(RLIMIT_FSIZE, &mSaved);
    signal(SIGXFSZ, mSavedHandler);
  }

 private:
  rlimit mSaved{};
  void (*mSavedHandler)(int) = nullptr;
};

}  // namespace

TEST(SavePropList, ReplacesTheFileAndLeavesNothingElse) {
  kivtest::TempFolder folder;
  const UTF16String path = folder.File16("WSMgrCfg");
  // The first file is much longer than the second, so a save that wrote over it without truncating
  // would leave old text behind and the load would fail.
  utils::SavePropList(path, Large(10000));
  const PropList second = Sample();
  utils::SavePropList(path, second);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"WSMgrCfg"});
  PropList read;
  utils::LoadPropList(path, read);
  EXPECT_EQ(read, second);
}

// The write stops part-way (file size limit); the old file stays byte-identical and the
// temporary file is gone.
TEST(SavePropList, FailurePartWayKeepsThePreviousFile) {
  kivtest::TempFolder folder;
  const UTF16String path = folder.File16("workspace.xml");
  utils::SavePropList(path, Sample());
  const std::string before = ReadBytes(folder.Path() + "/workspace.xml");
  const PropList big = Large(200000);
  // Declared outside the block so that the limit is already lifted when the result is checked and
  // the files are read.
  std::pair<unsigned long, long> error;
  {
    // The limit of 65536 bytes lies well above the small sample and well below the list of at
    // least 200000 bytes, so the save starts writing and then fails. It covers the whole process,
    // hence the narrow block.
    FileSizeLimit limit(64 * 1024);
    error = ErrorOf([&] { utils::SavePropList(path, big); });
  }
  EXPECT_EQ(error, std::make_pair(111ul, 22l));
  EXPECT_EQ(ReadBytes(folder.Path() + "/workspace.xml"), before);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"workspace.xml"});
}

TEST(SavePropList, FailureAtTheEndLeavesNoTemporaryFile) {
  kivtest::TempFolder folder;
  // The rename cannot put a file over a folder.
  std::filesystem::create_directories(folder.Path() + "/taken/inner");
  // By this step the content has been written, so the error has to trigger a clean-up as well as
  // being reported.
  EXPECT_EQ(ErrorOf([&] { utils::SavePropList(folder.File16("taken"), Sample()); }), std::make_pair(111ul, 22l));
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"taken"});
  // With no folder to write into the save fails much earlier, yet the caller sees the same group
  // and code.
  EXPECT_EQ(ErrorOf([&] { utils::SavePropList(folder.File16("missing/list.xml"), Sample()); }), std::make_pair(111ul, 22l));
}
