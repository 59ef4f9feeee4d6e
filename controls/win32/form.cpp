#include "controls/form.h"

#include <cmath>

#include "controls/application.h"
#include "controls/edit.h"
#include "controls/label.h"
#include "controls/win32/native.h"
#include "rtl/conversions.h"

namespace {

constexpr wchar_t FormClassName[] = L"TForm";
// The icon resource the program carries, shown in the title bar and on the taskbar.
constexpr wchar_t IconName[] = L"MAINICON";

int Scale(int value, int numerator, int denominator) {
  return static_cast<int>(std::lround(static_cast<double>(value) * numerator / denominator));
}

bool TakesFocus(HWND window) {
  return (GetWindowLongW(window, GWL_STYLE) & WS_TABSTOP) != 0 && IsWindowEnabled(window) &&
         IsWindowVisible(window);
}

class FormNative final : public TNative {
 public:
  FormNative();
  ~FormNative() override {
    if (background_ != nullptr) DeleteObject(background_);
  }

  LRESULT Message(UINT message, WPARAM wparam, LPARAM lparam) override;
  LRESULT DefaultMessage(UINT message, WPARAM wparam, LPARAM lparam) override {
    return DefWindowProcW(handle, message, wparam, lparam);
  }
  HBRUSH Background() const override { return background_; }

  void SetBackground(COLORREF color) {
    if (background_ != nullptr) DeleteObject(background_);
    background_ = CreateSolidBrush(color);
    InvalidateRect(handle, nullptr, TRUE);
  }

  // The controls that take the focus, in the keyboard order.
  void MoveFocus(HWND focused, bool forward) const;
  void FocusFirstControl() const;

 private:
  TForm& Form() const { return static_cast<TForm&>(*control); }
  bool SetCursorFor(HWND window) const;
  void Activate(bool active);

  HBRUSH background_ = nullptr;
  // The control that had the focus when the window was last deactivated.
  HWND focused_ = nullptr;
};

LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* native = static_cast<TNative*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    native->handle = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(native));
  }
  TNative* native = TNative::FromHandle(window);
  if (native == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    native->handle = nullptr;
    return DefWindowProcW(window, message, wparam, lparam);
  }
  // Every message is handled under the guard: an error stops here, reported.
  LRESULT result = 0;
  Application->Guard(native->control, [&] { result = native->Message(message, wparam, lparam); });
  return result;
}

void RegisterFormClass() {
  static const bool registered = [] {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW form_class{};
    form_class.cbSize = sizeof form_class;
    form_class.style = CS_DBLCLKS;
    form_class.lpfnWndProc = FormProc;
    form_class.hInstance = instance;
    form_class.hIcon = static_cast<HICON>(LoadImageW(instance, IconName, IMAGE_ICON, 0, 0, 0));
    form_class.hIconSm = static_cast<HICON>(LoadImageW(
        instance, IconName, IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
        GetSystemMetrics(SM_CYSMICON), 0));
    form_class.lpszClassName = FormClassName;
    return RegisterClassExW(&form_class) != 0;
  }();
  (void)registered;
}

FormNative::FormNative() {
  RegisterFormClass();
  // No owner: the window carries its own taskbar button.
  CreateWindowExW(0, FormClassName, L"", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                  GetModuleHandleW(nullptr), this);
}

LRESULT FormNative::Message(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      if (TNative* child = FromHandle(reinterpret_cast<HWND>(lparam))) {
        child->Command(HIWORD(wparam));
        return 0;
      }
      break;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      if (TNative* child = FromHandle(reinterpret_cast<HWND>(lparam))) {
        if (HBRUSH brush = child->Colors(reinterpret_cast<HDC>(wparam))) {
          return reinterpret_cast<LRESULT>(brush);
        }
      }
      break;
    case WM_ERASEBKGND:
      if (background_ != nullptr) {
        RECT client{};
        GetClientRect(handle, &client);
        FillRect(reinterpret_cast<HDC>(wparam), &client, background_);
        return 1;
      }
      break;
    case WM_SETCURSOR:
      // Over the client area, or over a disabled control (which has no area of its own).
      if (const auto area = static_cast<SHORT>(LOWORD(lparam)); area == HTCLIENT || area == HTERROR) {
        if (SetCursorFor(reinterpret_cast<HWND>(wparam))) return TRUE;
      }
      break;
    case WM_ACTIVATE:
      // A minimised window takes no focus.
      if (HIWORD(wparam) == 0 || LOWORD(wparam) == WA_INACTIVE) {
        Activate(LOWORD(wparam) != WA_INACTIVE);
        return 0;
      }
      break;
    case WM_SETTINGCHANGE:
      // The user's number format may have changed.
      if (lparam != 0 && lstrcmpiW(reinterpret_cast<const wchar_t*>(lparam), L"intl") == 0) {
        RefreshUserFormatSettings();
      }
      break;
    case WM_DESTROY:
      // Closing the main window ends the application.
      if (control == Application->MainForm()) PostQuitMessage(0);
      break;
    default:
      break;
  }
  return DefaultMessage(message, wparam, lparam);
}

// The window's pointer over its own surface, its labels and its disabled controls; an enabled
// control's own pointer over it.
bool FormNative::SetCursorFor(HWND window) const {
  const TNative* child = window == handle ? nullptr : FromHandle(window);
  HCURSOR shown = cursor;
  if (child != nullptr && IsWindowEnabled(window) && child->cursor != nullptr) {
    shown = child->cursor;
  }
  if (shown == nullptr) return false;
  ::SetCursor(shown);
  return true;
}

void FormNative::Activate(bool active) {
  if (!active) {
    HWND focused = GetFocus();
    focused_ = focused != nullptr && IsChild(handle, focused) ? focused : nullptr;
    return;
  }
  // Back to the control that had the focus, or to the first one when none had it.
  if (focused_ != nullptr && IsWindow(focused_) && TakesFocus(focused_)) {
    SetFocus(focused_);
  } else {
    FocusFirstControl();
  }
}

void FormNative::FocusFirstControl() const {
  for (const TControl* child : Form().Controls()) {
    if (TakesFocus(child->Native().handle)) {
      SetFocus(child->Native().handle);
      return;
    }
  }
  SetFocus(handle);
}

void FormNative::MoveFocus(HWND focused, bool forward) const {
  const auto& controls = Form().Controls();
  const int count = static_cast<int>(controls.size());
  int at = -1;
  for (int i = 0; i < count; ++i) {
    if (controls[i]->Native().handle == focused) at = i;
  }
  // From the window itself the order starts at its first or last control.
  if (at < 0) at = forward ? count - 1 : 0;
  for (int step = 1; step <= count; ++step) {
    const int next = ((at + (forward ? step : -step)) % count + count) % count;
    HWND candidate = controls[next]->Native().handle;
    if (TakesFocus(candidate)) {
      SetFocus(candidate);
      return;
    }
  }
}

FormNative& NativeOf(const TForm& form) { return static_cast<FormNative&>(form.Native()); }

}  // namespace

bool MoveFocus(HWND focused, bool forward) {
  HWND window = GetAncestor(focused, GA_ROOT);
  TNative* native = window != nullptr ? TNative::FromHandle(window) : nullptr;
  auto* form = native != nullptr ? dynamic_cast<FormNative*>(native) : nullptr;
  if (form == nullptr) return false;
  form->MoveFocus(focused, forward);
  return true;
}

TForm::TForm() : TControl(std::make_unique<FormNative>()) {}

TForm::~TForm() {
  // The controls before the window, while their parent still exists.
  while (!controls_.empty()) {
    delete controls_.back();
    controls_.pop_back();
  }
}

void TForm::Adopt(TControl* control) { controls_.push_back(control); }

std::string TForm::Caption() const { return Narrow(WindowText(Native().handle)); }

void TForm::SetCaption(const std::string& caption) {
  SetWindowTextW(Native().handle, Widen(caption).c_str());
}

void TForm::SetClientSize(int width, int height) {
  HWND window = Native().handle;
  // Twice: a menu bar or a theme can make the frame depend on the size.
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
  GetClientRect(Native().handle, &client);
  return client.right;
}

int TForm::ClientHeight() const {
  RECT client{};
  GetClientRect(Native().handle, &client);
  return client.bottom;
}

void TForm::SetColor(const TColor& color) { NativeOf(*this).SetBackground(ColorRef(color)); }

void TForm::SetFont(const TFont& font) {
  HDC screen = GetDC(nullptr);
  const int density = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  TFont on_screen = font;
  on_screen.Height = Scale(font.Height, density, DesignedPixelsPerInch);
  Native().SetFont(on_screen);
}

void TForm::ScaleForScreen(int designed_text_height) {
  const int measured = TextExtent(Native().FontHandle(), L"0").cy;
  if (measured == designed_text_height) return;
  const auto scale = [&](int value) { return Scale(value, measured, designed_text_height); };
  for (TControl* child : controls_) {
    // The edges are scaled, and the sizes follow from them.
    const int left = scale(child->Left());
    const int top = scale(child->Top());
    const int right = scale(child->Left() + child->Width());
    const int bottom = scale(child->Top() + child->Height());
    TFont scaled = child->Native().Font();
    scaled.Height = scale(scaled.Height);
    child->Native().SetFont(scaled);
    child->SetBounds(left, top, right - left, bottom - top);
    if (auto* label = dynamic_cast<TLabel*>(child)) label->FitToCaption();
    if (auto* edit = dynamic_cast<TEdit*>(child)) {
      edit->SetBounds(edit->Left(), edit->Top(), edit->Width(), edit->AutoHeight());
    }
  }
  SetClientSize(scale(ClientWidth()), scale(ClientHeight()));
}

void TForm::Show() { ShowWindow(Native().handle, SW_SHOWNORMAL); }

bool TForm::Visible() const { return IsWindowVisible(Native().handle) != FALSE; }
