#pragma once
// FrameRecorder: the frame and memory figures of a session (hairball --frame-times FILE). As
// the director's frame probe it times every frame it runs:
//   update   the input and lifecycle work handled since the frame before (touches, keys, going
//            to the background and back, with the saves they make) plus the frame's update;
//   draw     building the frame's draw list (the scene walked into draw calls);
//   present  the backend drawing the list and showing the frame (SDL's software rasteriser
//            when headless, the graphics driver in a window).
// Each frame can go to a CSV file as it ends ("frame,update_ms,events_ms,draw_ms,present_ms,
// script_line,resident_kb": events is the input and lifecycle part of update, script_line the
// line of the scripted session whose command began the frame's work (0 outside a script),
// resident_kb the resident memory after the frame). The resident memory at every whole minute
// of frames is kept for the figures. Memory is read between frames, and after the recorder is
// made, recording allocates nothing, so the memory it reports is the game's.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "programs/desktop/DurationHistogram.h"
#include "engine/director/FrameProbe.h"

namespace app {

class FrameRecorder final : public engine::FrameProbe {
public:
    // `frameInterval`: the seconds of play a frame stands for (minutes are counted in frames).
    explicit FrameRecorder(double frameInterval);
    ~FrameRecorder() override;
    FrameRecorder(const FrameRecorder&) = delete;
    FrameRecorder& operator=(const FrameRecorder&) = delete;

    // Writes each frame to a CSV file from now on; false (logged) when it cannot be opened.
    bool writeFramesTo(const std::string& path);

    // The script line whose command runs from now on (ScriptRunner's command observer).
    void setScriptLine(int line) { scriptLine_ = line; }

    void begin(engine::FramePhase phase) override;
    void end(engine::FramePhase phase) override;
    void frameDone() override;

    std::uint64_t frameCount() const { return frames_; }
    // The figures as lines of text: frames, p50, p99 and the worst frame of each time, the
    // resident memory's peak, its reading at each whole minute, and its growth from minute 1
    // to minute 10 (or the last whole minute when the session was shorter).
    std::string describe() const;

private:
    struct Worst {
        double seconds = 0;
        std::uint64_t frame = 0;
        int scriptLine = 0;
    };
    struct Figure {
        DurationHistogram histogram;
        Worst worst;
        void add(double seconds, std::uint64_t frame, int scriptLine);
    };
    std::string describeFigure(const char* name, const Figure& figure) const;

    double frameInterval_;
    std::uint64_t framesPerMinute_;
    std::FILE* csv_ = nullptr;
    int scriptLine_ = 0;
    int frameLine_ = 0;        // the script line when the frame under way began
    bool frameBegun_ = false;
    double phaseStart_ = 0;
    double events_ = 0, update_ = 0, draw_ = 0, present_ = 0;  // of the frame under way
    std::uint64_t frames_ = 0;
    Figure updateFigure_, drawFigure_, presentFigure_;
    std::vector<long> residentByMinute_;  // kilobytes, reserved for a day of play
};

}  // namespace app
