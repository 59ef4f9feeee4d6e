#include "controls/control.h"

#include "controls/win32/native.h"

TControl::TControl(std::unique_ptr<TNative> native) : native_(std::move(native)) {
  native_->control = this;
}

TControl::~TControl() = default;

namespace {

// The window's outer edges in its parent's client coordinates, or on the screen for a top-level
// window.
RECT Edges(HWND window) {
  RECT edges{};
  GetWindowRect(window, &edges);
  if (HWND parent = GetParent(window); parent != nullptr && (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) != 0) {
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&edges), 2);
  }
  return edges;
}

}  // namespace

void TControl::SetBounds(int left, int top, int width, int height) {
  SetWindowPos(native_->handle, nullptr, left, top, width, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void TControl::SetPosition(int left, int top) {
  SetWindowPos(native_->handle, nullptr, left, top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int TControl::Left() const { return Edges(native_->handle).left; }
int TControl::Top() const { return Edges(native_->handle).top; }
int TControl::Width() const {
  const RECT edges = Edges(native_->handle);
  return edges.right - edges.left;
}
int TControl::Height() const {
  const RECT edges = Edges(native_->handle);
  return edges.bottom - edges.top;
}

bool TControl::Enabled() const { return IsWindowEnabled(native_->handle) != FALSE; }

void TControl::SetEnabled(bool enabled) {
  // The focus of a control being disabled stays in its window, on the window itself.
  if (!enabled && GetFocus() == native_->handle) SetFocus(GetParent(native_->handle));
  EnableWindow(native_->handle, enabled ? TRUE : FALSE);
}

void TControl::SetCursor(TCursor cursor) { native_->cursor = CursorHandle(cursor); }

void TControl::Notify(const TNotifyEvent& event) { Raise(*this, event); }
