#include "core/ExactSum.hpp"

#include <cmath>
#include <limits>

namespace game {

namespace {

constexpr double Largest = std::numeric_limits<float>::max();

}  // namespace

ExactSum::ExactSum(double start) { Add(start); }

void ExactSum::Add(double amount) {
    if (std::isnan(amount)) return;
    const double sum = _sum + amount;
    if (!(std::fabs(sum) <= Largest)) {
        _sum = std::copysign(Largest, sum);
        _lost = 0.0;
        return;
    }
    // The smaller of the two loses its low digits in the addition; they are kept aside.
    _lost += std::fabs(_sum) >= std::fabs(amount) ? (_sum - sum) + amount : (amount - sum) + _sum;
    _sum = sum;
}

double ExactSum::Whole() const {
    const double whole = std::trunc(_sum);
    // _sum's fraction is exact; with what was rounded away it tells which side of `whole` the
    // exact sum lies.
    const double fraction = (_sum - whole) + _lost;
    if (whole > 0.0) return whole + std::floor(fraction);
    if (whole < 0.0) return whole + std::ceil(fraction);
    const double small = std::trunc(fraction);
    return small == 0.0 ? 0.0 : small;  // never "-0"
}

}  // namespace game
