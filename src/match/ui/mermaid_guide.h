#pragma once
// The tutorial's mermaid guide: she bobs on her own and answers two triggers,
// "crown" (she lifts the crown, for the greeting and the wrap-up) and "nocrown"
// (it goes, while she points at a control). A trigger set while she is hidden is
// kept and shown when she appears. Every picture of her under the guide's element
// carries a crown named "MermaidCrown"; the triggers act on all of them.
#include "engine/core/component.h"

#include <string>
#include <vector>

namespace engine {
class Binder;
class Object;
}  // namespace engine

class MermaidGuide : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> Crowns;

    void SetTrigger(const std::string& trigger);
    bool CrownShown() const { return crown_; }
    void OnEnabled() override;
    bool WantsUpdate() const override { return false; }

private:
    void Apply();
    bool crown_ = true;
};
