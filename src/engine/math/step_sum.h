#pragma once

/// Totals built up of float steps (a fill, a gauge, a timer counted frame by frame), held against the mark that a whole
/// number of those steps makes. Each addition rounds, so that a hundred steps of 0.01 make 0.99999934, and six hundred
/// frames make 10.0000191 s: compared as they stand, the first falls a step short and the second passes a step early.
namespace Engine {

/// The share of the mark that rounding alone may put between it and the total. It covers the rounding of some
/// sixteen hundred steps, and is less than one step of any mark that fewer than ten thousand steps make.
inline constexpr float kStepSumSlack = 1e-4f;

constexpr float StepSumSlackOf(float mark) { return kStepSumSlack * (mark < 0 ? -mark : mark); }

/// The total has come to `mark`: true on the step that makes it.
constexpr bool SumReached(float total, float mark) { return total >= mark - StepSumSlackOf(mark); }
/// The total has gone beyond `mark`: true on the step after the one that makes it.
constexpr bool SumPassed(float total, float mark) { return total > mark + StepSumSlackOf(mark); }

}  // namespace Engine
