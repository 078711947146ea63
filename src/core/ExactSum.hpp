#pragma once

namespace game {

/// A running sum in doubles that also keeps what each addition rounds away (a compensated sum),
/// so that small rewards beside a fortune add up as they would on paper: the money and the
/// experience that the same kills paid agree to the dollar, whatever either started from.
///
/// The sum saturates at the float range, where prices stop (an amount beyond it could buy nothing
/// more, and an older build reads the saved amount as a float); NaN amounts are not added.
class ExactSum {
public:
    ExactSum() = default;
    explicit ExactSum(double start);

    void Add(double amount);
    /// The sum, rounded to the nearest double.
    double Value() const { return _sum + _lost; }
    /// The whole part of the exact sum (toward zero), as the saved game keeps it.
    double Whole() const;

private:
    double _sum = 0.0;
    double _lost = 0.0;  // what the additions to _sum rounded away
};

}  // namespace game
