#pragma once
// The language popup, opened from the settings: one row per offered language with
// the saved one ticked. A tap highlights a row; OK saves and switches to it, while
// closing (or the back key) changes nothing.
#include "engine/core/ref.h"
#include "framework/gui/gui_base.h"

#include <string>
#include <vector>

class LanguageChild;
namespace engine {
class Binder;
class Object;
}  // namespace engine

class ChangeLanguage : public GFramework::GUI::GUIBase {
public:
    // The template each row is made from, inside `content`.
    static constexpr const char* RowTemplate = "LanguageChild";

    engine::Ref<engine::Object> content;
    std::vector<engine::Ref<LanguageChild>> childList;
    engine::Ref<LanguageChild> childSelected;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void OnBackKeyAndroid() override;

    void OnCloseClicked();
    void OnOkeClicked();
    void OnChildAction(LanguageChild* child);

private:
    LanguageChild* Row(std::size_t index);
    void Close();
};
