// The fonts the content ships cover every character of every text the game shows: tables,
// strings files, the licence text, layout texts and button titles, and the texts of the code.

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/layout/LayoutParser.h"
#include "support/ContentEngine.h"
#include "support/ContentManifest.h"
#include "support/FontCmap.h"
#include "util/SimpleXmlParser.h"

namespace content_test {
namespace {

// Gathers the texts from tables, strings files, licences, layouts and the manifest's code texts,
// then looks up each character in the character map of both fonts. shownTexts pairs each text with
// its source, so that a missing glyph can be traced to the place that uses it. characterMap
// records a failure and returns an empty set when a font cannot be read, and the caller goes on
// with that set.
class ContentFont : public ContentEngineTest {
protected:
    std::set<char32_t> characterMap(const std::string& path) {
        const auto bytes = files().getDataFromFile(path);
        if (!bytes) {
            ADD_FAILURE() << "cannot read " << path;
            return {};
        }
        std::string error;
        auto map = readCharacterMap(*bytes, error);
        if (!map) ADD_FAILURE() << path << ": " << error;
        return map.value_or(std::set<char32_t>{});
    }

    // Every text a player can see, with where it comes from.
    std::vector<std::pair<std::string, std::string>> shownTexts() {
        std::vector<std::pair<std::string, std::string>> out;
        for (const std::string& table : contentFilesUnder("setting", ".xml")) {
            util::SimpleXmlParser parser;
            if (!parser.loadXml(table, files())) continue;
            // A std::function rather than a plain lambda, because the visitor calls itself for
            // each child.
            std::function<void(util::XmlElement)> visit = [&](util::XmlElement e) {
                if (!e.text().empty()) out.emplace_back(table, e.text());
                for (util::XmlElement c = e.child(); c; c = c.nextSibling()) visit(c);
            };
            visit(parser.getRootElement());
        }
        for (const auto& [path, keys] : manifest()["strings"].items()) {
            // Takes every text in the file, not just the keys the manifest lists; the keys are
            // unused here.
            for (const auto& [key, text] : files().getValueMapFromFile(path)) out.emplace_back(path + " " + key, text);
        }
        for (const std::string& licence : contentFilesUnder("text", ".txt")) {
            out.emplace_back(licence, files().getStringFromFile(licence));
        }
        for (const std::string& path : contentFilesUnder("cs", ".csb")) {
            const auto desc = engine::layout::parseLayout(files().getStringFromFile(path), path);
            if (!desc) continue;
            std::function<void(const engine::layout::NodeDesc&)> visit = [&](const engine::layout::NodeDesc& n) {
                // get_if gives null for any other alternative, so a node adds its text, its title
                // or nothing.
                if (const auto* t = std::get_if<engine::layout::TextProps>(&n.props)) out.emplace_back(path, t->text);
                if (const auto* b = std::get_if<engine::layout::ButtonProps>(&n.props)) out.emplace_back(path, b->title);
                for (const auto& c : n.children) visit(c);
            };
            visit(desc->root);
        }
        for (const auto& text : manifest()["codeTexts"]) out.emplace_back("the code", text.get<std::string>());
        return out;
    }
};

TEST_F(ContentFont, CharacterMapReaderTellsMappedFromUnmapped) {
    const auto map = characterMap("font/mplus/mplus-1m-regular.ttf");
    for (char32_t c : {U'A', U'z', U'0', U'猫', U'毛', U'，', U'～'}) EXPECT_TRUE(map.count(c)) << unsigned(c);
    // a cat face emoji and a private-use character: no Chinese text font has these
    for (char32_t c : {char32_t(0x1F431), char32_t(0x10FFFD)}) EXPECT_FALSE(map.count(c)) << unsigned(c);
    std::string error;
    // Ten bytes of plain text must be refused, which shows that the reader does not accept any
    // input at all.
    EXPECT_FALSE(readCharacterMap({'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'}, error));
}

TEST_F(ContentFont, EveryShownTextHasGlyphsInBothFonts) {
    const auto texts = shownTexts();
    // Guards against sources that yield almost nothing, which would let the font check pass on a
    // handful of texts.
    ASSERT_GT(texts.size(), 500u);
    for (const char* font : {"font/mplus/mplus-1m-regular.ttf", "Zevres/Zevttf.ttf"}) {
        const auto map = characterMap(font);
        std::map<char32_t, std::string> missing;  // character -> first text that uses it
        for (const auto& [source, text] : texts) {
            // Decoded first, because the map is keyed by code point and not by UTF-8 byte.
            for (char32_t c : decodeUtf8(text)) {
                // Line breaks and tabs steer the layout of a text and are not required to have a
                // glyph.
                if (c == U'\n' || c == U'\r' || c == U'\t') continue;
                // Only the first text that uses a missing character is kept, so a character absent
                // from a font is reported once for that font, not once per use.
                if (!map.count(c) && !missing.count(c)) missing[c] = source + ": " + text.substr(0, 60);
            }
        }
        for (const auto& [c, where] : missing) ADD_FAILURE() << font << " has no glyph U+" << std::hex << unsigned(c) << " (" << where << ")";
    }
    EXPECT_TRUE(takeComplaints().empty());
}

}  // namespace
}  // namespace content_test
