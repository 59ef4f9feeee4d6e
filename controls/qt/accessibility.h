#pragma once

// Makes screen readers meet the program's windows as what they are: a top-level window as a
// window (Qt exposes a plain top-level widget as a mere client area) and the error box as a
// modal alert. Called once the QApplication exists: Qt asks the factories installed last first.
void InstallAccessibleWindows();
