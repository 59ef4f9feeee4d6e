#pragma once

#include "controls/control.h"
#include "controls/win32/native_control.h"

// A top-level window of the backend's own class: it passes its controls' notifications back to
// them, paints its background, chooses the pointer, keeps the keyboard order and the focus
// across activations, and follows the user's settings.
class FormNative final : public TNativeControl {
 public:
  FormNative();
  ~FormNative() override;

  LRESULT Message(UINT message, WPARAM wparam, LPARAM lparam) override;
  LRESULT DefaultMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  HBRUSH Background() const override { return background_; }

  void SetBackground(COLORREF color);

  // Moves the focus along the window's keyboard order, as Tab does (Shift+Tab: backward); to the
  // window itself when no control takes it.
  void MoveFocus(bool forward);

  // The native of the backend's top-level window that contains `window`, or null.
  static FormNative* Containing(HWND window);

 private:
  bool IsMainForm() const;
  bool ShowCursorOver(HWND window) const;
  void Activate(bool active);

  HBRUSH background_ = nullptr;
  // The control that had the focus when the window was last deactivated.
  HWND focused_ = nullptr;
};

// Moves the keyboard focus along the keyboard order of the backend's window that holds `window`,
// as FormNative::MoveFocus; false when no window of the backend's holds it.
bool MoveFocus(HWND window, bool forward);
