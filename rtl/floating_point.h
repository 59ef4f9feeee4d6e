#pragma once

// The floating-point setting all arithmetic runs under: a 64-bit significand where the
// processor has the 80-bit format, rounding to nearest with ties to even. Hardware traps stay
// masked; faults are read from the status flags after the steps that can raise them and turned
// into errors there. Each platform sets it in its own way (rtl/platform/).
void SetFloatingPointSetting();

// The faults an operation can report; underflow and inexact results are not faults here.
struct FloatFaults {
  bool InvalidOp = false;
  bool ZeroDivide = false;
  bool Overflow = false;
};

// Forgets the faults the hardware has recorded so far.
void ClearFloatFaults();

// The faults the hardware has recorded since the last clear.
FloatFaults PendingFloatFaults();

// When any fault is set, restores the setting, clears the hardware's record and raises
// EInvalidOp, EZeroDivide or EOverflow, in that order of precedence, as the processor ranks them.
void RaiseFloatFaults(const FloatFaults& faults);
