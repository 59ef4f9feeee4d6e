// Called by the page (start.js) once it is idle after start-up. Engines first compile each
// WebAssembly function quickly into slow code when it is first called, and compile the busy ones
// again, optimised, in the background; a function already running keeps its slow code. Without
// this the user's first press would run the projection's loop in that slow code, up to three times
// as long as later presses.
#include <emscripten/emscripten.h>

#include "projection/projection.h"

namespace {

// An account whose share rises as in the worst cases, through the same roundings, and reaches
// the desired share after 940 passes: well under a millisecond. The page runs it a dozen times,
// each in an idle moment of its own, so that none delays the user; together they mark the passes
// as busy.
constexpr double Battles = 1000;
constexpr double Current = 1;
constexpr double Desired = 32;

}  // namespace

// Whether the projection reached its share, so that it is not left out as unused.
extern "C" EMSCRIPTEN_KEEPALIVE bool WarmUp() {
  return ProjectBattlesToOrder(Battles, Current, Desired).Reached;
}
