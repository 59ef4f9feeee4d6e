#pragma once

// The floating-point setting all arithmetic runs under: a 64-bit significand, rounding to
// nearest with ties to even. Hardware traps stay masked; faults are read from the status flags
// after the steps that can raise them and turned into errors there.
void SetFloatingPointSetting();

// The faults an operation can report; underflow and inexact results are not faults here.
struct FloatFaults {
  bool InvalidOp = false;
  bool ZeroDivide = false;
  bool Overflow = false;
};

// An extended value stored as a double, rounded to nearest; beyond the double range it raises
// EOverflow.
double StoreAsDouble(long double value);

// Forgets the faults the hardware has recorded so far.
void ClearFloatFaults();

// The faults the hardware has recorded since the last clear.
FloatFaults PendingFloatFaults();

// When any fault is set, restores the setting, clears the hardware's record and raises
// EInvalidOp, EZeroDivide or EOverflow, in that order of precedence, as the processor ranks them.
void RaiseFloatFaults(const FloatFaults& faults);
