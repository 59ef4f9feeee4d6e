#pragma once

#include <QCursor>

#include "controls/control.h"

// The Qt pointer that stands for a platform pointer.
QCursor ToQCursor(TCursor cursor);
