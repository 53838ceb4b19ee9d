#pragma once
// A checked down-cast: a null or wrongly typed input raises the given error instead of answering null.
#include <kivcore/config/Error.h>

namespace kivui::utility {

constexpr char kInvalidTypeConversionKey[] = "$$$/kiv/utility/Error/InvalidTypeConversion=Invalid type conversion.";

template <typename T, typename S>
T* DynamicCastOrThrow(S* p, const char* key = kInvalidTypeConversionKey, unsigned long group = 105, long code = 21) {
  if (p) {
    if (T* t = dynamic_cast<T*>(p)) return t;
  }
  kivcore::config::ThrowError(1, key, group, code, true, kivcore::config::ReplacementValue(),
                              kivcore::config::ReplacementValue(), kivcore::config::ReplacementValue(),
                              kivcore::config::ReplacementValue());
}

}  // namespace kivui::utility
