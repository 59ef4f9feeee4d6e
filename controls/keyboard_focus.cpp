/*
 * Turns the focused control into an index in the window's order, has NextInOrder choose the next
 * index and focuses that control.
 */
#include "controls/keyboard_focus.h"

#include <algorithm>
#include <vector>

#include "controls/native.h"
#include "controls/rules/tab_order.h"

bool MoveFocusAlongOrder(TForm& form, bool forward) {
  const std::vector<TControl*>& order = form.TabOrder();
  const auto focused = std::find_if(order.begin(), order.end(),
                                    [](const TControl* control) { return control->Focused(); });
  // With no listed control focused, -1 tells NextInOrder that there is no starting place.
  const int from = focused == order.end() ? -1 : static_cast<int>(focused - order.begin());
  const int next = NextInOrder(static_cast<int>(order.size()), from, forward,
                               [&](int at) { return TakesFocus(*order[at]); });
  // This must come before order[next], which a negative index would read out of range.
  if (next < 0) return false;
  FocusByKeyboard(*order[next], forward);
  return true;
}
