#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <utility>

#include "window/unit1.h"

// Where a control's top left corner is in the window's client area.
struct Corner {
  int left, top;
};

// Expects the window's controls at `corners`, given row by row as the window reads: Label3,
// Label2, Label4; Edit1, Edit2, Edit3; Label7, Label6, Label8; Button1, Label10, Label1, Label5.
inline void ExpectCorners(const TForm1& form, const Corner (&corners)[13]) {
  const std::pair<const char*, const TControl*> controls[] = {
      {"Label3", form.Label3},   {"Label2", form.Label2},   {"Label4", form.Label4},
      {"Edit1", form.Edit1},     {"Edit2", form.Edit2},     {"Edit3", form.Edit3},
      {"Label7", form.Label7},   {"Label6", form.Label6},   {"Label8", form.Label8},
      {"Button1", form.Button1}, {"Label10", form.Label10}, {"Label1", form.Label1},
      {"Label5", form.Label5},
  };
  for (std::size_t i = 0; i < std::size(corners); ++i) {
    const auto& [name, control] = controls[i];
    EXPECT_EQ(control->Left(), corners[i].left) << name;
    EXPECT_EQ(control->Top(), corners[i].top) << name;
  }
}
