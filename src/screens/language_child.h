#pragma once
// One row of the language popup: the language's name in its own script, a border
// while it is the highlighted choice and a tick on the saved language.
#include "engine/core/component.h"
#include "engine/core/event.h"

#include <string>

namespace engine {
class Binder;
class Label;
class Object;
}  // namespace engine

class LanguageChild : public engine::Component {
public:
    engine::Callback<LanguageChild*> onChildAction;
    engine::Ref<engine::Object> borderGo;
    engine::Ref<engine::Object> stickGo;
    engine::Ref<engine::Label> languageText;
    std::string CurrentLocaleId;

    void Bind(engine::Binder& bind);
    bool WantsUpdate() const override { return false; }

    // Shows the language of `localeId` with neither border nor tick.
    void Init(const std::string& localeId);
    void Selected(bool isSelected);
    void Focused(bool isFocused);
    void OnChildClicked();
};
