#pragma once
// The relic map's offer while its tutorial runs: a mermaid's intro, then three
// legend blades, each starting a free relic match. It covers the home screen or
// the result screen and puts its own Play button where that screen's stands; it
// has no close button and leaves through a blade.
#include "engine/core/ref.h"
#include "framework/gui/gui_base.h"

#include <string>

namespace engine {
class Binder;
class Object;
}  // namespace engine

class OfferLegendWeapon : public GFramework::GUI::GUIBase {
public:
    struct Data {};
    // The three blades of the equip buttons, in order.
    static constexpr const char* kBlades[3] = {"dragonblade", "plasma", "cinder"};

    engine::Ref<engine::Object> mermaid, chooseBlade, btnPlayHome, btnPlayEndGame;
    // The home screen's element that the home copy of Play follows.
    engine::Ref<engine::Object> btnPlayPos;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Hide(const GFramework::GUI::GUIParams& parameters) override;
    void Update() override;
    // The back key leaves without a match, through the popup queue, and gives the
    // covered screen its own Play button back; the offer comes again with the
    // next home screen or result screen while the relic map is selected.
    void OnBackKeyAndroid() override;

    void OnClickPlay();
    void OnClickEquip1();
    void OnClickEquip2();
    void OnClickEquip3();

private:
    void Equip(int which);
    void RestoreCoveredPlay();
    engine::Ref<engine::Object> coveredGroup_, coveredButton_;
    bool equipped_ = false;
};
