#include "controls/button.h"

#include "controls/form.h"
#include "controls/win32/form_native.h"
#include "controls/win32/keys.h"
#include "controls/win32/native_control.h"
#include "controls/win32/text.h"

namespace {

// A standard push button, never the window's default, pressed by the keys the button's rule
// names (rules/keys.h) while it has the focus; the system presses it on Space itself. Alt+Enter
// arrives as a system key, not here.
class ButtonNative final : public TNativeControl {
 public:
  explicit ButtonNative(HWND parent) { CreateChild(parent, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON); }

  LRESULT Message(UINT message, WPARAM wparam, LPARAM lparam) override {
    if (message == WM_KEYDOWN) {
      switch (ButtonKey(KeyOf(wparam), HeldModifiers())) {
        case ButtonKeyAction::Press:
          Command(BN_CLICKED);
          return 0;
        case ButtonKeyAction::Ignore:
          return 0;
        case ButtonKeyAction::FocusPrevious:
          MoveFocus(Handle(), false);
          return 0;
        case ButtonKeyAction::FocusNext:
          MoveFocus(Handle(), true);
          return 0;
        case ButtonKeyAction::Native:
          break;
      }
    }
    // The character of an Enter, handled above as a key.
    if (message == WM_CHAR && wparam == '\r') return 0;
    return DefaultMessage(message, wparam, lparam);
  }
};

}  // namespace

TButton::TButton(TForm* parent)
    : TControl(parent, MakeNative<ButtonNative>(NativeOf(*parent).Handle())) {
  NativeOf(*this).OnCommand = [this](WORD code) {
    if (code == BN_CLICKED) Notify(OnClick);
  };
}

std::string TButton::Caption() const { return Narrow(WindowText(NativeOf(*this).Handle())); }

void TButton::SetCaption(const std::string& caption) {
  SetWindowTextW(NativeOf(*this).Handle(), Widen(caption).c_str());
}

// The system draws the caption in its own button-text colour, whatever colour the font names.
void TButton::SetFont(const TFont& font) { NativeOf(*this).SetFont(font); }
