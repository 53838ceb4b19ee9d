#pragma once
// A key event: the platform's virtual-key code, the character it typed (if any) and the modifiers.
#include <kivcore/utility/Flags.h>

namespace kivui::ui {

class KeyboardEvent {
 public:
  enum Action { kKeyDown = 1, kKeyUp = 2, kChar = 3 };

  KeyboardEvent(int action, unsigned long osCode, char16_t character, kivcore::utility::Flags<unsigned char> modifiers)
      : mAction(action), mOSCode(osCode), mChar(character), mModifiers(modifiers) {}

  int GetAction() const { return mAction; }
  bool IsAction(int action) const { return mAction == action; }
  unsigned long GetOSCode() const { return mOSCode; }
  char16_t GetChar() const { return mChar; }
  kivcore::utility::Flags<unsigned char> GetModKey() const { return mModifiers; }

 private:
  int mAction;
  unsigned long mOSCode;
  char16_t mChar;
  kivcore::utility::Flags<unsigned char> mModifiers;
};

}  // namespace kivui::ui
