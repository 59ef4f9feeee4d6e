#pragma once

#include <string_view>

// The Windows faces the window names and the freely licensed faces drawn in their place where a
// system lacks them; every backend, and the Windows program's own embedded faces, take them from
// here.
struct StandInFace {
  std::string_view WindowsFace;
  std::string_view Family;
};

inline constexpr StandInFace StandInFaces[] = {
    // Z003 is the chancery italic closest to Monotype Corsiva, which has no metric clone.
    {"Monotype Corsiva", "Z003"},
    {"Times New Roman", "Liberation Serif"},
    {"Tahoma", "DejaVu Sans"},
};

// The stand-in for a Windows face, or an empty view for a face that has none.
constexpr std::string_view StandInFor(std::string_view windows_face) {
  for (const StandInFace& face : StandInFaces) {
    if (face.WindowsFace == windows_face) return face.Family;
  }
  return {};
}
