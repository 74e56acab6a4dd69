/*
 * Keeps one entry for each node with actions and steps them in update(), passing over nodes that
 * are not running. Removal only empties a slot and marks the entry; the end of update() erases
 * empty slots and entries, so indexes stay valid while callbacks add or remove actions. A removal
 * made outside a step calls update() with a negative time to tidy up at once. An entry retains its
 * node until its last action is gone.
 */
#include "engine/action/ActionManager.h"

#include <algorithm>

#include "engine/action/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

struct ActionManager::Entry {
    RefPtr<Node> target;
    // Null marks an action that ended or was stopped; removed after the step.
    std::vector<RefPtr<Action>> actions;
    bool hasHoles = false;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target) {
    if (!action || !target) return;
    // An action has a single target, so starting it again would redirect it while the first entry
    // still steps it. After stop() it can be added anew.
    if (action->getTarget()) {
        logError("ActionManager::addAction: the action already runs on a node");
        return;
    }
    Entry* entry = find(target);
    if (!entry) {
        entries_.push_back(std::make_unique<Entry>());
        entry = entries_.back().get();
        entry->target = target;
        byTarget_[target] = entry;
    }
    entry->actions.emplace_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action || !action->getTarget()) return;
    Entry* entry = find(action->getTarget());
    if (!entry) return;
    for (auto& slot : entry->actions) {
        if (slot.get() == action) {
            // The slot may hold the last reference, and stop() is still to be called.
            RefPtr<Action> keep = slot;
            slot.reset();
            entry->hasHoles = true;
            keep->stop();
            break;
        }
    }
    if (!updating_) update(-1.0f);
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    if (Action* action = getActionByTag(tag, target)) removeAction(action);
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    // Stop in a second pass: stop() may run nothing here, but keep the list intact anyway.
    std::vector<RefPtr<Action>> stopped;
    for (auto& slot : entry->actions) {
        if (slot) stopped.push_back(std::move(slot));
        slot.reset();
    }
    entry->hasHoles = true;
    for (auto& action : stopped) action->stop();
    if (!updating_) update(-1.0f);
}

void ActionManager::removeAllActions() {
    // Copied first, because outside a step each removal erases entries from the list being walked.
    std::vector<const Node*> targets;
    for (auto& entry : entries_) targets.push_back(entry->target.get());
    for (const Node* target : targets) removeAllActionsFromTarget(target);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Entry* entry = find(target);
    if (!entry) return nullptr;
    for (const auto& action : entry->actions) {
        if (action && action->getTag() == tag) return action.get();
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Entry* entry = find(target);
    if (!entry) return 0;
    return static_cast<std::size_t>(std::count_if(entry->actions.begin(), entry->actions.end(),
                                                  [](const RefPtr<Action>& a) { return bool(a); }));
}

// A negative dt only tidies up (removes finished entries) without stepping anything.
void ActionManager::update(float dt) {
    if (dt >= 0) {
        updating_ = true;
        // Both counts are fixed before their loops, so what a callback adds gets its first step in
        // the next update. Entries are allocated singly, so the pointer below survives growth of
        // the list.
        const std::size_t entryCount = entries_.size();
        for (std::size_t e = 0; e < entryCount; ++e) {
            Entry* entry = entries_[e].get();
            // Actions of a node that is not running keep their progress and go on when it runs
            // again.
            if (!entry->target || !entry->target->isRunning()) continue;
            RefPtr<Node> keepTarget = entry->target;
            const std::size_t actionCount = entry->actions.size();
            for (std::size_t i = 0; i < actionCount; ++i) {
                // The slot may be emptied by the action's own callbacks: hold it meanwhile.
                RefPtr<Action> action = entry->actions[i];
                if (!action) continue;
                action->step(dt);
                // A callback may already have removed the action and stopped it; the slot then
                // differs, and stop() is not called twice.
                if (action->isDone() && entry->actions[i] == action) {
                    entry->actions[i].reset();
                    entry->hasHoles = true;
                    action->stop();
                }
            }
        }
        updating_ = false;
    }
    // Drop finished actions and targets without actions (releasing those targets).
    std::vector<RefPtr<Node>> released;
    for (auto& entry : entries_) {
        if (entry->hasHoles) {
            std::erase_if(entry->actions, [](const RefPtr<Action>& a) { return !a; });
            entry->hasHoles = false;
        }
        if (entry->actions.empty()) {
            byTarget_.erase(entry->target.get());
            // Moving the target out leaves null, which marks the entry for erasing, and puts off
            // the node's destruction until both containers are consistent again.
            released.push_back(std::move(entry->target));
        }
    }
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& entry) { return !entry->target; });
    // Releasing a target may destroy it and, through its destructor, call back in here.
    released.clear();
}

}  // namespace engine
