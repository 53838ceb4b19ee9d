#pragma once
// A small set of bits: modifier keys, tracker options and update options travel as these.

namespace kivcore::utility {

template <typename T>
class Flags {
 public:
  constexpr Flags(T value = 0) : mValue(value) {}
  Flags& operator=(T value) { mValue = value; return *this; }

  constexpr T Get() const { return mValue; }
  // True when any of `bits` is set.
  constexpr bool Test(T bits) const { return (mValue & bits) != 0; }
  void Set(T bits) { mValue = static_cast<T>(mValue | bits); }
  void Set(T bits, bool on) { mValue = on ? static_cast<T>(mValue | bits) : static_cast<T>(mValue & ~bits); }

  constexpr bool operator==(const Flags& o) const { return mValue == o.mValue; }
  constexpr bool operator!=(const Flags& o) const { return mValue != o.mValue; }

 private:
  T mValue;
};

}  // namespace kivcore::utility
