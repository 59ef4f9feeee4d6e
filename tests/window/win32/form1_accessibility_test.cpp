// What a screen reader meets in the window as Windows exposes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/win32/text.h"
#include "tests/controls/win32/system_input.h"
#include "tests/window/captions_in_order.h"
#include "window/unit1.h"

namespace {

// The texts of the `count` windows just before `control` in its window's order of children, the
// nearest last.
std::vector<std::string> TextsBefore(const TControl& control, int count) {
  std::vector<std::string> texts(count);
  HWND window = HandleOf(control);
  for (auto text = texts.rbegin(); text != texts.rend() && window != nullptr; ++text) {
    window = GetWindow(window, GW_HWNDPREV);
    if (window != nullptr) *text = Narrow(WindowText(window));
  }
  return texts;
}

// Screen readers go through a window's controls in its order of children: each field's and the
// result's two captions come just before it, Ukrainian first.
TEST(Form1Accessibility, CaptionsComeJustBeforeTheirControlsUkrainianFirst) {
  TForm1 form;
  for (const auto& [control, captions] : CaptionedControls(form)) {
    EXPECT_EQ(TextsBefore(*control, static_cast<int>(captions.size())), captions);
  }
}

}  // namespace
