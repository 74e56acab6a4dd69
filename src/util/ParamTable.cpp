/*
 * Turns a parsed XML document into a dict record and a list of row records, and offers the rows by
 * index. Both load methods parse first and pass the outcome to readRecords, which replaces the
 * previous contents either way. IndexedRows then sorts a table's rows into fixed slots, and copies
 * handles rather than data, so the table must outlive it and not be loaded again.
 */
#include "util/ParamTable.h"

#include "app/config/Common.h"
#include "engine/base/Log.h"

namespace util {

namespace {
const char* const kDictName = "dict";
const char* const kFirstRowName = "filter";
const char* const kIndexKey = "index";
}  // namespace

int ParamRecord::getInt(const char* key, int defaultValue) const {
    return SimpleXmlParser::getInt(element_, key, defaultValue);
}

std::string ParamRecord::getString(const char* key, const std::string& defaultValue) const {
    return SimpleXmlParser::getString(element_, key, defaultValue);
}

std::string getParamTablePath(std::string_view fileName) {
    std::string path = "setting/";
    path += Common::getLanguageStr();
    path += '/';
    path += fileName;
    return path;
}

bool ParamTable::load(const std::string& path) { return readRecords(path, parser_.loadXml(path)); }

bool ParamTable::loadText(const std::string& text, const std::string& sourceName) {
    return readRecords(sourceName, parser_.loadXmlText(text, sourceName));
}

bool ParamTable::readRecords(const std::string& path, bool parsed) {
    path_ = path;
    // Dropped even when parsing failed, because the old records point into a document the parser
    // has already cleared.
    dict_ = ParamRecord();
    rows_.clear();
    if (!parsed) return false;
    const XmlElement root = parser_.getRootElement();
    dict_ = ParamRecord(root.child(kDictName));
    for (XmlElement row = root.child(kFirstRowName); row; row = row.nextSibling()) {
        rows_.push_back(ParamRecord(row));
    }
    // A table without rows is logged but still counts as loaded, as its dict may be usable.
    if (rows_.empty()) engine::logError("Parameter file %s has no \"%s\" rows", path.c_str(), kFirstRowName);
    return true;
}

std::vector<ParamRecord> ParamTable::getRowsWithIndex(int index) const {
    std::vector<ParamRecord> found;
    for (const ParamRecord& row : rows_) {
        // A row without an "index" counts as index 0 and so is found when 0 is asked for.
        if (row.getInt(kIndexKey, 0) == index) found.push_back(row);
    }
    return found;
}

// `count` must not be negative. With count 3 and rows of index 0, 2, 1, all three get their slot,
// but 1 after 2 clears `inOrder` and logs the warning. An empty slot doubles as the mark that its
// index is still free.
IndexedRows::IndexedRows(const ParamTable& table, int count) : rows_(static_cast<std::size_t>(count)) {
    const char* path = table.getPath().c_str();
    bool inOrder = true;
    int previous = -1;
    int position = 0;
    for (const ParamRecord& row : table.getRows()) {
        const int index = row.getInt(kIndexKey, 0);
        if (index < 0 || index >= count) {
            engine::logError("Parameter file %s: row %d has index %d, outside 0 to %d; ignored", path, position,
                             index, count - 1);
        } else if (!rows_[static_cast<std::size_t>(index)].isEmpty()) {
            engine::logError("Parameter file %s: row %d repeats index %d; ignored", path, position, index);
        } else {
            rows_[static_cast<std::size_t>(index)] = row;
            if (index < previous) inOrder = false;
            // Only accepted rows move `previous`, so an ignored row cannot upset the order check.
            previous = index;
        }
        // Ignored rows count too, so the logged number is the row's place in the table, from 0.
        ++position;
    }
    if (!inOrder) engine::logWarning("Parameter file %s: rows are not in index order", path);
    if (table.getRows().empty()) return;  // the reader reported the table itself
    for (int i = 0; i < count; ++i) {
        if (rows_[static_cast<std::size_t>(i)].isEmpty()) {
            engine::logError("Parameter file %s has no row for index %d; it shows the locked texts", path, i);
        }
    }
}

const ParamRecord& IndexedRows::get(int i) const {
    if (i < 0 || i >= getCount()) return empty_;
    return rows_[static_cast<std::size_t>(i)];
}

}  // namespace util
