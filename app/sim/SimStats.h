// Median and range of a set of figures, one per run.
#pragma once

#include <vector>

struct SimSpread {
    int count = 0;  // how many figures there were
    double median = 0, low = 0, high = 0;
};

class SimStats {
public:
    // The median of an even count is the mean of the middle two.
    static SimSpread Of(std::vector<double> values);
};
