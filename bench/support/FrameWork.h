#pragma once
// The game's own work in frames, without the backend's presenting: the time of the director's
// Events, Update and Draw phases (engine/director/FrameProbe.h). Presenting is SDL's software
// rasteriser filling the frame offscreen, which a phone's graphics chip does instead, so a
// screen's opening is judged on the rest.
//
//   bench::FrameWork work(director);   // installed as the director's probe until it goes
//   ... frames ...
//   work.seconds();                    // the work measured so far

#include <chrono>

#include "engine/director/FrameProbe.h"

namespace engine {
class Director;
}

namespace bench {

class FrameWork final : public engine::FrameProbe {
public:
    explicit FrameWork(engine::Director& director);
    ~FrameWork() override;
    FrameWork(const FrameWork&) = delete;
    FrameWork& operator=(const FrameWork&) = delete;

    void begin(engine::FramePhase phase) override;
    void end(engine::FramePhase phase) override;
    void frameDone() override {}

    double seconds() const { return seconds_; }
    void reset() { seconds_ = 0; }

private:
    using Clock = std::chrono::steady_clock;
    engine::Director& director_;
    Clock::time_point began_;
    double seconds_ = 0;
};

}  // namespace bench
