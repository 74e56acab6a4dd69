/*
 * Reads the table of layers from a markdown text and reports the includes that break it. The order
 * of the rows carries the meaning: a layer's index is its height, and an include may only go to
 * the same or a lower index that is open to the including layer. Parsing yields the table, a walk
 * over the source folder yields paths and texts, and both checkers map each path to an index and
 * scan the file line by line. Included files are never opened, only their paths are looked up.
 * Callers must test the table's error before they use it.
 */
#include "support/IncludeRules.h"

#include <filesystem>
#include <regex>
#include <sstream>

#include "testsupport/Files.h"

namespace architecture {

namespace {

// Keeps empty parts, so n separators give n + 1 parts: "a,,b" becomes "a", "" and "b". The cell
// count in parseLayerTable relies on this.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        if (c == separator) {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    return parts;
}

std::string trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// The `quoted` words of a cell.
std::vector<std::string> codeWords(std::string_view cell) {
    std::vector<std::string> words;
    static const std::regex code("`([^`]+)`");
    // The matches refer into this string, so it must be a named copy that outlives the loop.
    const std::string text(cell);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), code); it != std::sregex_iterator(); ++it) {
        words.push_back((*it)[1]);
    }
    return words;
}

// Both indexes must be valid, so callers sort out the -1 of layerOf first. Upward includes are
// refused before the openness of the target is read; a row can therefore narrow what higher layers
// may use but can never permit an include upwards.
bool mayInclude(const LayerTable& table, int from, int to) {
    if (from == to) return true;
    if (to > from) return false;
    const Layer& target = table.layers[std::size_t(to)];
    if (target.openToAll) return true;
    const std::string& name = table.layers[std::size_t(from)].name;
    for (const std::string& allowed : target.openTo) {
        if (allowed == name) return true;
    }
    return false;
}

// Calls found(line number, match) for every line of the file the pattern matches.
template <typename Found>
void forEachMatchingLine(const SourceFile& file, const std::regex& pattern, Found found) {
    std::istringstream lines(file.text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::smatch match;
        // Reports at most one match per line. The match points into line, which the next round
        // overwrites, so found must copy what it wants to keep.
        if (std::regex_search(line, match, pattern)) found(number, match);
    }
}

}  // namespace

// Stops at the first bad row and returns with error set; the layers read before that row are still
// in the table.
LayerTable parseLayerTable(std::string_view markdown) {
    LayerTable table;
    std::istringstream lines{std::string(markdown)};
    std::string line;
    bool inSection = false;
    bool inTable = false;
    while (std::getline(lines, line)) {
        if (line.starts_with("## ")) {
            // The next heading of the same level ends the section. A "### " heading does not start
            // with "## " and so leaves it open.
            if (inSection) break;
            inSection = line == "## Layers";
            continue;
        }
        if (!inSection) continue;
        if (!line.starts_with("|")) {
            // Prose before the table is skipped, but the first line without a bar after it ends
            // the reading, so a second table in the section is not read.
            if (inTable) break;
            continue;
        }
        std::vector<std::string> cells = split(line, '|');
        // A row "| a | b | c | d |" splits into an empty first and last part.
        if (cells.size() != 6) {
            table.error = "a row without four cells: " + line;
            return table;
        }
        if (!inTable) {  // the heading row, then the rule under it
            inTable = true;
            // Consumes the rule line unread; otherwise it would be taken for a layer named "---".
            std::getline(lines, line);
            continue;
        }
        Layer layer;
        layer.name = trim(cells[1]);
        layer.targets = codeWords(cells[2]);
        layer.paths = codeWords(cells[3]);
        const std::string openTo = trim(cells[4]);
        layer.openToAll = openTo == "all above";
        // For "nobody" openTo stays empty and openToAll false, which leaves the layer to its own
        // files. Anything else is a list of names: "app, hosts" gives "app" and "hosts".
        if (!layer.openToAll && openTo != "nobody") {
            for (const std::string& name : split(openTo, ',')) layer.openTo.push_back(trim(name));
        }
        if (layer.name.empty() || layer.paths.empty()) {
            table.error = "a layer without a name or folders: " + line;
            return table;
        }
        for (const std::string& folder : layer.paths) {
            // layerOf compares with folders that end in a slash, so an entry without one would
            // never match any path.
            if (!folder.ends_with('/')) {
                table.error = "a layer is whole folders, not \"" + folder + "\": " + line;
                return table;
            }
            for (const Layer& earlier : table.layers) {
                for (const std::string& taken : earlier.paths) {
                    // Only equal folders clash. engine/ and engine/sdl/ may belong to different
                    // layers, since layerOf prefers the nearer one.
                    if (taken == folder) {
                        table.error = "the folder \"" + folder + "\" belongs to two layers";
                        return table;
                    }
                }
            }
        }
        table.layers.push_back(std::move(layer));
    }
    if (table.layers.empty() && table.error.empty()) table.error = "no \"## Layers\" table";
    return table;
}

// Returns the layer's index, or -1 if no enclosing folder is listed. For "engine/sdl/SdlRuntime.h"
// it tries "engine/sdl/" first and then "engine/".
int layerOf(const LayerTable& table, std::string_view path) {
    // The nearest enclosing folder that the table lists decides: a folder's own files are one
    // layer's, and a listed subfolder (engine/sdl/) starts a layer of its own.
    for (auto slash = path.rfind('/'); slash != std::string_view::npos; slash = path.rfind('/', slash - 1)) {
        const std::string_view folder = path.substr(0, slash + 1);
        for (std::size_t i = 0; i < table.layers.size(); ++i) {
            for (const std::string& listed : table.layers[i].paths) {
                if (listed == folder) return int(i);
            }
        }
        // With a slash at position 0, slash - 1 would wrap to npos, the search would start again
        // from the end of the path and the loop would not finish.
        if (slash == 0) break;
    }
    return -1;
}

std::vector<Violation> checkIncludes(const LayerTable& table, const std::vector<SourceFile>& files) {
    // Takes quoted includes only. The pattern contains a parenthesis followed by a quote, which
    // would end a plain raw string, hence the re delimiter.
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Violation> found;
    for (const SourceFile& file : files) {
        const int from = layerOf(table, file.path);
        if (from < 0) {
            found.push_back({file.path, 0, "the file belongs to no layer"});
            continue;
        }
        forEachMatchingLine(file, include, [&](int number, const std::smatch& match) {
            const std::string target = match[1];
            // The path is looked up as written, counted from the source root and not from the
            // including file, so a bare "Room.h" belongs to no layer.
            const int to = layerOf(table, target);
            if (to < 0) {
                found.push_back({file.path, number, "\"" + target + "\" belongs to no layer"});
            } else if (!mayInclude(table, from, to)) {
                found.push_back({file.path, number,
                                 table.layers[std::size_t(from)].name + " may not include \"" + target + "\" of " +
                                     table.layers[std::size_t(to)].name});
            }
        });
    }
    return found;
}

std::vector<Violation> checkLibraryIncludes(const LayerTable& table, const std::vector<SourceFile>& files,
                                            std::string_view xmlReader) {
    // Group 1 is the whole path and group 2 the library prefix: <SDL2/SDL.h> gives "SDL2/SDL.h"
    // and "SDL".
    static const std::regex include(R"re(^\s*#\s*include\s*<((SDL|sqlite3|tinyxml2)[^>]*)>)re");
    std::vector<Violation> found;
    for (const SourceFile& file : files) {
        const int layer = layerOf(table, file.path);
        if (layer < 0) continue;  // reported by checkIncludes
        const std::string& name = table.layers[std::size_t(layer)].name;
        // The exemption goes by the layer names in the document; renaming one of these rows there
        // means changing it here too.
        if (name == "engine" || name == "backends") continue;
        forEachMatchingLine(file, include, [&](int number, const std::smatch& match) {
            if (match[2] == "tinyxml2" && file.path == xmlReader) return;
            found.push_back({file.path, number, "game code may not include <" + match[1].str() + ">"});
        });
    }
    return found;
}

std::vector<SourceFile> readSourceTree(const std::string& root) {
    namespace fs = std::filesystem;
    std::vector<SourceFile> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        // Paths are made relative to root and written with forward slashes on every platform, as
        // the table's folders are; layerOf could not match them otherwise. The order of the files
        // is whatever the directory walk gives.
        files.push_back({fs::relative(entry.path(), root).generic_string(), testsupport::readFile(entry.path().string())});
    }
    return files;
}

}  // namespace architecture
