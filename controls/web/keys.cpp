/*
 * Reads a DOM keyboard event into the rules' types. Key and modifiers are read separately, so
 * Shift+Tab is Key::Tab from KeyOf, with Shift set by ModifiersOf.
 */
#include "controls/web/keys.h"

#include <string>

Key KeyOf(const emscripten::val& event) {
  struct Named {
    const char* name;
    Key key;
  };
  static constexpr Named Keys[] = {
      {"Tab", Key::Tab},          {"Enter", Key::Enter},    {" ", Key::Space},
      {"Escape", Key::Escape},    {"ArrowLeft", Key::Left}, {"ArrowUp", Key::Up},
      {"ArrowRight", Key::Right}, {"ArrowDown", Key::Down},
  };
  const std::string name = event["key"].as<std::string>();
  for (const Named& named : Keys) {
    // The match is exact and case-sensitive; a letter key ends as Key::Other.
    if (name == named.name) return named.key;
  }
  return Key::Other;
}

KeyModifiers ModifiersOf(const emscripten::val& event) {
  return {.Shift = event["shiftKey"].as<bool>(),
          .Control = event["ctrlKey"].as<bool>(),
          .Alt = event["altKey"].as<bool>(),
          .Meta = event["metaKey"].as<bool>()};
}
