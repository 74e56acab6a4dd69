#include "util/SimpleXmlParser.h"

#include <climits>

#include <tinyxml2.h>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"

namespace util {

namespace {

// The first child node of child `name`, or null when either is missing.
const tinyxml2::XMLNode* valueNode(const tinyxml2::XMLElement* element, const char* name) {
    const tinyxml2::XMLElement* child = SimpleXmlParser::getChildElement(element, name);
    return child != nullptr ? child->FirstChild() : nullptr;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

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
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    return static_cast<int>(value);
}

}  // namespace

SimpleXmlParser::SimpleXmlParser()
    : document_(std::make_unique<tinyxml2::XMLDocument>(true, tinyxml2::PRESERVE_WHITESPACE)) {}

SimpleXmlParser::~SimpleXmlParser() = default;

bool SimpleXmlParser::loadXml(const std::string& path) {
    engine::Director* director = engine::Director::getInstance();
    if (director == nullptr) {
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
        engine::logError("Parameter file %s is malformed: %s", sourceName.c_str(), document_->ErrorStr());
        document_->Clear();
        return false;
    }
    if (document_->RootElement() == nullptr) {
        engine::logError("Parameter file %s has no root element", sourceName.c_str());
        return false;
    }
    return true;
}

const tinyxml2::XMLElement* SimpleXmlParser::getRootElement() const { return document_->RootElement(); }

const tinyxml2::XMLElement* SimpleXmlParser::getChildElement(const tinyxml2::XMLElement* parent, const char* name) {
    if (parent == nullptr || name == nullptr) return nullptr;
    return parent->FirstChildElement(name);
}

int SimpleXmlParser::getInt(const tinyxml2::XMLElement* element, const char* name, int defaultValue) {
    const tinyxml2::XMLNode* node = valueNode(element, name);
    if (node == nullptr || node->Value() == nullptr) return defaultValue;
    return parseLeadingInt(node->Value());
}

std::string SimpleXmlParser::getString(const tinyxml2::XMLElement* element, const char* name,
                                       const std::string& defaultValue) {
    const tinyxml2::XMLNode* node = valueNode(element, name);
    if (node == nullptr || node->Value() == nullptr) return defaultValue;
    return node->Value();
}

}  // namespace util
