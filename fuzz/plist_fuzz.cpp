// The property-list reader on arbitrary text, with the packers' point and rectangle texts.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/files/Plist.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)engine::parsePlist(text, "fuzz.plist");
    float x = 0, y = 0, w = 0, h = 0;
    (void)engine::parsePlistPoint(text, x, y);
    (void)engine::parsePlistRect(text, x, y, w, h);
    return 0;
}
