#include "controls/application.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include "rtl/errors.h"

TApplication* Application = nullptr;

namespace {

// Qt's loop with the guard on every event, so that an error raised anywhere below a handler is
// reported before the next event is taken.
class GuardedQApplication final : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    bool handled = false;
    Application->Guard(Application, [&] { handled = QApplication::notify(receiver, event); });
    return handled;
  }
};

}  // namespace

TApplication::TApplication(int& argc, char** argv) {
  // Set first: Qt's own start-up already delivers events through the guard.
  Application = this;
  qt_ = std::make_unique<GuardedQApplication>(argc, argv);
  title_ =
      ApplicationTitle(QFileInfo(QApplication::applicationFilePath()).fileName().toStdString());
}

TApplication::~TApplication() {
  forms_.clear();
  qt_.reset();
  Application = nullptr;
}

void TApplication::Initialize() {}

TForm* TApplication::MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

void TApplication::AddForm(std::unique_ptr<TForm> form) { forms_.push_back(std::move(form)); }

int TApplication::Run() {
  if (TForm* main = MainForm()) {
    main->show();
    main->activateWindow();
  }
  QApplication::exec();
  return 0;
}

void TApplication::HandleException(TObject* sender, const std::exception& error) {
  if (dynamic_cast<const EAbort*>(&error) != nullptr) return;
  if (OnException) {
    OnException(sender, error);
  } else {
    ShowException(error);
  }
}

void TApplication::ShowException(const std::exception& error) {
  QWidget* owner = QApplication::activeWindow();
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(title_),
                  QString::fromStdString(ErrorReportText(error.what())), QMessageBox::Ok, owner);
  box.exec();
  // Activating the owner again gives the focus back to the control that had it.
  if (owner != nullptr) owner->activateWindow();
}

std::string ApplicationTitle(const std::string& file_name) {
  const QString name = QString::fromStdString(file_name);
  const QString stem = name.left(name.indexOf(u'.'));
  if (stem.isEmpty()) return {};
  return (stem.left(1) + stem.mid(1).toLower()).toStdString();
}

std::string ErrorReportText(const std::string& message) {
  const QString text = QString::fromStdString(message);
  if (!text.isEmpty() && text.back() > u'.') return message + ".";
  return message;
}
