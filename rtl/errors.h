#pragma once

#include <exception>
#include <string>

// The error classes of the runtime library. A failure leaves the handler that met it as one of
// these and is reported by the application object; what() gives the message in UTF-8.
class Exception : public std::exception {
 public:
  explicit Exception(std::string message);

  const char* what() const noexcept override;
  const std::string& Message() const noexcept;

 private:
  std::string message_;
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
