#include "platform/desktop/JsonLinesFile.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/files/NativePaths.h"

namespace platform::desktop {

bool JsonLinesFile::append(const nlohmann::json& line) const {
    std::ofstream out(engine::pathFromUtf8(path_), std::ios::app);
    out << line.dump() << '\n';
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
    for (int number = 1; std::getline(in, text); ++number) {
        if (text.empty()) continue;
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
