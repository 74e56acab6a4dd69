#pragma once
// util::SimpleXmlParser: reads one XML parameter table and takes single values out of it.
//
// Parameter files keep values as element text, never attributes: a record element has children
// named after its keys, each holding its value as text. The parser owns the parsed document
// (entities decoded, whitespace kept); elements handed out stay valid while the parser lives
// and until the next loadXml. A missing or malformed file leaves an empty document and a logged
// error; every accessor takes and gives null safely, so a reader of a damaged table gets its
// defaults instead of a crash. Callers that walk elements include <tinyxml2.h> themselves.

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

    const tinyxml2::XMLDocument& getDocument() const { return *document_; }
    // The root element, or null for an empty document.
    const tinyxml2::XMLElement* getRootElement() const;

    // The first child element of parent with this name; null when parent is null or has none.
    static const tinyxml2::XMLElement* getChildElement(const tinyxml2::XMLElement* parent, const char* name);
    // The text of child `name` of element as a decimal integer (leading blanks skipped, optional
    // sign, digits up to the first non-digit, no digits: 0; saturates at the int range); the
    // default when element is null or the child is missing or empty.
    static int getInt(const tinyxml2::XMLElement* element, const char* name, int defaultValue);
    // The text of child `name` exactly as stored; the default when missing or empty.
    static std::string getString(const tinyxml2::XMLElement* element, const char* name,
                                 const std::string& defaultValue);

private:
    std::unique_ptr<tinyxml2::XMLDocument> document_;
};

}  // namespace util
