#pragma once

#include <cstddef>
#include <exception>
#include <optional>
#include <string>

// Where a message quotes a text it was given, in bytes of the message.
struct QuotedText {
  std::size_t Start;
  std::size_t Length;
};

// The error classes of the runtime library. A failure leaves the handler that met it as one of
// these and is reported by the application object. The message is UTF-8.
class Exception : public std::exception {
 public:
  explicit Exception(std::string message);
  // A message that quotes a text from outside the program, such as a field's text, at `quoted`.
  // Ex: Exception("'5x' is not a valid floating point value", {1, 2}).
  Exception(std::string message, QuotedText quoted);

  // The message up to its first NUL, for callers that know only std::exception.
  const char* what() const noexcept override;
  // The whole message: a quoted text may hold any character, NUL included.
  const std::string& Message() const noexcept;
  // The quoted text's place, if the message quotes one. Whoever shows the message keeps that
  // text's direction marks from reordering the rest.
  const std::optional<QuotedText>& Quoted() const noexcept;

 private:
  std::string message_;
  std::optional<QuotedText> quoted_;
};

// A text that is not a number.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// The floating-point faults, each with the platform's own message.
class EMathError : public Exception {
 public:
  using Exception::Exception;
};

class EOverflow : public EMathError {
 public:
  EOverflow();
};

class EZeroDivide : public EMathError {
 public:
  EZeroDivide();
};

class EInvalidOp : public EMathError {
 public:
  EInvalidOp();
};

// The silent error: the application's report drops it without a message.
class EAbort : public Exception {
 public:
  EAbort();
};
