#include "controls/label.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

#include "controls/form.h"
#include "controls/qt/font.h"
#include "controls/qt/native_control.h"

// The control owns the native, and the native the widget it is given (native_control.h).
TLabel::TLabel(TForm* parent)
    : TControl(parent, MakeNative<TNativeControl>(new QLabel(&WidgetOf(*parent)))) {
  // A caption is shown as written, markup included. Qt's label already takes no focus, wraps
  // nothing and has no margin or indent without a frame.
  WidgetOf<QLabel>(*this).setTextFormat(Qt::PlainText);
  FitToCaption();
}

std::string TLabel::Caption() const { return WidgetOf<QLabel>(*this).text().toStdString(); }

void TLabel::SetCaption(const std::string& caption) {
  WidgetOf<QLabel>(*this).setText(QString::fromStdString(caption));
  FitToCaption();
}

void TLabel::SetFont(const TFont& font) {
  ApplyFont(WidgetOf(*this), font, QPalette::WindowText);
  FitToCaption();
}

void TLabel::FitToCaption() {
  auto& label = WidgetOf<QLabel>(*this);
  const QFontMetrics metrics(label.font());
  const QString caption = label.text();
  int& overhang = NativeOf(*this).Overhang;
  // An empty caption is measured as one blank, which has no ink: nothing to shape and no ink bounds
  // to load, at start-up, when every label is made and given its font before its caption.
  if (caption.isEmpty()) {
    overhang = 0;
    label.resize(metrics.horizontalAdvance(QLatin1Char(' ')), metrics.height());
    return;
  }
  // The last glyph's ink bounds, not its bearing, which leaves out a synthesised bold's widening.
  const QChar last = caption.back();
  overhang = std::max(0, metrics.boundingRect(last).right() + 1 - metrics.horizontalAdvance(last));
  label.resize(metrics.horizontalAdvance(caption) + overhang, metrics.height());
}

// Qt lists a control's captions in its parent's order of children: the caption moves to just
// before its control, so that several captions are read in the order they were given.
void TLabel::SetLabelFor(TControl& control) {
  auto& caption = WidgetOf<QLabel>(*this);
  caption.setBuddy(&WidgetOf(control));
  caption.stackUnder(&WidgetOf(control));
}
