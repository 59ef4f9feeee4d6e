#include "controls/button.h"

#include <QKeyEvent>
#include <QPushButton>

#include "controls/form.h"
#include "controls/qt/font.h"
#include "controls/qt/keys.h"
#include "controls/qt/native_control.h"

namespace {

// Pressed only by the keys the button's rule names (rules/keys.h); Qt presses it on Space itself.
// Outside a dialog a Qt push button is neither default nor auto-default already.
class ButtonWidget final : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    switch (ButtonKey(KeyOf(*event), ModifiersOf(*event))) {
      case ButtonKeyAction::Press:
        click();
        return;
      case ButtonKeyAction::Ignore:
        return;
      // The window walks its keyboard order (form.cpp).
      case ButtonKeyAction::FocusPrevious:
        focusPreviousChild();
        return;
      case ButtonKeyAction::FocusNext:
        focusNextChild();
        return;
      case ButtonKeyAction::Native:
        break;
    }
    QPushButton::keyPressEvent(event);
  }
};

}  // namespace

// The control owns the native, and the native the widget it is given (native_control.h).
TButton::TButton(TForm* parent)
    : TControl(parent, MakeNative<TNativeControl>(new ButtonWidget(&WidgetOf(*parent)))) {
  auto& button = WidgetOf<QPushButton>(*this);
  QObject::connect(&button, &QPushButton::clicked, &button, [this] { Notify(OnClick); });
}

std::string TButton::Caption() const { return WidgetOf<QPushButton>(*this).text().toStdString(); }

void TButton::SetCaption(const std::string& caption) {
  WidgetOf<QPushButton>(*this).setText(QString::fromStdString(caption));
}

void TButton::SetFont(const TFont& font) { ApplyFontFace(WidgetOf(*this), font); }
