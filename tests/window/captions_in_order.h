#pragma once

#include <array>
#include <string>
#include <vector>

#include "window/unit1.h"

// Each field and the result with its two captions in the order a screen reader hears them:
// Ukrainian first, then Russian.
struct CaptionedControl {
  const TControl* Control;
  std::vector<std::string> Captions;
};

inline std::array<CaptionedControl, 4> CaptionedControls(const TForm1& form) {
  return {{
      {form.Edit1, {"Кількість боїв на аккаунті   ", "Количество боев на аккаунте  "}},
      {form.Edit2, {"Поточний %", "Текущий %"}},
      {form.Edit3, {"Бажаний %", "Желаемый %"}},
      {form.Label1, {"Необхідно замовити ", "Необходимо заказать"}},
  }};
}
