/*
 * Keeps JSON objects in a text file, one to a line, opening the file anew for each call so that no
 * handle or content is held between calls. Appending may first move a full file aside; rewriting
 * replaces the content and never rotates.
 */
#include "platform/desktop/JsonLinesFile.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/files/NativePaths.h"

namespace platform::desktop {

void JsonLinesFile::rotateBefore(std::size_t incoming) const {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(engine::pathFromUtf8(path_), error);
    // Reaching the limit exactly is allowed: with a limit of 1000, a file of 900 takes 100 more
    // bytes but rotates for 101. A missing or empty file stays, so a line longer than the limit is
    // still written.
    if (error || size == 0 || size + incoming <= sizeLimit_) return;
    std::filesystem::rename(engine::pathFromUtf8(path_), engine::pathFromUtf8(path_ + ".1"), error);
    // After a failed rename the append goes on into the same file, past the limit.
    if (error) engine::logError("cannot rotate %s: %s", path_.c_str(), error.message().c_str());
}

bool JsonLinesFile::append(const nlohmann::json& line) const {
    const std::string text = line.dump() + '\n';
    if (sizeLimit_ > 0) rotateBefore(text.size());
    std::ofstream out(engine::pathFromUtf8(path_), std::ios::app);
    out << text;
    if (!out) engine::logError("cannot write %s", path_.c_str());
    return static_cast<bool>(out);
}

bool JsonLinesFile::rewrite(const std::vector<nlohmann::json>& lines) const {
    std::ofstream out(engine::pathFromUtf8(path_), std::ios::trunc);
    for (const nlohmann::json& line : lines) out << line.dump() << '\n';
    if (!out) engine::logError("cannot write %s", path_.c_str());
    return static_cast<bool>(out);
}

std::vector<nlohmann::json> JsonLinesFile::read() const {
    std::vector<nlohmann::json> lines;
    std::ifstream in(engine::pathFromUtf8(path_));
    std::string text;
    // Blank lines are counted too, so the number logged matches the one an editor shows.
    for (int number = 1; std::getline(in, text); ++number) {
        if (text.empty()) continue;
        // The false turns exceptions off; bad text comes back as a discarded value.
        nlohmann::json line = nlohmann::json::parse(text, nullptr, false);
        if (line.is_discarded() || !line.is_object()) {
            engine::logWarning("%s:%d is not a JSON object; skipped", path_.c_str(), number);
            continue;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace platform::desktop
