#include "controls/form.h"

#include <QEvent>
#include <QFontMetrics>
#include <cmath>

#include "controls/edit.h"
#include "controls/label.h"

namespace {

int Scale(int value, int numerator, int denominator) {
  return static_cast<int>(std::lround(static_cast<double>(value) * numerator / denominator));
}

}  // namespace

TForm::TForm() : QWidget(nullptr), TControl(static_cast<QWidget&>(*this)) {
  // The window itself can hold the focus, as it does when its focused button is disabled.
  setFocusPolicy(Qt::ClickFocus);
}

std::string TForm::Caption() const { return windowTitle().toStdString(); }

void TForm::SetCaption(const std::string& caption) {
  setWindowTitle(QString::fromStdString(caption));
}

void TForm::SetClientSize(int width, int height) { resize(width, height); }

void TForm::SetFont(const TFont& font) {
  TFont on_screen = font;
  on_screen.Height = Scale(font.Height, logicalDpiY(), DesignedPixelsPerInch);
  ApplyFont(*this, on_screen, QPalette::WindowText);
}

void TForm::ScaleForScreen(int designed_text_height) {
  const int measured = QFontMetrics(font()).height();
  if (measured == designed_text_height) return;
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const QRect edges = child->geometry();
    const int left = Scale(edges.left(), measured, designed_text_height);
    const int top = Scale(edges.top(), measured, designed_text_height);
    const int right = Scale(edges.left() + edges.width(), measured, designed_text_height);
    const int bottom = Scale(edges.top() + edges.height(), measured, designed_text_height);
    QFont scaled = child->font();
    scaled.setPixelSize(Scale(scaled.pixelSize(), measured, designed_text_height));
    child->setFont(scaled);
    child->setGeometry(left, top, right - left, bottom - top);
    if (auto* label = dynamic_cast<TLabel*>(child)) label->FitToCaption();
    if (auto* edit = dynamic_cast<TEdit*>(child)) edit->resize(edit->width(), edit->AutoHeight());
  }
  resize(Scale(width(), measured, designed_text_height),
         Scale(height(), measured, designed_text_height));
}

void TForm::SetColor(const TColor& color) {
  QPalette colors = palette();
  colors.setColor(QPalette::Window, ResolveColor(color, colors));
  setPalette(colors);
  setAutoFillBackground(true);
}

bool TForm::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::WindowActivate) FocusFirstControl();
  return handled;
}

void TForm::FocusFirstControl() {
  QWidget* focused = focusWidget();
  if (focused != nullptr && focused != this) return;
  for (QWidget* next = nextInFocusChain(); next != this; next = next->nextInFocusChain()) {
    if ((next->focusPolicy() & Qt::TabFocus) != 0 && next->isEnabled() && next->isVisibleTo(this)) {
      next->setFocus(Qt::ActiveWindowFocusReason);
      return;
    }
  }
}
