#pragma once

#include <functional>

// The walk of a window's keyboard order, the same on every backend. Positions count from 0 in
// an order of `count` controls; `from` is the focused control's position, or -1 when the focus
// is on none of them (on the window itself, or outside the order).
// The answer is the first position after `from`, or before it going backward, whose control
// `takes_focus`; the walk goes round at the ends and starts, from -1, at the first control (or
// the last, going backward). -1 when no control takes the focus, `from`'s own included.
// Ex: for takes_focus = {yes, no, yes}: from 0 forward -> 2, from 2 forward -> 0,
//     from -1 backward -> 2, from 0 backward -> 2; for {no, no}: -> -1.
int NextInOrder(int count, int from, bool forward, const std::function<bool(int)>& takes_focus);
