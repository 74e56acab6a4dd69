/*
 * Supplies the clock readings, waits and random draws behind the shared instance. The system clock
 * reads the machine, while the manual one keeps a wall and a steady value that move together or
 * apart depending on the call. The instance owns one clock at a time, and replacing it destroys
 * the previous one.
 */
#include "engine/base/TimeAndChance.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace engine {

double SystemClock::now() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::systemSeconds() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

double SystemClock::steadyNow() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void SystemClock::sleepFor(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

std::int64_t ManualClock::systemSeconds() const {
    // Floor rounds down before the epoch too: -0.5 gives -1, where a plain cast would give 0.
    return static_cast<std::int64_t>(std::floor(now_));
}

void ManualClock::advance(double seconds) {
    if (!(seconds > 0)) return;
    now_ += seconds;
    steady_ += seconds;
}

void ManualClock::set(double seconds) {
    // From 100, set(160) adds 60 to the steady clock; set(40) leaves it alone.
    if (seconds > now_) steady_ += seconds - now_;
    now_ = seconds;
}

int Random::nextInt(int low, int high) { return drawInt(engine_, low, high); }

double Random::nextReal(double low, double high) { return drawReal(engine_, low, high); }

float Random::nextFloat(float low, float high) { return drawFloat(engine_, low, high); }

double stopwatchSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

TimeAndChance::TimeAndChance() : clock_(std::make_unique<SystemClock>()) {
    random_.seed(static_cast<std::uint32_t>(clock_->systemSeconds()));
}

ManualClock& TimeAndChance::useManualClock(double startSeconds) {
    auto manual = std::make_unique<ManualClock>(startSeconds);
    // Taken before the move below empties the pointer; it stays valid until the clock is replaced
    // again.
    ManualClock& ref = *manual;
    clock_ = std::move(manual);
    return ref;
}

void TimeAndChance::useSystemClock() { clock_ = std::make_unique<SystemClock>(); }

void TimeAndChance::setClock(std::unique_ptr<Clock> clock) {
    // A null clock is ignored, because clock() dereferences the pointer without a check.
    if (clock) clock_ = std::move(clock);
}

TimeAndChance& timeAndChance() {
    static TimeAndChance instance;
    return instance;
}

}  // namespace engine
