/*
 * Tries each position at most once, with `from` itself last.
 */
#include "controls/rules/tab_order.h"

int NextInOrder(int count, int from, bool forward, const std::function<bool(int)>& takes_focus) {
  const int start = from >= 0 ? from : (forward ? -1 : count);
  for (int step = 1; step <= count; ++step) {
    // A remainder can be negative; adding count wraps -1 to the end.
    const int at = ((start + (forward ? step : -step)) % count + count) % count;
    if (takes_focus(at)) return at;
  }
  return -1;
}
