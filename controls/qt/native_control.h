#pragma once

#include <QWidget>

#include "controls/control.h"

// A control's Qt widget. A control's widget is a child of its window's widget; the control
// deletes it, and a window's widget goes last, after its controls.
class TNativeControl {
 public:
  explicit TNativeControl(QWidget* widget) : widget_(widget) {}
  TNativeControl(const TNativeControl&) = delete;
  TNativeControl& operator=(const TNativeControl&) = delete;
  ~TNativeControl() { delete widget_; }

  QWidget& Widget() const { return *widget_; }

  // How far the widget reaches right of the control's own width: the ink of an italic caption's
  // last glyph that leans past its advance, which would be cut off at the control's edge.
  int Overhang = 0;

 private:
  QWidget* widget_;
};

// The widget that draws `control`; `Widget` is the class the control made it with.
template <class Widget = QWidget>
Widget& WidgetOf(const TControl& control) {
  return static_cast<Widget&>(NativeOf(control).Widget());
}
