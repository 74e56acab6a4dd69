/*
 * Decodes pictures into one pixel format, on demand or ahead of time on worker threads. A queued
 * path has an entry in entries_ that goes from Waiting, listed in waiting_, through Reading,
 * listed in neither queue, to Ready, listed in ready_. One mutex guards these and stopping_, and
 * is released while a picture is decoded. changed_ announces new work, finished pictures and
 * shutdown alike.
 */
#include "engine/sdl/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <thread>

#include "engine/files/PictureHeader.h"

namespace engine {

namespace {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kHasThreads = false;
#else
constexpr bool kHasThreads = true;
#endif

}  // namespace

DecodedPicture decodePicture(const std::string& path, std::uint32_t pixelFormat) {
    // The header first: decoding what a damaged header claims would take seconds and gigabytes.
    if (std::string oversized = oversizedPicture(path); !oversized.empty()) return {nullptr, std::move(oversized)};
    SDL_Surface* read = IMG_Load(path.c_str());
    if (!read) return {nullptr, IMG_GetError()};
    if (read->format->format == pixelFormat) return {read, {}};
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(read, pixelFormat, 0);
    // The conversion made a separate surface, so the one read is freed whether or not it
    // succeeded.
    SDL_FreeSurface(read);
    if (!converted) return {nullptr, SDL_GetError()};
    return {converted, {}};
}

PictureDecoder::PictureDecoder(std::uint32_t pixelFormat) : pixelFormat_(pixelFormat) {
    if (!kHasThreads) return;
    const unsigned cores = std::thread::hardware_concurrency();
    // Eight cores give 7, capped to 3 workers; two cores, or an unknown count of 0, give one.
    const unsigned workers = std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 3u);
    for (unsigned i = 0; i < workers; ++i) {
        SDL_Thread* worker = SDL_CreateThread(
            [](void* decoder) {
                static_cast<PictureDecoder*>(decoder)->work();
                return 0;
            },
            "picture reader", this);
        // A thread that fails to start is left out. With none at all, enqueue() does nothing and
        // take() decodes on the caller's thread.
        if (worker) workers_.push_back(worker);
    }
}

PictureDecoder::~PictureDecoder() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    // Joined before the entries are freed, because a worker in the middle of a picture still
    // stores it before it sees stopping_.
    for (SDL_Thread* worker : workers_) SDL_WaitThread(worker, nullptr);
    for (auto& [path, entry] : entries_) {
        if (entry.picture.surface) SDL_FreeSurface(entry.picture.surface);
    }
}

void PictureDecoder::enqueue(const std::vector<std::string>& paths) {
    if (workers_.empty()) return;  // no threads here: everything is read on demand
    {
        const std::lock_guard lock(mutex_);
        for (const std::string& path : paths) {
            if (entries_.try_emplace(path).second) waiting_.push_back(path);
        }
    }
    changed_.notify_all();
}

bool PictureDecoder::holds(const std::string& path) const {
    const std::lock_guard lock(mutex_);
    return entries_.contains(path);
}

DecodedPicture PictureDecoder::take(const std::string& path) {
    std::unique_lock lock(mutex_);
    auto found = entries_.find(path);
    if (found == entries_.end()) {
        lock.unlock();
        return decodePicture(path, pixelFormat_);
    }
    if (found->second.state == State::Waiting) {
        // Both records go under the same lock, so no worker can pick up a path whose entry is
        // gone.
        entries_.erase(found);
        std::erase(waiting_, path);
        lock.unlock();
        return decodePicture(path, pixelFormat_);
    }
    changed_.wait(lock, [&] { return entries_.at(path).state == State::Ready; });
    // Looked up again because enqueue() may have rehashed the map during the wait, which
    // invalidates iterators.
    found = entries_.find(path);
    DecodedPicture picture = std::move(found->second.picture);
    entries_.erase(found);
    // takeReady() relies on every name in ready_ having an entry.
    std::erase(ready_, path);
    return picture;
}

bool PictureDecoder::takeReady(std::string& path, DecodedPicture& picture) {
    const std::lock_guard lock(mutex_);
    if (ready_.empty()) return false;
    path = std::move(ready_.front());
    ready_.pop_front();
    auto found = entries_.find(path);
    // A failed read is handed over too, with a null surface and its error.
    picture = std::move(found->second.picture);
    entries_.erase(found);
    return true;
}

void PictureDecoder::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (stopping_) return;
        const std::string path = std::move(waiting_.front());
        waiting_.pop_front();
        entries_.at(path).state = State::Reading;
        lock.unlock();
        DecodedPicture picture = decodePicture(path, pixelFormat_);
        lock.lock();
        Entry& entry = entries_.at(path);
        entry.picture = std::move(picture);
        entry.state = State::Ready;
        ready_.push_back(path);
        // Workers and take() wait on the same condition, so waking just one could wake the wrong
        // one.
        changed_.notify_all();
    }
}

}  // namespace engine
