#pragma once

#include <QCursor>
#include <QWidget>

#include "controls/control.h"

// The Qt pointer that stands for a platform pointer.
QCursor ToQCursor(TCursor cursor);

// Shows at once the pointer that belongs where the mouse rests over `window`: the cursor of the
// nearest enabled widget there that has one of its own. Qt picks it again only when the mouse
// moves, so a control enabled or disabled under a resting pointer would keep the old one.
void RefreshPointer(QWidget& window);
