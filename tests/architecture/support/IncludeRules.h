#pragma once
// The layer order of docs/architecture.md, read from its table, and the check of every
// quoted #include against it.

#include <string>
#include <string_view>
#include <vector>

namespace architecture {

struct Layer {
    std::string name;
    std::vector<std::string> targets;
    std::vector<std::string> paths;  // folders relative to src/, each ending in '/'
    bool openToAll = true;           // false: only the layers in openTo may include it
    std::vector<std::string> openTo;
};

struct LayerTable {
    std::vector<Layer> layers;  // lowest first
    std::string error;          // empty when the table was read
};

// The table under the "## Layers" heading: one row per layer, lowest first. A row names whole
// folders; a file-name prefix or a folder named twice is an error.
LayerTable parseLayerTable(std::string_view markdown);

struct SourceFile {
    std::string path;  // relative to src/
    std::string text;
};

struct Violation {
    std::string file;
    int line = 0;
    std::string message;
};

// The index of the layer of a path's nearest enclosing listed folder, -1 when none.
int layerOf(const LayerTable& table, std::string_view path);

// Every quoted include that names a higher layer, a closed layer the file's layer may not use,
// or a path of no layer; and every file of no layer.
std::vector<Violation> checkIncludes(const LayerTable& table, const std::vector<SourceFile>& files);

// Every include of SDL, SQLite or TinyXML-2 in the game's layers (all but the engine and its
// backends), except TinyXML-2 in the parameter reader's own source, `xmlReader`.
std::vector<Violation> checkLibraryIncludes(const LayerTable& table, const std::vector<SourceFile>& files,
                                            std::string_view xmlReader);

// Every .h and .cpp under `root`, with paths relative to it.
std::vector<SourceFile> readSourceTree(const std::string& root);

}  // namespace architecture
