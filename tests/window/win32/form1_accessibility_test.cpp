// What a screen reader meets in the window as Windows exposes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/win32/text.h"
#include "tests/controls/win32/system_input.h"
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
  struct Case {
    const TControl* control;
    std::vector<std::string> captions;
  };
  const Case cases[] = {
      {form.Edit1, {"Кількість боїв на аккаунті   ", "Количество боев на аккаунте  "}},
      {form.Edit2, {"Поточний %", "Текущий %"}},
      {form.Edit3, {"Бажаний %", "Желаемый %"}},
      {form.Label1, {"Необхідно замовити ", "Необходимо заказать"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextsBefore(*c.control, static_cast<int>(c.captions.size())), c.captions);
  }
}

}  // namespace
