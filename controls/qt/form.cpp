#include "controls/form.h"

#include <QEvent>
#include <QWidget>

#include "controls/keyboard_focus.h"
#include "controls/qt/font.h"
#include "controls/qt/native_control.h"

namespace {

// A top-level widget that moves the focus along its window's keyboard order for Tab, Shift+Tab
// and a button's arrow keys, which Qt hands up to it, and that, when activated with no control
// focused, enters the first control as Tab enters it; a control that kept the focus while the
// window was inactive keeps its caret and selection instead. Clicks never give it the focus; it
// holds the focus only when its focused control is disabled.
class FormWidget final : public QWidget {
 public:
  explicit FormWidget(TForm* form) : form_(form) {}

 protected:
  bool event(QEvent* event) override {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate) {
      QWidget* focused = focusWidget();
      if (focused == nullptr || focused == this) MoveFocusAlongOrder(*form_, true);
    }
    return handled;
  }

  bool focusNextPrevChild(bool next) override {
    MoveFocusAlongOrder(*form_, next);
    return true;
  }

 private:
  TForm* form_;
};

}  // namespace

// The control owns the native, and the native the widget it is given (native_control.h).
TForm::TForm() : TControl(nullptr, MakeNative<TNativeControl>(new FormWidget(this))) {}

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

void TForm::Show() { WidgetOf(*this).show(); }

bool TForm::Visible() const { return WidgetOf(*this).isVisible(); }

void TForm::Close() { WidgetOf(*this).close(); }
