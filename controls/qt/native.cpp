#include "controls/native.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QWidget>

#include "controls/qt/font.h"
#include "controls/qt/native_control.h"

int ScreenPixelsPerInch(const TControl& control) { return WidgetOf(control).logicalDpiY(); }

int TextHeight(const TControl& control) { return QFontMetrics(WidgetOf(control).font()).height(); }

// A font given by the layer has a pixel size; one the control was never given, Qt's default, has
// a size in points instead.
int FontHeight(const TControl& control) {
  const QFont& font = WidgetOf(control).font();
  return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

void SetFontHeight(TControl& control, int height) {
  QWidget& widget = WidgetOf(control);
  QFont font = widget.font();
  font.setPixelSize(height);
  widget.setFont(font);
}

void SetWindowFont(TForm& form, const TFont& font) {
  ApplyFont(WidgetOf(form), font, QPalette::WindowText);
}

std::string LowerCase(const std::string& text) {
  return QString::fromStdString(text).toLower().toStdString();
}
