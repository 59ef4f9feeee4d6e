#pragma once

#include <string>
#include <string_view>

// The face a control's font is drawn in: the named one where the system has it; otherwise the
// free stand-in carried inside the executable, loaded for this process alone; otherwise the named
// one again, for the system to substitute as it likes.
std::wstring FaceToDraw(std::string_view name);
