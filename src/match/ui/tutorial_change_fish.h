#pragma once
// The tutorial's offer of another fish the player has not tried yet: a picture of
// the fish with previous and next buttons, Continue (plays with it) and Home.
#include "engine/core/component.h"
#include "engine/core/event.h"

#include <string>
#include <vector>

namespace engine {
class Binder;
class Image;
class Label;
class Object;
}  // namespace engine

class TutorialChangeFish : public engine::Component {
public:
    // The fish shown (its still picture).
    engine::Ref<engine::Image> fishRenderer;
    engine::Ref<engine::Label> messageText;
    std::vector<engine::Ref<engine::Object>> btnChoses;  // previous, next
    engine::Callback<bool, std::string> onCallbackAction;
    std::vector<std::string> fishList;
    int fishIndexSelected = 0;

    void Bind(engine::Binder& bind);
    bool WantsUpdate() const override { return false; }

    void Show(bool isDead, engine::Callback<bool, std::string> callback);
    void OnPrevClicked();
    void OnNextClicked();
    void OnContinueClicked();
    void OnHomeClicked();
    void SetRenderFish(int index);

private:
    void Answer(bool goOn, const std::string& fishId);
    bool listBuilt_ = false;
};
