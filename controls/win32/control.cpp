#include "controls/control.h"

#include <algorithm>

#include "controls/form.h"
#include "controls/win32/accessibility.h"
#include "controls/win32/cursors.h"
#include "controls/win32/focus.h"
#include "controls/win32/native_control.h"

TControl::TControl(TForm* parent, std::unique_ptr<TNativeControl> native)
    : parent_(parent), native_(std::move(native)) {
  native_->Owner = this;
  if (parent_ != nullptr) parent_->controls_.push_back(this);
}

TControl::~TControl() {
  if (parent_ != nullptr) std::erase(parent_->controls_, this);
}

TNativeControl& NativeOf(const TControl& control) { return *control.native_; }

namespace {

// The window's outer edges in its parent's client area, or on the screen for a top-level window.
RECT Edges(HWND window) {
  RECT edges{};
  GetWindowRect(window, &edges);
  if ((GetWindowLongW(window, GWL_STYLE) & WS_CHILD) != 0) {
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&edges), 2);
  }
  return edges;
}

}  // namespace

void TControl::SetBounds(int left, int top, int width, int height) {
  SetWindowPos(native_->Handle(), nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TControl::SetPosition(int left, int top) {
  SetWindowPos(native_->Handle(), nullptr, left, top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int TControl::Left() const { return Edges(native_->Handle()).left; }
int TControl::Top() const { return Edges(native_->Handle()).top; }

int TControl::Width() const {
  const RECT edges = Edges(native_->Handle());
  return edges.right - edges.left;
}

int TControl::Height() const {
  const RECT edges = Edges(native_->Handle());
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

void TControl::SetFocus() { FocusByProgram(native_->Handle()); }

void TControl::SetCursor(TCursor cursor) { native_->Cursor = CursorHandle(cursor); }

void TControl::SetAccessibleName(const std::string& name) {
  SetAccessibleText(native_->Handle(), AccessibleText::Name, name);
}

void TControl::SetAccessibleDescription(const std::string& description) {
  SetAccessibleText(native_->Handle(), AccessibleText::Description, description);
}
