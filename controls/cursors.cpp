/*
 * Maps the control layer's cursors to Qt's; crDefault and any value without a case give the arrow.
 */
#include "controls/cursors.h"

QCursor ToQCursor(TCursor cursor) {
  switch (cursor) {
    case TCursor::crNoDrop:
      return Qt::ForbiddenCursor;
    case TCursor::crIBeam:
      return Qt::IBeamCursor;
    case TCursor::crArrow:
    case TCursor::crDefault:
      break;
  }
  return Qt::ArrowCursor;
}
