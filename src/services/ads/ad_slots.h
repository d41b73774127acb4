#pragma once
// The game-drawn parts of the small house ads: the top and bottom banners (their
// width as the network was asked for, or the screen's for an adaptive one) and
// the audio ad's icon in the place the screen on top keeps for it.
#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <glm/glm.hpp>

#include <optional>
#include <vector>

namespace engine {
class Binder;
class Image;
class Label;
class Object;
}  // namespace engine

namespace platform {
struct AudioIconView;
struct BannerView;
}  // namespace platform

class AdSlots : public engine::Component {
public:
    // Reference units per unit of a banner's asked-for width (a phone's density).
    static constexpr float kBannerScale = 2.0f;

    engine::Ref<engine::Object> TopBanner, BottomBanner;
    engine::Ref<engine::Label> TopLine, BottomLine;
    engine::Ref<engine::Image> AudioIcon;

    void Bind(engine::Binder& bind);
    // True when anything is on screen. The icon shows centred on `iconPlace`
    // (window pixels) and not at all without one.
    bool Refresh(const std::vector<platform::BannerView>& banners, const std::optional<platform::AudioIconView>& icon,
                 std::optional<glm::vec2> iconPlace);
    bool WantsUpdate() const override { return false; }
};
