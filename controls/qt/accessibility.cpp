#include "controls/qt/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMessageBox>

namespace {

// A message box that says whether it holds the user until it is answered, as exec() makes it.
class AccessibleMessageBox final : public QAccessibleWidget {
 public:
  explicit AccessibleMessageBox(QMessageBox* box)
      : QAccessibleWidget(box, QAccessible::AlertMessage) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.modal = widget()->isModal();
    return state;
  }

  // The message is the box's value; its label child carries it too.
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return static_cast<const QMessageBox*>(widget())->text();
    return QAccessibleWidget::text(kind);
  }
};

// Asked with each class name of the object's Qt class and its bases, most derived first.
QAccessibleInterface* AccessibleWindow(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String("QMessageBox")) {
    if (auto* box = qobject_cast<QMessageBox*>(object)) return new AccessibleMessageBox(box);
  }
  if (class_name == QLatin1String("QWidget")) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget != nullptr && widget->isWindow()) {
      return new QAccessibleWidget(widget, QAccessible::Window);
    }
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleWindows() { QAccessible::installFactory(AccessibleWindow); }
