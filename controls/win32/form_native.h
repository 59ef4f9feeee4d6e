#pragma once

#include <vector>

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

  // The controls in the keyboard order; those that take no focus are passed over.
  std::vector<TControl*> TabOrder;
  // The control that takes the focus after `focused` in the keyboard order, or before it; the
  // window itself when none does.
  HWND NextControl(HWND focused, bool forward) const;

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
