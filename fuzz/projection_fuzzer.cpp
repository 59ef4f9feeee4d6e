// The projection on any three doubles: it answers or raises one of the three floating-point
// errors, keeps the hardware traps masked, and the software arithmetic answers as the hardware,
// both as the passes walked one by one.
// Doubles that digit-only entry could produce must give the typed-entry model's answer too.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "projection/battles_constants.h"
#include "projection/projection.h"
#include "projection/projection_passes.h"
#include "rtl/errors.h"
#include "rtl/floating_point.h"
#include "rtl/hardware_extended.h"
#include "rtl/software_extended.h"
#include "tests/projection/typed_entry_model.h"

namespace {

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

enum class Fault { None, Overflow, ZeroDivide, InvalidOp };

struct Outcome {
  Fault fault = Fault::None;
  BattlesProjection projection{Extended(0.0), false};
};

// Any other exception leaves the fuzzer and is reported as a crash.
template <class Project>
Outcome Run(Project project) {
  try {
    return {Fault::None, project()};
  } catch (const EOverflow&) {
    return {Fault::Overflow};
  } catch (const EZeroDivide&) {
    return {Fault::ZeroDivide};
  } catch (const EInvalidOp&) {
    return {Fault::InvalidOp};
  }
}

// The trap masks, precision and rounding of the x87 and SSE units; the SSE status flags, which
// arithmetic sets, are left out.
struct Controls {
  std::uint16_t x87;
  std::uint32_t sse;
  bool operator==(const Controls&) const = default;
};

Controls CurrentControls() {
  Controls controls{};
  asm volatile("fnstcw %0" : "=m"(controls.x87));
  asm volatile("stmxcsr %0" : "=m"(controls.sse));
  controls.sse &= ~std::uint32_t{0x3F};
  return controls;
}

template <class Project>
Outcome RunKeepingControls(Project project) {
  const Controls before = CurrentControls();
  const Outcome outcome = Run(project);
  Require(CurrentControls() == before);
  return outcome;
}

bool SameBits(Extended a, Extended b) {
  const ExtendedBits x = a.Bits();
  const ExtendedBits y = b.Bits();
  return x.SignExponent == y.SignExponent && x.Significand == y.Significand;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SetFloatingPointSetting();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  double inputs[3];
  if (size < sizeof inputs) return 0;
  std::memcpy(inputs, data, sizeof inputs);
  const double battles = inputs[0], current = inputs[1], desired = inputs[2];

  const Outcome hardware = RunKeepingControls(
      [&] { return ProjectBattlesToOrderWith<HardwareExtended>(battles, current, desired); });
  const Outcome software = RunKeepingControls(
      [&] { return ProjectBattlesToOrderWith<SoftwareExtended>(battles, current, desired); });
  // The passes walked one by one, the reference the jumping search is held to.
  const Outcome walked = RunKeepingControls([&] {
    return ProjectBattlesToOrderByWalkingWith<HardwareExtended>(battles, current, desired);
  });
  Require(software.fault == hardware.fault && walked.fault == hardware.fault);
  if (hardware.fault != Fault::None) return 0;
  Require(software.projection.Reached == hardware.projection.Reached &&
          walked.projection.Reached == hardware.projection.Reached);
  Require(SameBits(software.projection.Battles, hardware.projection.Battles) &&
          SameBits(walked.projection.Battles, hardware.projection.Battles));
  if (IsTypedEntry(battles, current, desired)) {
    const BattlesProjection model =
        TypedEntryProjection(static_cast<long long>(battles), static_cast<long long>(current),
                             static_cast<long long>(desired));
    Require(hardware.projection.Battles.ToDouble() == model.Battles.ToDouble() &&
            hardware.projection.Reached == model.Reached);
  }

  if (!std::isfinite(battles) || !std::isfinite(current) || !std::isfinite(desired)) return 0;
  const long double ordered = LongDoubleFromBits(hardware.projection.Battles.Bits());
  // A pass never lowers the total and raises it by at most 2: 1, or where doubles lie 2 apart a
  // tie that may round up to the next one.
  Require(ordered >= 0 && ordered <= 2 * MaxOrderedBattles);
  // Whole accounts this small count every battle exactly: the passes taken, all when unreached.
  if (battles == std::trunc(battles) && std::fabs(battles) <= 0x1p52) {
    Require(ordered == std::trunc(ordered) && ordered >= 1);
    Require(hardware.projection.Reached ? ordered <= MaxOrderedBattles
                                        : ordered == MaxOrderedBattles);
  }
  return 0;
}
