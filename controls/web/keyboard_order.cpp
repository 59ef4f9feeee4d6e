/*
 * Walks the window's keyboard_order as a ring until a control accepts the focus. It makes at most
 * one round, so an empty order, or one without a willing control, changes nothing.
 */
#include "controls/web/keyboard_order.h"

#include <algorithm>

#include "controls/web/native_control.h"

void MoveFocus(const TForm& form, const TControl* from, bool forward) {
  const auto& order = NativeOf(form).keyboard_order;
  const auto count = static_cast<int>(order.size());
  const auto found = std::find(order.begin(), order.end(), from);
  int index =
      found == order.end() ? (forward ? -1 : count) : static_cast<int>(found - order.begin());
  for (int step = 0; step < count; ++step) {
    // Adding count keeps the remainder from going negative: with three controls, going back from
    // index 0 gives (0 - 1 + 3) % 3 = 2.
    index = (index + (forward ? 1 : -1) + count) % count;
    const TControl& next = *order[index];
    const TNativeControl& native = NativeOf(next);
    // A label's element is out of the page's own keyboard order.
    if (!next.Enabled() || native.Element()["tabIndex"].as<int>() < 0) continue;
    native.Element().call<void>("focus");
    if (native.select_on_entry) native.Element().call<void>("select");
    return;
  }
}

const TControl* FocusedInOrder(const TForm& form) {
  const auto& order = NativeOf(form).keyboard_order;
  const auto found = std::find_if(order.begin(), order.end(),
                                  [](const TControl* control) { return control->Focused(); });
  return found == order.end() ? nullptr : *found;
}
