/*
 * Ties each system window to its C++ object and routes messages there. GWLP_USERDATA holds the
 * object's pointer: windows of the backend's own classes store it at WM_NCCREATE, child windows of
 * system classes just after creation, along with a subclass. Both window procedures then pass
 * messages through the application's guard to the virtual Message, which falls back on
 * DefaultMessage. At WM_NCDESTROY the window and the object forget each other.
 */
#include "controls/win32/native_control.h"

#include "controls/application.h"
#include "controls/win32/font.h"

namespace {

constexpr UINT_PTR SubclassId = 1;

// Runs a message of a window under the application's guard: an error stops here, reported, and
// never unwinds through the system's code.
LRESULT GuardedMessage(TNativeControl& native, UINT message, WPARAM wparam, LPARAM lparam) {
  // The answer to the system if Message fails before returning one.
  LRESULT result = 0;
  Application->Guard(native.Owner, [&] { result = native.Message(message, wparam, lparam); });
  return result;
}

}  // namespace

LRESULT CALLBACK NativeWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* creator = static_cast<TNativeControl*>(
        reinterpret_cast<const CREATESTRUCTW*>(lparam)->lpCreateParams);
    // Set this early because messages that need the handle arrive before CreateWindowExW returns.
    creator->handle_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creator));
  }
  TNativeControl* native = TNativeControl::FromHandle(window);
  // A top-level window can get WM_GETMINMAXINFO before WM_NCCREATE, when no native is stored yet.
  if (native == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  const LRESULT result = GuardedMessage(*native, message, wparam, lparam);
  // The window's last message: the native handles it with its handle still valid, and only then is
  // the link cut.
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    native->handle_ = nullptr;
  }
  return result;
}

LRESULT CALLBACK ChildWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                 UINT_PTR /*id*/, DWORD_PTR data) {
  auto& native = *reinterpret_cast<TNativeControl*>(data);
  if (message != WM_NCDESTROY) return GuardedMessage(native, message, wparam, lparam);
  // The subclass has to come off before the window is gone. Message does not see WM_NCDESTROY for
  // child windows.
  RemoveWindowSubclass(window, ChildWindowProc, SubclassId);
  SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  if (native.handle_ == window) native.handle_ = nullptr;
  return DefSubclassProc(window, message, wparam, lparam);
}

TNativeControl::~TNativeControl() {
  // The handle is null if the window went first, as both procedures clear it. The font is deleted
  // after the window that draws with it.
  if (handle_ != nullptr) DestroyWindow(handle_);
  if (font_handle_ != nullptr) DeleteObject(font_handle_);
}

LRESULT TNativeControl::Message(UINT message, WPARAM wparam, LPARAM lparam) {
  return DefaultMessage(message, wparam, lparam);
}

LRESULT TNativeControl::DefaultMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  // Works only for subclassed windows; a native whose class uses NativeWindowProc needs an
  // override calling DefWindowProcW, as FormNative has.
  return DefSubclassProc(handle_, message, wparam, lparam);
}

void TNativeControl::CreateChild(HWND parent, const wchar_t* class_name, DWORD style,
                                 DWORD ex_style, const std::wstring& text) {
  handle_ = CreateWindowExW(ex_style, class_name, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0,
                            0, 0, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
  SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowSubclass(handle_, ChildWindowProc, SubclassId, reinterpret_cast<DWORD_PTR>(this));
  if (font_handle_ != nullptr) {
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font_handle_), FALSE);
  }
}

TNativeControl* TNativeControl::FromHandle(HWND window) {
  return reinterpret_cast<TNativeControl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void TNativeControl::SetFont(const TFont& font) {
  HFONT previous = font_handle_;
  font_ = font;
  font_handle_ = CreateFontHandle(font);
  // The window switches to the new font before the old one is deleted, since until then it draws
  // with the old handle.
  SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font_handle_), TRUE);
  if (previous != nullptr) DeleteObject(previous);
}

RECT EdgesInParent(HWND window) {
  RECT edges{};
  GetWindowRect(window, &edges);
  if ((GetWindowLongW(window, GWL_STYLE) & WS_CHILD) != 0) {
    // Converts both corners at once: with the parent's client origin at (100, 50) on the screen, a
    // left top of (130, 90) becomes (30, 40).
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&edges), 2);
  }
  return edges;
}
