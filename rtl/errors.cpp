#include "rtl/errors.h"

#include <utility>

Exception::Exception(std::string message) : message_(std::move(message)) {}

const char* Exception::what() const noexcept { return message_.c_str(); }

const std::string& Exception::Message() const noexcept { return message_; }

EOverflow::EOverflow() : EMathError("Floating point overflow") {}

EZeroDivide::EZeroDivide() : EMathError("Floating point division by zero") {}

EInvalidOp::EInvalidOp() : EMathError("Invalid floating point operation") {}

EAbort::EAbort() : Exception("Operation aborted") {}
