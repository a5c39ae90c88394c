// SPDX-License-Identifier: MIT
#include "targets.h"

#include <cstddef>
#include <vector>

namespace {

// A number is not given again: an event for a target that is gone finds none.
std::vector<EventTarget*>& registry()
{
    static std::vector<EventTarget*> targets;
    return targets;
}

} // namespace

EventTarget::EventTarget() : index_(static_cast<int>(registry().size()))
{
    registry().push_back(this);
}

EventTarget::~EventTarget()
{
    registry().at(static_cast<std::size_t>(index_)) = nullptr;
}

EventTarget* EventTarget::find(int index)
{
    const std::vector<EventTarget*>& targets = registry();
    return index >= 0 && static_cast<std::size_t>(index) < targets.size()
               ? targets[static_cast<std::size_t>(index)]
               : nullptr;
}
