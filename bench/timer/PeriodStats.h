#pragma once
#include <vector>

// Order statistics of a set of periods, in ms.
struct TPeriodStats {
    int Count = 0;
    double Min = 0;
    double Median = 0;
    double P99 = 0;
    double Max = 0;
};

TPeriodStats StatsOf(std::vector<double> Periods);
