#pragma once
// Press feedback of a button: while pressed its pictures shrink a little (and,
// optionally, fade to half), and they spring back when the press ends in a click
// or is dragged off. In a view: <EffectButtonCtrl2 duration="0.15" useAlpha="true"/>
// inside the button; scaleOption.useFixedValue and scaleOption.fixedValue set the
// resting scale instead of reading it.
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_target.h"

#include <glm/glm.hpp>

#include <optional>
#include <vector>

namespace engine {
class Graphic;
class Object;
}  // namespace engine

struct ScaleOption {
#define SCALE_OPTION_FIELDS(F)      \
    F(bool, useFixedValue, false)   \
    F(glm::vec3, fixedValue, glm::vec3(1))
    ENGINE_FIELDS(ScaleOption, SCALE_OPTION_FIELDS)
#undef SCALE_OPTION_FIELDS
};

#define EFFECT_BUTTON_CTRL2_FIELDS(F)                     \
    F(float, duration, 0.2f) /* seconds of each motion */ \
    F(glm::vec3, currentScale, glm::vec3(1))              \
    F(glm::vec3, scaleAdd, glm::vec3(-0.1f, -0.1f, 0))    \
    F(bool, useAlpha, false)                              \
    F(bool, useConstantAlpha, false)                      \
    F(float, currentA, 1.0f)

class EffectButtonCtrl2 : public engine::PointerTarget {
public:
    ENGINE_FIELDS(EffectButtonCtrl2, EFFECT_BUTTON_CTRL2_FIELDS)
    ScaleOption scaleOption;
    // Empty: the object itself.
    std::vector<engine::Ref<engine::Object>> objBtnScales;
    // Absent: the object's own graphic.
    std::optional<std::vector<engine::Ref<engine::Graphic>>> graphicColors;

    void OnFirstFrame() override { Init(); }
    void OnDisabled() override;
    bool WantsUpdate() const override { return false; }

    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnPointerClick(const engine::PointerEvent& e) override { Rest(); }
    void OnPointerExit(const engine::PointerEvent& e) override { Rest(); }

    void Init();
    void UpdateCurrentAlpha(float alpha) { currentA = alpha; }
    void Reset() {}

private:
    void Rest();
    void ScaleTo(glm::vec3 scale);
    void FadeTo(float alpha);
    bool inited_ = false;
};
