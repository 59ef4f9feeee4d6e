// The places of a window's controls in a narrow screen's column (controls/web/column_order.h):
// each control between the captions that name it, the groups in rows of the window, left to
// right, whatever order the controls were made in.
#include "controls/web/column_order.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "controls/button.h"
#include "controls/edit.h"
#include "controls/form.h"
#include "controls/label.h"
#include "controls/web/native_control.h"
#include "tests/controls/test_input.h"

using emscripten::val;

namespace {

struct Placed {
  TControl* control;
  int left, top;
  // Its place in the column, and whether it opens a group there.
  int order;
  bool starts_group;
};

TEST(ColumnOrderTest, PutsEachControlBetweenItsCaptionsInRowsOfTheWindow) {
  TForm form;
  auto* right_field = new TEdit(&form);
  auto* right_below = new TLabel(&form);
  auto* left_field = new TEdit(&form);
  auto* result = new TLabel(&form);
  auto* button = new TButton(&form);
  auto* result_caption = new TLabel(&form);
  auto* left_above = new TLabel(&form);
  auto* left_below = new TLabel(&form);
  auto* right_above = new TLabel(&form);
  for (auto [caption, control] : {std::pair<TLabel*, TControl*>{left_above, left_field},
                                  {left_below, left_field},
                                  {right_below, right_field},
                                  {right_above, right_field},
                                  {result_caption, result}}) {
    caption->SetLabelFor(*control);
  }
  const Placed places[] = {
      {left_above, 12, 8, 0, true},     {left_field, 56, 36, 1, false},
      {left_below, -4, 72, 2, false},   {right_above, 300, 8, 3, true},
      {right_field, 288, 36, 4, false}, {right_below, 290, 72, 5, false},
      {button, 8, 144, 6, true},        {result_caption, 298, 148, 7, true},
      {result, 502, 153, 8, false},
  };
  for (const Placed& place : places) place.control->SetPosition(place.left, place.top);
  ASSERT_TRUE(ShowActive(form));
  for (const Placed& place : places) {
    const val element = ElementOf(*place.control);
    SCOPED_TRACE(place.order);
    EXPECT_EQ(element["style"]["order"].as<std::string>(), std::to_string(place.order));
    EXPECT_EQ(element["classList"].call<bool>("contains", std::string("group-start")),
              place.starts_group);
  }
}

}  // namespace
