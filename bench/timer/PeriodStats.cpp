#include "PeriodStats.h"

#include <algorithm>
#include <cmath>

namespace {
// Nearest rank: the smallest period that at least Fraction of them do not exceed.
double Rank(const std::vector<double> &Sorted, double Fraction) {
    const auto Index = std::size_t(std::ceil(Fraction * double(Sorted.size())));
    return Sorted[std::clamp<std::size_t>(Index, 1, Sorted.size()) - 1];
}
} // namespace

TPeriodStats StatsOf(std::vector<double> Periods) {
    TPeriodStats Stats;
    if (Periods.empty())
        return Stats;
    std::sort(Periods.begin(), Periods.end());
    Stats.Count = int(Periods.size());
    Stats.Min = Periods.front();
    Stats.Median = Rank(Periods, 0.5);
    Stats.P99 = Rank(Periods, 0.99);
    Stats.Max = Periods.back();
    return Stats;
}
