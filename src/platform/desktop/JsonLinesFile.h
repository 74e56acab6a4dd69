#pragma once
// A file of JSON objects, one a line, that a player or a test can read: the desktop host's
// record of what a phone would have sent or shown. Lines that do not parse are skipped on
// reading (logged), so a hand-edited file never stops the game.

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform::desktop {

class JsonLinesFile {
public:
    explicit JsonLinesFile(std::string path) : path_(std::move(path)) {}
    const std::string& path() const { return path_; }

    // False (logged) when the file cannot be written.
    bool append(const nlohmann::json& line) const;
    bool rewrite(const std::vector<nlohmann::json>& lines) const;
    // The objects of the file; none when it is missing.
    std::vector<nlohmann::json> read() const;

private:
    std::string path_;
};

}  // namespace platform::desktop
