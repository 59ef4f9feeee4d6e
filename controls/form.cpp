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
  const auto scale = [&](int value) { return Scale(value, measured, designed_text_height); };
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // The edges are scaled, and the sizes follow from them.
    const QRect edges = child->geometry();
    const int left = scale(edges.left());
    const int top = scale(edges.top());
    const int right = scale(edges.left() + edges.width());
    const int bottom = scale(edges.top() + edges.height());
    QFont scaled = child->font();
    scaled.setPixelSize(scale(scaled.pixelSize()));
    child->setFont(scaled);
    child->setGeometry(left, top, right - left, bottom - top);
    if (auto* label = dynamic_cast<TLabel*>(child)) label->FitToCaption();
    if (auto* edit = dynamic_cast<TEdit*>(child)) edit->resize(edit->width(), edit->AutoHeight());
  }
  resize(scale(width()), scale(height()));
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
