#include "controls/win32/form_native.h"

#include "controls/application.h"
#include "controls/form.h"
#include "controls/keyboard_focus.h"
#include "controls/win32/focus.h"
#include "rtl/format_settings.h"

namespace {

constexpr wchar_t ClassName[] = L"TForm";
// The icon the program carries among its resources, when it has one.
constexpr wchar_t IconName[] = L"MAINICON";

void RegisterClassOnce() {
  static const ATOM registered = [] {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW form_class{};
    form_class.cbSize = sizeof form_class;
    form_class.style = CS_DBLCLKS;
    form_class.lpfnWndProc = NativeWindowProc;
    form_class.hInstance = instance;
    form_class.hIcon = static_cast<HICON>(LoadImageW(instance, IconName, IMAGE_ICON, 0, 0, 0));
    form_class.hIconSm =
        static_cast<HICON>(LoadImageW(instance, IconName, IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                      GetSystemMetrics(SM_CYSMICON), 0));
    form_class.lpszClassName = ClassName;
    return RegisterClassExW(&form_class);
  }();
  (void)registered;
}

}  // namespace

FormNative::FormNative() {
  RegisterClassOnce();
  // No owner: the window has a taskbar button of its own.
  CreateWindowExW(0, ClassName, L"", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                  GetModuleHandleW(nullptr), this);
}

FormNative::~FormNative() {
  if (background_ != nullptr) DeleteObject(background_);
}

LRESULT FormNative::DefaultMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  return DefWindowProcW(Handle(), message, wparam, lparam);
}

void FormNative::SetBackground(COLORREF color) {
  if (background_ != nullptr) DeleteObject(background_);
  background_ = CreateSolidBrush(color);
  InvalidateRect(Handle(), nullptr, TRUE);
}

FormNative* FormNative::Containing(HWND window) {
  HWND top = window != nullptr ? GetAncestor(window, GA_ROOT) : nullptr;
  return top != nullptr ? dynamic_cast<FormNative*>(FromHandle(top)) : nullptr;
}

LRESULT FormNative::Message(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      if (const TNativeControl* child = FromHandle(reinterpret_cast<HWND>(lparam))) {
        child->Command(HIWORD(wparam));
        return 0;
      }
      break;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
      if (const TNativeControl* child = FromHandle(reinterpret_cast<HWND>(lparam))) {
        if (HBRUSH brush = child->Colors(reinterpret_cast<HDC>(wparam))) {
          return reinterpret_cast<LRESULT>(brush);
        }
      }
      break;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(FontHandle());
    case WM_ERASEBKGND:
      if (background_ != nullptr) {
        RECT client{};
        GetClientRect(Handle(), &client);
        FillRect(reinterpret_cast<HDC>(wparam), &client, background_);
        return 1;
      }
      break;
    case WM_SETCURSOR: {
      // Over the client area, or over a disabled control, which reports an error area.
      const auto area = static_cast<SHORT>(LOWORD(lparam));
      if ((area == HTCLIENT || area == HTERROR) && ShowCursorOver(reinterpret_cast<HWND>(wparam))) {
        return TRUE;
      }
      break;
    }
    case WM_ACTIVATE:
      // Minimised, the window takes no focus; the system leaves it alone then.
      if (LOWORD(wparam) == WA_INACTIVE || HIWORD(wparam) == 0) {
        Activate(LOWORD(wparam) != WA_INACTIVE);
        return 0;
      }
      break;
    case WM_SETTINGCHANGE:
      // The user's number format may have changed with the international settings.
      if (lparam != 0 && lstrcmpiW(reinterpret_cast<const wchar_t*>(lparam), L"intl") == 0) {
        RefreshUserFormatSettings();
      }
      break;
    case WM_CLOSE:
      // Closing the main window ends the application; any other window is only hidden.
      if (!IsMainForm()) {
        ShowWindow(Handle(), SW_HIDE);
        return 0;
      }
      break;
    case WM_DESTROY:
      if (IsMainForm()) PostQuitMessage(0);
      break;
    default:
      break;
  }
  return DefaultMessage(message, wparam, lparam);
}

bool FormNative::IsMainForm() const { return Owner != nullptr && Owner == Application->MainForm(); }

// The window's pointer over its own surface, its labels (which let the mouse through) and its
// disabled controls; an enabled control's own pointer over it.
bool FormNative::ShowCursorOver(HWND window) const {
  const TNativeControl* child = window == Handle() ? nullptr : FromHandle(window);
  HCURSOR shown = Cursor;
  if (child != nullptr && IsWindowEnabled(window) && child->Cursor != nullptr) {
    shown = child->Cursor;
  }
  if (shown == nullptr) return false;
  SetCursor(shown);
  return true;
}

// Leaving, the window remembers its focused control; back, that control has the focus again
// with its caret and selection as they were. When none had it, the first control is entered as
// Tab enters it.
void FormNative::Activate(bool active) {
  if (!active) {
    HWND focused = GetFocus();
    focused_ = focused != nullptr && IsChild(Handle(), focused) ? focused : nullptr;
    return;
  }
  if (focused_ != nullptr && IsWindow(focused_) && TakesFocus(focused_)) {
    FocusByProgram(focused_);
  } else {
    MoveFocus(true);
  }
}

// The window's native is made by the window, whose control it is.
void FormNative::MoveFocus(bool forward) {
  if (!MoveFocusAlongOrder(static_cast<TForm&>(*Owner), forward)) SetFocus(Handle());
}

bool MoveFocus(HWND window, bool forward) {
  FormNative* form = FormNative::Containing(window);
  if (form == nullptr) return false;
  form->MoveFocus(forward);
  return true;
}
