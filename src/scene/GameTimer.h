#pragma once
// GameTimer: a resumable countdown on the engine's clock. It keeps its start, its duration and
// an offset of time already run before the latest restart, so a countdown interrupted by the
// app going away picks up where it stood: store `elapsed()`, later `restart(stored)`.
// Nothing advances by itself: the owner calls update() when it wants a fresh reading.

class GameTimer {
public:
    // Starts now with `offset` seconds counted as already run, then updates.
    void restart(double offset);
    // elapsed = offset + (now - start).
    void update();
    bool isDone() const { return elapsed_ >= duration_; }

    void setDuration(double seconds) { duration_ = seconds; }
    // Sets the start without touching the offset (a stored start, clamped by the caller).
    void setStartTime(double seconds) { start_ = seconds; }
    // Clears the offset and the elapsed time, leaving start and duration.
    void clearElapsed() { elapsed_ = 0; offset_ = 0; }

    double startTime() const { return start_; }
    double duration() const { return duration_; }
    double elapsed() const { return elapsed_; }

private:
    double start_ = 0;
    double duration_ = 0;
    double elapsed_ = 0;
    double offset_ = 0;
};
