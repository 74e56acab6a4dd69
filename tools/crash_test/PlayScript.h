#pragma once
// The session the crash test plays, and the same session with its saves dumped.

#include <string>

namespace crashtest {

// Taps the cat, strokes the floor, leaves and comes back, again and again: every background and
// every return from being away saves, each with more hairballs. A longer session (menus,
// buying) only needs more lines here or a script of its own (--script).
std::string defaultPlayScript();

// The script with a dump-save into folder after every command and one before the first, so a
// reference run shows the store after each save. Empty, with the reason in error, when the
// script does not parse.
std::string withSaveDumps(const std::string& script, const std::string& folder, std::string& error);

}  // namespace crashtest
