#pragma once

#include <string_view>

// The Windows faces the window names and the freely licensed faces drawn in their place where a
// system lacks them; every backend, and the Windows program's own embedded faces, take them from
// here.
struct StandInFace {
  std::string_view WindowsFace;
  std::string_view Family;
  // The generic family both belong to, for a toolkit that falls back by kind.
  std::string_view Generic;
};

inline constexpr StandInFace StandInFaces[] = {
    // Z003 is the chancery italic closest to Monotype Corsiva, which has no metric clone.
    {"Monotype Corsiva", "Z003", "cursive"},
    {"Times New Roman", "Liberation Serif", "serif"},
    {"Tahoma", "DejaVu Sans", "sans-serif"},
};

// The stand-in for a Windows face, or an empty view for a face that has none.
constexpr std::string_view StandInFor(std::string_view windows_face) {
  for (const StandInFace& face : StandInFaces) {
    if (face.WindowsFace == windows_face) return face.Family;
  }
  return {};
}
