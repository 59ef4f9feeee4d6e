#include "controls/button.h"

#include <QKeyEvent>
#include <QPushButton>

#include "controls/form.h"
#include "controls/qt/font.h"
#include "controls/qt/native_control.h"

namespace {

// Pressed only by keys meant for it: Space or a plain Enter.
// Outside a dialog a Qt push button is neither default nor auto-default already.
class ButtonWidget final : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // Keypad Enter carries the keypad modifier; it is not a held key.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    switch (event->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        if (plain) {
          click();
          return;
        }
        break;
      case Qt::Key_Left:
      case Qt::Key_Up:
        focusPreviousChild();
        return;
      case Qt::Key_Right:
      case Qt::Key_Down:
        focusNextChild();
        return;
      default:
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
