#include "controls/button.h"

#include "controls/form.h"
#include "controls/win32/focus.h"
#include "controls/win32/native_control.h"
#include "controls/win32/text.h"

namespace {

bool Held(int key) { return GetKeyState(key) < 0; }

// A standard push button, never the window's default: Space presses it as the system does, a
// plain Enter only while it has the focus, and the arrow keys move the focus along the order.
class ButtonNative final : public TNativeControl {
 public:
  explicit ButtonNative(HWND parent) { CreateChild(parent, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON); }

  LRESULT Message(UINT message, WPARAM wparam, LPARAM lparam) override {
    if (message == WM_KEYDOWN) {
      switch (wparam) {
        case VK_RETURN:
          // Alt+Enter arrives as a system key, not here.
          if (!Held(VK_SHIFT) && !Held(VK_CONTROL)) Command(BN_CLICKED);
          return 0;
        case VK_LEFT:
        case VK_UP:
          MoveFocus(Handle(), false);
          return 0;
        case VK_RIGHT:
        case VK_DOWN:
          MoveFocus(Handle(), true);
          return 0;
        default:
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
