/*
 * Compares each child's index with state and activates only the match.
 */
#include "framework/components/state_switcher.h"

#include "engine/core/object.h"

void StateSwitcher::SetState(int index, bool force) {
    // Until the first Apply even an unchanged index goes through, since the children are not set
    // yet.
    if (applied_ && index == state && !force) return;
    state = index;
    Apply();
}

void StateSwitcher::Apply() {
    applied_ = true;
    engine::Object& o = GetObject();
    for (std::size_t i = 0; i < o.ChildCount(); ++i) o.Child(i)->SetActive(static_cast<int>(i) == state);
}
