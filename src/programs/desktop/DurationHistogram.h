#pragma once
// Durations counted in buckets of a microsecond up to 50 ms, for percentiles over sessions of
// any length: its memory is taken (and touched) once when made, so counting never allocates
// and a measurement of resident memory does not see it grow. Longer durations share one last
// bucket; the longest is kept exactly.

#include <cstdint>
#include <vector>

namespace app {

class DurationHistogram {
public:
    DurationHistogram();

    void add(double seconds);
    std::uint64_t count() const { return count_; }
    // The duration at or below which the fraction q (0 to 1) of the counted ones lie: the
    // upper edge of the bucket holding the ceil(q x count)-th shortest, or the longest when
    // that one is past 50 ms. 0 when nothing was counted.
    double percentile(double q) const;
    double longest() const { return longest_; }

private:
    std::vector<std::uint32_t> buckets_;
    std::uint64_t count_ = 0;
    double longest_ = 0;
};

}  // namespace app
