// Every language folder holds what the Chinese one holds: the same files, the same table rows
// and keys (with the same numbers and, in the language's own folder, the same pictures), the
// same strings keys and the same layout nodes; and no text is left empty or, in English,
// left in Chinese.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/layout/LayoutParser.h"
#include "support/ContentEngine.h"
#include "support/ContentManifest.h"
#include "support/FontCmap.h"
#include "util/SimpleXmlParser.h"

namespace content_test {
namespace {

const char* const kChinese = "zh-Hans";
// The folders that hold one copy per language: tables, texts, layouts and pictures with words.
const char* const kLanguageFolders[] = {"setting", "text", "cs", "Zevres", "image", "image_ext"};

std::vector<std::string> languages() { return manifest()["languages"].get<std::vector<std::string>>(); }

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Files of a language below folder (in a folder of the language's name anywhere down, as
// "image/ui/main/ja/..."), named as the Chinese ones would be.
std::set<std::string> languageFiles(const std::string& folder, const std::string& language) {
    std::set<std::string> out;
    const std::string mark = "/" + language + "/";
    for (const char* extension : {".xml", ".csb", ".png"}) {
        for (const std::string& path : contentFilesUnder(folder, extension)) {
            if (path.find(mark) != std::string::npos) out.insert(replaceAll(path, mark, std::string("/") + kChinese + "/"));
        }
    }
    return out;
}

bool isLanguageText(const std::string& key) {
    static const std::set<std::string> keys = {
        "secretDisplayName", "secretPrice", "secretExplanation", "displayName", "catStatusMsg", "catStatusMsg2",
        "catStatusMsg3",     "explanation", "explanationData1",  "explanationData2", "name",  "msg",
        "msg1",              "msg2"};
    return keys.count(key) > 0;
}

// A table as lines: each element's path and, for values that are no words, the value with the
// language folder named as Chinese; words are only marked present or empty.
std::vector<std::string> tableShape(const std::string& path, const std::string& language, engine::FileUtils& files) {
    std::vector<std::string> out;
    util::SimpleXmlParser parser;
    if (!parser.loadXml(path, files)) {
        ADD_FAILURE() << "cannot read " << path;
        return out;
    }
    std::function<void(util::XmlElement, const std::string&)> visit = [&](util::XmlElement e, const std::string& at) {
        const std::string here = at + "/" + e.name();
        if (!e.child()) {
            if (isLanguageText(e.name())) {
                out.push_back(here + (e.text().empty() ? " (empty)" : " (words)"));
            } else {
                out.push_back(here + " = " + replaceAll(e.text(), "/" + language + "/", std::string("/") + kChinese + "/"));
            }
        }
        for (util::XmlElement c = e.child(); c; c = c.nextSibling()) visit(c, here);
    };
    visit(parser.getRootElement(), "");
    return out;
}

// Every node of a layout: its path of names and its kind.
std::vector<std::string> layoutShape(const std::string& text, const std::string& path) {
    std::vector<std::string> out;
    const auto desc = engine::layout::parseLayout(text, path);
    if (!desc) {
        ADD_FAILURE() << "cannot parse " << path;
        return out;
    }
    std::function<void(const engine::layout::NodeDesc&, const std::string&)> visit =
        [&](const engine::layout::NodeDesc& n, const std::string& at) {
            const std::string here = at + "/" + n.common.name.value_or("?");
            out.push_back(here + " " + std::to_string(static_cast<int>(n.kind)));
            for (const auto& c : n.children) visit(c, here);
        };
    visit(desc->root, "");
    return out;
}

class ContentLanguages : public ContentEngineTest {};

TEST_F(ContentLanguages, EveryLanguageFolderHoldsTheSameFiles) {
    ASSERT_EQ(languages(), (std::vector<std::string>{"ja", "en", kChinese}));
    for (const char* folder : kLanguageFolders) {
        const auto chinese = languageFiles(folder, kChinese);
        EXPECT_FALSE(chinese.empty()) << folder;
        for (const std::string& language : languages()) {
            EXPECT_EQ(languageFiles(folder, language), chinese) << folder << "/" << language;
        }
    }
}

TEST_F(ContentLanguages, TablesHaveTheSameRowsKeysAndValuesInEveryLanguage) {
    for (const std::string& zh : contentFilesUnder(std::string("setting/") + kChinese, ".xml")) {
        const auto chinese = tableShape(zh, kChinese, files());
        EXPECT_FALSE(chinese.empty()) << zh;
        for (const std::string& line : chinese) EXPECT_EQ(line.find("(empty)"), std::string::npos) << zh << line;
        for (const std::string& language : languages()) {
            const std::string path = replaceAll(zh, std::string("/") + kChinese + "/", "/" + language + "/");
            EXPECT_EQ(tableShape(path, language, files()), chinese) << path;
        }
    }
}

TEST_F(ContentLanguages, StringsAndShopTextsHaveTheSameKeysInEveryLanguage) {
    for (const char* zh : {"text/zh-Hans/strings.xml", "Zevres/zh-Hans/ZevXML.xml"}) {
        std::set<std::string> chineseKeys;
        for (const auto& [key, text] : files().getValueMapFromFile(zh)) chineseKeys.insert(key);
        EXPECT_FALSE(chineseKeys.empty()) << zh;
        for (const std::string& language : languages()) {
            const std::string path = replaceAll(zh, std::string("/") + kChinese + "/", "/" + language + "/");
            std::set<std::string> keys;
            for (const auto& [key, text] : files().getValueMapFromFile(path)) {
                keys.insert(key);
                EXPECT_FALSE(text.empty()) << path << " " << key;
            }
            EXPECT_EQ(keys, chineseKeys) << path;
        }
    }
}

TEST_F(ContentLanguages, LayoutsHaveTheSameNodesInEveryLanguage) {
    for (const std::string& zh : contentFilesUnder(std::string("cs/") + kChinese, ".csb")) {
        const auto chinese = layoutShape(files().getStringFromFile(zh), zh);
        for (const std::string& language : languages()) {
            const std::string path = replaceAll(zh, std::string("/") + kChinese + "/", "/" + language + "/");
            EXPECT_EQ(layoutShape(files().getStringFromFile(path), path), chinese) << path;
        }
    }
}

// English words are Latin: a Chinese or Japanese character in an English table, strings file or
// layout is a text left untranslated (the language chooser names the other two in their own).
TEST_F(ContentLanguages, EnglishTextsAreWrittenInEnglish) {
    std::vector<std::pair<std::string, std::string>> texts;
    for (const std::string& table : contentFilesUnder("setting/en", ".xml")) {
        texts.emplace_back(table, files().getStringFromFile(table));
    }
    for (const char* path : {"text/en/strings.xml", "Zevres/en/ZevXML.xml"}) {
        for (const auto& [key, text] : files().getValueMapFromFile(path)) texts.emplace_back(path + (" " + key), text);
    }
    for (const std::string& path : contentFilesUnder("cs/en", ".csb")) {
        if (path == "cs/en/setting_language_layer.csb") continue;
        texts.emplace_back(path, files().getStringFromFile(path));
    }
    for (const auto& [where, text] : texts) {
        for (char32_t c : decodeUtf8(text)) {
            if (c >= 0x2E80) {
                ADD_FAILURE() << where << " holds U+" << std::hex << static_cast<unsigned>(c);
                break;
            }
        }
    }
}

}  // namespace
}  // namespace content_test
