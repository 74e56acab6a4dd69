#pragma once
// util::SimpleXmlParser: reads one XML parameter table and takes single values out of it.
//
// Parameter files keep values as element text, never attributes: a record element has children
// named after its keys, each holding its value as text. The parser owns the parsed document
// (entities decoded, whitespace kept); elements handed out stay valid while the parser lives
// and until the next loadXml. A missing or malformed file leaves an empty document and a logged
// error; every accessor takes and gives null handles safely, so a reader of a damaged table gets
// its defaults instead of a crash. Elements are handed out as `XmlElement` handles, so table
// readers never see TinyXML-2.

#include <memory>
#include <string>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

namespace engine {
class FileUtils;
}

namespace util {

// A non-owning handle to one element of a parser's document (valid as the parser says); a null
// handle answers every question with nothing: no children, no siblings, empty text.
class XmlElement {
public:
    XmlElement() = default;
    explicit operator bool() const { return element_ != nullptr; }
    bool operator==(const XmlElement&) const = default;

    // The first child element with this name (any name when null); null when there is none.
    XmlElement child(const char* name = nullptr) const;
    // The next sibling element with this name (any name when null); null when there is none.
    XmlElement nextSibling(const char* name = nullptr) const;
    // The element's name; empty for a null handle.
    std::string name() const;
    // Its text exactly as stored when its first child is text; empty otherwise.
    std::string text() const;
    // The line of the file it starts on (for messages); 0 for a null handle.
    int line() const;

private:
    friend class SimpleXmlParser;
    explicit XmlElement(const tinyxml2::XMLElement* element) : element_(element) {}
    const tinyxml2::XMLElement* element_ = nullptr;
};

class SimpleXmlParser {
public:
    SimpleXmlParser();
    ~SimpleXmlParser();
    SimpleXmlParser(const SimpleXmlParser&) = delete;
    SimpleXmlParser& operator=(const SimpleXmlParser&) = delete;

    // Reads a content file through the running director's file utilities and parses it,
    // replacing the document. Returns false (document empty, error logged) when the file is
    // missing, empty or malformed, or no director exists.
    bool loadXml(const std::string& path);
    // The same through the given file utilities.
    bool loadXml(const std::string& path, const engine::FileUtils& files);
    // Parses text directly (what loadXml does once the file is read).
    bool loadXmlText(const std::string& text, const std::string& sourceName);

    // The root element; null for an empty document.
    XmlElement getRootElement() const;

    // The first child element of parent with this name; null when parent is null or has none.
    static XmlElement getChildElement(XmlElement parent, const char* name);
    // The text of child `name` of element as a decimal integer (leading blanks skipped, optional
    // sign, digits up to the first non-digit, no digits: 0; saturates at the int range); the
    // default when element is null or the child is missing or empty.
    static int getInt(XmlElement element, const char* name, int defaultValue);
    // The text of child `name` exactly as stored; the default when missing or empty.
    static std::string getString(XmlElement element, const char* name, const std::string& defaultValue);

private:
    std::unique_ptr<tinyxml2::XMLDocument> document_;
};

}  // namespace util
