/*
 * Starts programs as child processes for the tests, collects their output and exit status, and
 * acts on their windows from outside. RunningProgram spawns in its constructor and is reaped by
 * wait or, failing that, by its destructor; runProgram does both steps in one call. Output goes to
 * a temporary file instead of a pipe, so a talkative child cannot block and the text can be read
 * while it runs. VirtualDisplay starts an X server, and the window functions take a display name,
 * open a connection of their own for each call and look the window up by its title.
 */
#include "support/ProgramRun.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

// POSIX defines this variable but leaves its declaration to the program.
extern char** environ;

namespace sdltest {

namespace {

// The locale of the tests' own shell never chooses the game's language: a program runs with none
// (so in Chinese) unless the test names one.
std::vector<std::string> environmentWith(std::map<std::string, std::string> changes) {
    // try_emplace keeps a value the caller gave. Otherwise the empty value marks the variable for
    // removal below.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) changes.try_emplace(name, "");
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        // Each variable named in changes is dropped here and comes back below only with a value.
        // So {"DISPLAY", ""} leaves DISPLAY unset, not set to nothing.
        if (!changes.count(name)) env.push_back(entry);
    }
    for (const auto& [name, value] : changes) {
        if (!value.empty()) env.push_back(name + "=" + value);
    }
    return env;
}

// The pointers lead into the strings themselves, so words must outlive the result and stay
// unchanged until the spawn is done. The closing null ends the list, as the exec family requires.
std::vector<char*> pointers(std::vector<std::string>& words) {
    std::vector<char*> out;
    for (auto& w : words) out.push_back(w.data());
    out.push_back(nullptr);
    return out;
}

}  // namespace

// A failure here is not thrown: without a child pid_ stays unset, and sendSignal, wait and the
// destructor then leave the process alone.
RunningProgram::RunningProgram(const std::string& program, const std::vector<std::string>& args,
                               const std::map<std::string, std::string>& env) {
    // An array and not a pointer to a literal, because mkstemp writes the chosen name over the
    // X's.
    char pattern[] = "/tmp/hb_program_out_XXXXXX";
    const int out = mkstemp(pattern);
    if (out < 0) return;
    outputPath_ = pattern;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard output and standard error share one open file and so one write position. Neither
    // overwrites the other, and the text stays in the order it was written.
    posix_spawn_file_actions_adddup2(&actions, out, 1);
    posix_spawn_file_actions_adddup2(&actions, out, 2);
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> envp = environmentWith(env);
    auto argvPointers = pointers(argv);
    auto envPointers = pointers(envp);
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argvPointers.data(), envPointers.data()) == 0) {
        pid_ = pid;
    }
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copies of the descriptor, and output() opens the file by its path.
    close(out);
}

RunningProgram::~RunningProgram() {
    // A test that stops early must leave no program running. The waitpid after the kill collects
    // the child, which would otherwise remain as a zombie.
    if (pid_ > 0 && !waited_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (!outputPath_.empty()) std::filesystem::remove(outputPath_);
}

void RunningProgram::sendSignal(int signal) {
    // Once the child has been collected, the system may give its number to another process, which
    // must not get the signal.
    if (pid_ > 0 && !waited_) kill(pid_, signal);
}

std::string RunningProgram::output() const {
    std::ifstream in(outputPath_);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool RunningProgram::waitForOutput(const std::string& text, double seconds) const {
    // Rereads the whole file every 50 ms, so 2 seconds mean about 40 looks. The look after the
    // loop catches text written during the last sleep.
    for (double waited = 0; waited < seconds; waited += 0.05) {
        if (output().find(text) != std::string::npos) return true;
        usleep(50000);
    }
    return output().find(text) != std::string::npos;
}

// Works once per child: a second call, or one without a child, returns a default result.
ProgramResult RunningProgram::wait(double seconds) {
    ProgramResult result;
    if (pid_ <= 0 || waited_) return result;
    int status = 0;
    for (int waitedMs = 0;; waitedMs += 10) {
        // WNOHANG returns at once, with 0 while the child still runs. This comes before the time
        // check, so a child that has just ended at the limit still counts as ended.
        const pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) break;
        if (waitedMs >= seconds * 1000) {
            result.timedOut = true;
            kill(pid_, SIGKILL);
            // Blocks, but only until the kill takes effect. A timed-out result therefore usually
            // reports SIGKILL as its signal as well.
            waitpid(pid_, &status, 0);
            break;
        }
        usleep(10000);
    }
    // From here on the destructor and sendSignal must leave the number alone.
    waited_ = true;
    // A child either exits or is ended by a signal, so only one of the two fields is set and the
    // other keeps its default.
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    result.output = output();
    return result;
}

ProgramResult runProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::map<std::string, std::string>& env, double seconds) {
    RunningProgram running(program, args, env);
    return running.wait(seconds);
}

std::string hairballProgram() { return std::string(HB_BINARY_DIR) + "/src/hairball"; }
std::string hairballToolProgram() { return std::string(HB_BINARY_DIR) + "/tools/hairball-tool"; }

// Starts Xvfb and waits for it to name its display. If any step fails, display_ stays empty.
VirtualDisplay::VirtualDisplay(int width, int height) {
    int fds[2];
    if (pipe(fds) != 0) return;
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // With -displayfd the server picks a free display number itself and writes it to that
    // descriptor. The write end of the pipe stays open across the spawn under the same number, so
    // the number can be passed as text.
    std::vector<std::string> argv{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen, "-nolisten",
                                  "tcp"};
    auto argvPointers = pointers(argv);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const int devnull = open("/dev/null", O_WRONLY);
    posix_spawn_file_actions_adddup2(&actions, devnull, 2);
    pid_t pid = -1;
    const bool spawned = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argvPointers.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(devnull);
    // The parent must give up its write end. Otherwise the pipe would stay open after the server's
    // death, and the read below would get no end of file.
    close(fds[1]);
    if (!spawned) {
        close(fds[0]);
        return;
    }
    pid_ = pid;
    // Xvfb writes its display number once it accepts connections.
    std::string number;
    pollfd wait{fds[0], POLLIN, 0};
    // Reads byte by byte up to the newline, waiting at most 10 seconds for each. "99" and a
    // newline give ":99"; a timeout or an early end of file also leaves the loop.
    while (poll(&wait, 1, 10000) > 0) {
        char c = 0;
        if (read(fds[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay() {
    if (pid_ > 0) {
        // SIGTERM and not SIGKILL, so that the server can remove its lock file and socket.
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

namespace {

// Xlib is opened at run time so the test programs need not link it.
struct Xlib {
    void* library = dlopen("libX11.so.6", RTLD_NOW);
    template <typename F>
    F get(const char* name) const {
        // Null when the library or the function is missing, so that a machine without Xlib leads
        // to a false result and not to a program that cannot start.
        return library ? reinterpret_cast<F>(dlsym(library, name)) : nullptr;
    }
    ~Xlib() {
        // Function pointers from get are invalid after this, so the object must outlive each call
        // made through them.
        if (library) dlclose(library);
    }
};

// Searches depth first from the given window and returns the first whose title matches exactly, or
// 0. It has to go down the tree because a window manager may put a program's window inside a frame
// of its own.
Window findWindow(const Xlib& x, Display* display, Window from, const std::string& title) {
    auto fetchName = x.get<Status (*)(Display*, Window, char**)>("XFetchName");
    auto queryTree = x.get<Status (*)(Display*, Window, Window*, Window*, Window**, unsigned*)>("XQueryTree");
    auto freeMemory = x.get<int (*)(void*)>("XFree");
    char* name = nullptr;
    if (fetchName(display, from, &name) && name) {
        const bool match = title == name;
        freeMemory(name);
        if (match) return from;
    }
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (queryTree(display, from, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && !found; ++i) found = findWindow(x, display, children[i], title);
        // Xlib allocates the list of children for the caller, even though the search may have
        // stopped partway through it.
        if (children) freeMemory(children);
    }
    return found;
}

// A window can go while the tree is walked (the program makes and drops helper windows as it
// starts): Xlib's own handler would end the test program for that.
int ignoreXError(Display*, XErrorEvent*) { return 0; }

// Runs `act` on the window with that title; false when the display or the window is missing.
template <typename Act>
bool withWindow(const std::string& displayName, const std::string& title, Act act) {
    Xlib x;
    auto openDisplay = x.get<Display* (*)(const char*)>("XOpenDisplay");
    auto closeDisplay = x.get<int (*)(Display*)>("XCloseDisplay");
    auto flush = x.get<int (*)(Display*)>("XFlush");
    auto sync = x.get<int (*)(Display*, Bool)>("XSync");
    auto defaultRoot = x.get<Window (*)(Display*)>("XDefaultRootWindow");
    using ErrorHandler = int (*)(Display*, XErrorEvent*);
    auto setErrorHandler = x.get<ErrorHandler (*)(ErrorHandler)>("XSetErrorHandler");
    if (!openDisplay || !closeDisplay || !flush || !sync || !defaultRoot || !setErrorHandler) return false;
    Display* display = openDisplay(displayName.c_str());
    if (!display) return false;
    // The handler belongs to the whole process, so the former one is kept and put back before
    // returning. It is replaced before the walk, where windows may disappear.
    const ErrorHandler previous = setErrorHandler(&ignoreXError);
    const Window window = findWindow(x, display, defaultRoot(display), title);
    if (window) {
        act(x, display, window);
        flush(display);
    }
    sync(display, False);  // errors of the requests above reach the handler while it is ours
    setErrorHandler(previous);
    closeDisplay(display);
    // True says that the window was found, not that the action had its effect.
    return window != 0;
}

}  // namespace

bool resizeWindow(const std::string& displayName, const std::string& title, int width, int height) {
    return withWindow(displayName, title, [&](const Xlib& x, Display* display, Window window) {
        auto resize = x.get<int (*)(Display*, Window, unsigned, unsigned)>("XResizeWindow");
        // When withWindow returns, the server has handled the request, but the program learns its
        // new size from its own event queue, perhaps later.
        if (resize) resize(display, window, unsigned(width), unsigned(height));
    });
}

// Sends the message a window manager sends when the user clicks the close button. The program
// itself decides what to do, so its normal way of quitting is exercised, which destroying the
// window would bypass.
bool closeWindow(const std::string& displayName, const std::string& title) {
    return withWindow(displayName, title, [](const Xlib& x, Display* display, Window window) {
        auto internAtom = x.get<Atom (*)(Display*, const char*, Bool)>("XInternAtom");
        auto sendEvent = x.get<Status (*)(Display*, Window, Bool, long, XEvent*)>("XSendEvent");
        if (!internAtom || !sendEvent) return;
        XEvent event;
        std::memset(&event, 0, sizeof event);
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = internAtom(display, "WM_PROTOCOLS", False);
        // Format 32 selects the array of longs in the event's data, which is why the atom and the
        // time are stored in data.l.
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(internAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        // With an empty event mask the server delivers the event to the client that created the
        // window, whatever events that client has selected.
        sendEvent(display, window, False, NoEventMask, &event);
    });
}

// Fills in only what can be read: a fact whose query fails keeps the value the caller gave it.
bool describeWindow(const std::string& displayName, const std::string& title, WindowFacts& facts) {
    return withWindow(displayName, title, [&](const Xlib& x, Display* display, Window window) {
        auto classHint = x.get<Status (*)(Display*, Window, XClassHint*)>("XGetClassHint");
        auto attributes = x.get<Status (*)(Display*, Window, XWindowAttributes*)>("XGetWindowAttributes");
        auto translate = x.get<Bool (*)(Display*, Window, Window, int, int, int*, int*, Window*)>("XTranslateCoordinates");
        auto defaultRoot = x.get<Window (*)(Display*)>("XDefaultRootWindow");
        auto internAtom = x.get<Atom (*)(Display*, const char*, Bool)>("XInternAtom");
        auto property = x.get<int (*)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*,
                                      unsigned long*, unsigned char**)>("XGetWindowProperty");
        auto freeMemory = x.get<int (*)(void*)>("XFree");
        if (!classHint || !attributes || !translate || !defaultRoot || !internAtom || !property || !freeMemory) return;
        XClassHint hint{};
        if (classHint(display, window, &hint)) {
            facts.className = hint.res_name ? hint.res_name : "";
            facts.classClass = hint.res_class ? hint.res_class : "";
            if (hint.res_name) freeMemory(hint.res_name);
            if (hint.res_class) freeMemory(hint.res_class);
        }
        XWindowAttributes a{};
        Window child = 0;
        if (attributes(display, window, &a)) {
            facts.width = a.width;
            facts.height = a.height;
            // The attributes give a position relative to the parent, which may be a window
            // manager's frame. Translating the window's own (0, 0) to the root gives its place on
            // the screen.
            translate(display, window, defaultRoot(display), 0, 0, &facts.x, &facts.y, &child);
        }
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, left = 0;
        unsigned char* data = nullptr;
        // Asks for two items only. The icon property starts with width and height followed by the
        // pixels, so the size is had without fetching the picture.
        if (property(display, window, internAtom(display, "_NET_WM_ICON", False), 0, 2, False, AnyPropertyType, &type,
                     &format, &items, &left, &data) == Success &&
            data) {
            if (format == 32 && items == 2) {
                // Xlib hands over items of format 32 as an array of longs, even where a long has
                // 64 bits. Reading them as 32-bit integers would take half of the first item for
                // the second.
                const auto* sizes = reinterpret_cast<const unsigned long*>(data);
                facts.iconWidth = int(sizes[0]);
                facts.iconHeight = int(sizes[1]);
            }
            freeMemory(data);
        }
    });
}

bool setWindowShown(const std::string& displayName, const std::string& title, bool shown) {
    return withWindow(displayName, title, [&](const Xlib& x, Display* display, Window window) {
        // Mapping shows the window and unmapping hides it; both functions have the same signature,
        // so one pointer type serves for either.
        auto change = x.get<int (*)(Display*, Window)>(shown ? "XMapWindow" : "XUnmapWindow");
        if (change) change(display, window);
    });
}

}  // namespace sdltest
