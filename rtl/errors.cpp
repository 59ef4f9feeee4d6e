/*
 * Keeps each error's message with an optional quoted range, and gives the arithmetic faults and
 * the silent abort fixed texts that quote nothing.
 */
#include "rtl/errors.h"

#include <utility>

Exception::Exception(std::string message) : message_(std::move(message)) {}

Exception::Exception(std::string message, QuotedText quoted)
    : message_(std::move(message)), quoted_(quoted) {}

// The pointer leads into message_, so it is valid only while this exception lives.
const char* Exception::what() const noexcept { return message_.c_str(); }

const std::string& Exception::Message() const noexcept { return message_; }

const std::optional<QuotedText>& Exception::Quoted() const noexcept { return quoted_; }

EOverflow::EOverflow() : EMathError("Floating point overflow") {}

EZeroDivide::EZeroDivide() : EMathError("Floating point division by zero") {}

EInvalidOp::EInvalidOp() : EMathError("Invalid floating point operation") {}

EAbort::EAbort() : Exception("Operation aborted") {}
