#pragma once

#include "controls/win32/system.h"

// One turn of the event loop for a message taken from the queue: Tab and Shift+Tab move the
// focus through the window's keyboard order, the rest is translated and dispatched.
void HandleQueuedMessage(MSG& message);
