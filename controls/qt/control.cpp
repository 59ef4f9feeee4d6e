/*
 * Carries out a control's operations on the Qt widget its native owns. Position, size, enabled
 * state and focus are read back from that widget, with no copy kept here. Width alone is
 * translated: the native's overhang is added on the way in and taken off on the way out.
 */
#include "controls/control.h"

#include <QWidget>

#include "controls/form.h"
#include "controls/native.h"
#include "controls/qt/cursors.h"
#include "controls/qt/native_control.h"

void TNativeDeleter::operator()(TNativeControl* native) const { delete native; }

// A widget made with its window's widget as parent is placed there already.
void AttachNative(TControl& /*control*/, TForm* /*parent*/) {}

bool TakesFocus(const TControl& control) {
  const QWidget& widget = WidgetOf(control);
  // Visibility is asked relative to the window, so a control can count while its window is still
  // hidden.
  return (widget.focusPolicy() & Qt::TabFocus) != 0 && widget.isEnabled() &&
         widget.isVisibleTo(widget.window());
}

// A field entered with either reason selects its text.
void FocusByKeyboard(TControl& control, bool forward) {
  WidgetOf(control).setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  // With an overhang of 3, a width of 100 makes the widget 103 wide, and Width() still gives 100.
  native_->Widget().setGeometry(left, top, width + native_->Overhang, height);
}

void TControl::SetPosition(int left, int top) { native_->Widget().move(left, top); }

int TControl::Left() const { return native_->Widget().x(); }
int TControl::Top() const { return native_->Widget().y(); }
int TControl::Width() const { return native_->Widget().width() - native_->Overhang; }
int TControl::Height() const { return native_->Widget().height(); }

bool TControl::Enabled() const { return native_->Widget().isEnabled(); }

void TControl::SetEnabled(bool enabled) {
  QWidget& widget = native_->Widget();
  // The window takes the focus first; Qt would pass it on to the next control when a focused
  // widget is disabled.
  if (!enabled && widget.hasFocus()) widget.window()->setFocus();
  widget.setEnabled(enabled);
  // Comes after the change, because it reads which widgets are enabled now.
  RefreshPointer(*widget.window());
}

bool TControl::Focused() const { return native_->Widget().hasFocus(); }

void TControl::SetFocus() { native_->Widget().setFocus(Qt::OtherFocusReason); }

void TControl::SetCursor(TCursor cursor) { native_->Widget().setCursor(ToQCursor(cursor)); }

void TControl::SetAccessibleName(const std::string& name) {
  native_->Widget().setAccessibleName(QString::fromStdString(name));
}

void TControl::SetAccessibleDescription(const std::string& description) {
  native_->Widget().setAccessibleDescription(QString::fromStdString(description));
}
