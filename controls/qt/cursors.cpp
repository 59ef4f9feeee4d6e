/*
 * Turns the layer's pointers into Qt cursors and updates a window's pointer without waiting for
 * the mouse to move.
 */
#include "controls/qt/cursors.h"

#include <QApplication>
#include <QWindow>

QCursor ToQCursor(TCursor cursor) {
  switch (cursor) {
    case TCursor::crNoDrop:
      return Qt::ForbiddenCursor;
    case TCursor::crIBeam:
      return Qt::IBeamCursor;
    case TCursor::crArrow:
      break;
  }
  return Qt::ArrowCursor;
}

void RefreshPointer(QWidget& window) {
  QWidget* under = QApplication::widgetAt(QCursor::pos());
  if (under == nullptr || under->window() != &window || window.windowHandle() == nullptr) return;
  // A disabled widget is passed over for its parent; the window ends the climb, whatever its
  // state.
  while (under != &window && !(under->isEnabled() && under->testAttribute(Qt::WA_SetCursor))) {
    under = under->parentWidget();
  }
  window.windowHandle()->setCursor(under->cursor());
}
