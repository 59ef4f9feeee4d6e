#pragma once

#include <string>

#include "controls/win32/system.h"

enum class AccessibleText { Name, Description };

// What a screen reader announces for a window, in place of what the system would derive.
void SetAccessibleText(HWND window, AccessibleText kind, const std::string& text);
