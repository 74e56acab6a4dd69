// The XML parameter reader on arbitrary text, walked the way the parameter tables are read:
// every record under the root, its index, and the text of each of its fields.

#include <tinyxml2.h>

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
    const tinyxml2::XMLElement* root = parser.getRootElement();
    for (const tinyxml2::XMLElement* record = root ? root->FirstChildElement() : nullptr; record;
         record = record->NextSiblingElement()) {
        (void)util::SimpleXmlParser::getInt(record, "index", -1);
        for (const tinyxml2::XMLElement* field = record->FirstChildElement(); field;
             field = field->NextSiblingElement()) {
            (void)util::SimpleXmlParser::getString(record, field->Name(), "");
            (void)util::SimpleXmlParser::getInt(record, field->Name(), 0);
        }
    }
    return 0;
}
