/*
 * Finds which characters a font maps to a glyph, and splits UTF-8 text into code points of the
 * same type. readCharacterMap() goes from the table directory to the cmap table, picks one
 * subtable and hands it to the reader for its format. They share one Reader, whose ok flag stays
 * false after the first bad read, so a damaged font gives an error and not a partial set.
 */
#include "support/FontCmap.h"

namespace content_test {
namespace {

// Reads big-endian numbers. A read past the end returns 0 and clears ok, so callers can make
// several reads before testing it once. It holds a reference, so the bytes must outlive it.
struct Reader {
    const std::vector<std::uint8_t>& data;
    bool ok = true;

    std::uint32_t u16(std::size_t at) {
        if (at + 2 > data.size()) return fail();
        return std::uint32_t(data[at]) << 8 | data[at + 1];
    }
    std::uint32_t u32(std::size_t at) {
        if (at + 4 > data.size()) return fail();
        return std::uint32_t(data[at]) << 24 | std::uint32_t(data[at + 1]) << 16 | std::uint32_t(data[at + 2]) << 8 |
               data[at + 3];
    }
    std::uint32_t fail() {
        ok = false;
        return 0;
    }
};

void readFormat4(Reader& r, std::size_t at, std::set<char32_t>& out) {
    const std::size_t segments = r.u16(at + 6) / 2;
    // Four parallel arrays of two-byte entries, with a padding word after the first. For 3
    // segments they start at 14, 22, 28 and 34 bytes from the subtable.
    const std::size_t ends = at + 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments,
                      rangeOffsets = deltas + 2 * segments;
    for (std::size_t s = 0; s < segments && r.ok; ++s) {
        const std::uint32_t end = r.u16(ends + 2 * s), start = r.u16(starts + 2 * s);
        const std::uint32_t delta = r.u16(deltas + 2 * s), rangeOffset = r.u16(rangeOffsets + 2 * s);
        for (std::uint32_t c = start; c <= end && c != 0xFFFF && r.ok; ++c) {
            std::uint32_t glyph;
            if (rangeOffset == 0) {
                // The delta works modulo 65536: character 0x41 with delta 0xFFE4 gives glyph 0x25.
                glyph = (c + delta) & 0xFFFF;
            } else {
                // The range offset counts bytes from its own place in the array, not from the
                // start of the subtable.
                const std::size_t glyphAt = rangeOffsets + 2 * s + rangeOffset + 2 * (c - start);
                glyph = r.u16(glyphAt);
                // Glyph 0 means missing; adding the delta would make it look present.
                if (glyph != 0) glyph = (glyph + delta) & 0xFFFF;
            }
            if (glyph != 0) out.insert(char32_t(c));
        }
    }
}

void readFormat12(Reader& r, std::size_t at, std::set<char32_t>& out) {
    const std::uint32_t groups = r.u32(at + 12);
    for (std::uint32_t i = 0; i < groups && r.ok; ++i) {
        const std::size_t g = at + 16 + 12 * std::size_t(i);
        const std::uint32_t first = r.u32(g), last = r.u32(g + 4), glyph = r.u32(g + 8);
        // The upper limit is the last Unicode code point, which also bounds the loop below.
        if (last < first || last > 0x10FFFF) return void(r.fail());
        for (std::uint32_t c = first; c <= last; ++c) {
            if (glyph + (c - first) != 0) out.insert(char32_t(c));
        }
    }
}

}  // namespace

std::optional<std::set<char32_t>> readCharacterMap(const std::vector<std::uint8_t>& font, std::string& error) {
    Reader r{font};
    std::size_t face = 0;
    if (r.u32(0) == 0x74746366) face = r.u32(12);  // "ttcf": the collection's first font
    const std::uint32_t tables = r.u16(face + 4);
    std::size_t cmap = 0;
    for (std::uint32_t i = 0; i < tables && r.ok; ++i) {
        const std::size_t record = face + 12 + 16 * std::size_t(i);
        // Table offsets count from the start of the file, even in a collection, so face is not
        // added.
        if (r.u32(record) == 0x636D6170) cmap = r.u32(record + 8);  // "cmap"
    }
    if (!r.ok || cmap == 0) {
        error = "no cmap table";
        return std::nullopt;
    }
    // The best Unicode subtable: full repertoire (format 12) before the basic plane (format 4).
    std::size_t best = 0;
    int bestRank = 0;
    const std::uint32_t subtables = r.u16(cmap + 2);
    for (std::uint32_t i = 0; i < subtables && r.ok; ++i) {
        const std::size_t record = cmap + 4 + 8 * std::size_t(i);
        const std::uint32_t platform = r.u16(record), encoding = r.u16(record + 2);
        const std::size_t at = cmap + r.u32(record + 4);
        const std::uint32_t format = r.u16(at);
        const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
        const int rank = !unicode ? 0 : format == 12 ? 2 : format == 4 ? 1 : 0;
        // Strictly greater, so the first of several subtables with equal rank is kept.
        if (rank > bestRank) {
            bestRank = rank;
            best = at;
        }
    }
    if (!r.ok || bestRank == 0) {
        error = "no Unicode subtable of format 4 or 12";
        return std::nullopt;
    }
    std::set<char32_t> out;
    if (bestRank == 2) readFormat12(r, best, out);
    else readFormat4(r, best, out);
    if (!r.ok) {
        error = "cmap runs past the end of the file";
        return std::nullopt;
    }
    return out;
}

std::vector<char32_t> decodeUtf8(const std::string& text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits. For E2 82 AC the length is 3 and the mask
        // 0x0F, giving 2, then 0x82, then 0x20AC.
        char32_t cp = length == 1 ? c : c & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            valid = valid && (next & 0xC0) == 0x80;
            cp = cp << 6 | (next & 0x3F);
        }
        out.push_back(valid ? cp : 0xFFFD);
        // After a bad sequence only the lead byte is skipped, so C3 41 gives 0xFFFD and then "A".
        i += valid ? length : 1;
    }
    return out;
}

}  // namespace content_test
