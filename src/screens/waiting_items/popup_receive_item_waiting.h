#pragma once
// The items received from the waiting slots, on the home screen: one card each,
// and the player equips one of each kind before going on.
#include "framework/gui/gui_base.h"

#include <vector>

namespace engine {
class Binder;
class Object;
}  // namespace engine
class GUI_WaitingUnlockItem;

class PopupReceiveItemWaiting : public GFramework::GUI::GUIBase {
public:
    static constexpr const char* kCardTemplate = "WaitingReceiveCard";

    std::vector<engine::Ref<GUI_WaitingUnlockItem>> listItem;
    engine::Ref<engine::Object> listItemPos;
    engine::Ref<GUI_WaitingUnlockItem> itemCheckNow;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Hide(const GFramework::GUI::GUIParams& parameters) override;
    void OnEndShowing() override;
    void OnBackKeyAndroid() override { OnClickNext(); }
    void UnlockItem(const std::string& id, const std::string& type);
    void ResetButton();
    void OnClickNext();
    void ShowItemUnlock() {}
};

// The tutorial over the result screen's waiting list: a still copy of the list,
// its countdowns running, with a word on what the slots are.
class TutorialItemWaiting : public GFramework::GUI::GUIBase {
public:
    engine::Ref<engine::Object> waitingListTrans;
    engine::Ref<engine::Object> waitingList;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Hide(const GFramework::GUI::GUIParams& parameters) override;
    void Update() override;
    void OnBackKeyAndroid() override { OnClickClose(); }
    void OnClickClose();

private:
    engine::Ref<engine::Object> source_;
};
