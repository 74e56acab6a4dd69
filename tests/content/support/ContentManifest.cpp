/*
 * Turns the manifest's short notation into plain names in two separate stages. manifest() parses
 * the file once and multiplies the entries that carry the language mark, leaving other brace
 * patterns in place. Callers then pass those strings to expandPattern() or expandPair(). The order
 * matters: expandPattern() would take "{language}" for a brace with the single choice "language"
 * and drop the braces.
 */
#include "support/ContentManifest.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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
        // The last choice has no comma after it, so it is added here. This also keeps empty
        // choices: ",_fat" gives "" and "_fat".
        out.push_back(current);
        return out;
    }
    const std::string first = body.substr(0, dots);
    const int from = std::stoi(first);
    const int to = std::stoi(body.substr(dots + 2));
    // The lower bound's text sets the padding: "08..11" gives 08, 09, 10, 11, while "8..11" gives
    // 8, 9, 10, 11. A range whose upper bound is smaller gives no choices, and the whole pattern
    // then expands to nothing.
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

// Expands the first brace and recurses on the text after it, so "a{1..2}{x,y}" gives a1x, a1y,
// a2x, a2y. Text without a brace, even an empty tail, returns itself as one name, which keeps the
// choices of the last brace from being lost.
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
    // The pairing below indexes both lists with one counter, so unequal counts must stop here.
    if (keys.size() != values.size()) {
        throw std::invalid_argument("\"" + keyPattern + "\" and \"" + valuePattern + "\" expand to different counts");
    }
    std::vector<std::pair<std::string, std::string>> out;
    for (std::size_t i = 0; i < keys.size(); ++i) out.emplace_back(keys[i], values[i]);
    return out;
}

namespace {

constexpr std::string_view kLanguageMark = "{language}";

std::string withLanguage(std::string text, const std::string& language) {
    for (std::size_t at = text.find(kLanguageMark); at != std::string::npos; at = text.find(kLanguageMark, at)) {
        text.replace(at, kLanguageMark.size(), language);
        // Continues after the inserted text, so a language name is not searched for the mark
        // again.
        at += language.size();
    }
    return text;
}

bool mentionsLanguage(const nlohmann::json& j) {
    if (j.is_string()) return j.get<std::string>().find(kLanguageMark) != std::string::npos;
    if (!j.is_structured()) return false;
    for (const auto& [key, value] : j.items()) {
        // For an array, items() gives the indexes as keys, so only an object's keys are tested.
        if ((j.is_object() && key.find(kLanguageMark) != std::string::npos) || mentionsLanguage(value)) return true;
    }
    return false;
}

// Copies the tree with the mark replaced in both keys and texts; numbers, booleans and null come
// back unchanged.
nlohmann::json inLanguage(const nlohmann::json& j, const std::string& language) {
    if (j.is_string()) return withLanguage(j.get<std::string>(), language);
    if (j.is_array()) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& e : j) out.push_back(inLanguage(e, language));
        return out;
    }
    if (!j.is_object()) return j;
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, value] : j.items()) out[withLanguage(key, language)] = inLanguage(value, language);
    return out;
}

// Every entry that names "{language}" (in a key, a text or anywhere inside an array's element)
// stands for one entry in each language of the manifest's "languages".
nlohmann::json expandLanguages(const nlohmann::json& j, const std::vector<std::string>& languages) {
    if (j.is_array()) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& e : j) {
            // A mark at any depth makes the whole element repeat. With languages en and fr, one
            // element "{language}.png" becomes "en.png" and "fr.png", in the order of the list. An
            // empty list drops the element.
            if (!mentionsLanguage(e)) {
                out.push_back(expandLanguages(e, languages));
                continue;
            }
            for (const std::string& language : languages) out.push_back(expandLanguages(inLanguage(e, language), languages));
        }
        return out;
    }
    if (!j.is_object()) return j;
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, value] : j.items()) {
        if (key.find(kLanguageMark) == std::string::npos) {
            out[key] = expandLanguages(value, languages);
            continue;
        }
        for (const std::string& language : languages) {
            // Key and value take the same language in each round, so the entry for one language
            // can't point at another's files.
            out[withLanguage(key, language)] = expandLanguages(inLanguage(value, language), languages);
        }
    }
    return out;
}

}  // namespace

const nlohmann::json& manifest() {
    // The static runs this once per process: a failure is recorded during the first call, and
    // later calls get the same object.
    static const nlohmann::json parsed = [] {
        const std::string path = std::string(HB_SOURCE_DIR) + "/tools/content/manifest.json";
        const std::string text = testsupport::readFile(path);
        if (text.empty()) {
            ADD_FAILURE() << "cannot read " << path;
            return nlohmann::json::object();
        }
        // With exceptions turned off, bad JSON gives a discarded value, which is tested next.
        nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
        if (j.is_discarded()) {
            ADD_FAILURE() << path << " is not valid JSON";
            return nlohmann::json::object();
        }
        return expandLanguages(j, j.value("languages", std::vector<std::string>{}));
    }();
    return parsed;
}

std::string contentDir() { return std::string(HB_BINARY_DIR) + "/data"; }

}  // namespace content_test
