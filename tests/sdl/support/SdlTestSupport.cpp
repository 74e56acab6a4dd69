/*
 * Moves pixels between PNG files and plain memory through SDL surfaces, scores how far two images
 * differ, and synthesises a WAV byte by byte. Pixels are copied out of the surfaces, so a caller
 * never holds SDL memory. Failure shows in the return value: an empty image, false, or a
 * difference of 255.
 */
#include "support/SdlTestSupport.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace sdltest {

Image readPng(const std::string& path) {
    Image image;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return image;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes R,G,B,A
    SDL_FreeSurface(loaded);
    if (!rgba) return image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(std::size_t(rgba->w * rgba->h));
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch because a surface may pad a row beyond w * 4 bytes, while
        // image.pixels is packed without gaps.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            image.pixels[std::size_t(y * rgba->w + x)] = {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
        }
    }
    SDL_FreeSurface(rgba);
    return image;
}

bool writePng(const std::string& path, int width, int height, Rgba (*fill)(int x, int y)) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) return false;
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            const Rgba c = fill(x, y);
            row[x * 4] = c.r;
            row[x * 4 + 1] = c.g;
            row[x * 4 + 2] = c.b;
            row[x * 4 + 3] = c.a;
        }
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

double meanDifference(const Image& a, const Image& b) {
    // An image that failed to load is empty and so never passes as a match, even against another
    // empty one.
    if (a.width != b.width || a.height != b.height || a.pixels.empty()) return 255.0;
    double total = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        // Alpha is left out, hence the 3.0 below: one pixel differing by 30 in red alone scores 30
        // / 3 = 10.
        total += std::abs(a.pixels[i].r - b.pixels[i].r) + std::abs(a.pixels[i].g - b.pixels[i].g) +
                 std::abs(a.pixels[i].b - b.pixels[i].b);
    }
    return total / (3.0 * double(a.pixels.size()));
}

bool writeToneWav(const std::string& path, double seconds) {
    const int rate = 22050;
    const int samples = int(seconds * rate);
    std::ofstream out(path, std::ios::binary);
    const auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size counts what follows it: 36 header bytes and two per sample. One second is
    // 22050 samples, 44100 data bytes, so 44136 here.
    u32(std::uint32_t(36 + samples * 2));
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(std::uint32_t(samples * 2));
    // A step of 0.1 radian at 22050 samples a second is a tone of about 351 Hz.
    for (int i = 0; i < samples; ++i) u16(std::uint16_t(std::int16_t(8000 * std::sin(i * 0.1))));
    return bool(out);
}

std::string systemFont() { return "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"; }

}  // namespace sdltest
