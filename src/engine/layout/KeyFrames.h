#pragma once
// Sampling of timeline key frames: the value a property has at a frame.
//
// Between two keys the value moves from the first to the second, shaped by the first key's
// ease; before the first key it is the first key's value, after the last the last key's.
// Visibility and images do not move: they hold the latest key at or before the frame.

#include <optional>
#include <string>
#include <vector>

#include "engine/layout/LayoutDescription.h"

namespace engine::layout {

// Maps progress 0..1 through an ease (back eases overshoot outside 0..1 in between).
float applyEase(Ease ease, float t);

// The keys must be sorted by frame. Empty key lists give nullopt.
std::optional<float> sampleNumber(const std::vector<Key<float>>& keys, float frame);
std::optional<Point2> samplePoint(const std::vector<Key<Point2>>& keys, float frame);
std::optional<bool> sampleFlag(const std::vector<Key<bool>>& keys, float frame);
const std::string* sampleImage(const std::vector<Key<std::string>>& keys, float frame);

}  // namespace engine::layout
