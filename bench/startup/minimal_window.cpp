// The yardstick for start-up cost: the least a Qt Widgets window with a field and a button
// needs. It has the calculator's client size, so both paint the same area at start-up.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(615, 217);
  (new QLineEdit(&window))->setGeometry(56, 36, 121, 33);
  (new QPushButton(QStringLiteral("OK"), &window))->setGeometry(8, 144, 241, 49);
  window.show();
  return QApplication::exec();
}
