/*
 * Routes a button's input to OnClick: a mouse click and a plain Enter both raise Qt's clicked
 * signal, which Notify passes on under the application's guard.
 */
#include "controls/button.h"

#include <QKeyEvent>

TButton::TButton(QWidget* parent)
    : QPushButton(parent), TControl(static_cast<QPushButton&>(*this)) {
  setAutoDefault(false);
  setDefault(false);
  connect(this, &QPushButton::clicked, this, [this] { Notify(OnClick); });
}

std::string TButton::Caption() const { return text().toStdString(); }

void TButton::SetCaption(const std::string& caption) { setText(QString::fromStdString(caption)); }

void TButton::keyPressEvent(QKeyEvent* event) {
  // Keypad Enter carries the keypad modifier; it is not a held key.
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (plain) {
        click();
        return;
      }
      // Enter with Shift, Ctrl or Alt held is left to the base class.
      break;
    case Qt::Key_Left:
    case Qt::Key_Up:
      // Returning here keeps the arrows from the base class, which would choose a neighbour by its
      // place on the screen.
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
