#include <kivcore/config/Error.h>

#include <kivcore/config/Localizer.h>
#include <kivcore/utility/ReplaceInString.h>

namespace kivcore::config {
namespace {

// The key's display text with "@0".."@3" filled; the remaining placeholders stay empty.
UTF16String DisplayText(const std::string& key, const std::array<ReplacementValue, 4>& values) {
  return utility::ReplaceInString(utility::View(Localizer::Get().GetString(key)), values[0].Text(),
                                  values[1].Text(), values[2].Text(), values[3].Text());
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
