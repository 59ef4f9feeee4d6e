#pragma once

// What the Windows backend's controls share: the system window behind each control and the glue
// between window messages and the control objects. Only the backend includes this.

// Without the macros that clash with ordinary names (min, max, AddForm).
#ifndef NOMINMAX
#define NOMINMAX
#endif
// The system's UTF-16 functions, also for its macros (IDC_ARROW).
#ifndef UNICODE
#define UNICODE
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <string>
#include <string_view>

#include "controls/control.h"
#include "controls/font.h"

// The system window of a control, and how it answers the messages that concern it.
struct TNative {
  TNative() = default;
  TNative(const TNative&) = delete;
  TNative& operator=(const TNative&) = delete;
  virtual ~TNative();

  // Creates a child window of `parent` of a system class and routes its messages through
  // Message. The control is given later, once it exists.
  void CreateChild(HWND parent, const wchar_t* class_name, DWORD style, DWORD ex_style = 0,
                   const std::wstring& text = {});

  // A message for the window, with the system's handling (DefaultMessage) as the fallback.
  virtual LRESULT Message(UINT message, WPARAM wparam, LPARAM lparam);
  virtual LRESULT DefaultMessage(UINT message, WPARAM wparam, LPARAM lparam);
  // A notification the window sent its parent (WM_COMMAND).
  virtual void Command(WORD /*code*/) {}
  // Sets the colours the window draws with, and returns the brush of its background
  // (WM_CTLCOLOR...); null leaves them to the system.
  virtual HBRUSH Colors(HDC /*context*/) { return nullptr; }
  // The brush the window's own surface is painted with; null for the system's.
  virtual HBRUSH Background() const { return nullptr; }

  // The native of a window made by the backend, or null.
  static TNative* FromHandle(HWND window);

  // Gives the window the font, keeping the font alive as long as the window uses it.
  void SetFont(const TFont& font);
  // The font at the height the window draws it.
  const TFont& Font() const { return font_; }
  HFONT FontHandle() const { return font_handle_; }

  HWND handle = nullptr;
  TControl* control = nullptr;
  // The pointer over the window; null shows the parent window's.
  HCURSOR cursor = nullptr;

 private:
  TFont font_{"", 0};
  HFONT font_handle_ = nullptr;
};

// UTF-8, the control layer's encoding, and UTF-16, the system's.
std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);

std::wstring WindowText(HWND window);

COLORREF ColorRef(const TColor& color);

// A font with a character height (internal leading not included) in pixels.
HFONT CreateFontHandle(const TFont& font);

// The size of a text in a font on the screen.
SIZE TextExtent(HFONT font, std::wstring_view text);

HCURSOR CursorHandle(TCursor cursor);

// Calls a control's handler, if any, under the application's guard.
void Raise(TControl& sender, const TNotifyEvent& event);

// Moves the keyboard focus from `focused` to the next control of its window that takes it, or
// the previous one; false when `focused` is in no window of the backend's.
bool MoveFocus(HWND focused, bool forward);
