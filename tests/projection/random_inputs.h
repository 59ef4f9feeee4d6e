#pragma once

// The pseudo-random source of the differential tests: the same inputs on every run.
#include <cstdint>
#include <random>

class Inputs {
 public:
  explicit Inputs(std::uint64_t seed = 20261218) : random_(seed) {}

  std::uint64_t Bits() { return random_(); }
  long long Below(long long n) {
    return static_cast<long long>(random_() % static_cast<std::uint64_t>(n));
  }
  double Uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random_);
  }
  // Mostly small accounts: a random number of digits, then the digits.
  double TypedBattles() { return static_cast<double>(Below(Power(Below(7)))); }
  double TypedPercent() { return static_cast<double>(Below(1000)); }

 private:
  static long long Power(long long digits) {
    long long power = 1;
    while (digits-- > 0) power *= 10;
    return power;
  }

  std::mt19937_64 random_;
};
