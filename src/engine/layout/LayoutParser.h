#pragma once
// Reads the XML text of a layout file into a LayoutDesc (format: docs/layout-format.md).
//
// Bad values, unknown attributes and unknown elements are logged warnings and fall back to the
// defaults; only text that is not a layout at all fails.

#include <optional>
#include <string_view>

#include "engine/layout/LayoutDescription.h"

namespace engine::layout {

// sourceName is used in messages only. Returns nullopt, after a logged error, when the XML does
// not parse or its root element is not <Layout>.
std::optional<LayoutDesc> parseLayout(std::string_view xml, std::string_view sourceName);

}  // namespace engine::layout
