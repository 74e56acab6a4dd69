#pragma once
// Helpers shared by the store and save suites: a scratch folder per test and a log recorder.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

namespace testsupport {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hb-store-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::string file(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline void writeFile(const std::string& path, std::string_view content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Records every message logged while it lives.
class LogRecorder {
public:
    LogRecorder() {
        engine::setLogSink([this](engine::LogLevel level, std::string_view message) {
            entries_.push_back({level, std::string(message)});
        });
    }
    ~LogRecorder() { engine::setLogSink({}); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    // Whether a message of at least this level contains text.
    bool contains(engine::LogLevel atLeast, std::string_view text) const {
        for (const auto& entry : entries_) {
            if (entry.level >= atLeast && entry.message.find(text) != std::string::npos) return true;
        }
        return false;
    }
    bool containsDebug(std::string_view text) const { return contains(engine::LogLevel::Debug, text); }
    bool anyAtLeast(engine::LogLevel level) const {
        for (const auto& entry : entries_) {
            if (entry.level >= level) return true;
        }
        return false;
    }
    void clear() { entries_.clear(); }

private:
    struct Entry {
        engine::LogLevel level;
        std::string message;
    };
    std::vector<Entry> entries_;
};

}  // namespace testsupport
