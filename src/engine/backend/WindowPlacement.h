#pragma once
// A desktop window's place in window points: where it was and how large, and whether it was
// fullscreen (then the place is the windowed one to go back to). The SDL renderer opens its
// window there; the program remembers it between runs.

namespace engine {

struct WindowPlacement {
    int x = 0, y = 0;
    int width = 0, height = 0;
    bool fullscreen = false;
    bool operator==(const WindowPlacement&) const = default;
};

}  // namespace engine
