#pragma once
// Save data that did not load as it is, kept under "<key>.bad" (".bad2" and so on when that key
// already holds something else) before anything replaces it.
//
// A damaged value is noted when its load fails (or repairs it), copied into the batch that would
// overwrite it, and forgotten once that batch is committed. Until then its key must not be
// written: if the store refuses the batch, the damaged value stays where it is and the copy is
// tried again with the next save. Values of every type are kept as they are, so a row of the
// wrong type (a hand edit, a foreign tool) is kept like a damaged blob. Works on
// engine::keyValueStore().

#include <string>

// Notes the value under key, if any and not empty, as damaged.
void noteDamagedSaveData(const std::string& key);
// Writes the copy of every noted value not yet written into the caller's open batch.
void stageDamagedSaveData();
// To be called with the result of that batch's commit: logs the copies kept and forgets them, or
// leaves them noted for the next try.
void settleDamagedSaveData(bool committed);
// Whether key holds a damaged value whose copy is not in the open batch: it must not be written.
bool isAwaitingCopy(const std::string& key);
// Forgets every noted value (a new start reads the store again).
void forgetDamagedSaveData();
