/*
 * Sums the time of each phase over a frame and folds the sums into running figures when the frame
 * is done. Every begin is to be followed by its end, and frameDone closes the frame: it feeds the
 * histograms, writes the CSV row, samples memory and clears the sums for the next frame. Minutes
 * and play times are derived from the frame count, not from a clock, so a session that runs faster
 * than real time still reports minutes of play. The text figures are worked out only when asked
 * for.
 */
#include "programs/desktop/FrameRecorder.h"

#include <algorithm>
#include <cmath>

#include "programs/desktop/ResidentMemory.h"
#include "engine/base/Log.h"
#include "engine/base/TimeAndChance.h"
#include "engine/files/NativePaths.h"

namespace app {

namespace {

constexpr double kMinute = 60;
// 1440 readings, one for each minute of a day.
constexpr std::size_t kMinutesReserved = 24 * 60;
// The growth is judged from the first minute, once the screens' content is loaded, to the tenth.
constexpr std::size_t kGrowthFromMinute = 1;
constexpr std::size_t kGrowthToMinute = 10;

double megabytes(long kilobytes) { return double(kilobytes) / 1024.0; }

// m:ss.s of play at the end of a frame.
std::string playTime(std::uint64_t frame, double frameInterval) {
    // At 1/60 s a frame, frame 7530 ends at 125.5 s and reads 2:05.5.
    const double seconds = double(frame) * frameInterval;
    const int minutes = int(seconds / kMinute);
    return engine::formatString("%d:%04.1f", minutes, seconds - minutes * kMinute);
}

}  // namespace

// An interval of 1/60 s gives 3600 frames a minute. The lower bound of 1 keeps the modulo in
// frameDone from dividing by zero when the interval is very long.
FrameRecorder::FrameRecorder(double frameInterval)
    : frameInterval_(frameInterval),
      framesPerMinute_(std::max<std::uint64_t>(1, std::uint64_t(std::llround(kMinute / frameInterval)))) {
    residentByMinute_.reserve(kMinutesReserved);
}

FrameRecorder::~FrameRecorder() {
    if (csv_) std::fclose(csv_);
}

bool FrameRecorder::writeFramesTo(const std::string& path) {
    // The new file is opened before the old one is closed, so a failure leaves a recording under
    // way as it was.
    std::FILE* file = engine::openFile(path, "w");
    if (!file) {
        engine::logError("cannot write the frame times to %s", path.c_str());
        return false;
    }
    if (csv_) std::fclose(csv_);
    csv_ = file;
    std::fputs("frame,update_ms,events_ms,draw_ms,present_ms,script_line,resident_kb\n", csv_);
    return true;
}

void FrameRecorder::begin(engine::FramePhase) {
    // The first phase of a frame fixes its script line. A command set later in the same frame does
    // not change what the frame is charged to.
    if (!frameBegun_) {
        frameBegun_ = true;
        frameLine_ = scriptLine_;
    }
    phaseStart_ = engine::stopwatchSeconds();
}

void FrameRecorder::end(engine::FramePhase phase) {
    // Times are added up, so a phase may run several times in a frame. There is one start time for
    // all phases, so they must not nest.
    const double took = engine::stopwatchSeconds() - phaseStart_;
    switch (phase) {
    case engine::FramePhase::Events: events_ += took; break;
    case engine::FramePhase::Update: update_ += took; break;
    case engine::FramePhase::Draw: draw_ += took; break;
    case engine::FramePhase::Present: present_ += took; break;
    }
}

void FrameRecorder::Figure::add(double seconds, std::uint64_t frame, int scriptLine) {
    histogram.add(seconds);
    // Strictly greater, so the earliest of equally slow frames is kept as the worst.
    if (seconds > worst.seconds) worst = {seconds, frame, scriptLine};
}

void FrameRecorder::frameDone() {
    // Counted first, so frames are numbered from 1 and the first minute ends on frame 3600 at 1/60
    // s.
    ++frames_;
    const double update = events_ + update_;
    updateFigure_.add(update, frames_, frameLine_);
    drawFigure_.add(draw_, frames_, frameLine_);
    presentFigure_.add(present_, frames_, frameLine_);
    const bool minute = frames_ % framesPerMinute_ == 0;
    // Without a CSV file the memory is read only at whole minutes, which spares the other frames
    // the reading.
    const long resident = csv_ || minute ? readResidentMemory().currentKilobytes : 0;
    if (csv_) {
        std::fprintf(csv_, "%llu,%.4f,%.4f,%.4f,%.4f,%d,%ld\n", static_cast<unsigned long long>(frames_),
                     update * 1e3, events_ * 1e3, draw_ * 1e3, present_ * 1e3, frameLine_, resident);
    }
    events_ = update_ = draw_ = present_ = 0;
    frameBegun_ = false;
    // The capacity check keeps push_back from allocating; once the reserve is full, later minutes
    // are left out.
    if (minute && residentByMinute_.size() < residentByMinute_.capacity()) residentByMinute_.push_back(resident);
}

std::string FrameRecorder::describeFigure(const char* name, const Figure& figure) const {
    const DurationHistogram& h = figure.histogram;
    std::string text = engine::formatString("%-8s p50 %.3f ms, p99 %.3f ms, worst %.3f ms (frame %llu, at %s", name,
                                            h.percentile(0.5) * 1e3, h.percentile(0.99) * 1e3,
                                            figure.worst.seconds * 1e3,
                                            static_cast<unsigned long long>(figure.worst.frame),
                                            playTime(figure.worst.frame, frameInterval_).c_str());
    if (figure.worst.scriptLine != 0) text += engine::formatString(", script line %d", figure.worst.scriptLine);
    return text + ")\n";
}

std::string FrameRecorder::describe() const {
    std::string text = engine::formatString("frames   %llu (%.1f s of play)\n", static_cast<unsigned long long>(frames_),
                                            double(frames_) * frameInterval_);
    text += describeFigure("update", updateFigure_);
    text += describeFigure("draw", drawFigure_);
    text += describeFigure("present", presentFigure_);
    text += engine::formatString("resident peak %.1f MB\n", megabytes(readResidentMemory().peakKilobytes));
    text += "resident by minute";
    if (residentByMinute_.empty()) text += " (none: under a minute of frames)";
    for (const long kilobytes : residentByMinute_) text += engine::formatString(" %.1f", megabytes(kilobytes));
    text += residentByMinute_.empty() ? "\n" : " MB\n";
    // Minute n is at index n - 1. Twelve readings compare minute 10 with minute 1, five compare
    // minute 5 with minute 1, and a single one has nothing to be compared with.
    const std::size_t last = std::min(residentByMinute_.size(), kGrowthToMinute);
    if (last > kGrowthFromMinute) {
        const long growth = residentByMinute_[last - 1] - residentByMinute_[kGrowthFromMinute - 1];
        text += engine::formatString("resident growth from minute %zu to minute %zu: %+ld kB\n", kGrowthFromMinute,
                                     last, growth);
    } else {
        text += "resident growth: fewer than two whole minutes of frames\n";
    }
    return text;
}

}  // namespace app
