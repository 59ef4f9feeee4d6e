#include "controls/label.h"

#include "controls/form.h"
#include "controls/win32/native.h"

namespace {

class LabelNative final : public TNative {
 public:
  // A static control lets the mouse through to its window, whose pointer shows over it.
  explicit LabelNative(const TForm& parent) {
    CreateChild(parent.Native().handle, L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX);
  }

  // The text in the font's colour on the window's own background.
  HBRUSH Colors(HDC context) override {
    SetTextColor(context, ColorRef(Font().Color));
    SetBkMode(context, TRANSPARENT);
    const TNative* window = FromHandle(GetParent(handle));
    return window != nullptr ? window->Background() : nullptr;
  }
};

}  // namespace

TLabel::TLabel(TForm* parent) : TControl(std::make_unique<LabelNative>(*parent)) {
  parent->Adopt(this);
  FitToCaption();
}

std::string TLabel::Caption() const { return Narrow(WindowText(Native().handle)); }

void TLabel::SetCaption(const std::string& caption) {
  SetWindowTextW(Native().handle, Widen(caption).c_str());
  FitToCaption();
}

void TLabel::SetFont(const TFont& font) {
  Native().SetFont(font);
  FitToCaption();
}

void TLabel::FitToCaption() {
  const std::wstring caption = WindowText(Native().handle);
  const SIZE size = TextExtent(Native().FontHandle(), caption.empty() ? L" " : caption);
  SetWindowPos(Native().handle, nullptr, 0, 0, size.cx, size.cy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
