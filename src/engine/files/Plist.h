#pragma once
// Property-list values: the XML format with dict, array, string, integer, real, true, false
// and date (read as text). Enough for sprite sheets and the strings files.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct PlistValue {
    enum class Type { None, String, Integer, Real, Boolean, Array, Dictionary };

    Type type = Type::None;
    std::string text;  // the text of strings, numbers and dates
    double number = 0;
    bool boolean = false;
    std::vector<PlistValue> array;
    std::map<std::string, PlistValue> dictionary;

    bool isDictionary() const { return type == Type::Dictionary; }
    // The entry of a dictionary, or null.
    const PlistValue* find(const std::string& key) const;
    // The text of a string entry, or `fallback`.
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    bool getBool(const std::string& key, bool fallback = false) const;
};

// Parses property-list XML; nullopt (with a logged error naming `sourceName`) when malformed.
std::optional<PlistValue> parsePlist(const std::string& xml, const std::string& sourceName);

// The strings files: the text of every entry of the root dictionary that is not an array or a
// dictionary. Empty (logged) when the XML is malformed or its root is not a dictionary.
std::map<std::string, std::string> parseValueMap(const std::string& xml, const std::string& sourceName);

// Parses "{1,2}" and "{{1,2},{3,4}}" as the packer formats write them; false when malformed.
bool parsePlistPoint(const std::string& text, float& x, float& y);
bool parsePlistRect(const std::string& text, float& x, float& y, float& w, float& h);

}  // namespace engine
