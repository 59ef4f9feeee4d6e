/*
 * Does whole-number arithmetic on vectors of 32-bit limbs. Decimal text enters through
 * MultiplyAdd, which also does the scaling by powers of ten; shifting, comparing and subtracting
 * combine into a binary long division that leaves its remainder in the dividend. Zero is the empty
 * vector, and the operations keep the top limb nonzero, because the zero test, the bit width and
 * the comparison read the size and top limb alone.
 */
#include "rtl/big_natural.h"

#include <algorithm>
#include <bit>

namespace {

constexpr int LimbBits = 32;
// The largest power of ten in a limb, and its exponent: decimal digits go in nine at a time.
constexpr std::uint32_t BillionPower = 1000000000;
constexpr int DigitsPerBillion = 9;

// Exponents up to 9 fit; 10^10 would overflow 32 bits.
constexpr std::uint32_t PowerOfTen(int exponent) {
  std::uint32_t result = 1;
  for (int i = 0; i < exponent; ++i) result *= 10;
  return result;
}

}  // namespace

BigNatural::BigNatural(std::uint64_t value) {
  for (; value != 0; value >>= LimbBits) limbs_.push_back(static_cast<std::uint32_t>(value));
}

BigNatural BigNatural::FromDecimal(std::string_view digits) {
  BigNatural result;
  while (!digits.empty()) {
    const std::size_t count = std::min<std::size_t>(digits.size(), DigitsPerBillion);
    std::uint32_t chunk = 0;
    for (const char digit : digits.substr(0, count)) {
      chunk = chunk * 10 + static_cast<std::uint32_t>(digit - '0');
    }
    // Makes room for the chunk's digits, then adds it: "1234567890" becomes 123456789, then
    // 123456789 * 10 + 0. Leading zeros leave the vector empty.
    result.MultiplyAdd(PowerOfTen(static_cast<int>(count)), chunk);
    digits.remove_prefix(count);
  }
  return result;
}

void BigNatural::MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
  std::uint64_t carry = addend;
  for (std::uint32_t& limb : limbs_) {
    // Cannot overflow: the largest case, (2^32 - 1)^2 + (2^32 - 1), is below 2^64, and its carry
    // fits one limb.
    const std::uint64_t product = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(product);
    carry = product >> LimbBits;
  }
  if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
}

void BigNatural::MultiplyByPowerOfTen(std::uint64_t power) {
  for (; power >= DigitsPerBillion; power -= DigitsPerBillion) MultiplyAdd(BillionPower, 0);
  MultiplyAdd(PowerOfTen(static_cast<int>(power)), 0);
}

void BigNatural::ShiftLeft(std::uint64_t places) {
  if (IsZero()) return;
  const auto whole = static_cast<std::size_t>(places / LimbBits);
  const auto bits = static_cast<int>(places % LimbBits);
  // With bits at 0 the carry's shift would be by the full 32 places, which is undefined.
  if (bits != 0) {
    std::uint32_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint32_t next = limb >> (LimbBits - bits);
      limb = limb << bits | carry;
      carry = next;
    }
    if (carry != 0) limbs_.push_back(carry);
  }
  limbs_.insert(limbs_.begin(), whole, 0);
}

void BigNatural::ShiftRightOne() {
  std::uint32_t carry = 0;
  for (auto limb = limbs_.rbegin(); limb != limbs_.rend(); ++limb) {
    const std::uint32_t next = *limb << (LimbBits - 1);
    *limb = *limb >> 1 | carry;
    carry = next;
  }
  // One check is enough: the top limb empties only if it was 1, and that bit then tops the limb
  // below.
  if (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

std::uint64_t BigNatural::BitWidth() const {
  if (IsZero()) return 0;
  return (limbs_.size() - 1) * std::uint64_t{LimbBits} +
         static_cast<std::uint64_t>(std::bit_width(limbs_.back()));
}

void BigNatural::Subtract(const BigNatural& other) {
  std::uint32_t borrow = 0;
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    // Needs 64 bits: a limb of 2^32 - 1 plus a borrow makes 2^32.
    const std::uint64_t subtrahend =
        std::uint64_t{i < other.limbs_.size() ? other.limbs_[i] : 0} + borrow;
    borrow = limbs_[i] < subtrahend ? 1 : 0;
    limbs_[i] = static_cast<std::uint32_t>(limbs_[i] - subtrahend);
  }
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

UInt128 BigNatural::DivideKeepingRemainder(const BigNatural& divisor, int bits) {
  // Long division in binary, one quotient bit per step from the top.
  BigNatural shifted = divisor;
  shifted.ShiftLeft(static_cast<std::uint64_t>(bits - 1));
  UInt128 quotient = 0;
  for (int bit = bits - 1; bit >= 0; --bit) {
    // Here *this is below twice shifted, so one subtraction settles the bit. 13 / 3 with bits = 3
    // tries 12, 6 and 3: only 12 fits, giving quotient 4, remainder 1.
    if (*this >= shifted) {
      Subtract(shifted);
      quotient = quotient | UInt128{1} << bit;
    }
    shifted.ShiftRightOne();
  }
  return quotient;
}

std::strong_ordering operator<=>(const BigNatural& a, const BigNatural& b) {
  if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() <=> b.limbs_.size();
  // The first limb that differs from the top decides (std::mismatch rather than
  // lexicographical_compare_three_way, which Emscripten's library lacks).
  const auto [left, right] = std::mismatch(a.limbs_.rbegin(), a.limbs_.rend(), b.limbs_.rbegin());
  if (left == a.limbs_.rend()) return std::strong_ordering::equal;
  return *left <=> *right;
}
