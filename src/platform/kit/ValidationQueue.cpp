/*
 * Gathers invalid controls between drawings and works them off in rounds. Each round takes the
 * whole list and sorts it by depth; whatever is added meanwhile forms the next round.
 */
#include "platform/kit/ValidationQueue.h"

#include <algorithm>

#include "platform/display/Stage.h"
#include "platform/kit/Control.h"

namespace fennimar {

namespace {

/// Controls that keep invalidating each other wait for the next frame instead of hanging this one.
constexpr int MAX_ROUNDS = 32;

int depthOf(const DisplayObject& object) {
    int depth = 0;
    for (const Sprite* parent = object.parent(); parent; parent = parent->parent()) ++depth;
    return depth;
}

} // namespace

ValidationQueue::ValidationQueue() {
    listen(stage(), Stage::BEFORE_DRAW, &ValidationQueue::validateAll);
}

void ValidationQueue::add(Control& control) {
    // The flag keeps a control from being listed twice.
    if (!std::exchange(control._queued, true)) _waiting.emplace_back(&control);
}

void ValidationQueue::validateAll() {
    for (int round = 0; round < MAX_ROUNDS && !_waiting.empty(); ++round) {
        std::vector<std::pair<int, Control*>> byDepth;
        for (Control* control : std::exchange(_waiting, {})) {
            if (control) byDepth.emplace_back(depthOf(*control), control);
        }
        std::ranges::stable_sort(byDepth, {}, [](const auto& entry) { return entry.first; });
        for (const auto& [depth, control] : byDepth) {
            // Cleared before validating, so that a control invalidated during its own validation
            // can be queued again.
            control->_queued = false;
            // A control that has left the stage is dropped from the queue without being validated.
            if (control->isOnStage()) control->validate();
        }
    }
}

} // namespace fennimar
