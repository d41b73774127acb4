#pragma once
// A fish with its passive skill, offered to try (one match) or to unlock; what
// either does is its caller's, through the record's callbacks.
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "framework/gui/gui_base.h"

#include <optional>
#include <string>

class FishRenderTexture;
namespace engine {
class Binder;
class Label;
class Object;
}  // namespace engine

class TryAndOffer final : public GFramework::GUI::GUIBase {
public:
    enum class Type { Try = 0, Offer = 1 };
    struct Data {
        Type PopupType = Type::Try;
        std::string FishId;
        engine::Callback<> OnClose, OnTry, OnUnlock;
    };

    engine::Ref<FishRenderTexture> fishRender;
    // Where the preview hangs.
    engine::Ref<engine::Object> FishHolder;
    engine::Ref<engine::Label> passiveSkillText;
    engine::Ref<engine::Object> tryGroup, offerGroup, tryButton, offerButton;
    std::optional<Data> data;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Hide(const GFramework::GUI::GUIParams& parameters) override { GUIBase::Hide(parameters); }
    void OnEndShowing() override { GUIBase::OnEndShowing(); }
    void OnBeginHidding() override;
    void OnBackKeyAndroid() override;

    void OnCloseClicked();
    void OnTryClicked();
    void OnUnlockClicked();
    void Close();
};
