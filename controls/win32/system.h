#pragma once

// The Windows API as the backend uses it: the UTF-16 functions (also behind macros such as
// IDC_ARROW), without the macros that clash with ordinary names (min, max, AddForm).
#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// After windows.h, which they need.
#include <commctrl.h>
