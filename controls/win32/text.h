#pragma once

#include <string>
#include <string_view>

#include "controls/win32/system.h"

// The control layer's texts are UTF-8, the system's UTF-16.
std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);

// A window's text: a control's caption or a field's contents.
std::wstring WindowText(HWND window);
