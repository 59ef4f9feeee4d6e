#include "controls/rules/keys.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// A key as pressed, named for the failure message.
struct Pressed {
  const char* name;
  Key key;
  KeyModifiers held = {};
};

// Space is the toolkit's to press the button with, as it is released; Enter presses it only
// plain; the arrows walk the keyboard order whatever is held.
TEST(ButtonKey, OnlySpaceAndAPlainEnterPressAButton) {
  const std::pair<Pressed, ButtonKeyAction> cases[] = {
      {{"Enter", Key::Enter}, ButtonKeyAction::Press},
      {{"Shift+Enter", Key::Enter, {.Shift = true}}, ButtonKeyAction::Ignore},
      {{"Ctrl+Enter", Key::Enter, {.Control = true}}, ButtonKeyAction::Ignore},
      {{"Alt+Enter", Key::Enter, {.Alt = true}}, ButtonKeyAction::Ignore},
      {{"Meta+Enter", Key::Enter, {.Meta = true}}, ButtonKeyAction::Ignore},
      {{"Space", Key::Space}, ButtonKeyAction::Native},
      {{"Escape", Key::Escape}, ButtonKeyAction::Native},
      {{"Tab", Key::Tab}, ButtonKeyAction::Native},
      {{"Left", Key::Left}, ButtonKeyAction::FocusPrevious},
      {{"Up", Key::Up}, ButtonKeyAction::FocusPrevious},
      {{"Right", Key::Right}, ButtonKeyAction::FocusNext},
      {{"Shift+Down", Key::Down, {.Shift = true}}, ButtonKeyAction::FocusNext},
  };
  for (const auto& [pressed, action] : cases) {
    EXPECT_EQ(ButtonKey(pressed.key, pressed.held), action) << pressed.name;
  }
}

TEST(TabStep, TabAndShiftTabMoveTheFocusAndNothingElseDoes) {
  const std::pair<Pressed, FocusStep> cases[] = {
      {{"Tab", Key::Tab}, FocusStep::Forward},
      {{"Shift+Tab", Key::Tab, {.Shift = true}}, FocusStep::Backward},
      {{"Ctrl+Tab", Key::Tab, {.Control = true}}, FocusStep::None},
      {{"Alt+Tab", Key::Tab, {.Alt = true}}, FocusStep::None},
      {{"Meta+Tab", Key::Tab, {.Meta = true}}, FocusStep::None},
      {{"Enter", Key::Enter}, FocusStep::None},
      {{"Right", Key::Right}, FocusStep::None},
  };
  for (const auto& [pressed, step] : cases) {
    EXPECT_EQ(TabStep(pressed.key, pressed.held), step) << pressed.name;
  }
}

}  // namespace
