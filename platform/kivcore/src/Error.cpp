#include <kivcore/config/Error.h>

namespace kivcore::config {
namespace {

// The default text of a "$$$/path=Default" key; a key without "=" is its own text.
// TODO(localizer): look the key up through config::Localizer once it exists.
UTF16String DisplayText(const std::string& key, const std::array<ReplacementValue, 4>& values) {
  const auto eq = key.find('=');
  UTF16String text = utility::UTF8to16(eq == std::string::npos ? key : key.substr(eq + 1));
  UTF16String out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'@' && i + 1 < text.size() && text[i + 1] >= u'0' && text[i + 1] <= u'3') {
      out += values[text[i + 1] - u'0'].Text();
      ++i;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

}  // namespace

Error::Error(long level, std::string key, unsigned long group, long code, std::array<ReplacementValue, 4> values)
    : std::runtime_error(utility::ToStd(utility::UTF16to8(utility::View(DisplayText(key, values))))),
      mLevel(level), mKey(std::move(key)), mGroup(group), mCode(code), mValues(std::move(values)) {}

UTF16String Error::Text() const { return DisplayText(mKey, mValues); }

void ThrowError(long level, const char* key, unsigned long group, long code, bool,
                const ReplacementValue& v0, const ReplacementValue& v1, const ReplacementValue& v2,
                const ReplacementValue& v3) {
  throw Error(level, key ? key : "", group, code, {v0, v1, v2, v3});
}

}  // namespace kivcore::config
