#include <gtest/gtest.h>

#include "controls/application.h"
#include "tests/controls/test_input.h"
#include "window/unit1.h"

namespace {

// The program's own steps; closing the window, whatever the fields hold, ends the run with 0.
TEST(Project1, ClosingTheWindowEndsTheRunWithExitCodeZero) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "A page's run has no end: it hands the page to the browser's event loop.";
#endif
  Application->Initialize();
  Application->MainFormOnTaskBar = true;
  Application->CreateForm(Form1);
  ASSERT_EQ(Application->MainForm(), Form1);
  PostAction([] {
    EXPECT_TRUE(Form1->Visible());
    Form1->Edit1->SetText("12x");
    Form1->Close();
  });
  EXPECT_EQ(Application->Run(), 0);
}

}  // namespace
