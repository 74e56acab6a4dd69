#pragma once
// A parameter table read once from the content (cat, goods, story, tutorial tables): its
// "dict" record and its rows, from the first "filter" child of the root to the last child
// element, whatever their names.
//
// Records are light handles into the table's parsed document: valid while the table lives and
// until its next load. An empty record (no dict, a missing row) gives every key its default,
// so a screen reading a damaged table shows its defaults instead of failing.

#include <string>
#include <string_view>
#include <vector>

#include "util/SimpleXmlParser.h"

namespace util {

class ParamRecord {
public:
    ParamRecord() = default;

    // The key's value as a decimal integer; the default when the record or key is missing.
    int getInt(const char* key, int defaultValue = 0) const;
    // The key's text exactly as stored; the default when the record or key is missing.
    std::string getString(const char* key, const std::string& defaultValue = {}) const;
    bool isEmpty() const { return !element_; }

private:
    friend class ParamTable;
    explicit ParamRecord(XmlElement element) : element_(element) {}

    XmlElement element_;
};

class ParamTable {
public:
    ParamTable() = default;
    ParamTable(const ParamTable&) = delete;
    ParamTable& operator=(const ParamTable&) = delete;

    // Reads a content file. False (logged) when it is missing or malformed: then the table has
    // no dict and no rows.
    bool load(const std::string& path);
    // The same for a table's text; `sourceName` names it in the log and becomes its path.
    bool loadText(const std::string& text, const std::string& sourceName);

    const std::string& getPath() const { return path_; }
    // Empty when the root has no "dict".
    const ParamRecord& getDict() const { return dict_; }
    const std::vector<ParamRecord>& getRows() const { return rows_; }
    // The rows whose "index" is `index`, in the table's order (for a screen showing one entry).
    std::vector<ParamRecord> getRowsWithIndex(int index) const;

private:
    // Names the table `path` and takes the dict and the rows out of the document when it parsed.
    bool readRecords(const std::string& path, bool parsed);

    std::string path_;
    SimpleXmlParser parser_;
    ParamRecord dict_;
    std::vector<ParamRecord> rows_;
};

// "setting/<language>/<fileName>": the parameter tables of the current language.
std::string getParamTablePath(std::string_view fileName);

// The rows of a table looked up by their "index", 0 to count - 1, for screens that keep one
// entry per index. Built once; every flaw of the table is logged once with its file: a row
// whose index is outside the range or repeats an earlier row's (the later row is ignored),
// rows out of index order, and indices no row has.
class IndexedRows {
public:
    IndexedRows(const ParamTable& table, int count);

    // The row of index i; an empty record when the table has none.
    const ParamRecord& get(int i) const;
    bool has(int i) const { return !get(i).isEmpty(); }
    int getCount() const { return static_cast<int>(rows_.size()); }

private:
    std::vector<ParamRecord> rows_;
    ParamRecord empty_;
};

}  // namespace util
