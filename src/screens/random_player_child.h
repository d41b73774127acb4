#pragma once
// One opponent row of the matchmaking screen (also of the online waiting popup): a
// spinning loader until a short random delay has passed, then the opponent's flag
// and name. It reports its reveal, or an early stop, once.
#include "engine/core/component.h"
#include "engine/core/event.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {
class Binder;
class Image;
class Label;
class Object;
}  // namespace engine

class RandomPlayerChild : public engine::Component {
public:
    engine::Ref<engine::Object> LoadingGo;
    engine::Ref<engine::Object> WaitingGo;
    engine::Ref<engine::Image> FlagImage;
    engine::Ref<engine::Label> PlayerNameText;

    float currentTime = 0;  // seconds left until the reveal
    glm::vec3 angle{0};     // the loader's rotation, degrees
    bool isStop = true;
    engine::Callback<> onComplete;

    void Bind(engine::Binder& bind);
    void Init(const std::string& countryCode, const std::string& playerName, float timeAppear,
              engine::Callback<> onCompleteCallback);
    void ForceStop();
    void Update() override;

private:
    void Complete();
};
