#include "controls/button.h"

#include "controls/form.h"
#include "controls/win32/native.h"

namespace {

bool Held(int key) { return GetKeyState(key) < 0; }

// A standard push button, never the window's default: Space presses it as the system does; a
// plain Enter presses it only while it has the focus, and the arrow keys move the focus on.
class ButtonNative final : public TNative {
 public:
  explicit ButtonNative(const TForm& parent) {
    CreateChild(parent.Native().handle, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON);
  }

  LRESULT Message(UINT message, WPARAM wparam, LPARAM lparam) override {
    if (message == WM_KEYDOWN) {
      switch (wparam) {
        case VK_RETURN:
          if (!Held(VK_SHIFT) && !Held(VK_CONTROL)) Click();
          return 0;
        case VK_LEFT:
        case VK_UP:
          MoveFocus(handle, false);
          return 0;
        case VK_RIGHT:
        case VK_DOWN:
          MoveFocus(handle, true);
          return 0;
        default:
          break;
      }
    }
    // The character of a handled Enter: nothing more to do with it.
    if (message == WM_CHAR && wparam == '\r') return 0;
    return DefaultMessage(message, wparam, lparam);
  }

  void Command(WORD code) override {
    if (code == BN_CLICKED) Click();
  }

  void Click() {
    auto& button = static_cast<TButton&>(*control);
    Raise(button, button.OnClick);
  }
};

}  // namespace

TButton::TButton(TForm* parent) : TControl(std::make_unique<ButtonNative>(*parent)) {
  parent->Adopt(this);
}

std::string TButton::Caption() const { return Narrow(WindowText(Native().handle)); }

void TButton::SetCaption(const std::string& caption) {
  SetWindowTextW(Native().handle, Widen(caption).c_str());
}

// The system draws the caption in its own button-text colour, whatever colour the font names.
void TButton::SetFont(const TFont& font) { Native().SetFont(font); }

void TButton::Click() {
  if (Enabled()) static_cast<ButtonNative&>(Native()).Click();
}
