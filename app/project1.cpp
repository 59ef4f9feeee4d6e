#include <QApplication>
#include <QIcon>

#include "controls/application.h"
#include "rtl/floating_point.h"
#include "window/unit1.h"

int main(int argc, char* argv[]) {
  SetFloatingPointSetting();
  TApplication application(argc, argv);
  // The default for every window, message boxes included.
  const QIcon main_icon(QStringLiteral(":/icon/mainicon.png"));
  QApplication::setWindowIcon(main_icon);
  Application->Initialize();
  Application->MainFormOnTaskBar = true;
  Application->CreateForm(Form1);
  Form1->setWindowIcon(main_icon);
  return Application->Run();
}
