/*
 * Keeps one wanted crown state and applies it to the crown objects found below the guide.
 * SetTrigger changes the state and OnEnabled applies it again.
 */
#include "match/ui/mermaid_guide.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace {

// The search goes on below a match, at any depth.
void Collect(engine::Object& o, std::vector<engine::Ref<engine::Object>>& out) {
    for (auto& child : o.Children()) {
        if (child->name == "MermaidCrown") out.emplace_back(child.get());
        Collect(*child, out);
    }
}

}  // namespace

void MermaidGuide::SetTrigger(const std::string& trigger) {
    if (trigger == "crown")
        crown_ = true;
    else if (trigger == "nocrown")
        crown_ = false;
    else
        engine::Log::Warn("The mermaid has no trigger '{}'", trigger);
    Apply();
}

void MermaidGuide::OnEnabled() { Apply(); }

void MermaidGuide::Apply() {
    // The crowns are looked up once and kept; an empty result is searched for again at the next
    // Apply.
    if (Crowns.empty()) Collect(GetObject(), Crowns);
    for (auto& crown : Crowns) {
        if (!crown) continue;
        bool was = crown->ActiveSelf();
        crown->SetActive(crown_);
        // Only a crown that was off and is now visible pops.
        if (!crown_ || was || !crown->ActiveInHierarchy()) continue;
        // The crown pops up when it comes back.
        engine::Ref<engine::Object> target(crown.Get());
        target->transform.localScale = {0.2f, 0.2f, 1};
        // OutBack overshoots 1 briefly before settling there.
        GetEngine().Tweens().Float(target.Get(), 0.2f, 1.0f, 0.35, [target](float s) {
            if (target) target->transform.localScale = {s, s, 1};
        }).SetEase(engine::Ease::OutBack);
    }
}
