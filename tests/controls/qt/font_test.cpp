#include <gtest/gtest.h>

#include <string>

#include <QFont>
#include <QFontInfo>

#include "controls/form.h"
#include "controls/label.h"
#include "controls/qt/native_control.h"

namespace {

// The face a label is drawn in for a font of the given name.
std::string FaceDrawnFor(const char* name) {
  TForm form;
  TLabel& label = *new TLabel(&form);
  label.SetFont({name, 21});
  return QFontInfo(WidgetOf(label).font()).family().toStdString();
}

// A Windows face is drawn in where the user has it installed; only a missing one gives way to its
// stand-in.
TEST(Font, ATypefaceIsDrawnInWhereInstalledAndInItsStandInWhereMissing) {
  // An installed face given a stand-in, as a Windows face is where the user installed it.
  QFont::insertSubstitution("DejaVu Sans", "Liberation Serif");
  const struct {
    const char* name;
    const char* drawn_in;
  } cases[] = {
      {"DejaVu Sans", "DejaVu Sans"},
      {"Monotype Corsiva", "Z003"},
      {"Times New Roman", "Liberation Serif"},
  };
  for (const auto& c : cases) EXPECT_EQ(FaceDrawnFor(c.name), c.drawn_in) << c.name;
  QFont::removeSubstitutions("DejaVu Sans");
}

}  // namespace
