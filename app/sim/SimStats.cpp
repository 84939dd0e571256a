/*
 * Sorts its own copy of the figures, then reads the median and both ends; an empty set gives
 * zeros.
 */
#include "app/sim/SimStats.h"

#include <algorithm>

SimSpread SimStats::Of(std::vector<double> values) {
    SimSpread s;
    s.count = int(values.size());
    if (values.empty()) return s;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    s.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    s.low = values.front();
    s.high = values.back();
    return s;
}
