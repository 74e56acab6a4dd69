/*
 * Finds a property's value at a frame from its list of keys. The samplers share one search for the
 * latest key at or before the frame. Numbers and points then blend towards the next key by an
 * eased progress, while flags and images take the found key as it is. Before the first key the
 * search gives -1, which each sampler turns into the first key.
 */
#include "engine/layout/KeyFrames.h"

#include <cmath>
#include <numbers>

namespace engine::layout {

float applyEase(Ease ease, float t) {
    constexpr float kPi = std::numbers::pi_v<float>;
    constexpr float kBack = 1.70158f;  // the customary overshoot of about 10 %
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::SineIn: return 1 - std::cos(t * kPi / 2);
        case Ease::SineOut: return std::sin(t * kPi / 2);
        case Ease::SineInOut: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::QuadIn: return t * t;
        case Ease::QuadOut: return 1 - (1 - t) * (1 - t);
        // The two halves meet at 0.5: the second gives 1 - 2 * 0.25 = 0.5, where the first also
        // ends.
        case Ease::QuadInOut: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::CubicIn: return t * t * t;
        case Ease::CubicOut: return 1 - (1 - t) * (1 - t) * (1 - t);
        case Ease::CubicInOut:
            return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
        // Dips below 0 before rising: at t = 0.5 it gives about -0.088.
        case Ease::BackIn: return t * t * ((kBack + 1) * t - kBack);
        case Ease::BackOut: {
            // BackIn mirrored in time and value, so it passes 1 and comes back: at t = 0.5 it
            // gives about 1.088.
            float u = t - 1;
            return 1 + u * u * ((kBack + 1) * u + kBack);
        }
        case Ease::Hold: return t < 1 ? 0.0f : 1.0f;
    }
    return t;
}

namespace {

// Index of the last key at or before frame, or -1 when frame is before every key.
template <typename T>
int keyAtOrBefore(const std::vector<Key<T>>& keys, float frame) {
    int found = -1;
    // Stops at the first later key, which is why the keys must be sorted. Of several keys on one
    // frame, the last one wins.
    for (int i = 0; i < int(keys.size()) && float(keys[i].frame) <= frame; ++i) found = i;
    return found;
}

// Progress between key i and key i + 1, already eased.
template <typename T>
float easedProgress(const std::vector<Key<T>>& keys, int i, float frame) {
    float span = float(keys[i + 1].frame - keys[i].frame);
    // A span of zero counts as finished, which avoids dividing by it.
    float t = span > 0 ? (frame - float(keys[i].frame)) / span : 1.0f;
    return applyEase(keys[i].ease, t);
}

}  // namespace

std::optional<float> sampleNumber(const std::vector<Key<float>>& keys, float frame) {
    if (keys.empty()) return std::nullopt;
    int i = keyAtOrBefore(keys, frame);
    if (i < 0) return keys.front().value;
    // On or past the last key there is nothing to blend towards, so its own ease is not used.
    if (i + 1 >= int(keys.size())) return keys[i].value;
    float t = easedProgress(keys, i, frame);
    // With value 0 at frame 10 (QuadIn) and 100 at frame 20, frame 15 has progress 0.5, eased to
    // 0.25, giving 25.
    return keys[i].value + (keys[i + 1].value - keys[i].value) * t;
}

std::optional<Point2> samplePoint(const std::vector<Key<Point2>>& keys, float frame) {
    if (keys.empty()) return std::nullopt;
    int i = keyAtOrBefore(keys, frame);
    if (i < 0) return keys.front().value;
    if (i + 1 >= int(keys.size())) return keys[i].value;
    float t = easedProgress(keys, i, frame);
    const Point2& a = keys[i].value;
    const Point2& b = keys[i + 1].value;
    return Point2{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

std::optional<bool> sampleFlag(const std::vector<Key<bool>>& keys, float frame) {
    if (keys.empty()) return std::nullopt;
    int i = keyAtOrBefore(keys, frame);
    return keys[i < 0 ? 0 : i].value;
}

// The result points into `keys`, so it lasts only as long as that list is unchanged; null means
// there are no keys.
const std::string* sampleImage(const std::vector<Key<std::string>>& keys, float frame) {
    if (keys.empty()) return nullptr;
    int i = keyAtOrBefore(keys, frame);
    return &keys[i < 0 ? 0 : i].value;
}

}  // namespace engine::layout
