/*
 * Reduces the run of save outcomes to at most one waiting notice, changed only when success turns
 * to failure or back.
 */
#include "model/SaveHealth.h"

#include "engine/base/Log.h"

void SaveHealth::noteOutcome(bool kept) {
    if (kept == !failing_) return;
    failing_ = !kept;
    if (failing_) {
        engine::logError("saving fails from now on; the player is told");
        // A Restored still untaken means the player last heard of failure, so nothing new is due.
        due_ = due_ == SaveNotice::Restored ? SaveNotice::None : SaveNotice::Failed;
    } else {
        engine::logInfo("saving works again; the player is told");
        due_ = due_ == SaveNotice::Failed ? SaveNotice::None : SaveNotice::Restored;
    }
}

SaveNotice SaveHealth::takeNotice() {
    const SaveNotice notice = due_;
    due_ = SaveNotice::None;
    return notice;
}

SaveHealth& saveHealth() {
    static SaveHealth health;
    return health;
}
