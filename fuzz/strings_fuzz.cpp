// The strings dictionary ("text/<language>/strings.xml") on arbitrary text.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/files/Plist.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::silenceLog();
    return 0;
}

// The parsed map is dropped unchecked: only a crash, a hang or a sanitizer report counts as a
// finding, whatever the text holds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)engine::parseValueMap(std::string(reinterpret_cast<const char*>(data), size), "strings.xml");
    return 0;
}
