#include "controls/form.h"

#include <QEvent>

TForm::TForm() : QWidget(nullptr), TControl(static_cast<QWidget&>(*this)) {
  // The window itself can hold the focus, as it does when its focused button is disabled.
  setFocusPolicy(Qt::ClickFocus);
}

std::string TForm::Caption() const { return windowTitle().toStdString(); }

void TForm::SetCaption(const std::string& caption) {
  setWindowTitle(QString::fromStdString(caption));
}

void TForm::SetClientSize(int width, int height) { resize(width, height); }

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
