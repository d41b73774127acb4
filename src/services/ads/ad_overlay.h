#pragma once
// Draws what the local ad and consent services only report: the full-screen house
// card while one plays, the consent form while it waits for an answer, and the
// banners and audio icon. It runs at the start of every frame, also while a
// full-screen ad holds the game still; then it lays out its own views and hands
// them the touches itself, since the game's UI takes none meanwhile.
#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <string>

namespace engine {
class Object;
}

class AdSlots;
class HouseAdCard;

class AdOverlay : public engine::Component {
public:
    void OnCreated() override;
    bool WantsUpdate() const override { return false; }

    // The views, once made (for tests and tools).
    engine::Object* CardView() const { return card_.Get(); }
    engine::Object* ConsentView() const { return consent_.Get(); }
    engine::Object* SlotsView() const { return slots_.Get(); }

private:
    void Tick();
    engine::Object* Ensure(engine::Ref<engine::Object>& view, bool& failed, const char* name);
    void SetShown(engine::Ref<engine::Object>& view, bool& failed, const char* name, bool shown);

    engine::Ref<engine::Object> card_, consent_, slots_;
    bool cardFailed_ = false, consentFailed_ = false, slotsFailed_ = false;
};
