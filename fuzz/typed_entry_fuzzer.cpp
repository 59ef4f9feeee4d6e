// The projection on what digit-only entry produces, typed into the three fields: it never faults
// and answers as a model that shares none of its loop. Only the program's own arithmetic runs,
// which keeps each run short; projection_fuzzer compares the two arithmetics.
#include <cstddef>
#include <cstdint>

#include "projection/projection.h"
#include "rtl/floating_point.h"
#include "tests/projection/typed_entry_model.h"

namespace {

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

// The first three runs of digits, each read while it stays within its field's largest number.
// With fewer runs the window computes nothing.
bool ReadFields(const std::uint8_t* data, std::size_t size, long long (&fields)[3]) {
  const double most[3] = {MostTypedBattles, MostTypedPercent, MostTypedPercent};
  int field = -1;
  bool in_digits = false;
  for (std::size_t i = 0; i < size; ++i) {
    const bool digit = data[i] >= '0' && data[i] <= '9';
    if (digit && !in_digits) {
      if (field == 2) break;
      fields[++field] = 0;
    }
    in_digits = digit;
    if (digit && fields[field] * 10 + (data[i] - '0') <= most[field])
      fields[field] = fields[field] * 10 + (data[i] - '0');
  }
  return field == 2;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SetFloatingPointSetting();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  long long fields[3];
  if (!ReadFields(data, size, fields)) return 0;
  const auto [battles, current, desired] = fields;
  // An error escapes and is reported as a crash.
  const BattlesProjection projection = ProjectBattlesToOrder(
      static_cast<double>(battles), static_cast<double>(current), static_cast<double>(desired));
  const BattlesProjection model = TypedEntryProjection(battles, current, desired);
  Require(projection.Battles.ToDouble() == model.Battles.ToDouble() &&
          projection.Reached == model.Reached);
  return 0;
}
