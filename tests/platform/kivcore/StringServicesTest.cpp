/*
 * Tests the text services: looking up localised strings, filling in placeholders, and converting
 * between strings, numbers and Unicode encodings. A localisation key carries its own default text
 * after the first equals sign, and a translation set for the key takes precedence over it. Error
 * texts run through both steps, first the translation and then the values. The conversion tests
 * also pin down what bad input does: numbers leave their target unchanged, and broken Unicode
 * turns into U+FFFD.
 */
#include <gtest/gtest.h>

#include <kivcore/config/Error.h>
#include <kivcore/config/Localizer.h>
#include <kivcore/utility/ReplaceInString.h>
#include <kivcore/utility/StringConversions.h>

using kivcore::UTF16String;
using kivcore::config::Localizer;
using kivcore::utility::ReplaceInString;

namespace {

class LocalizerTest : public ::testing::Test {
 protected:
  // The localizer is shared by the whole process, so translations left in it would reach the next
  // test.
  void TearDown() override { Localizer::Reset(); }
};

}  // namespace

TEST_F(LocalizerTest, DefaultTextTranslationsAndReset) {
  // The reference is used again after Reset() below, so the test relies on that call keeping the
  // same object alive.
  Localizer& loc = Localizer::Get();
  const char* key = "$$$/kivworkspace/workspace/Error/InvalidWorkspace=Not a valid workspace definition.";
  EXPECT_EQ(loc.GetString(key), u"Not a valid workspace definition.");
  EXPECT_EQ(loc.GetString("$$$/a/Equals=x=y"), u"x=y") << "only the first = separates";
  EXPECT_EQ(loc.GetString("$$$/a/Empty="), u"");
  EXPECT_EQ(loc.GetString("$$$/a/NoDefault"), u"$$$/a/NoDefault");
  EXPECT_EQ(loc.GetString("plain text"), u"plain text");

  loc.SetTranslations({{"$$$/kivworkspace/workspace/Error/InvalidWorkspace", u"Keine Definition."}});
  // The text after the equals sign is not part of the key: the translation is found below under
  // the bare name.
  loc.AddTranslation("$$$/a/NoDefault=ignored", u"now set");
  EXPECT_EQ(loc.GetString(key), u"Keine Definition.");
  EXPECT_EQ(loc.GetString("$$$/a/NoDefault"), u"now set");
  Localizer::Reset();
  EXPECT_EQ(loc.GetString(key), u"Not a valid workspace definition.");
}

TEST_F(LocalizerTest, ErrorsAreLocalisedWithTheirValues) {
  // The translation uses @1, which the default text lacks, so the second value has to be passed on
  // even where the default ignores it.
  Localizer::Get().AddTranslation("$$$/kiv/test/Error/Named", u"@0 fehlt (@1)");
  try {
    kivcore::config::ThrowError(1, "$$$/kiv/test/Error/Named=@0 is missing", 199, 20, true, "Thing", "why");
  } catch (const kivcore::config::Error& e) {
    EXPECT_EQ(e.Text(), u"Thing fehlt (why)");
    EXPECT_STREQ(e.what(), "Thing fehlt (why)");
  }
}

TEST(ReplaceInString, OnePassOverTenValues) {
  // Inserted values are not scanned again: "has @1 inside" keeps its @1. In "@@1" the first @ has
  // no digit after it and stays, so the result is "@v".
  const struct {
    std::u16string text;
    UTF16String v0, v1;
    UTF16String expected;
  } cases[] = {
      {u"@0 (@1)", u"Tool", u"Ctrl+T", u"Tool (Ctrl+T)"},
      {u"\"@0\"", u"", u"", u"\"\""},
      {u"@0 and @1", u"has @1 inside", u"one", u"has @1 inside and one"},
      {u"@1@0", u"@0", u"@1", u"@1@0"},
      {u"@@1 @x @", u"", u"v", u"@v @x @"},
      {u"no placeholders", u"a", u"b", u"no placeholders"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReplaceInString(c.text, c.v0, c.v1), c.expected);
  }
  std::array<UTF16String, 10> values;
  for (int i = 0; i < 10; ++i) values[i] = UTF16String(1, char16_t(u'a' + i));
  // A placeholder has a single digit: the closing "@10" is @1 followed by a plain 0, giving "b0".
  EXPECT_EQ(ReplaceInString(u"@9@8@7@6@5@4@3@2@1@0@10", values), u"jihgfedcbab0");
}

TEST(StringConversions, BoolsAndNumbers) {
  using namespace kivcore::utility;
  EXPECT_EQ(BoolToUTF16String(true), u"true");
  EXPECT_EQ(BoolToUTF16String(false), u"false");
  EXPECT_EQ(ToUTF16String(true), u"true");
  for (const auto& [text, expected] : std::vector<std::pair<std::u16string, bool>>{
           {u"true", true}, {u"false", false}, {u"1", false}, {u"0", false}, {u"True", false}, {u"", false},
           {u"tr\u00fce", false}}) {
    EXPECT_EQ(UTF16StringToBool(text), expected) << UTF16to8(text);
  }
  // Written as a subtraction because 2147483648 itself does not fit a 32-bit long.
  EXPECT_EQ(ToUTF16String(-2147483647L - 1), u"-2147483648");
  EXPECT_EQ(ToUTF16String(12), u"12");
  EXPECT_EQ(ToUTF16String(4294967295UL), u"4294967295");
  EXPECT_EQ(ToUTF16String(0.5), u"0.5");
  EXPECT_EQ(ToUTF16String(1e20), u"1e+20");
  EXPECT_EQ(ToUTF16String(2.5f), u"2.5");

  long l = 7;
  EXPECT_TRUE(UTF16StringToNumber(u" -42 ", l));
  EXPECT_EQ(l, -42);
  // A failed conversion must not touch the target, so l keeps the -42 read above. The last text is
  // a number, but too large for a long.
  for (const char16_t* bad : {u"", u"4x", u"x4", u"1.5", u"99999999999999999999999"}) {
    EXPECT_FALSE(UTF16StringToNumber(bad, l)) << UTF16to8(bad);
    EXPECT_EQ(l, -42);
  }
  unsigned long u = 3;
  // A minus sign is refused for an unsigned target, whereas strtoul would wrap it round to a huge
  // value.
  EXPECT_FALSE(UTF16StringToNumber(u"-1", u));
  EXPECT_EQ(u, 3u);
  double d = 0;
  EXPECT_TRUE(UTF16StringToNumber(u"1.25", d));
  EXPECT_EQ(d, 1.25);
  EXPECT_FALSE(UTF16StringToNumber(u"1,25", d));
  EXPECT_EQ(d, 1.25);
}

// Bad input is replaced by U+FFFD and the text around it survives; no surrogate ever comes out of
// UTF-8, and no truncated sequence reads past the end.
TEST(StringConversions, InvalidUnicodeIsReplaced) {
  using namespace kivcore::utility;
  // Some literals are split, as in "a\x80" "b", because a hex escape would otherwise swallow the b
  // as one more digit. The number of replacements matters too: C0 AF gives two, while the encoded
  // surrogate ED A0 80 gives one for its three bytes.
  const struct {
    std::string utf8;
    std::u16string utf16;
  } from8[] = {
      {"a\x80" "b", u"a\uFFFDb"},
      {"\xFF", u"\uFFFD"},
      {"\xC0\xAF", u"\uFFFD\uFFFD"},                // C0 never starts a sequence
      {"\xED\xA0\x80" "z", u"\uFFFDz"},             // an encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD"},              // above U+10FFFF
      {"\xE2\x82" "x", u"\uFFFDx"},                 // cut short before another character
      {"ok\xE2\x82", u"ok\uFFFD"},                  // cut short by the end
      {"\xF0\x9F\x98\x80\xC3\xA9", u"\U0001F600\u00e9"},
  };
  for (const auto& c : from8) {
    EXPECT_EQ(std::u16string(View(UTF8to16(c.utf8))), c.utf16) << c.utf8;
  }
  // In the third case the first D800 has no partner and is replaced, but the second still pairs
  // with DC00 and becomes U+10000, F0 90 80 80 in UTF-8.
  const struct {
    std::u16string utf16;
    std::string utf8;
  } from16[] = {
      {u"a\xD800", "a\xEF\xBF\xBD"},
      {u"\xDC00" "b", "\xEF\xBF\xBD" "b"},
      {u"\xD800\xD800\xDC00", "\xEF\xBF\xBD\xF0\x90\x80\x80"},
      {u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
  };
  for (const auto& c : from16) {
    EXPECT_EQ(ToStd(UTF16to8(c.utf16)), c.utf8);
  }
  // E9 lies outside ASCII and is replaced, not read as a Latin-1 letter.
  EXPECT_EQ(std::u16string(View(AsciiToUTF16("a\xE9"))), u"a\uFFFD");
}
