/*
 * Counts durations into fixed buckets and finds a percentile by walking them from the shortest up.
 */
#include "programs/desktop/DurationHistogram.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {
constexpr double kBucketSeconds = 1e-6;
constexpr std::size_t kTimedBuckets = 50'000;  // up to 50 ms; one more for the rest
}  // namespace

DurationHistogram::DurationHistogram() : buckets_(kTimedBuckets + 1, 0) {}

void DurationHistogram::add(double seconds) {
    const double clamped = std::max(seconds, 0.0);
    const double bucket = std::floor(clamped / kBucketSeconds);
    // The comparison is made in double, before the cast, so a huge duration goes to the last
    // bucket instead of overflowing the index.
    ++buckets_[bucket < double(kTimedBuckets) ? std::size_t(bucket) : kTimedBuckets];
    ++count_;
    longest_ = std::max(longest_, clamped);
}

double DurationHistogram::percentile(double q) const {
    if (count_ == 0) return 0;
    // With q 0.99 and 250 durations the rank is ceil(247.5) = 248. At least 1, or q = 0 would stop
    // at the first bucket even when it is empty.
    const auto rank = std::max<std::uint64_t>(1, std::uint64_t(std::ceil(std::clamp(q, 0.0, 1.0) * double(count_))));
    std::uint64_t seen = 0;
    for (std::size_t i = 0; i < kTimedBuckets; ++i) {
        seen += buckets_[i];
        if (seen >= rank) return double(i + 1) * kBucketSeconds;
    }
    return longest_;
}

}  // namespace app
