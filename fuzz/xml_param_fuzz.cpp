// The XML parameter reader on arbitrary text, walked the way the parameter tables are read:
// every record under the root, its index, and the text of each of its fields.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "util/SimpleXmlParser.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    util::SimpleXmlParser parser;
    if (!parser.loadXmlText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.xml")) return 0;
    for (util::XmlElement record = parser.getRootElement().child(); record; record = record.nextSibling()) {
        (void)util::SimpleXmlParser::getInt(record, "index", -1);
        for (util::XmlElement field = record.child(); field; field = field.nextSibling()) {
            const std::string name = field.name();
            (void)util::SimpleXmlParser::getString(record, name.c_str(), "");
            (void)util::SimpleXmlParser::getInt(record, name.c_str(), 0);
            (void)field.text();
            (void)field.line();
        }
    }
    return 0;
}
