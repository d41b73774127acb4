/*
 * Shows one localized message and, when closed, passes the player on to the welcome popup. Once
 * the showing ends, CoverOffer hides the offer beneath, if there is one, and fills the two cover
 * callbacks; OnCloseClick moves them into the next popup's record, so this view runs neither
 * itself.
 */
#include "offers/mermaid_message.h"

#include "app/game_service.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "offers/wellcome_newbie_popup.h"
#include "services/ads/ads_manager.h"
#include "services/locale/localized_text_event.h"

#include <cctype>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

void MermaidMessage::Bind(engine::Binder& bind) {
    bind.Field("txtMessage", txtMessage);
    bind.Action("OnCloseClick", &MermaidMessage::OnCloseClick);
}

std::string MermaidMessage::MessageKey(const std::string& message) {
    std::string lower = message;
    // The cast to unsigned char matters: std::tolower is undefined for a negative char, which a
    // byte above 127 can be.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "ID_MERMAID_MESSAGE_" + lower;
}

bool MermaidMessage::Show(const GUIParams& parameters) {
    if (!parameters.empty()) {
        const Data* given = GFramework::GUI::FirstParam<Data>(parameters);
        data = given ? std::optional<Data>(*given) : std::nullopt;
    }
    // With no record, because none was given or the first parameter was of another type, the label
    // keeps the text it already has.
    if (data && txtMessage)
        if (auto* localized = txtMessage->GetObject().GetComponent<LocalizedTextEvent>())
            localized->SetEntry("Localizatiion", MessageKey(data->message));
    // Paired with ShowBannerAds in Hide; dropping either call leaves the banner in the wrong
    // state.
    if (auto ads = AdsManager::instance()) ads->HideBannerAds();
    return GUIBase::Show(parameters);
}

void MermaidMessage::Hide(const GUIParams& parameters) {
    GUIBase::Hide(parameters);
    if (auto ads = AdsManager::instance()) ads->ShowBannerAds();
}

void MermaidMessage::OnEndShowing() {
    GUIBase::OnEndShowing();
    CoverOffer();
}

void MermaidMessage::OnCloseClick() {
    auto gui = GUIManagerBase::instance();
    // One close: a second tap or the back key while it hides hands nothing on twice.
    if (!gui || !gui->IsShowed(GUIName::GUI_MermaidMessageHandler)) return;
    if (auto* game = engine::Engine::HasCurrent() ? engine::Engine::Current().FindComponent<GameService>() : nullptr)
        game->PlayBtnPress();
    gui->HideGUI(GUIName::GUI_MermaidMessageHandler);
    WellcomeNewbiePopup::Data next;
    next.IsDiscount = false;
    next.onCLose = std::move(ActionClose);
    next.onOpenIAPshop = std::move(ActionOpenIAPShop);
    // The state of a moved-from callback is not relied on: both are cleared so that this view
    // cannot run them too.
    ActionClose.Reset();
    ActionOpenIAPShop.Reset();
    gui->ShowGUI(GUIName::GUI_WellcomeNewbiePopupHandler, {next});
}
