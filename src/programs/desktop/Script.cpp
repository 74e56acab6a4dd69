/*
 * Turns the text of a script into a list of commands, or into a single error naming the line at
 * fault. parseScript cuts the text into lines, wordsOf cuts a line into words and drops its
 * comment, and readCommand looks the first word up in kGrammar, checks the number of arguments and
 * converts them kind by kind. The usage strings of kGrammar serve both as the wording of errors
 * and as the source of the argument limits. The read functions return an error message, empty on
 * success, and parseScript puts the line number in front of it.
 */
#include "programs/desktop/Script.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace app {

namespace {

// The longest stretch of virtual time `away` may skip: a hundred years.
constexpr double kLongestAway = 100.0 * 365 * 24 * 3600;
// Commands that run frame by frame (wait, hold, swipe) play at most an hour: 216000 frames, some
// minutes of a machine's time. Longer ones would run for days; `away` skips time instead.
constexpr double kLongestFrames = 3600;

// Splits at spaces, tabs and carriage returns, so a line ending in "\r\n" leaves no '\r' on its
// last word. There is no quoting: a file or node name cannot contain a space. argumentCount sends
// the usage strings through here too, where "[#N]" survives because it begins with a bracket and
// not with '#'.
std::vector<std::string> wordsOf(std::string_view line) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
        // Blanks at the end of the line leave no word to cut.
        if (at >= line.size()) break;
        std::size_t end = at;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
        // "#" and digits is tap-node's ordinal; any other word starting with '#' begins a comment.
        const std::string_view word = line.substr(at, end - at);
        // The search starts after the first character: "#12" has only digits there and stays a
        // word, while "#12a" begins a comment. The size test makes a lone "#" a comment as well.
        const bool ordinal = word.size() > 1 && word.find_first_not_of("0123456789", 1) == std::string_view::npos;
        if (word[0] == '#' && !ordinal) break;
        words.emplace_back(word);
        at = end;
    }
    return words;
}

// Decimal notation only: strtod alone would also read hexadecimal ("0x10" as 16).
bool number(const std::string& word, double& out) {
    // The list of characters also shuts out "inf" and "nan", which strtod would accept.
    if (word.empty() || word.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;
    char* end = nullptr;
    out = std::strtod(word.c_str(), &end);
    // strtod stops at the first character it cannot use, so the whole word must have been
    // consumed: "1.5.2" stops after "1.5" and fails. "1e999" is consumed but overflows to
    // infinity, which isfinite refuses.
    return end == word.c_str() + word.size() && std::isfinite(out);
}

// A number with nothing after the point ("3" or "3.0"), from low to high.
bool wholeNumber(const std::string& word, long long low, long long high, long long& out) {
    double value = 0;
    // The range is tested before the cast below, because converting a double that long long cannot
    // hold is undefined. "1e3" passes as 1000; "2.5" differs from its floor, 2, and fails. The
    // callers' limits are small enough for a double to hold exactly.
    if (!number(word, value) || value < double(low) || value > double(high) || value != std::floor(value)) {
        return false;
    }
    out = static_cast<long long>(value);
    return true;
}

struct Grammar {
    const char* name;
    ScriptCommandKind kind;
    const char* usage;  // the arguments, for error messages; optional ones in brackets
};

// readCommand derives the argument limits from the usage text, so rewording a row can change what
// is accepted. Each word between blanks is one argument: "visible|hidden" counts once. A new kind
// also needs its case in readCommand and in ScriptRunner::runOne.
constexpr Grammar kGrammar[] = {
    {"wait", ScriptCommandKind::Wait, "SECONDS"},
    {"tap", ScriptCommandKind::Tap, "X Y"},
    {"tap-node", ScriptCommandKind::TapNode, "NAME [#N] [if-shown]"},
    {"swipe", ScriptCommandKind::Swipe, "X1 Y1 X2 Y2 SECONDS"},
    {"hold", ScriptCommandKind::Hold, "X Y SECONDS"},
    {"key", ScriptCommandKind::KeyBack, "back"},
    {"background", ScriptCommandKind::Background, ""},
    {"foreground", ScriptCommandKind::Foreground, ""},
    {"away", ScriptCommandKind::Away, "SECONDS"},
    {"clock-step", ScriptCommandKind::ClockStep, "SECONDS"},
    {"screenshot", ScriptCommandKind::Screenshot, "FILE"},
    {"dump-state", ScriptCommandKind::DumpState, "FILE"},
    {"dump-save", ScriptCommandKind::DumpSave, "FILE"},
    {"expect-node", ScriptCommandKind::ExpectNode, "NAME visible|hidden"},
    {"expect-state", ScriptCommandKind::ExpectState, "FIELD OP VALUE"},
    {"expect-text", ScriptCommandKind::ExpectText, "NAME [#N] OP [TEXT...]"},
    {"count-nodes", ScriptCommandKind::CountNodes, "NAME OP N"},
    {"expect-contrast", ScriptCommandKind::ExpectContrast, "RATIO"},
    {"describe-room", ScriptCommandKind::DescribeRoom, ""},
    {"publisher", ScriptCommandKind::Publisher, "CODE"},
    {"quit", ScriptCommandKind::Quit, ""},
};

// How many arguments the usage names, how many of them are optional, and whether its last one
// ("WORD...") takes every word left.
std::size_t argumentCount(const char* usage, std::size_t& optional, bool& rest) {
    std::size_t count = 0;
    optional = 0;
    rest = false;
    // "NAME [#N] OP [TEXT...]" gives a count of 4, 2 of them optional, with rest true.
    for (const auto& word : wordsOf(usage)) {
        ++count;
        if (word.front() == '[') ++optional;
        // Each word overwrites the answer of the one before, so the last word decides.
        rest = word.find("...") != std::string::npos;
    }
    return count;
}

// "#N" with N from 1 into the command's ordinal; returns an error message or "".
std::string readOrdinal(const std::string& word, ScriptCommand& command) {
    long long n = 0;
    // "#0" is refused because an ordinal of 0 in the command means that none was given.
    if (word.size() < 2 || word[0] != '#' || !wholeNumber(word.substr(1), 1, 1'000'000, n)) {
        return "expected \"#N\" with N a whole number from 1, got \"" + word + "\"";
    }
    command.ordinal = int(n);
    return {};
}

std::string readComparison(const std::string& word, ScriptCommand& command) {
    if (parseComparison(word, command.comparison)) return {};
    return "expected one of == != < <= > >=, got \"" + word + "\"";
}

// tap-node's optional words, in any order: "#N" (N from 1) and "if-shown".
std::string readTapNodeOptions(const std::vector<std::string>& words, ScriptCommand& command) {
    // words[0] is the command and words[1] the node's name, so the options begin at 2.
    for (std::size_t i = 2; i < words.size(); ++i) {
        const std::string& word = words[i];
        // The fields being filled double as the test for repeats: a second "if-shown" or a second
        // "#N" falls through to the error.
        if (word == "if-shown" && !command.ifShown) {
            command.ifShown = true;
        } else if (word.size() > 1 && word[0] == '#' && command.ordinal == 0) {
            if (std::string error = readOrdinal(word, command); !error.empty()) return error;
        } else {
            return "expected \"#N\" or \"if-shown\", got \"" + word + "\"";
        }
    }
    return {};
}

// Reads one command; returns an error message or "".
std::string readCommand(const std::vector<std::string>& words, ScriptCommand& command) {
    // words holds at least the command's name, since parseScript passes over lines without words.
    const Grammar* grammar = nullptr;
    for (const auto& g : kGrammar) {
        if (words[0] == g.name) grammar = &g;
    }
    if (!grammar) return "unknown command \"" + words[0] + "\"";
    const std::string usage = std::string(grammar->name) + (*grammar->usage ? " " : "") + grammar->usage;
    std::size_t optional = 0;
    bool rest = false;
    const std::size_t most = argumentCount(grammar->usage, optional, rest);
    const std::size_t given = words.size() - 1;
    // The switch below indexes words on the strength of this check. tap-node allows 3 arguments
    // with 2 optional, so 1 to 3 pass; expect-text has 4 with 2 optional and rest, so 2 or more
    // pass.
    if ((given > most && !rest) || given < most - optional) return "expected \"" + usage + "\"";
    command.kind = grammar->kind;

    std::vector<double> values;
    // Appends the numbers to values, so after numbers(1, n) the first argument is values[0]. It
    // stops at the first word that is no number.
    const auto numbers = [&](std::size_t from, std::size_t count) {
        for (std::size_t i = from; i < from + count; ++i) {
            double v = 0;
            if (!number(words[i], v)) return false;
            values.push_back(v);
        }
        return true;
    };
    std::string secondsError;
    // v is the number already read from word; word itself is needed only to quote the script in
    // the message. The limit depends on the command: "wait 7200" is refused, "away 7200" is
    // accepted.
    const auto seconds = [&](const std::string& word, double v) {
        const bool skipped = grammar->kind == ScriptCommandKind::Away;
        if (v >= 0 && v <= (skipped ? kLongestAway : kLongestFrames)) {
            command.seconds = v;
            return true;
        }
        secondsError = skipped ? "seconds must be from 0 to 100 years, got " + word
                               : "seconds must be from 0 to 3600 (an hour of frames; away skips longer "
                                 "stretches), got " + word;
        return false;
    };
    const std::string notNumber = "expected \"" + usage + "\" with numbers";
    switch (grammar->kind) {
    case ScriptCommandKind::Wait:
    case ScriptCommandKind::Away:
        if (!numbers(1, 1)) return notNumber;
        if (!seconds(words[1], values[0])) return secondsError;
        break;
    case ScriptCommandKind::ExpectContrast:
        // values[0] exists only once numbers has succeeded, so that test has to come first.
        if (!numbers(1, 1) || values[0] < 1 || values[0] > 21) return "expected a contrast ratio from 1 to 21";
        command.ratio = values[0];
        break;
    case ScriptCommandKind::ClockStep:
        if (!numbers(1, 1)) return notNumber;
        // A step back is legal here, so the limit applies to the absolute value; the seconds
        // lambda would refuse a negative one.
        if (std::abs(values[0]) > kLongestAway) return "seconds must be within 100 years either way, got " + words[1];
        command.seconds = values[0];
        break;
    case ScriptCommandKind::Tap:
        if (!numbers(1, 2)) return notNumber;
        command.x1 = float(values[0]);
        command.y1 = float(values[1]);
        break;
    case ScriptCommandKind::Hold:
        if (!numbers(1, 3)) return notNumber;
        command.x1 = float(values[0]);
        command.y1 = float(values[1]);
        // words counts from the command's name and values from the first argument, so the third
        // argument is words[3] and values[2].
        if (!seconds(words[3], values[2])) return secondsError;
        break;
    case ScriptCommandKind::Swipe:
        if (!numbers(1, 5)) return notNumber;
        command.x1 = float(values[0]);
        command.y1 = float(values[1]);
        command.x2 = float(values[2]);
        command.y2 = float(values[3]);
        if (!seconds(words[5], values[4])) return secondsError;
        break;
    case ScriptCommandKind::KeyBack:
        if (words[1] != "back") return "unknown key \"" + words[1] + "\" (only \"back\")";
        break;
    case ScriptCommandKind::TapNode:
        command.text = words[1];
        return readTapNodeOptions(words, command);
    case ScriptCommandKind::ExpectText: {
        command.text = words[1];
        std::size_t next = 2;
        // Two arguments are enough to get here, so words[2] exists, but "expect-text title #2" has
        // spent both of them on the name and the ordinal. The size test after ++next catches the
        // absent operator.
        if (words[next].front() == '#') {
            if (std::string error = readOrdinal(words[next], command); !error.empty()) return error;
            if (++next == words.size()) return "expected \"" + usage + "\"";
        }
        if (std::string error = readComparison(words[next], command); !error.empty()) return error;
        // "expect-text title #2 == New   game" has its operator at index 3 and yields "New game",
        // since the blanks between words were lost in the split. With nothing after the operator
        // the value stays empty.
        for (std::size_t i = next + 1; i < words.size(); ++i) command.value += (i > next + 1 ? " " : "") + words[i];
        break;
    }
    case ScriptCommandKind::ExpectState:
    case ScriptCommandKind::CountNodes:
        command.text = words[1];
        if (std::string error = readComparison(words[2], command); !error.empty()) return error;
        // A state's value stays text as the script wrote it, while a count must be a whole number
        // already at this point.
        if (grammar->kind == ScriptCommandKind::ExpectState) {
            command.value = words[3];
        } else {
            if (!wholeNumber(words[3], 0, 1'000'000'000, command.count)) {
                return "expected a count (a whole number from 0), got \"" + words[3] + "\"";
            }
        }
        break;
    case ScriptCommandKind::Screenshot:
    case ScriptCommandKind::DumpState:
    case ScriptCommandKind::DumpSave:
        command.text = words[1];
        break;
    case ScriptCommandKind::ExpectNode:
        command.text = words[1];
        if (words[2] != "visible" && words[2] != "hidden") {
            return "expected \"visible\" or \"hidden\", got \"" + words[2] + "\"";
        }
        command.visible = words[2] == "visible";
        break;
    case ScriptCommandKind::Publisher: {
        long long code = 0;
        // The bounds keep the code within a 32-bit int, so the cast below does not change it.
        if (!wholeNumber(words[1], -2147483647, 2147483647, code)) {
            return "expected \"" + usage + "\" with a whole number";
        }
        command.code = int(code);
        break;
    }
    case ScriptCommandKind::Background:
    case ScriptCommandKind::Foreground:
    case ScriptCommandKind::DescribeRoom:
    case ScriptCommandKind::Quit:
        break;
    }
    return {};
}

}  // namespace

ScriptParseResult parseScript(std::string_view text) {
    ScriptParseResult result;
    // Editors on some systems begin a UTF-8 file with a byte-order mark; it is no word.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    int lineNumber = 0;
    std::size_t at = 0;
    // at equals the size for an empty text or after a final newline; substr accepts that position
    // and gives an empty line. The last line moves at to one past the size, which ends the loop.
    while (at <= text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        ++lineNumber;
        const auto words = wordsOf(text.substr(at, end - at));
        at = end + 1;
        // The line has been counted by now, so blank and comment lines keep the reported numbers
        // in step with an editor's.
        if (words.empty()) continue;
        ScriptCommand command;
        command.line = lineNumber;
        if (std::string error = readCommand(words, command); !error.empty()) {
            // A script is taken whole or not at all: the commands read before the bad line are
            // dropped, so none of them can be played by mistake.
            result.commands.clear();
            result.errorLine = lineNumber;
            result.error = "line " + std::to_string(lineNumber) + ": " + error;
            return result;
        }
        result.commands.push_back(std::move(command));
    }
    return result;
}

}  // namespace app
