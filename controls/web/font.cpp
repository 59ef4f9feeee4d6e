#include "controls/web/font.h"

#include <cmath>
#include <string_view>

using emscripten::val;

namespace {

// Windows' faces and the families that stand in for them: the faces the page serves (see its
// style sheet) and then the generic family.
struct Substitute {
  std::string_view windows_face;
  std::string_view stand_ins;
};
constexpr Substitute Substitutes[] = {
    // Z003 is the chancery italic closest to Monotype Corsiva, which has no metric clone.
    {"Monotype Corsiva", "Z003, cursive"},
    {"Times New Roman", "\"Liberation Serif\", serif"},
    {"Tahoma", "\"DejaVu Sans\", sans-serif"},
};

std::string Families(const std::string& name) {
  std::string families = "\"" + name + "\", ";
  for (const Substitute& substitute : Substitutes) {
    if (substitute.windows_face == name) return families + std::string(substitute.stand_ins);
  }
  return families + "sans-serif";
}

}  // namespace

std::string CssColor(const TColor& color) {
  if (const auto* fixed = std::get_if<TRgb>(&color)) {
    return "rgb(" + std::to_string(fixed->Red) + " " + std::to_string(fixed->Green) + " " +
           std::to_string(fixed->Blue) + ")";
  }
  switch (std::get<TSystemColor>(color)) {
    case TSystemColor::WindowText:
      break;
  }
  return "CanvasText";
}

std::string CssFont(const TFont& font) {
  return std::string(font.Italic ? "italic " : "") + (font.Bold ? "bold " : "") +
         std::to_string(font.Height) + "px " + Families(font.Name);
}

void ApplyFont(val element, const TFont& font) {
  val style = element["style"];
  style.set("font", CssFont(font));
  style.set("color", CssColor(font.Color));
}

int TextHeight(val element) {
  // A canvas measures the font's own ascent and descent, whatever element shows it.
  static val context = val::global("document")
                           .call<val>("createElement", std::string("canvas"))
                           .call<val>("getContext", std::string("2d"));
  context.set("font", element["style"]["font"]);
  const val metrics = context.call<val>("measureText", std::string("0"));
  return static_cast<int>(std::ceil(metrics["fontBoundingBoxAscent"].as<double>() +
                                    metrics["fontBoundingBoxDescent"].as<double>()));
}
