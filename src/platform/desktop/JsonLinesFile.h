#pragma once
// A file of JSON objects, one a line, that a player or a test can read: the desktop host's
// record of what a phone would have sent or shown. Lines that do not parse are skipped on
// reading (logged), so a hand-edited file never stops the game. A file given a size limit is
// rotated before an append would take it past the limit: it becomes "<path>.1" (replacing the
// older one there) and a new file begins, so a long-lived game keeps at most twice the limit.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform::desktop {

class JsonLinesFile {
public:
    // sizeLimit 0: the file grows as long as it is appended to.
    explicit JsonLinesFile(std::string path, std::uintmax_t sizeLimit = 0)
        : path_(std::move(path)), sizeLimit_(sizeLimit) {}
    const std::string& path() const { return path_; }

    // False (logged) when the file cannot be written.
    bool append(const nlohmann::json& line) const;
    bool rewrite(const std::vector<nlohmann::json>& lines) const;
    // The objects of the file; none when it is missing.
    std::vector<nlohmann::json> read() const;

private:
    // Moves the file to "<path>.1" when `incoming` more bytes would pass the limit.
    void rotateBefore(std::size_t incoming) const;

    std::string path_;
    std::uintmax_t sizeLimit_;
};

}  // namespace platform::desktop
