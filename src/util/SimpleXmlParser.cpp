/*
 * Reads parameter XML through tinyxml2 and gives out lightweight element handles. Every load ends
 * in loadXmlText, except when no director exists, and clears the old document first, so earlier
 * handles become invalid even if the load fails. Lookups on an empty handle give another empty
 * handle, a default or an empty value, so callers can chain them without null checks.
 */
#include "util/SimpleXmlParser.h"

#include <climits>

#include <tinyxml2.h>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"

namespace util {

namespace {

// The text of an element's first child node, or null when it has none.
const char* firstChildValue(const tinyxml2::XMLElement* element) {
    // Takes whatever node comes first: for an element that holds another element, the value is
    // that inner element's name.
    const tinyxml2::XMLNode* node = element != nullptr ? element->FirstChild() : nullptr;
    return node != nullptr ? node->Value() : nullptr;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Reads blanks, one optional sign and digits, then stops: " -12px" gives -12, and text without
// leading digits gives 0. Results outside the int range are clamped.
int parseLeadingInt(const char* text) {
    while (isBlank(*text)) ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') {
        negative = *text == '-';
        ++text;
    }
    long long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + (*text - '0');
        // Capping at each digit keeps long inputs from overflowing. The cap is one above INT_MAX
        // so that "-2147483648" still comes out exactly, while "2147483648" falls to INT_MAX
        // below.
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    return static_cast<int>(value);
}

}  // namespace

// Entities are decoded and whitespace is kept, so a stored text keeps its leading and trailing
// blanks.
SimpleXmlParser::SimpleXmlParser()
    : document_(std::make_unique<tinyxml2::XMLDocument>(true, tinyxml2::PRESERVE_WHITESPACE)) {}

SimpleXmlParser::~SimpleXmlParser() = default;

bool SimpleXmlParser::loadXml(const std::string& path) {
    engine::Director* director = engine::Director::getInstance();
    if (director == nullptr) {
        // Without this the previous file's elements would remain readable after a failed load.
        document_->Clear();
        engine::logError("Cannot read parameter file %s: no director", path.c_str());
        return false;
    }
    return loadXml(path, director->getFileUtils());
}

bool SimpleXmlParser::loadXml(const std::string& path, const engine::FileUtils& files) {
    return loadXmlText(files.getStringFromFile(path), path);
}

bool SimpleXmlParser::loadXmlText(const std::string& text, const std::string& sourceName) {
    document_->Clear();
    if (text.empty()) {
        engine::logError("Parameter file %s is missing or empty", sourceName.c_str());
        return false;
    }
    if (document_->Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        // The error text has to be read before Clear(), which resets it.
        engine::logError("Parameter file %s is malformed: %s", sourceName.c_str(), document_->ErrorStr());
        document_->Clear();
        return false;
    }
    // Text holding only a comment or a declaration parses without error but has no element to
    // read.
    if (document_->RootElement() == nullptr) {
        engine::logError("Parameter file %s has no root element", sourceName.c_str());
        return false;
    }
    return true;
}

XmlElement XmlElement::child(const char* name) const {
    return XmlElement(element_ != nullptr ? element_->FirstChildElement(name) : nullptr);
}

XmlElement XmlElement::nextSibling(const char* name) const {
    return XmlElement(element_ != nullptr ? element_->NextSiblingElement(name) : nullptr);
}

std::string XmlElement::name() const { return element_ != nullptr ? element_->Name() : ""; }

// Unlike getString(), this gives an empty string when the first child is another element.
std::string XmlElement::text() const {
    const char* value = element_ != nullptr ? element_->GetText() : nullptr;
    return value != nullptr ? value : "";
}

int XmlElement::line() const { return element_ != nullptr ? element_->GetLineNum() : 0; }

XmlElement SimpleXmlParser::getRootElement() const { return XmlElement(document_->RootElement()); }

XmlElement SimpleXmlParser::getChildElement(XmlElement parent, const char* name) {
    // tinyxml2 takes a null name as "any element", which would return an unrelated first child.
    if (name == nullptr) return XmlElement();
    return parent.child(name);
}

// The default serves a missing or empty child only; one with text that is not a number gives 0.
int SimpleXmlParser::getInt(XmlElement element, const char* name, int defaultValue) {
    const char* value = firstChildValue(getChildElement(element, name).element_);
    return value != nullptr ? parseLeadingInt(value) : defaultValue;
}

// An empty child such as <key/> has no first node, so it gives the default, not an empty string.
std::string SimpleXmlParser::getString(XmlElement element, const char* name, const std::string& defaultValue) {
    const char* value = firstChildValue(getChildElement(element, name).element_);
    return value != nullptr ? std::string(value) : defaultValue;
}

}  // namespace util
