#pragma once
// A short text that rises from a point of the arena and fades ("+ 150" at a kill,
// "+ 2" at a coin): a label of the head-up display kept over that world point.
// PointFloating and CoinPoinFloating are its two uses.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/tween/tweens.h"

#include <glm/vec3.hpp>

#include <string>

namespace engine {
class Label;
}

class FloatingText : public engine::Component {
public:
    engine::Ref<engine::Label> mPoint;
    engine::TweenRef mSequence;

    // Builds the text from its template under a layer of the head-up display.
    template <class T> static T* Build(const std::string& templateName, engine::Object& layer);

    float Rise() const { return rise_; }
    float Alpha() const;

    void LateUpdate() override;

protected:
    // Shows "+ value" at a world point, rising by `rise` units over `riseTime` and
    // fading over `fadeTime`, the whole eased in exponentially.
    void Play(int value, glm::vec3 worldPos, float rise, float riseTime, float fadeTime);
    virtual void OnFinished() {}
    // Leaves the text at a point and stops following it.
    void Park(glm::vec3 worldPos);

private:
    static engine::Object* Instantiate(const std::string& templateName, engine::Object& layer);
    void Place();

    glm::vec3 anchor_{0, 0, 0};
    float rise_ = 0;
    bool shown_ = false;
};

class PointFloating : public FloatingText {
public:
    void Init(int numberPoint, glm::vec3 lastLocalPos) { Play(numberPoint, lastLocalPos, 3, 2, 2); }
};

class CoinPoinFloating : public FloatingText {
public:
    void Init(int coinValue, glm::vec3 lastLocalPos) { Play(coinValue, lastLocalPos, 5, 1.5f, 1.7f); }

protected:
    // Parked off screen once done.
    void OnFinished() override;
};

template <class T> T* FloatingText::Build(const std::string& templateName, engine::Object& layer) {
    engine::Object* o = Instantiate(templateName, layer);
    if (!o) return nullptr;
    T* text = o->AddComponent<T>();
    return text;
}
