// Names the installed desktop entry as the program's own, so that docks and task bars group the
// window under the entry's icon and name (Qt hands it to the window system with each window).
#include <QCoreApplication>
#include <QGuiApplication>

namespace {

void NameDesktopEntry() {
  QGuiApplication::setDesktopFileName(QStringLiteral(BATTLES_DESKTOP_ENTRY));
}

}  // namespace

// Runs as the application object is made, before any window is.
Q_COREAPP_STARTUP_FUNCTION(NameDesktopEntry)
