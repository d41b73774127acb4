#pragma once
// The older Christmas track's small popups: the ticket offer and the Hello-Christmas
// discount offer (each sells its pack through the pack cell it holds), and the
// energy refill for a video.
#include "framework/gui/gui_base.h"

#include <optional>

namespace engine {
class Binder;
class Label;
}  // namespace engine

class ChrismasTicketPopup : public GFramework::GUI::GUIBase {
public:
    struct Data {};
    std::optional<Data> mData;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void OnBeginShowing() override;
    void OnBackKeyAndroid() override { OnCloseClicked(); }
    void OnCloseClicked();
};

class ChrismasHappyPopup : public GFramework::GUI::GUIBase {
public:
    struct Data {};
    std::optional<Data> mData;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void OnBackKeyAndroid() override { OnCloseClicked(); }
    void OnCloseClicked();
};

class OfferEnergyPopup : public GFramework::GUI::GUIBase {
public:
    struct Data {};
    std::optional<Data> data;
    // The energy the video gives.
    int value = 25;
    engine::Ref<engine::Label> txtValue;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void OnBackKeyAndroid() override { OnClickClose(); }
    void OnclickWtchVideo();
    void OnClickClose();

private:
    bool watching_ = false;
};
