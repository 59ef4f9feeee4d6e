#include "controls/edit.h"

#include "controls/form.h"
#include "controls/win32/native.h"

namespace {

// The sunken border of an edit control (WS_EX_CLIENTEDGE), and the etched frame inside it.
constexpr int BorderWidth = 2;
constexpr int BevelWidth = 2;

constexpr wchar_t ClassName[] = L"EDIT";

class EditNative final : public TNative {
 public:
  explicit EditNative(const TForm& parent) {
    CreateChild(parent.Native().handle, ClassName, WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE);
  }

  // The system reads some styles, the alignment among them, only when it creates the control:
  // a new one replaces the old, with the same text, place, font, limit and state.
  void Recreate(LONG style) {
    HWND old = handle;
    HWND parent = GetParent(old);
    RECT edges{};
    GetWindowRect(old, &edges);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&edges), 2);
    const std::wstring text = WindowText(old);
    const auto limit = static_cast<WPARAM>(SendMessageW(old, EM_GETLIMITTEXT, 0, 0));
    const bool focused = GetFocus() == old;
    const LONG ex_style = GetWindowLongW(old, GWL_EXSTYLE);
    DestroyWindow(old);
    CreateChild(parent, ClassName, static_cast<DWORD>(style & ~(WS_CHILD | WS_VISIBLE)),
                static_cast<DWORD>(ex_style), text);
    SetWindowPos(handle, nullptr, edges.left, edges.top, edges.right - edges.left,
                 edges.bottom - edges.top, SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle()), TRUE);
    SendMessageW(handle, EM_SETLIMITTEXT, limit, 0);
    if (focused) SetFocus(handle);
  }

  void SetTileBevel(bool tile_bevel) {
    tile_bevel_ = tile_bevel;
    // The client area shrinks or grows by the frame: the system asks for it again.
    SetWindowPos(handle, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  int FrameWidth() const { return BorderWidth + (tile_bevel_ ? BevelWidth : 0); }

  LRESULT Message(UINT message, WPARAM wparam, LPARAM lparam) override {
    switch (message) {
      case WM_NCCALCSIZE: {
        const LRESULT result = DefaultMessage(message, wparam, lparam);
        // Both forms of the message start with the rectangle that becomes the client area.
        if (tile_bevel_) InflateRect(reinterpret_cast<RECT*>(lparam), -BevelWidth, -BevelWidth);
        return result;
      }
      case WM_NCPAINT: {
        const LRESULT result = DefaultMessage(message, wparam, lparam);
        if (tile_bevel_) PaintBevel();
        return result;
      }
      case WM_SETFOCUS: {
        const LRESULT result = DefaultMessage(message, wparam, lparam);
        // Entered by the keyboard, not by a click that places the caret.
        if (GetKeyState(VK_LBUTTON) >= 0) SendMessageW(handle, EM_SETSEL, 0, -1);
        return result;
      }
      default:
        return DefaultMessage(message, wparam, lparam);
    }
  }

  void Command(WORD code) override {
    auto& edit = static_cast<TEdit&>(*control);
    if (code == EN_CHANGE) Raise(edit, edit.OnChange);
  }

  HBRUSH Colors(HDC context) override {
    SetTextColor(context, ColorRef(Font().Color));
    SetBkColor(context, GetSysColor(COLOR_WINDOW));
    return GetSysColorBrush(COLOR_WINDOW);
  }

 private:
  // Etched: a lowered outer and a raised inner edge, one pixel each, inside the border.
  void PaintBevel() const {
    HDC context = GetWindowDC(handle);
    RECT frame{};
    GetWindowRect(handle, &frame);
    OffsetRect(&frame, -frame.left, -frame.top);
    InflateRect(&frame, -BorderWidth, -BorderWidth);
    DrawEdge(context, &frame, EDGE_ETCHED, BF_RECT);
    ReleaseDC(handle, context);
  }

  bool tile_bevel_ = false;
};

EditNative& NativeOf(const TEdit& edit) { return static_cast<EditNative&>(edit.Native()); }

// The control's styles with `style` turned on or off.
LONG WithStyle(HWND window, LONG style, bool on) {
  const LONG styles = GetWindowLongW(window, GWL_STYLE);
  return on ? styles | style : styles & ~style;
}

}  // namespace

TEdit::TEdit(TForm* parent) : TControl(std::make_unique<EditNative>(*parent)) {
  parent->Adopt(this);
}

std::string TEdit::Text() const { return Narrow(WindowText(Native().handle)); }

void TEdit::SetText(const std::string& text) {
  const std::wstring wide = Widen(text);
  // The system would report even an unchanged text as a change.
  if (wide == WindowText(Native().handle)) return;
  SetWindowTextW(Native().handle, wide.c_str());
}

void TEdit::SetFont(const TFont& font) { Native().SetFont(font); }

void TEdit::SetMaxLength(int length) {
  SendMessageW(Native().handle, EM_SETLIMITTEXT, static_cast<WPARAM>(length), 0);
}

void TEdit::SetTileBevel(bool tile_bevel) { NativeOf(*this).SetTileBevel(tile_bevel); }

void TEdit::SetAlignment(TAlignment alignment) {
  LONG style = WithStyle(Native().handle, ES_CENTER | ES_RIGHT, false);
  if (alignment == TAlignment::taCenter) style |= ES_CENTER;
  if (alignment == TAlignment::taRightJustify) style |= ES_RIGHT;
  NativeOf(*this).Recreate(style);
}

int TEdit::AutoHeight() const {
  return TextExtent(Native().FontHandle(), L"0").cy + 2 * NativeOf(*this).FrameWidth();
}

// The system refuses typed characters other than digits; pasted text it lets through.
void TEdit::SetNumbersOnly(bool numbers_only) {
  SetWindowLongW(Native().handle, GWL_STYLE, WithStyle(Native().handle, ES_NUMBER, numbers_only));
}
