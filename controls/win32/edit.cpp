#include "controls/edit.h"

#include "controls/form.h"
#include "controls/rules/field.h"
#include "controls/win32/focus.h"
#include "controls/win32/font.h"
#include "controls/win32/native_control.h"
#include "controls/win32/text.h"

namespace {

constexpr wchar_t ClassName[] = L"EDIT";
// The sunken border of an edit control (WS_EX_CLIENTEDGE) is the field's border.

class EditNative final : public TNativeControl {
 public:
  explicit EditNative(HWND parent) {
    CreateChild(parent, ClassName, WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE);
  }

  // The system reads some styles, the alignment among them, only when it makes the control: a
  // new one replaces the old, with the same text, place, font, limit and focus.
  void Recreate(LONG style) {
    HWND old = Handle();
    HWND parent = GetParent(old);
    const RECT edges = EdgesInParent(old);
    const std::wstring text = WindowText(old);
    const auto limit = static_cast<WPARAM>(SendMessageW(old, EM_GETLIMITTEXT, 0, 0));
    const bool focused = GetFocus() == old;
    const auto ex_style = static_cast<DWORD>(GetWindowLongW(old, GWL_EXSTYLE));
    DestroyWindow(old);
    CreateChild(parent, ClassName, static_cast<DWORD>(style) & ~(WS_CHILD | WS_VISIBLE), ex_style,
                text);
    SetWindowPos(Handle(), nullptr, edges.left, edges.top, edges.right - edges.left,
                 edges.bottom - edges.top, SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(Handle(), EM_SETLIMITTEXT, limit, 0);
    if (focused) FocusByProgram(Handle());
  }

  void SetTileBevel(bool tile_bevel) {
    tile_bevel_ = tile_bevel;
    // The client area changes with the frame: the system asks for it again.
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  LRESULT Message(UINT message, WPARAM wparam, LPARAM lparam) override {
    switch (message) {
      case WM_NCCALCSIZE: {
        const LRESULT result = DefaultMessage(message, wparam, lparam);
        // Both forms of the message begin with the rectangle that becomes the client area.
        if (tile_bevel_) {
          InflateRect(reinterpret_cast<RECT*>(lparam), -FieldBevelWidth, -FieldBevelWidth);
        }
        return result;
      }
      case WM_NCPAINT: {
        const LRESULT result = DefaultMessage(message, wparam, lparam);
        if (tile_bevel_) PaintBevel();
        return result;
      }
      case WM_SETFOCUS: {
        const LRESULT result = DefaultMessage(message, wparam, lparam);
        // Entered from the keyboard: not by the program, nor by a click that places the caret.
        if (!FocusingByProgram() && GetKeyState(VK_LBUTTON) >= 0) {
          SendMessageW(Handle(), EM_SETSEL, 0, -1);
        }
        return result;
      }
      default:
        return DefaultMessage(message, wparam, lparam);
    }
  }

  // The text in the font's colour on the system's window background.
  HBRUSH Colors(HDC context) const override {
    SetTextColor(context, ToColorRef(Font().Color));
    SetBkColor(context, GetSysColor(COLOR_WINDOW));
    return GetSysColorBrush(COLOR_WINDOW);
  }

 private:
  // Etched: a lowered outer and a raised inner edge, one pixel each, just inside the border.
  void PaintBevel() const {
    HDC context = GetWindowDC(Handle());
    RECT frame{};
    GetWindowRect(Handle(), &frame);
    OffsetRect(&frame, -frame.left, -frame.top);
    InflateRect(&frame, -FieldBorderWidth, -FieldBorderWidth);
    DrawEdge(context, &frame, EDGE_ETCHED, BF_RECT);
    ReleaseDC(Handle(), context);
  }

  bool tile_bevel_ = false;
};

EditNative& EditOf(const TEdit& edit) { return static_cast<EditNative&>(NativeOf(edit)); }

// The window's styles with `style` turned on or off.
LONG WithStyle(HWND window, LONG style, bool on) {
  const LONG styles = GetWindowLongW(window, GWL_STYLE);
  return on ? styles | style : styles & ~style;
}

}  // namespace

TEdit::TEdit(TForm* parent) : TControl(parent, MakeNative<EditNative>(NativeOf(*parent).Handle())) {
  NativeOf(*this).OnCommand = [this](WORD code) {
    if (code == EN_CHANGE) Notify(OnChange);
  };
}

std::string TEdit::Text() const { return Narrow(WindowText(NativeOf(*this).Handle())); }

void TEdit::SetText(const std::string& text) {
  const std::wstring wide = Widen(text);
  // The system would report the same text written again as a change.
  if (wide == WindowText(NativeOf(*this).Handle())) return;
  SetWindowTextW(NativeOf(*this).Handle(), wide.c_str());
}

void TEdit::SetFont(const TFont& font) { NativeOf(*this).SetFont(font); }

void TEdit::SetAlignment(TAlignment alignment) {
  const LONG style = WithStyle(NativeOf(*this).Handle(), ES_CENTER | ES_RIGHT, false);
  EditOf(*this).Recreate(alignment == TAlignment::taCenter ? style | ES_CENTER : style);
}

// The limit holds for typed and pasted text alike.
void TEdit::SetMaxLength(int length) {
  SendMessageW(NativeOf(*this).Handle(), EM_SETLIMITTEXT, static_cast<WPARAM>(length), 0);
}

void TEdit::SetTileBevel(bool tile_bevel) {
  tile_bevel_ = tile_bevel;
  EditOf(*this).SetTileBevel(tile_bevel);
}

// The system refuses typed characters other than digits; pasted text it lets through.
void TEdit::SetNumbersOnly(bool numbers_only) {
  HWND window = NativeOf(*this).Handle();
  SetWindowLongW(window, GWL_STYLE, WithStyle(window, ES_NUMBER, numbers_only));
}
