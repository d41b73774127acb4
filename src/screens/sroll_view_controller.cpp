/*
 * Keeps two arrow objects in step with a scroll list. The first frame resolves the references and
 * subscribes to the list and the arrow buttons. From then on the list's value changes decide which
 * arrows show, while taps step a separate position and push it into the list.
 */
#include "screens/sroll_view_controller.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"

#include <algorithm>

void SrollViewController::OnFirstFrame() {
    FindParts();
    if (upArrow) upArrow->SetActive(false);
    if (downArrow) downArrow->SetActive(true);
    // The stored id doubles as a guard, so running this again does not subscribe twice.
    if (scroll && !scrollHandler_)
        scrollHandler_ = scroll->onValueChanged.Add(this, [this](glm::vec2 v) { ScrollCallback(v.x, v.y); });
    if (upArrow && !upClick_)
        if (auto* button = upArrow->GetComponent<engine::Button>()) upClick_ = button->onClick.Add(this, [this] { OnUpClicked(); });
    if (downArrow && !downClick_)
        if (auto* button = downArrow->GetComponent<engine::Button>())
            downClick_ = button->onClick.Add(this, [this] { OnDownClicked(); });
}

void SrollViewController::OnDestroyed() {
    if (scroll && scrollHandler_) scroll->onValueChanged.Remove(scrollHandler_);
}

void SrollViewController::FindParts() {
    engine::Object& self = GetObject();
    // The search starts at the parent, so the arrows may be siblings of this object.
    engine::Object* place = self.Parent() ? self.Parent() : &self;
    if (!upArrow && !upArrowName.empty()) upArrow = place->FindDeep(upArrowName);
    if (!downArrow && !downArrowName.empty()) downArrow = place->FindDeep(downArrowName);
    if (!scroll && !scrollName.empty())
        if (engine::Object* list = place->FindDeep(scrollName)) scroll = list->GetComponent<engine::ScrollRect>();
    if (!scroll) scroll = self.GetComponent<engine::ScrollRect>();
}

void SrollViewController::ScrollCallback(float x, float y) {
    (void)x;
    OnOffArrows(y);
}

void SrollViewController::OnOffArrows(float value) {
    // Comparing with the current state first avoids a SetActive call on every scroll event.
    if (upArrow && upArrow->ActiveSelf() != (value > 0)) upArrow->SetActive(value > 0);
    if (downArrow && downArrow->ActiveSelf() != (value < 1)) downArrow->SetActive(value < 1);
}

void SrollViewController::OnUpClicked() { Move(_offset - offsetPerClick); }

void SrollViewController::OnDownClicked() { Move(_offset + offsetPerClick); }

void SrollViewController::Move(float offset) {
    // With the default step of 0.25, four down taps from 0 reach 1 and a fifth stays there.
    _offset = std::clamp(offset, 0.0f, 1.0f);
    if (scroll) scroll->SetNormalizedPosition({0, _offset});
    OnOffArrows(_offset);
}
