#include "controls/form.h"

#include <cmath>

#include "controls/edit.h"
#include "controls/label.h"
#include "controls/win32/font.h"
#include "controls/win32/form_native.h"
#include "controls/win32/text.h"

namespace {

int Scale(int value, int numerator, int denominator) {
  return static_cast<int>(std::lround(static_cast<double>(value) * numerator / denominator));
}

FormNative& FormOf(const TForm& form) { return static_cast<FormNative&>(NativeOf(form)); }

int ScreenPixelsPerInch() {
  HDC screen = GetDC(nullptr);
  const int density = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return density;
}

}  // namespace

TForm::TForm() : TControl(nullptr, std::make_unique<FormNative>()) {}

TForm::~TForm() {
  // The controls go first, while their parent window still exists.
  while (!controls_.empty()) delete controls_.back();
}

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

void TForm::SetFont(const TFont& font) {
  TFont on_screen = font;
  on_screen.Height = Scale(font.Height, ScreenPixelsPerInch(), DesignedPixelsPerInch);
  NativeOf(*this).SetFont(on_screen);
}

void TForm::SetTabOrder(const std::vector<TControl*>& order) { FormOf(*this).TabOrder = order; }

void TForm::ScaleForScreen(int designed_text_height) {
  const int measured = TextExtent(NativeOf(*this).FontHandle(), L"0").cy;
  if (measured == designed_text_height) return;
  const auto scale = [&](int value) { return Scale(value, measured, designed_text_height); };
  for (TControl* control : controls_) {
    TNativeControl& native = NativeOf(*control);
    // The edges are scaled, and the sizes follow from them.
    const RECT edges = EdgesInParent(native.Handle());
    const int left = scale(edges.left);
    const int top = scale(edges.top);
    const int right = scale(edges.right);
    const int bottom = scale(edges.bottom);
    TFont scaled = native.Font();
    scaled.Height = scale(scaled.Height);
    native.SetFont(scaled);
    control->SetBounds(left, top, right - left, bottom - top);
    if (auto* label = dynamic_cast<TLabel*>(control)) label->FitToCaption();
    if (auto* edit = dynamic_cast<TEdit*>(control)) {
      edit->SetBounds(left, top, right - left, edit->AutoHeight());
    }
  }
  SetClientSize(scale(ClientWidth()), scale(ClientHeight()));
}

void TForm::Show() { ShowWindow(NativeOf(*this).Handle(), SW_SHOWNORMAL); }

bool TForm::Visible() const { return IsWindowVisible(NativeOf(*this).Handle()) != FALSE; }

void TForm::Close() { SendMessageW(NativeOf(*this).Handle(), WM_CLOSE, 0, 0); }
