/*
 * Turns property-list XML into a tree of PlistValue, and reads the bracketed number texts that
 * such files hold. parsePlist has tinyxml2 build the document, steps past an outer plist element
 * and gives the first value to readValue, which recurses through readDictionary for dictionaries
 * and through itself for arrays. A failure at any depth is passed up as false, so the caller gets
 * nullopt instead of a half-filled tree. parseValueMap builds on parsePlist and flattens the root
 * dictionary to plain texts.
 */
#include "engine/files/Plist.h"

#include <tinyxml2.h>

#include <cstdio>
#include <cstdlib>

#include "engine/base/Log.h"

namespace engine {

namespace {

// GetText gives null for an element without text, such as an empty string entry, and a std::string
// must not be built from null.
std::string textOf(const tinyxml2::XMLElement* element) {
    const char* text = element->GetText();
    return text ? text : "";
}

// Declared ahead because readDictionary and readValue call each other.
bool readValue(const tinyxml2::XMLElement* element, PlistValue& out, const std::string& source);

bool readDictionary(const tinyxml2::XMLElement* element, PlistValue& out, const std::string& source) {
    out.type = PlistValue::Type::Dictionary;
    for (const auto* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (std::string(child->Name()) != "key") {
            logError("plist %s: <%s> where a <key> was expected (line %d)", source.c_str(), child->Name(),
                     child->GetLineNum());
            return false;
        }
        // Keys and values are siblings in the XML, not nested, so the value is the element right
        // after its key.
        const auto* valueElement = child->NextSiblingElement();
        if (!valueElement) {
            logError("plist %s: key \"%s\" has no value", source.c_str(), textOf(child).c_str());
            return false;
        }
        PlistValue value;
        if (!readValue(valueElement, value, source)) return false;
        // When a key is repeated, the last value replaces the earlier one.
        out.dictionary[textOf(child)] = std::move(value);
        // Each round uses up two elements: standing on the value here lets the loop's own step
        // land on the next key.
        child = valueElement;
    }
    return true;
}

// Expects a fresh value in out: array entries are appended, and fields that do not belong to the
// type found keep their defaults.
bool readValue(const tinyxml2::XMLElement* element, PlistValue& out, const std::string& source) {
    const std::string name = element->Name();
    if (name == "dict") return readDictionary(element, out, source);
    if (name == "array") {
        out.type = PlistValue::Type::Array;
        for (const auto* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
            PlistValue value;
            if (!readValue(child, value, source)) return false;
            out.array.push_back(std::move(value));
        }
        return true;
    }
    // The content of a data element is kept as the text in the file, not decoded.
    if (name == "string" || name == "date" || name == "data") {
        out.type = PlistValue::Type::String;
        out.text = textOf(element);
        return true;
    }
    if (name == "integer" || name == "real") {
        out.type = name == "integer" ? PlistValue::Type::Integer : PlistValue::Type::Real;
        out.text = textOf(element);
        char* end = nullptr;
        // Integers pass through a double as well, which is exact up to 2^53; text keeps the digits
        // as written.
        out.number = std::strtod(out.text.c_str(), &end);
        // strtod stops at the first character it cannot use, so "12px" leaves end on the p and is
        // refused. Empty text needs its own test, because there end already stands on the
        // terminator.
        if (out.text.empty() || (end && *end != '\0')) {
            logError("plist %s: \"%s\" is not a number (line %d)", source.c_str(), out.text.c_str(),
                     element->GetLineNum());
            return false;
        }
        return true;
    }
    if (name == "true" || name == "false") {
        out.type = PlistValue::Type::Boolean;
        out.boolean = name == "true";
        // Filled so that parseValueMap can hand out booleans as "true" or "false".
        out.text = name;
        return true;
    }
    logError("plist %s: unknown element <%s> (line %d)", source.c_str(), name.c_str(), element->GetLineNum());
    return false;
}

}  // namespace

// The pointer leads into this value's own dictionary, so it must not be used after that entry is
// erased or the value is destroyed.
const PlistValue* PlistValue::find(const std::string& key) const {
    if (type != Type::Dictionary) return nullptr;
    auto it = dictionary.find(key);
    return it == dictionary.end() ? nullptr : &it->second;
}

std::string PlistValue::getString(const std::string& key, const std::string& fallback) const {
    const PlistValue* value = find(key);
    // The type must match exactly: an integer entry gives the fallback although it carries a text.
    return value && value->type == Type::String ? value->text : fallback;
}

bool PlistValue::getBool(const std::string& key, bool fallback) const {
    const PlistValue* value = find(key);
    return value && value->type == Type::Boolean ? value->boolean : fallback;
}

std::optional<PlistValue> parsePlist(const std::string& xml, const std::string& sourceName) {
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.c_str(), xml.size()) != tinyxml2::XML_SUCCESS) {
        logError("plist %s: malformed XML: %s", sourceName.c_str(), document.ErrorStr());
        return std::nullopt;
    }
    const tinyxml2::XMLElement* root = document.RootElement();
    // The plist wrapper is optional, so a bare dict works as the root too. An empty wrapper leaves
    // root null, which is reported below.
    if (root && std::string(root->Name()) == "plist") root = root->FirstChildElement();
    if (!root) {
        logError("plist %s: no value", sourceName.c_str());
        return std::nullopt;
    }
    PlistValue value;
    if (!readValue(root, value, sourceName)) return std::nullopt;
    return value;
}

namespace {

// Reads the numbers of "{a,b}" or "{{a,b},{c,d}}", ignoring braces and spaces.
bool readNumbers(const std::string& text, float* out, int count) {
    int found = 0;
    const char* p = text.c_str();
    // Separators are skipped wherever they stand, so nesting plays no part: "{{1,2},{3,4}}" simply
    // yields 1, 2, 3, 4.
    while (*p && found < count) {
        if (*p == '{' || *p == '}' || *p == ',' || *p == ' ') {
            ++p;
            continue;
        }
        char* end = nullptr;
        double value = std::strtod(p, &end);
        if (end == p) return false;
        out[found++] = static_cast<float>(value);
        p = end;
    }
    while (*p == '}' || *p == ' ') ++p;
    // Wants exactly count numbers: for a point, "{1,2,3}" stops at the second comma and "{1}"
    // finds only one, so both are refused.
    return found == count && *p == '\0';
}

}  // namespace

bool parsePlistPoint(const std::string& text, float& x, float& y) {
    // Numbers land in a local array first, so x and y stay untouched when the text is malformed.
    float v[2];
    if (!readNumbers(text, v, 2)) return false;
    x = v[0];
    y = v[1];
    return true;
}

bool parsePlistRect(const std::string& text, float& x, float& y, float& w, float& h) {
    float v[4];
    if (!readNumbers(text, v, 4)) return false;
    x = v[0];
    y = v[1];
    w = v[2];
    h = v[3];
    return true;
}

std::map<std::string, std::string> parseValueMap(const std::string& xml, const std::string& sourceName) {
    std::map<std::string, std::string> result;
    const std::optional<PlistValue> plist = parsePlist(xml, sourceName);
    if (!plist) return result;
    if (!plist->isDictionary()) {
        logError("plist %s: does not hold a dictionary", sourceName.c_str());
        return result;
    }
    for (const auto& [key, value] : plist->dictionary) {
        // Numbers, dates and booleans pass through as text: an integer entry of 5 gives "5".
        if (value.type != PlistValue::Type::Array && value.type != PlistValue::Type::Dictionary) {
            result[key] = value.text;
        }
    }
    return result;
}

}  // namespace engine
