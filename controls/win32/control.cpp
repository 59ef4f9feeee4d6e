/*
 * Carries out the platform-neutral control calls on the Win32 window held by each control's native
 * object. Position, size, enabled state and focus are not stored here: setters change the window
 * and getters ask it again. The cursor and the overhang live in the native object instead.
 */
#include "controls/control.h"

#include "controls/form.h"
#include "controls/native.h"
#include "controls/win32/accessibility.h"
#include "controls/win32/cursors.h"
#include "controls/win32/focus.h"
#include "controls/win32/native_control.h"

void TNativeDeleter::operator()(TNativeControl* native) const { delete native; }

// A control's window is made in its parent's already.
void AttachNative(TControl& control, TForm* /*parent*/) { NativeOf(control).Owner = &control; }

bool TakesFocus(const TControl& control) { return TakesFocus(NativeOf(control).Handle()); }

// A field entered so selects its text (edit.cpp).
void FocusByKeyboard(TControl& control, bool /*forward*/) {
  ::SetFocus(NativeOf(control).Handle());
}

void TControl::SetBounds(int left, int top, int width, int height) {
  // The window is made wider than asked by Overhang, which Width() takes off again: with an
  // overhang of 4, a width of 100 makes a window of 104 and reads back as 100.
  SetWindowPos(native_->Handle(), nullptr, left, top, width + native_->Overhang, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void TControl::SetPosition(int left, int top) {
  // SWP_NOSIZE makes the system ignore the zero size, so the overhang plays no part here.
  SetWindowPos(native_->Handle(), nullptr, left, top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int TControl::Left() const { return EdgesInParent(native_->Handle()).left; }

int TControl::Top() const { return EdgesInParent(native_->Handle()).top; }

int TControl::Width() const {
  const RECT edges = EdgesInParent(native_->Handle());
  return edges.right - edges.left - native_->Overhang;
}

int TControl::Height() const {
  const RECT edges = EdgesInParent(native_->Handle());
  return edges.bottom - edges.top;
}

bool TControl::Enabled() const { return IsWindowEnabled(native_->Handle()) != FALSE; }

void TControl::SetEnabled(bool enabled) {
  HWND window = native_->Handle();
  // Disabled, the control would leave the focus nowhere; it stays in the window instead.
  if (!enabled && GetFocus() == window) ::SetFocus(GetParent(window));
  EnableWindow(window, enabled ? TRUE : FALSE);
}

bool TControl::Focused() const { return GetFocus() == native_->Handle(); }

// Unlike FocusByKeyboard, this marks the focus as set by the program, so a field does not select
// its text (edit.cpp).
void TControl::SetFocus() { FocusByProgram(native_->Handle()); }

void TControl::SetCursor(TCursor cursor) { native_->Cursor = CursorHandle(cursor); }

void TControl::SetAccessibleName(const std::string& name) {
  SetAccessibleText(native_->Handle(), AccessibleText::Name, name);
}

void TControl::SetAccessibleDescription(const std::string& description) {
  SetAccessibleText(native_->Handle(), AccessibleText::Description, description);
}
