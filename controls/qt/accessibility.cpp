#include "controls/qt/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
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

// A label is named by the text it shows, even none. (Qt names a label without text by the first
// label that labels it: an empty result would be read out as its caption.)
class AccessibleLabel final : public QAccessibleWidget {
 public:
  explicit AccessibleLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QAccessible::Role role() const override {
    return label().pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic;
  }

  QString text(QAccessible::Text kind) const override {
    if (kind != QAccessible::Name || !label().accessibleName().isEmpty()) {
      return QAccessibleWidget::text(kind);
    }
    return label().text();
  }

  // A caption labels the control it names.
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto related = QAccessibleWidget::relations(match);
    if ((match & QAccessible::Labelled) != 0 && label().buddy() != nullptr) {
      related.append(
          {QAccessible::queryAccessibleInterface(label().buddy()), QAccessible::Labelled});
    }
    return related;
  }

 private:
  const QLabel& label() const { return *static_cast<const QLabel*>(widget()); }
};

// Asked with each class name of the object's Qt class and its bases, most derived first.
QAccessibleInterface* AccessibleWindow(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String("QMessageBox")) {
    if (auto* box = qobject_cast<QMessageBox*>(object)) return new AccessibleMessageBox(box);
  }
  if (class_name == QLatin1String("QLabel")) {
    if (auto* label = qobject_cast<QLabel*>(object)) return new AccessibleLabel(label);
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
