/*
 * Sets up floating point before any window exists, then creates the main window and returns the
 * event loop's exit code.
 */
#include "controls/application.h"
#include "rtl/floating_point.h"
#include "window/unit1.h"

int main(int argc, char* argv[]) {
  SetFloatingPointSetting();
  TApplication application(argc, argv);
  Application->Initialize();
  Application->MainFormOnTaskBar = true;
  Application->CreateForm(Form1);
  return Application->Run();
}
