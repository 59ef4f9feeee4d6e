#include "controls/label.h"

#include "controls/form.h"
#include "controls/win32/font.h"
#include "controls/win32/native_control.h"
#include "controls/win32/text.h"

namespace {

// A static control: it lets the mouse through to its window, whose pointer shows over it.
class LabelNative final : public TNativeControl {
 public:
  explicit LabelNative(HWND parent) {
    CreateChild(parent, L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX);
  }

  // The text in the font's colour on the window's own background.
  HBRUSH Colors(HDC context) const override {
    SetTextColor(context, ToColorRef(Font().Color));
    SetBkMode(context, TRANSPARENT);
    const TNativeControl* window = FromHandle(GetParent(Handle()));
    return window != nullptr ? window->Background() : nullptr;
  }
};

}  // namespace

TLabel::TLabel(TForm* parent)
    : TControl(parent, MakeNative<LabelNative>(NativeOf(*parent).Handle())) {
  FitToCaption();
}

std::string TLabel::Caption() const { return Narrow(WindowText(NativeOf(*this).Handle())); }

void TLabel::SetCaption(const std::string& caption) {
  SetWindowTextW(NativeOf(*this).Handle(), Widen(caption).c_str());
  FitToCaption();
}

void TLabel::SetFont(const TFont& font) {
  NativeOf(*this).SetFont(font);
  FitToCaption();
}

void TLabel::FitToCaption() {
  HWND window = NativeOf(*this).Handle();
  const std::wstring caption = WindowText(window);
  const std::wstring measured = caption.empty() ? L" " : caption;
  TNativeControl& native = NativeOf(*this);
  const SIZE size = TextExtent(native.FontHandle(), measured);
  native.Overhang = RightOverhang(native.FontHandle(), measured.back());
  SetWindowPos(window, nullptr, 0, 0, size.cx + native.Overhang, size.cy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The system names a control with no name of its own by the caption just before it in the
// window's order of children, and reports every change of a caption to screen readers itself:
// the caption moves to just before its control.
void TLabel::SetLabelFor(TControl& control) {
  HWND caption = NativeOf(*this).Handle();
  HWND before = GetWindow(NativeOf(control).Handle(), GW_HWNDPREV);
  if (before == caption) return;
  SetWindowPos(caption, before != nullptr ? before : HWND_TOP, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}
