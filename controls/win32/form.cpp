/*
 * Carries out the form's operations directly on its native window. Caption, size and visibility
 * are read back from the system, so no copy here can go stale.
 */
#include "controls/form.h"

#include "controls/win32/font.h"
#include "controls/win32/form_native.h"
#include "controls/win32/text.h"

namespace {

// The cast holds because the constructor below gives each form a FormNative.
FormNative& FormOf(const TForm& form) { return static_cast<FormNative&>(NativeOf(form)); }

}  // namespace

TForm::TForm() : TControl(nullptr, MakeNative<FormNative>()) {}

std::string TForm::Caption() const { return Narrow(WindowText(NativeOf(*this).Handle())); }

void TForm::SetCaption(const std::string& caption) {
  SetWindowTextW(NativeOf(*this).Handle(), Widen(caption).c_str());
}

void TForm::SetClientSize(int width, int height) {
  HWND window = NativeOf(*this).Handle();
  // Twice: the frame can depend on the size, as a wrapping menu bar's does.
  for (int pass = 0; pass < 2; ++pass) {
    RECT client{};
    GetClientRect(window, &client);
    RECT outer{};
    GetWindowRect(window, &outer);
    // Changes the outer size by what the client area lacks: 416 outside with 400 inside, for a
    // wanted 500, gives 516. The client rectangle starts at 0, so its right and bottom are its
    // size.
    SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left + width - client.right,
                 outer.bottom - outer.top + height - client.bottom,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

int TForm::ClientWidth() const {
  RECT client{};
  GetClientRect(NativeOf(*this).Handle(), &client);
  return client.right;
}

int TForm::ClientHeight() const {
  RECT client{};
  GetClientRect(NativeOf(*this).Handle(), &client);
  return client.bottom;
}

void TForm::SetColor(const TColor& color) { FormOf(*this).SetBackground(ToColorRef(color)); }

void TForm::Show() { ShowWindow(NativeOf(*this).Handle(), SW_SHOWNORMAL); }

bool TForm::Visible() const { return IsWindowVisible(NativeOf(*this).Handle()) != FALSE; }

// Sent rather than posted, so the form's WM_CLOSE handling has run by the time this returns.
void TForm::Close() { SendMessageW(NativeOf(*this).Handle(), WM_CLOSE, 0, 0); }
