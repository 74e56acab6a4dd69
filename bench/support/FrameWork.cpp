/*
 * Adds up the time of the director's phases other than Present by registering as its frame probe.
 * There is one start time, so phases must not nest.
 */
#include "support/FrameWork.h"

#include "engine/director/Director.h"

namespace bench {

FrameWork::FrameWork(engine::Director& director) : director_(director) { director_.setFrameProbe(this); }

// The director must outlive this object, since the probe is removed through it.
FrameWork::~FrameWork() { director_.setFrameProbe(nullptr); }

void FrameWork::begin(engine::FramePhase phase) {
    if (phase != engine::FramePhase::Present) began_ = Clock::now();
}

void FrameWork::end(engine::FramePhase phase) {
    if (phase != engine::FramePhase::Present) seconds_ += std::chrono::duration<double>(Clock::now() - began_).count();
}

}  // namespace bench
