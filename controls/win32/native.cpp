#include "controls/win32/native.h"

// After windows.h, which it needs.
#include <commctrl.h>

#include "controls/application.h"

namespace {

constexpr UINT_PTR SubclassId = 1;

// Every message of a control's window passes here; an error stops here too, reported, and never
// unwinds through the system's code.
LRESULT CALLBACK ControlProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                             UINT_PTR /*id*/, DWORD_PTR data) {
  auto* native = reinterpret_cast<TNative*>(data);
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(window, ControlProc, SubclassId);
    native->handle = nullptr;
    return DefSubclassProc(window, message, wparam, lparam);
  }
  LRESULT result = 0;
  Application->Guard(native->control, [&] { result = native->Message(message, wparam, lparam); });
  return result;
}

}  // namespace

TNative::~TNative() {
  if (handle != nullptr) DestroyWindow(handle);
  if (font_handle_ != nullptr) DeleteObject(font_handle_);
}

void TNative::CreateChild(HWND parent, const wchar_t* class_name, DWORD style, DWORD ex_style,
                          const std::wstring& text) {
  handle = CreateWindowExW(ex_style, class_name, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0,
                           0, 0, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
  SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowSubclass(handle, ControlProc, SubclassId, reinterpret_cast<DWORD_PTR>(this));
}

LRESULT TNative::Message(UINT message, WPARAM wparam, LPARAM lparam) {
  return DefaultMessage(message, wparam, lparam);
}

LRESULT TNative::DefaultMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  return DefSubclassProc(handle, message, wparam, lparam);
}

TNative* TNative::FromHandle(HWND window) {
  return reinterpret_cast<TNative*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void TNative::SetFont(const TFont& font) {
  HFONT previous = font_handle_;
  font_ = font;
  font_handle_ = CreateFontHandle(font);
  SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(font_handle_), TRUE);
  if (previous != nullptr) DeleteObject(previous);
}

std::wstring Widen(std::string_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  std::wstring wide(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

std::string Narrow(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  std::string narrow(
      WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), size, narrow.data(),
                      static_cast<int>(narrow.size()), nullptr, nullptr);
  return narrow;
}

std::wstring WindowText(HWND window) {
  std::wstring text(GetWindowTextLengthW(window), L'\0');
  // The length counts the terminating zero, for which the string has room behind its end.
  GetWindowTextW(window, text.data(), static_cast<int>(text.size()) + 1);
  return text;
}

COLORREF ColorRef(const TColor& color) {
  switch (color.role) {
    case TColor::Role::WindowText:
      return GetSysColor(COLOR_WINDOWTEXT);
    case TColor::Role::Window:
      return GetSysColor(COLOR_WINDOW);
    case TColor::Role::Fixed:
      break;
  }
  return RGB(color.red, color.green, color.blue);
}

HFONT CreateFontHandle(const TFont& font) {
  LOGFONTW description{};
  // Negative: the character height, without the internal leading.
  description.lfHeight = -font.Height;
  description.lfWeight = font.Bold ? FW_BOLD : FW_NORMAL;
  description.lfItalic = font.Italic ? TRUE : FALSE;
  description.lfCharSet =
      font.Charset == TFontCharset::Russian ? RUSSIAN_CHARSET : DEFAULT_CHARSET;
  description.lfOutPrecision = OUT_DEFAULT_PRECIS;
  description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  description.lfQuality = DEFAULT_QUALITY;
  description.lfPitchAndFamily = DEFAULT_PITCH;
  const std::wstring name = Widen(font.Name);
  name.copy(description.lfFaceName, LF_FACESIZE - 1);
  return CreateFontIndirectW(&description);
}

SIZE TextExtent(HFONT font, std::wstring_view text) {
  HDC screen = GetDC(nullptr);
  HGDIOBJ previous = SelectObject(screen, font);
  SIZE size{};
  GetTextExtentPoint32W(screen, text.data(), static_cast<int>(text.size()), &size);
  SelectObject(screen, previous);
  ReleaseDC(nullptr, screen);
  return size;
}

HCURSOR CursorHandle(TCursor cursor) {
  switch (cursor) {
    case TCursor::crArrow:
      return LoadCursorW(nullptr, IDC_ARROW);
    case TCursor::crNoDrop:
      return LoadCursorW(nullptr, IDC_NO);
    case TCursor::crIBeam:
      return LoadCursorW(nullptr, IDC_IBEAM);
    case TCursor::crDefault:
      break;
  }
  return nullptr;
}

void Raise(TControl& sender, const TNotifyEvent& event) {
  if (event) Application->Guard(&sender, [&] { event(&sender); });
}
