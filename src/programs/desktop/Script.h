#pragma once
// Scripted sessions: one command a line, played in virtual time.
//
//   wait SECONDS                 tap X Y                  tap-node NAME [#N] [if-shown]
//   swipe X1 Y1 X2 Y2 SECONDS    hold X Y SECONDS         key back
//   background                   foreground               away SECONDS
//   screenshot FILE              dump-state FILE          dump-save FILE
//   expect-node NAME visible|hidden                       expect-state FIELD OP VALUE
//   expect-text NAME [#N] OP [TEXT...]                    count-nodes NAME OP N
//   describe-room                publisher CODE           quit
//   clock-step SECONDS
//
// OP is one of == != < <= > >=. expect-text's TEXT is the rest of the line, its words joined by
// single spaces (none: the node shows no text).
//
// Coordinates are design points with the origin at the bottom left. A word beginning with '#'
// (other than '#' and digits, tap-node's ordinal) starts a comment that runs to the end of the line; blank lines are ignored. Parsing is pure:
// the first malformed line stops it and is reported with its number.

#include <string>
#include <string_view>
#include <vector>

#include "programs/desktop/Comparison.h"

namespace app {

enum class ScriptCommandKind {
    Wait,
    Tap,
    TapNode,
    Swipe,
    Hold,
    KeyBack,
    Background,
    Foreground,
    Away,
    ClockStep,
    Screenshot,
    DumpState,
    DumpSave,
    ExpectNode,
    ExpectState,
    ExpectText,
    CountNodes,
    ExpectContrast,
    DescribeRoom,
    Publisher,
    Quit,
};

struct ScriptCommand {
    ScriptCommandKind kind = ScriptCommandKind::Wait;
    int line = 0;          // 1-based line of the script
    double seconds = 0;    // wait, swipe, hold, away, clock-step (negative: back)
    float x1 = 0, y1 = 0;  // tap, swipe (start), hold
    float x2 = 0, y2 = 0;  // swipe (end)
    std::string text;      // node name, file or state field
    bool visible = true;   // expect-node
    double ratio = 0;      // expect-contrast
    int ordinal = 0;       // tap-node, expect-text #N (from 1); 0: the first from the top of the drawing order
    bool ifShown = false;  // tap-node if-shown: no such node is no failure
    Comparison comparison = Comparison::Equal;  // expect-state, expect-text, count-nodes
    std::string value;     // expect-state; expect-text: the text the node shows
    long long count = 0;   // count-nodes
    int code = 0;          // publisher: the callback code delivered
};

struct ScriptParseResult {
    std::vector<ScriptCommand> commands;
    int errorLine = 0;  // 0: no error
    std::string error;  // "line N: ..." when errorLine != 0
    bool ok() const { return errorLine == 0; }
};

ScriptParseResult parseScript(std::string_view text);

}  // namespace app
