#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/control.h"
#include "controls/form.h"
#include "controls/rules/error_report.h"
#include "rtl/errors.h"

// The application object: one per process. It owns the windows, runs the event loop and reports
// the errors that escape handlers; no error ever travels through the backend's event loop. It
// gives every window the program's icon, when the program has one.
class TApplication : public TObject {
 public:
  // The program acts on no command-line argument; the backend takes only the program's name.
  TApplication(int& argc, char** argv);
  ~TApplication() override;

  void Initialize();
  // The main window carries its own taskbar button, showing its caption and icon.
  bool MainFormOnTaskBar = false;

  // Creates a window owned by the application; the first one becomes the main window.
  template <class Form>
  void CreateForm(Form*& reference) {
    auto form = std::make_unique<Form>();
    reference = form.get();
    AddForm(std::move(form));
  }
  TForm* MainForm() const;

  // Shows the main window and runs the event loop until it is closed; returns the exit code.
  int Run();

  // The caption of the error report, from the executable's file name.
  const std::string& Title() const { return title_; }

  // Runs `action`, reporting any error it raises.
  template <class Action>
  void Guard(TObject* sender, Action&& action) {
    try {
      action();
    } catch (const std::exception& error) {
      HandleException(sender, error);
    } catch (...) {
      HandleException(sender, Exception("Unknown error"));
    }
  }
  // Reports an error: EAbort is dropped, others go to OnException when set, else to
  // ShowException.
  void HandleException(TObject* sender, const std::exception& error);
  // The standard report: a modal message box owned by the active window, with the error icon,
  // showing ErrorReportDisplayText.
  void ShowException(const std::exception& error);

  std::function<void(TObject* Sender, const std::exception& E)> OnException;

 private:
  // The backend's event loop and what it needs, made by the backend's constructor and deleted by
  // its NativeDeleter, where the type is whole.
  class Native;
  struct NativeDeleter {
    void operator()(Native* native) const;
  };

  void AddForm(std::unique_ptr<TForm> form);

  std::unique_ptr<Native, NativeDeleter> native_;
  std::vector<std::unique_ptr<TForm>> forms_;
  std::string title_;
};

extern TApplication* Application;

// The application title for an executable's file name: cut at the first full stop, the first
// character as it is and the rest in lower case (CALC.STAT.EXE gives Calc).
std::string ApplicationTitle(const std::string& file_name);
