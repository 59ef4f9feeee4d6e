#pragma once

#include <functional>
#include <string>

#include "controls/control.h"
#include "controls/font.h"
#include "controls/win32/system.h"

// A control's system window and how it answers the messages that concern it. The control owns
// it; destroying it destroys the window, whose children went before it.
class TNativeControl {
 public:
  TNativeControl() = default;
  TNativeControl(const TNativeControl&) = delete;
  TNativeControl& operator=(const TNativeControl&) = delete;
  virtual ~TNativeControl();

  HWND Handle() const { return handle_; }

  // A message for the window; DefaultMessage is the system's own handling.
  virtual LRESULT Message(UINT message, WPARAM wparam, LPARAM lparam);
  virtual LRESULT DefaultMessage(UINT message, WPARAM wparam, LPARAM lparam);
  // A notification the window sent its parent (WM_COMMAND), passed to OnCommand.
  void Command(WORD code) const {
    if (OnCommand) OnCommand(code);
  }
  // Sets the colours the window draws with and returns the brush of its background
  // (WM_CTLCOLOR...); null leaves both to the system.
  virtual HBRUSH Colors(HDC /*context*/) const { return nullptr; }
  // The brush a window paints its own surface with; null for the system's.
  virtual HBRUSH Background() const { return nullptr; }

  // Gives the window the font, which lives as long as the window uses it.
  void SetFont(const TFont& font);
  // The font as given, with its height on the screen.
  const TFont& Font() const { return font_; }
  HFONT FontHandle() const { return font_handle_; }

  // The native of a window made by the backend, or null.
  static TNativeControl* FromHandle(HWND window);

  // The control's reaction to the notifications of its window.
  std::function<void(WORD code)> OnCommand;
  // The control the native belongs to, for the error report of its messages.
  TControl* Owner = nullptr;
  // The pointer over the window; null shows its parent window's.
  HCURSOR Cursor = nullptr;
  // How far the window reaches right of the control's own width: the ink of an italic caption's
  // last glyph that leans past its advance, which would be cut off at the control's edge.
  int Overhang = 0;

 protected:
  // Makes a child window of a system class, with the initial text, whose messages come to
  // Message.
  void CreateChild(HWND parent, const wchar_t* class_name, DWORD style, DWORD ex_style = 0,
                   const std::wstring& text = {});

 private:
  friend LRESULT CALLBACK NativeWindowProc(HWND, UINT, WPARAM, LPARAM);
  friend LRESULT CALLBACK ChildWindowProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);

  HWND handle_ = nullptr;
  TFont font_{"", 0};
  HFONT font_handle_ = nullptr;
};

// A window's outer edges in its parent's client area, or on the screen for a top-level window.
RECT EdgesInParent(HWND window);

// The window procedure of the backend's own classes, whose windows are made with their native as
// the creation parameter.
LRESULT CALLBACK NativeWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
// The procedure that comes before a system class's own for the backend's child windows.
LRESULT CALLBACK ChildWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                 UINT_PTR id, DWORD_PTR data);
