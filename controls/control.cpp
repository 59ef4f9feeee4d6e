#include "controls/control.h"

#include <QWidget>

#include "controls/application.h"
#include "controls/cursors.h"

void TControl::SetBounds(int left, int top, int width, int height) {
  widget_.setGeometry(left, top, width, height);
}

int TControl::Left() const { return widget_.x(); }
int TControl::Top() const { return widget_.y(); }
int TControl::Width() const { return widget_.width(); }
int TControl::Height() const { return widget_.height(); }

bool TControl::Enabled() const { return widget_.isEnabled(); }

void TControl::SetEnabled(bool enabled) {
  if (!enabled && widget_.hasFocus()) widget_.window()->setFocus();
  widget_.setEnabled(enabled);
}

void TControl::SetCursor(TCursor cursor) { widget_.setCursor(ToQCursor(cursor)); }

void TControl::Notify(const TNotifyEvent& event) {
  if (event) Application->Guard(this, [&] { event(this); });
}
