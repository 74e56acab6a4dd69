#pragma once
// Helpers shared by the SDL backend tests: PNG pixels in memory.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/files/TemporaryFolder.h"

namespace sdltest {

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
