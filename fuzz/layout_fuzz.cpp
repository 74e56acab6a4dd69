// The layout file reader on arbitrary text.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/layout/LayoutParser.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::silenceLog();
    return 0;
}

// No property of the result is checked: a run fails only when the parser crashes, hangs or trips a
// sanitizer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A view of the fuzzer's own bytes, bounded by size because no terminating zero is promised.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)engine::layout::parseLayout(text, "fuzz.csb");
    return 0;
}
