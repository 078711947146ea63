#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

namespace bench {

/// The value below which `fraction` of `values` lie (0.99: the 99th percentile).
inline double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0.0;
    const auto rank = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(rank), values.end());
    return values[rank];
}

}  // namespace bench
