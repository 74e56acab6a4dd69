#pragma once
// Running the built programs from tests: arguments, extra environment, captured output, a
// time limit, and signals for the ones left running.

#include <map>
#include <string>
#include <vector>

namespace sdltest {

struct ProgramResult {
    int status = -1;        // exit status; -1 when it did not exit normally
    int signal = 0;         // the signal that ended it, if one did
    bool timedOut = false;
    std::string output;     // standard output and standard error together
};

class RunningProgram {
public:
    // env entries are set (a value of "" unsets the variable); LC_ALL, LC_MESSAGES and LANG
    // are unset unless env names them.
    RunningProgram(const std::string& program, const std::vector<std::string>& args,
                   const std::map<std::string, std::string>& env = {});
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    bool started() const { return pid_ > 0; }
    void sendSignal(int signal);
    // Waits up to `seconds`; kills the program when it takes longer.
    ProgramResult wait(double seconds);
    // The output so far.
    std::string output() const;
    // Polls the output until it holds `text`, for up to `seconds`. Returns whether it appeared.
    bool waitForOutput(const std::string& text, double seconds = 30) const;

private:
    int pid_ = -1;
    std::string outputPath_;
    bool waited_ = false;
};

// Runs to the end (or the time limit).
ProgramResult runProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::map<std::string, std::string>& env = {}, double seconds = 60);

// The built programs.
std::string hairballProgram();
std::string hairballToolProgram();

// A private X server (Xvfb) for windowed tests; display() is ":N", empty when it did not start.
class VirtualDisplay {
public:
    VirtualDisplay(int width = 1024, int height = 1400);
    ~VirtualDisplay();
    const std::string& display() const { return display_; }

private:
    int pid_ = -1;
    std::string display_;
};

// Asks the window with that title on the display to close, the way a window manager's close
// button does (WM_DELETE_WINDOW). False when no such window is found.
bool closeWindow(const std::string& display, const std::string& title);
// Resizes the window with that title, as a user dragging its border would. False when no such
// window is found.
bool resizeWindow(const std::string& display, const std::string& title, int width, int height);
// What a desktop sees of a window: its class (WM_CLASS, name and class), its place on the
// screen, and the size of the icon it offers (_NET_WM_ICON's first picture, 0 when none).
struct WindowFacts {
    std::string className, classClass;
    int x = 0, y = 0, width = 0, height = 0;
    int iconWidth = 0, iconHeight = 0;
};
// False when no window with that title is found.
bool describeWindow(const std::string& display, const std::string& title, WindowFacts& facts);
// Hides (unmaps) or shows (maps) the window with that title, as minimising and restoring it do.
// False when no such window is found.
bool setWindowShown(const std::string& display, const std::string& title, bool shown);

}  // namespace sdltest
