#include "support/ContentManifest.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "testsupport/Files.h"

namespace content_test {
namespace {

// The choices of one brace body: "a..b" or "x,y,z".
std::vector<std::string> braceChoices(const std::string& body) {
    const auto dots = body.find("..");
    if (dots == std::string::npos) {
        std::vector<std::string> out;
        std::string current;
        for (char c : body) {
            if (c == ',') {
                out.push_back(current);
                current.clear();
            } else {
                current += c;
            }
        }
        out.push_back(current);
        return out;
    }
    const std::string first = body.substr(0, dots);
    const int from = std::stoi(first);
    const int to = std::stoi(body.substr(dots + 2));
    const std::size_t width = first.size();
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) {
        std::string number = std::to_string(i);
        if (number.size() < width) number.insert(0, width - number.size(), '0');
        out.push_back(number);
    }
    return out;
}

}  // namespace

std::vector<std::string> expandPattern(const std::string& pattern) {
    const auto open = pattern.find('{');
    if (open == std::string::npos) return {pattern};
    const auto close = pattern.find('}', open);
    if (close == std::string::npos) throw std::invalid_argument("unclosed brace in \"" + pattern + "\"");
    const std::string head = pattern.substr(0, open);
    std::vector<std::string> out;
    for (const std::string& choice : braceChoices(pattern.substr(open + 1, close - open - 1))) {
        for (const std::string& rest : expandPattern(pattern.substr(close + 1))) out.push_back(head + choice + rest);
    }
    return out;
}

std::vector<std::pair<std::string, std::string>> expandPair(const std::string& keyPattern,
                                                            const std::string& valuePattern) {
    const auto keys = expandPattern(keyPattern);
    const auto values = expandPattern(valuePattern);
    if (keys.size() != values.size()) {
        throw std::invalid_argument("\"" + keyPattern + "\" and \"" + valuePattern + "\" expand to different counts");
    }
    std::vector<std::pair<std::string, std::string>> out;
    for (std::size_t i = 0; i < keys.size(); ++i) out.emplace_back(keys[i], values[i]);
    return out;
}

const nlohmann::json& manifest() {
    static const nlohmann::json parsed = [] {
        const std::string path = std::string(HB_SOURCE_DIR) + "/tools/content/manifest.json";
        const std::string text = testsupport::readFile(path);
        if (text.empty()) {
            ADD_FAILURE() << "cannot read " << path;
            return nlohmann::json::object();
        }
        nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
        if (j.is_discarded()) {
            ADD_FAILURE() << path << " is not valid JSON";
            return nlohmann::json::object();
        }
        return j;
    }();
    return parsed;
}

std::string contentDir() { return std::string(HB_BINARY_DIR) + "/data"; }

}  // namespace content_test
