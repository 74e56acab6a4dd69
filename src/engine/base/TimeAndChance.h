#pragma once
// The one injectable source of time and chance.
//
// Game code and the engine never read a clock or a random device themselves: they ask
// `engine::timeAndChance()`. Tests and scripted sessions install a ManualClock and a seed,
// so every run is exact and can jump hours ahead. A clock gives two readings: the wall clock
// (seconds since the epoch as a double), read only where real dates are compared (time away,
// cool-downs, records), so stored clock times stay meaningful across restarts; and the steady
// clock, which never steps when someone sets the system's date, for every duration inside a
// run (frame pacing, frame deltas, boosts, refills, countdowns, touches). Waiting goes through
// the clock too, so a manual clock lets time pass without sleeping. Only measurements of the
// machine's own speed read the stopwatch below.

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/base/Distributions.h"

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // The engine's clock: seconds since the epoch, with fractions.
    virtual double now() const = 0;
    // The system clock in whole seconds since the epoch.
    virtual std::int64_t systemSeconds() const = 0;
    // Seconds from an arbitrary start on a clock that only moves forward.
    virtual double steadyNow() const = 0;
    // Lets `seconds` pass (nothing for zero or less).
    virtual void sleepFor(double seconds) = 0;
};

// Reads the real wall clock.
class SystemClock final : public Clock {
public:
    double now() const override;
    std::int64_t systemSeconds() const override;
    double steadyNow() const override;
    void sleepFor(double seconds) override;
};

// A clock that only moves when told to; the wall readings come from the same instant.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double startSeconds = 1'700'000'000.0) : now_(startSeconds) {}
    double now() const override { return now_; }
    std::int64_t systemSeconds() const override;
    double steadyNow() const override { return steady_; }
    // Time passes: both clocks move on.
    void sleepFor(double seconds) override { advance(seconds); }
    void advance(double seconds);
    // Time passes up to that wall reading; a reading in the past is a step of the wall clock
    // alone, as when a player sets the date back.
    void set(double seconds);
    // The wall clock is set forward or back by `seconds`; the steady clock does not notice.
    void stepWall(double seconds) { now_ += seconds; }

private:
    double now_;
    double steady_ = 0;
};

// Seedable Mersenne twister with the draws the game uses (Distributions.h: the same numbers on
// every C++ library).
class Random {
public:
    explicit Random(std::uint32_t seed = 5489u) : engine_(seed) {}
    void seed(std::uint32_t seed) { engine_.seed(seed); }
    // Uniform integer in [low, high], both included. Requires low <= high.
    int nextInt(int low, int high);
    // Uniform real in [low, high).
    double nextReal(double low, double high);
    float nextFloat(float low, float high);
    // Uniform real in [0, 1).
    double nextUnit() { return nextReal(0.0, 1.0); }
    template <typename T>
    void shuffle(std::vector<T>& items) { shuffleItems(items, engine_); }

private:
    std::mt19937 engine_;
};

class TimeAndChance {
public:
    TimeAndChance();
    const Clock& clock() const { return *clock_; }
    Clock& mutableClock() { return *clock_; }
    // Replaces the clock; returns the ManualClock installed so the caller can move it.
    ManualClock& useManualClock(double startSeconds = 1'700'000'000.0);
    void useSystemClock();
    void setClock(std::unique_ptr<Clock> clock);
    Random& random() { return random_; }

private:
    std::unique_ptr<Clock> clock_;
    Random random_;
};

// The process-wide instance. Starts with the system clock and a seed from the system clock.
TimeAndChance& timeAndChance();

// A steady reading in seconds from an arbitrary start, for measuring how long work takes
// (frame figures, benchmarks). Never game time: a manual clock does not move it.
double stopwatchSeconds();

// Shorthands for the readings everyone needs.
inline double clockNow() { return timeAndChance().clock().now(); }
inline double steadyNow() { return timeAndChance().clock().steadyNow(); }
inline void sleepFor(double seconds) { timeAndChance().mutableClock().sleepFor(seconds); }
inline std::int64_t systemSeconds() { return timeAndChance().clock().systemSeconds(); }
inline Random& random() { return timeAndChance().random(); }

}  // namespace engine
