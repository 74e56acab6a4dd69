#pragma once
// Scripted sessions: one command a line, played in virtual time.
//
//   wait SECONDS                 tap X Y                  tap-node NAME
//   swipe X1 Y1 X2 Y2 SECONDS    hold X Y SECONDS         key back
//   background                   foreground               away SECONDS
//   screenshot FILE              dump-state FILE          expect-node NAME visible|hidden
//   publisher CODE               quit
//
// Coordinates are design points with the origin at the bottom left. A word beginning with '#'
// starts a comment that runs to the end of the line; blank lines are ignored. Parsing is pure:
// the first malformed line stops it and is reported with its number.

#include <string>
#include <string_view>
#include <vector>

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
    Screenshot,
    DumpState,
    ExpectNode,
    Publisher,
    Quit,
};

struct ScriptCommand {
    ScriptCommandKind kind = ScriptCommandKind::Wait;
    int line = 0;          // 1-based line of the script
    double seconds = 0;    // wait, swipe, hold, away
    float x1 = 0, y1 = 0;  // tap, swipe (start), hold
    float x2 = 0, y2 = 0;  // swipe (end)
    std::string text;      // node name or file
    bool visible = true;   // expect-node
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
