#pragma once

// The projection's closed form over whole numbers, for the tests, the fuzzers and the tools that
// check the projection against it; the program itself never uses it.

// The share of the ordered battles alone, in percent: 0.65 successes per battle. The account's
// share moves toward it and never crosses it.
inline constexpr long long OrderedBattlePercent = 65;

// The projection in exact arithmetic, for whole numbers: after n ordered battles an account of
// b battles at c percent has b·c/100 + 0.65·n successes in b + n battles, a share of
// (b·c + 65·n) / (b + n) percent. It is at least d percent when (65 − d)·n ≥ b·(d − c): for d
// below 65, from n = q = b(d − c) / (65 − d) on. For typed inputs (b up to 999999, c and d up
// to 999) the roundings of all passes together move 100 × successes less than 1/100 away from
// b·c + 65·n (at most 90001 stored sums, each below 2^24 and so moved little more than 2^-30), so
// wherever the two sides differ, by 1 at least, a pass decides as exact arithmetic does. For d
// below 65 the projection thus gives q rounded up when q is not whole and q or q + 1 when it is,
// within 1 to MaxOrderedBattles; only the stored sums tell which of the two.
struct ClosedForm {
  long long Numerator;    // b·(d − c)
  long long Denominator;  // 65 − d; q = Numerator / Denominator where it is positive
};

constexpr ClosedForm ClosedFormOf(long long battles, long long current, long long desired) {
  return {battles * (desired - current), OrderedBattlePercent - desired};
}

// (65 − d)·n − b·(d − c): positive where the exact share after n ordered battles is above d
// percent, zero where it is exactly d.
constexpr long long ShareMargin(ClosedForm q, long long ordered) {
  return q.Denominator * ordered - q.Numerator;
}
