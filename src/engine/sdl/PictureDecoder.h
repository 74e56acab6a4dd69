#pragma once
// Reads PNG pictures ahead, on worker threads of its own (up to three, one core left to the
// game), into surfaces already in the renderer's pixel format, so turning one into a texture on
// a frame is a copy.
//
// Pictures are read in the order they were asked for. take() hands a picture over: one the
// worker has read comes at once, one it is reading is waited for, one still waiting in line
// is read on the caller's thread (so asking never makes a picture cost more than reading it
// where it is needed). Each picture is read once; a path asked for again after it was taken
// is read again. Surfaces handed out belong to the caller. Where there are no threads (the
// browser build) nothing is read ahead and take() reads on the spot.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Surface;
struct SDL_Thread;

namespace engine {

// A picture read from a file: the surface, or null and why.
struct DecodedPicture {
    SDL_Surface* surface = nullptr;
    std::string error;
};

// Reads a PNG file into a surface of `pixelFormat` (an SDL_PixelFormatEnum value). Safe on any
// thread; logs nothing (the error comes back).
DecodedPicture decodePicture(const std::string& path, std::uint32_t pixelFormat);

class PictureDecoder {
public:
    explicit PictureDecoder(std::uint32_t pixelFormat);
    ~PictureDecoder();  // stops the worker and frees what was not taken
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // Queues the paths not queued or read already, behind those waiting.
    void enqueue(const std::vector<std::string>& paths);
    // The picture of `path`, read ahead or now.
    DecodedPicture take(const std::string& path);
    // Hands over one picture the worker has finished, oldest first; false when none is ready.
    bool takeReady(std::string& path, DecodedPicture& picture);
    // Whether `path` is waiting, being read or read and not taken.
    bool holds(const std::string& path) const;

private:
    enum class State { Waiting, Reading, Ready };
    struct Entry {
        State state = State::Waiting;
        DecodedPicture picture;
    };

    void work();

    const std::uint32_t pixelFormat_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> waiting_;          // in the order asked for
    std::deque<std::string> ready_;            // in the order finished
    std::unordered_map<std::string, Entry> entries_;
    bool stopping_ = false;
    std::vector<SDL_Thread*> workers_;  // SDL's threads: SDL frees what it keeps per thread
};

}  // namespace engine
