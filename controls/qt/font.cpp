#include "controls/qt/font.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QWidget>

#include "controls/rules/stand_in_faces.h"

QColor ToQColor(const TColor& color, const QPalette& palette) {
  if (const auto* fixed = std::get_if<TRgb>(&color)) {
    return QColor(fixed->Red, fixed->Green, fixed->Blue);
  }
  switch (std::get<TSystemColor>(color)) {
    case TSystemColor::WindowText:
      return palette.color(QPalette::WindowText);
  }
  return {};
}

namespace {

// The named family where it is installed, else its stand-in. Qt would try the stand-in only after
// asking Fontconfig for every fallback of the missing family, for each of its styles.
QString InstalledFamilyOrStandIn(const std::string& name) {
  const QString family = QString::fromStdString(name);
  return QFontDatabase::families().contains(family, Qt::CaseInsensitive)
             ? family
             : QFont::substitute(family);
}

}  // namespace

QFont ToQFont(const TFont& font) {
  // Qt picks glyphs per script itself, so the character set is not needed.
  QFont qfont(InstalledFamilyOrStandIn(font.Name));
  qfont.setPixelSize(font.Height);
  qfont.setBold(font.Bold);
  qfont.setItalic(font.Italic);
  qfont.setStyleStrategy(QFont::NoFontMerging);
  return qfont;
}

void ApplyFontFace(QWidget& widget, const TFont& font) { widget.setFont(ToQFont(font)); }

void ApplyFont(QWidget& widget, const TFont& font, QPalette::ColorRole text_role) {
  ApplyFontFace(widget, font);
  QPalette palette = widget.palette();
  palette.setColor(text_role, ToQColor(font.Color, palette));
  widget.setPalette(palette);
}

void FallBackForMissingGlyphs(QWidget& widget, const QString& text) {
  QFont font = widget.font();
  font.setStyleStrategy(QFont::NoFontMerging);
  const QFontMetrics own_face(font);
  const auto characters = text.toUcs4();
  const bool lacks_one = std::any_of(characters.begin(), characters.end(), [&](char32_t character) {
    return !own_face.inFontUcs4(character);
  });
  if (lacks_one) font.setStyleStrategy(QFont::PreferDefault);
  if (font.styleStrategy() != widget.font().styleStrategy()) widget.setFont(font);
}

void SubstituteWindowsFonts() {
  for (const StandInFace& face : StandInFaces) {
    QFont::insertSubstitution(QString::fromUtf8(face.WindowsFace), QString::fromUtf8(face.Family));
  }
}

void UseOutlineFontFiles() {
  static constexpr char RejectType1[] =
      "<?xml version='1.0'?><fontconfig><selectfont><rejectfont><pattern>"
      "<patelt name='fontformat'><string>Type 1</string></patelt>"
      "</pattern></rejectfont></selectfont></fontconfig>";
  // The system's configuration with the rule added; Qt takes the current one when it starts.
  FcConfig* config = FcInitLoadConfig();
  if (config == nullptr) return;
  if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(RejectType1),
                                     FcTrue) &&
      FcConfigBuildFonts(config)) {
    FcConfigSetCurrent(config);
  }
  FcConfigDestroy(config);
}
