#pragma once
// GameTimer: a resumable countdown on the steady clock, so setting the system's date forward or
// back neither ends a boost nor stalls a refill. It keeps its start, its duration and an offset
// of time already run before the latest restart, so a countdown interrupted by the app going
// away picks up where it stood: store `elapsed()`, later `restart(stored)`. A start that must
// outlive the run is handed over as a wall-clock time (startClockTime, startAtClockTime).
// Nothing advances by itself: the owner calls update() when it wants a fresh reading.

class GameTimer {
public:
    // Starts now with `offset` seconds counted as already run, then updates.
    void restart(double offset);
    // elapsed = offset + (now - start).
    void update();
    bool isDone() const { return elapsed_ >= duration_; }

    void setDuration(double seconds) { duration_ = seconds; }
    // Sets the start to a wall-clock time without touching the offset; a time still to come (the
    // date set back since) counts from now.
    void startAtClockTime(double clockSeconds);
    // Clears the offset and the elapsed time, leaving start and duration.
    void clearElapsed() { elapsed_ = 0; offset_ = 0; }

    // The start as a wall-clock time, for storing.
    double startClockTime() const;
    double duration() const { return duration_; }
    double elapsed() const { return elapsed_; }

private:
    double start_ = 0;  // steady clock
    double duration_ = 0;
    double elapsed_ = 0;
    double offset_ = 0;
};
