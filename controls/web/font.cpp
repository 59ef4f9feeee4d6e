#include "controls/web/font.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>

#include "controls/rules/stand_in_faces.h"

using emscripten::val;

namespace {

// The Windows face, then the face that stands in for it, which the page serves (see its style
// sheet), then the generic family.
std::string Families(const std::string& name) {
  std::string families = "\"" + name + "\", ";
  for (const StandInFace& face : StandInFaces) {
    if (face.WindowsFace == name) {
      return families + "\"" + std::string(face.Family) + "\", " + std::string(face.Generic);
    }
  }
  return families + "sans-serif";
}

// The vertical metrics of the faces the page serves, in their design units, from the font files'
// head and OS/2 tables (scripts/web-fonts.py checks them against the files it ships). Windows
// takes a line's height from these: the ascent and the descent each scaled to the pixel size and
// rounded, then added, which makes 11 px "Tahoma" 13 high. The engines' own rounding differs
// (Firefox rounds each side up), so the page does not ask them.
struct FaceMetrics {
  std::string_view Family;
  int UnitsPerEm;
  int WinAscent;
  int WinDescent;
};
constexpr FaceMetrics ShippedFaceMetrics[] = {
    {"Z003", 1000, 947, 300},
    {"Liberation Serif", 2048, 1825, 443},
    {"DejaVu Sans", 2048, 1901, 483},
};

// Design units at `pixels` per em, rounded to nearest.
int ToPixels(int units, int pixels, int units_per_em) {
  return (2 * units * pixels + units_per_em) / (2 * units_per_em);
}

// The faces the page serves come in one weight each (scripts/web-fonts.py). The engines each make
// up a bold of their own for them, Firefox's with a fifth less ink than Chromium's: the page draws
// it itself, the regular glyphs with a stroke of the text's colour around them, about as heavy as
// Chromium's own.
constexpr std::string_view FacesInOneWeight[] = {"Z003", "Liberation Serif"};
constexpr auto BoldStroke = "0.04em";

bool PageDrawsBold(const TFont& font) {
  const std::string_view stand_in = StandInFor(font.Name);
  return font.Bold && std::find(std::begin(FacesInOneWeight), std::end(FacesInOneWeight),
                                stand_in) != std::end(FacesInOneWeight);
}

std::string CssFont(const TFont& font) {
  return std::string(font.Italic ? "italic " : "") + (font.Bold ? "bold " : "") +
         std::to_string(font.Height) + "px " + Families(font.Name);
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

void ApplyFace(val element, const TFont& font) {
  val style = element["style"];
  style.set("font", CssFont(font));
  const bool page_draws_bold = PageDrawsBold(font);
  style.call<void>("setProperty", std::string("font-synthesis-weight"),
                   std::string(page_draws_bold ? "none" : ""));
  style.call<void>("setProperty", std::string("-webkit-text-stroke-width"),
                   std::string(page_draws_bold ? BoldStroke : ""));
}

void ApplyFont(val element, const TFont& font) {
  ApplyFace(element, font);
  element["style"].set("color", CssColor(font.Color));
}

int TextHeight(val element) {
  const val style = element["style"];
  const std::string families = style["fontFamily"].as<std::string>();
  // The first family is the Windows face, quoted or not as the engine writes it back.
  std::string windows_face = families.substr(0, families.find(','));
  std::erase(windows_face, '"');
  const std::string_view stand_in = StandInFor(windows_face);
  const int pixels = val::global("parseInt")(style["fontSize"]).as<int>();
  for (const FaceMetrics& face : ShippedFaceMetrics) {
    if (face.Family == stand_in) {
      return ToPixels(face.WinAscent, pixels, face.UnitsPerEm) +
             ToPixels(face.WinDescent, pixels, face.UnitsPerEm);
    }
  }
  // A face the page does not ship: the engine's own metrics, each side rounded as above.
  static val context = val::global("document")
                           .call<val>("createElement", std::string("canvas"))
                           .call<val>("getContext", std::string("2d"));
  context.set("font", style["font"]);
  const val metrics = context.call<val>("measureText", std::string("0"));
  return static_cast<int>(std::lround(metrics["fontBoundingBoxAscent"].as<double>()) +
                          std::lround(metrics["fontBoundingBoxDescent"].as<double>()));
}
