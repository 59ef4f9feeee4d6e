#include "controls/form.h"

#include <QEvent>
#include <QWidget>

#include "controls/qt/font.h"
#include "controls/qt/native_control.h"

namespace {

// A top-level widget that, when activated with no control focused, focuses its first control.
// Clicks never give it the focus; it holds the focus only when its focused control is disabled.
class FormWidget final : public QWidget {
 protected:
  bool event(QEvent* event) override {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate) FocusFirstControl();
    return handled;
  }

 private:
  void FocusFirstControl() {
    QWidget* focused = focusWidget();
    if (focused != nullptr && focused != this) return;
    for (QWidget* next = nextInFocusChain(); next != this; next = next->nextInFocusChain()) {
      if ((next->focusPolicy() & Qt::TabFocus) != 0 && next->isEnabled() &&
          next->isVisibleTo(this)) {
        // Entered as Tab enters it, so a field's text is selected; a control that kept the
        // focus while the window was inactive keeps its caret and selection instead.
        next->setFocus(Qt::TabFocusReason);
        return;
      }
    }
  }
};

}  // namespace

// The control owns the native, and the native the widget it is given (native_control.h).
TForm::TForm() : TControl(nullptr, MakeNative<TNativeControl>(new FormWidget)) {}

std::string TForm::Caption() const { return WidgetOf(*this).windowTitle().toStdString(); }

void TForm::SetCaption(const std::string& caption) {
  WidgetOf(*this).setWindowTitle(QString::fromStdString(caption));
}

void TForm::SetClientSize(int width, int height) { WidgetOf(*this).resize(width, height); }

int TForm::ClientWidth() const { return WidgetOf(*this).width(); }

int TForm::ClientHeight() const { return WidgetOf(*this).height(); }

void TForm::SetColor(const TColor& color) {
  QWidget& widget = WidgetOf(*this);
  QPalette colors = widget.palette();
  colors.setColor(QPalette::Window, ToQColor(color, colors));
  widget.setPalette(colors);
  widget.setAutoFillBackground(true);
}

void TForm::SetTabOrder(const std::vector<TControl*>& order) {
  for (std::size_t i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(&WidgetOf(*order[i - 1]), &WidgetOf(*order[i]));
  }
}

void TForm::Show() { WidgetOf(*this).show(); }

bool TForm::Visible() const { return WidgetOf(*this).isVisible(); }

void TForm::Close() { WidgetOf(*this).close(); }
