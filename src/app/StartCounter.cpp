/*
 * Keeps the tally of starts in the key-value store and reports it to analytics. The old values are
 * read first, the new ones are worked out from them and written in one batch, and the events then
 * send the same numbers.
 */
#include "app/StartCounter.h"

#include <string>

#include "app/config/Common.h"
#include "engine/base/Log.h"
#include "engine/base/TimeAndChance.h"
#include "engine/storage/KeyValueStore.h"
#include "util/TextHelpers.h"

namespace app {

void countAppStart() {
    engine::KeyValueStore& store = engine::keyValueStore();
    const std::int64_t startCount = store.getInteger(Common::getKeyAppStartCount(), 0);
    const std::int64_t previousTime = store.getInteger(Common::getKeyAppPreviousTime(), 0);
    const std::int64_t now = engine::systemSeconds();
    // Has to use the previous time read above, before now replaces it. A start at 23:59 UTC
    // followed by one at 00:01 counts as 1 day.
    const int days = util::getElapsedDays(static_cast<long>(now), static_cast<long>(previousTime));
    const std::int64_t newCount = startCount + 1;
    {
        engine::KeyValueBatch batch(store);
        store.setInteger(Common::getKeyAppPreviousTime(), now);
        store.setInteger(Common::getKeyAppStartCount(), newCount);
        store.setInteger(Common::getKeyAppRestartDays(), days);
        batch.commit();
    }
    Common::analyticsSendEvent("AppCount", "StartCount", engine::formatString("%d", static_cast<int>(newCount)), 1);
    Common::analyticsSendEvent("AppCount", "RestartDays", engine::formatString("%d", days), 1);
}

}  // namespace app
