#include "controls/qt/cursors.h"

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
