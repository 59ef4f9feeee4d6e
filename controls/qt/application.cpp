#include "controls/application.h"

#include <cmath>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QTextDocument>
#include <QTextOption>
#include <QTranslator>

#include "controls/qt/accessibility.h"
#include "controls/qt/font.h"
#include "controls/qt/native_control.h"

namespace {

// Where the program keeps its icon among its Qt resources: a square of raw RGBA pixels, row by
// row (decoding an image file would start Qt's search for image plugins).
constexpr auto MainIconResource = ":/MAINICON";
constexpr int RgbaBytes = 4;

// The program's icon, or none if the program carries none or it is not a square of pixels.
QIcon MainIcon() {
  QFile file(MainIconResource);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray pixels = file.readAll();
  const auto side = static_cast<int>(std::lround(std::sqrt(pixels.size() / RgbaBytes)));
  if (side == 0 || side * side * RgbaBytes != pixels.size()) return {};
  const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), side, side,
                     QImage::Format_RGBA8888);
  // The image only borrows the bytes; the pixmap is a copy of its own.
  return QIcon(QPixmap::fromImage(image));
}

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

// Qt sees the program's name alone, so that no switch of Qt's (-qwindowtitle, -qwindowgeometry
// and the like) changes the program; the platform is still chosen through the environment.
class TApplication::Native {
 public:
  explicit Native(char* program) : arguments{program, nullptr}, qt(argument_count, arguments) {
    // Qt's own texts (a field's context menu, the standard buttons) in the user's language, where
    // Qt's translations have it; English otherwise.
    if (qt_texts.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QApplication::installTranslator(&qt_texts);
    }
  }

  // Qt keeps referring to these.
  int argument_count = 1;
  char* arguments[2];
  GuardedQApplication qt;
  QTranslator qt_texts;
};

TApplication::TApplication(int& /*argc*/, char** argv) {
  // Set first: Qt's own start-up already delivers events through the guard.
  Application = this;
  SubstituteWindowsFonts();
  UseOutlineFontFiles();
  // Windows scale themselves by their text height (TForm::ScaleForScreen) and see the screen's
  // own density; Qt scaling them as well would scale them twice.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  native_.reset(new Native(argv[0]));
  InstallAccessibleWindows();
  title_ =
      ApplicationTitle(QFileInfo(QApplication::applicationFilePath()).fileName().toStdString());
  // The default for every window, message boxes included.
  if (const QIcon icon = MainIcon(); !icon.isNull()) QApplication::setWindowIcon(icon);
}

void TApplication::NativeDeleter::operator()(Native* native) const { delete native; }

int TApplication::Run() {
  if (TForm* main = MainForm()) {
    QWidget& window = WidgetOf(*main);
    window.show();
    window.activateWindow();
  }
  return QApplication::exec();
}

void TApplication::ShowException(const std::exception& error) {
  QWidget* owner = QApplication::activeWindow();
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(title_), QString(), QMessageBox::Ok,
                  owner);
  // The message may quote pasted text, which is never markup.
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromStdString(ErrorReportDisplayText(error)));
  // The message reads left to right. Its label is selectable, and Qt then lays its text out as a
  // document that takes the paragraph's direction from the first strong letter, even one inside
  // the isolate around a quoted right-to-left text.
  if (auto* document = box.findChild<QTextDocument*>()) {
    QTextOption option = document->defaultTextOption();
    option.setTextDirection(Qt::LeftToRight);
    document->setDefaultTextOption(option);
  }
  box.exec();
  // Activating the owner again gives the focus back to the control that had it.
  if (owner != nullptr) owner->activateWindow();
}
