#pragma once

#include "controls/control.h"
#include "controls/win32/system.h"

// The system's pointer for a platform pointer.
HCURSOR CursorHandle(TCursor cursor);
