#pragma once
// Helpers shared by the SDL backend tests: a captured log, a temporary folder, PNG pixels.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace sdltest {

// Collects every logged message while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    bool contains(const std::string& text) const;
    std::string all() const;

private:
    std::vector<std::string> lines_;
};

// A fresh folder under the system's temporary folder, removed afterwards.
class TempDir {
public:
    TempDir();
    ~TempDir();
    std::filesystem::path path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

// A PNG read back into memory (empty when it cannot be read).
struct Image {
    int width = 0, height = 0;
    std::vector<Rgba> pixels;
    Rgba at(int x, int y) const { return pixels[std::size_t(y * width + x)]; }
};
Image readPng(const std::string& path);

// Writes a PNG of the given size where every pixel has the colour fill(x, y) returns.
bool writePng(const std::string& path, int width, int height, Rgba (*fill)(int x, int y));

// Mean absolute difference per channel between two images of one size (255 when sizes differ).
double meanDifference(const Image& a, const Image& b);

// A short mono 16-bit WAV of a tone.
bool writeToneWav(const std::string& path, double seconds);

// A CJK-capable font of the system.
std::string systemFont();

}  // namespace sdltest
