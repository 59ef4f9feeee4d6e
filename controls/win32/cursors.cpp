/*
 * Maps pointers to the system's shared cursors, which need no destroying; unmatched values get the
 * arrow.
 */
#include "controls/win32/cursors.h"

HCURSOR CursorHandle(TCursor cursor) {
  switch (cursor) {
    case TCursor::crNoDrop:
      return LoadCursorW(nullptr, IDC_NO);
    case TCursor::crIBeam:
      return LoadCursorW(nullptr, IDC_IBEAM);
    case TCursor::crArrow:
      break;
  }
  return LoadCursorW(nullptr, IDC_ARROW);
}
