/*
 * Resolves the current language and builds what depends on it, such as layout paths and strings,
 * and passes the game's requests on to the platform facades and the director. The language is read
 * from the key-value store on each call instead of being held here, so a changed setting shows in
 * the next path or text. Paths and analytics names share one bounded formatter, which cuts and
 * logs what is too long. Calls that need the director check for it and log a warning when there is
 * none.
 */
#include "app/config/Common.h"

#include <cctype>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/CommonAndroid.h"
#include "platform/GoogleAnalyticsTracker.h"

namespace {

// snprintf into a fixed buffer: never writes past it, and reports a cut.
template <std::size_t Size, typename... Args>
std::string formatBounded(const char* what, const char* format, Args... args) {
    char buffer[Size];
    // snprintf returns the length the whole text would need, without the closing zero, even when
    // it writes less.
    const int needed = std::snprintf(buffer, Size, format, args...);
    // A negative result is a formatting error, and the buffer's content can't be relied on, so the
    // caller gets an empty string.
    if (needed < 0) {
        engine::logError("Cannot format %s", what);
        return {};
    }
    // The closing zero takes one place, so a text of exactly Size characters is already cut: 64
    // characters in a 64-byte buffer leave 63.
    if (static_cast<std::size_t>(needed) >= Size) {
        engine::logError("%s of %d characters cut to %zu", what, needed, Size - 1);
    }
    return std::string(buffer);
}

void openURL(const char* url) {
    engine::Director* director = engine::Director::getInstance();
    // A missing director and a refused URL end in the same warning; the caller is not told.
    if (!director || !director->openURL(url)) engine::logWarning("cannot open %s", url);
}

// The primary subtag of a language tag, lower case: "en" of "en-US" and of "en_GB.UTF-8".
std::string primaryLanguage(std::string_view tag) {
    std::string out;
    for (char c : tag) {
        if (c == '-' || c == '_' || c == '.' || c == '@') break;
        // tolower() is undefined for negative values other than EOF, which a plain char above 127
        // can be, hence the cast to unsigned char.
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

}  // namespace

Common::LanguageType Common::getLanguageType() {
    // The fallback -1, a stored 2 and any number outside the enum all end in the default branch,
    // so an odd stored value still gives a usable language.
    switch (engine::keyValueStore().getInteger(getKeyDebugLanguageType(), -1)) {
        case static_cast<int>(LanguageType::Japanese): return LanguageType::Japanese;
        case static_cast<int>(LanguageType::English): return LanguageType::English;
        default: return LanguageType::SimplifiedChinese;
    }
}

const char* Common::getLanguageStr() { return getLanguageStr(getLanguageType()); }

const char* Common::getLanguageStr(LanguageType language) {
    switch (language) {
        case LanguageType::Japanese: return "ja";
        case LanguageType::English: return "en";
        case LanguageType::SimplifiedChinese: break;
    }
    // Outside the switch so that a value cast from an unlisted number also gets a folder name.
    return "zh-Hans";
}

std::optional<Common::LanguageType> Common::findLanguage(const std::vector<std::string>& tags) {
    // The order of the tags decides, not the order of the checks: "fr-FR", "en-US", "ja-JP" gives
    // English, because the French tag matches nothing and the English one comes before the
    // Japanese.
    for (const std::string& tag : tags) {
        const std::string primary = primaryLanguage(tag);
        if (primary == "ja") return LanguageType::Japanese;
        if (primary == "en") return LanguageType::English;
        // Traditional Chinese readers too: Simplified is nearer to them than the other two.
        if (primary == "zh") return LanguageType::SimplifiedChinese;
    }
    return std::nullopt;
}

std::string Common::getLayoutDirLanguage(std::string_view name) {
    // A string_view need not end in a zero, so its length is passed along with the pointer. With
    // "zh-Hans" the prefix takes 11 of the 63 characters, which leaves 52 for the name.
    return formatBounded<kPathBufferSize>("Layout path", "cs/%s/%.*s", getLanguageStr(), engine::printfLength(name), name.data());
}

std::string Common::getLayoutDirCommon(std::string_view name) {
    return formatBounded<kPathBufferSize>("Layout path", "cs/common/%.*s", engine::printfLength(name), name.data());
}

std::string Common::getStringsPath() {
    return formatBounded<kPathBufferSize>("Strings path", "text/%s/strings.xml", getLanguageStr());
}

std::string Common::getStringsText(std::string_view key) {
    engine::Director* director = engine::Director::getInstance();
    const std::string path = getStringsPath();
    if (director) {
        // The path is relative and found through the director's file utilities, so the search path
        // must be set before texts are asked for. Without a director the lookup is skipped and
        // ends in the same warning as a missing key.
        const auto texts = director->getFileUtils().getValueMapFromFile(path);
        const auto it = texts.find(std::string(key));
        if (it != texts.end()) return it->second;
    }
    engine::logWarning("no text \"%.*s\" in %s", engine::printfLength(key), key.data(), path.c_str());
    return {};
}

void Common::analyticsSendScreen(std::string_view name) {
    GoogleAnalyticsTracker::sendScreen(
        formatBounded<kAnalyticsNameBufferSize>("Analytics screen name", "%s%.*s", "", engine::printfLength(name), name.data()));
}

void Common::analyticsSendEvent(std::string_view category, std::string_view action, std::string_view label,
                                int value) {
    // Only the category goes through the bounded buffer; action and label are handed on at full
    // length.
    GoogleAnalyticsTracker::sendEvent(formatBounded<kAnalyticsNameBufferSize>("Analytics category", "%s%.*s", "",
                                                                              engine::printfLength(category), category.data()),
                                      action, label, value);
}

bool Common::isTablet() { return !CommonAndroid::isPhone(); }

std::string Common::getAppVersion() { return CommonAndroid::getAppVersion(); }

void Common::showYesNoDialog(std::string_view title, std::string_view message, std::string_view yes,
                             std::string_view no, YesNoCallback callback) {
    CommonAndroid::showYesNoDialog(title, message, yes, no, std::move(callback));
}

void Common::endApplication() {
    engine::logInfo("Application finish");
    engine::Director* director = engine::Director::getInstance();
    // Without a director neither the background sequence nor the end can run, so this returns with
    // nothing saved here.
    if (!director) {
        engine::logWarning("Application finish: no engine to end");
        return;
    }
    // The background sequence saves the game; ending without it would lose the session.
    director->enterBackground();
    director->end();
}

void Common::openAppPageURL() { openURL(getAppPageURL()); }

void Common::openBrindletAppPageURL() { openURL(getBrindletAppPageURL()); }
