#include "app/registration.h"

#include "app/audio/audio_controller.h"
#include "app/game_service.h"
#include "app/views/loading.h"
#include "app/views/loading_ads_popup.h"
#include "app/views/message_popup.h"
#include "app/views/view_handlers.h"
#include "data/data_components.h"
#include "data/game_pool_manager.h"
#include "engine/animation/animation_registration.h"
#include "engine/core/engine.h"
#include "engine/navigation/navigation_registration.h"
#include "engine/physics/physics_registration.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/xml/view_registry.h"
#include "engine/world/world_registration.h"
#include "framework/framework.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_registration.h"
#include "fish/bot_controller.h"
#include "fish/bot_manager.h"
#include "fish/fish_templates.h"
#include "fish/particle_system_reset_per_enable.h"
#include "framework/bus/message_bus.h"
#include "match/match_registration.h"
#include "match/arena/arena_registration.h"
#include "match/ui/hud_registration.h"
#include "match/arena/arena_templates.h"
#include "offers/iap_manager.h"
#include "offers/offer_registration.h"
#include "progression/progression_map_event_manager.h"
#include "progression/progression_map_manager.h"
#include "save/user_data_defaults.h"
#include "save/user_data_hooks.h"
#include "offers/event_manager.h"
#include "save/user_data_service.h"
#include "screens/change_language.h"
#include "screens/chose_fish.h"
#include "screens/coin_update.h"
#include "screens/diamond_update.h"
#include "screens/callback_anim_end_game_v2.h"
#include "screens/gui_content_progression.h"
#include "screens/npc_tutorial.h"
#include "screens/offer_progression_popup.h"
#include "screens/language_child.h"
#include "screens/notification_icon.h"
#include "screens/online_offer_popup.h"
#include "screens/online_tutorial_popup.h"
#include "screens/quit_game_popup.h"
#include "screens/result_registration.h"
#include "screens/setting_popup.h"
#include "screens/sroll_view_controller.h"
#include "screens/tutorial_try_skin.h"
#include "screens/shop/shop_registration.h"
#include "screens/ocean/ocean_registration.h"
#include "services/locale/localized_manager.h"
#include "services/locale/location_service.h"
#include "services/service_registration.h"

#include <stdexcept>

namespace bladefin {

void RegisterGameClasses() {
    engine::ComponentRegistry& scene = engine::ComponentRegistry::Get();
    engine::RegisterAnimationComponents(scene);
    engine::RegisterNavigationComponents(scene);
    engine::RegisterPhysicsComponents(scene);
    engine::RegisterWorldComponents(scene);
    GFramework::RegisterFrameworkComponents(scene);
    GFramework::GUI::RegisterViewFramework(scene);
    RegisterDataComponents(scene);
    RegisterServiceClasses(scene);
    RegisterMatchComponents(scene);
    RegisterArenaComponents(scene);
    RegisterHudClasses(scene);
    ArenaTemplates::Register(GamePoolManager::Templates());
    FishTemplates::Register(GamePoolManager::Templates());
    BotController::RegisterTemplate(GamePoolManager::Templates());
    scene.Register<BotManager>("BotManager");
    scene.Register<ParticleSystemResetPerEnable>("ParticleSystemResetPerEnable");
    scene.Register<AudioController>("AudioController");
    scene.Register<UserDataService>("UserDataService");
    scene.Register<LocationService>("LocationService");
    scene.Register<LocalizedManager>("LocalizedManager");
    UserDataDefaults::SetLocaleSource(&LocalizedManager::GetDefaultLocaleId);
    scene.Register<EventManager>("EventManager");
    scene.Register<ProgressionMapManager>("ProgressionMapManager");
    scene.Register<ProgressionMapEventManager>("ProgressionMapEventManager");
    scene.Register<IAPManager>("IAPManager");
    RegisterOfferClasses(scene);
    scene.Register<CoinUpdate>("CoinUpdate");
    scene.Register<DiamondUpdate>("DiamondUpdate");
    scene.Register<CallbackAnimEndGameV2>("CallbackAnimEndGameV2");
    scene.Register<NotificationIcon>("NotificationIcon", [](NotificationIcon& c, const engine::Attributes& a) {
        for (auto& [key, value] : a) {
            if (key != "minimum") throw std::invalid_argument("NotificationIcon takes only minimum");
            c.minimum = std::stoi(value);
        }
    });
    scene.Register<SrollViewController>("SrollViewController", [](SrollViewController& c, const engine::Attributes& a) {
        for (auto& [key, value] : a) {
            if (key == "offsetPerClick") c.offsetPerClick = std::stof(value);
            else if (key == "upArrow") c.upArrowName = value;
            else if (key == "downArrow") c.downArrowName = value;
            else if (key == "scroll") c.scrollName = value;
            else throw std::invalid_argument("SrollViewController has no setting '" + key + "'");
        }
    });
    scene.Register<GameService>("GameService", [](GameService& g, const engine::Attributes& a) {
        for (auto& [key, value] : a) {
            if (key != "IsDebug" || (value != "true" && value != "false"))
                throw std::invalid_argument("GameService takes IsDebug=\"true\" or \"false\"");
            g.IsDebug = value == "true";
        }
    });

    UserDataHooks::playSound = [](const std::string& name) { AudioController::Instance()->PlaySFX(name); };
    UserDataHooks::announce = [](int type) { MessageBus::Annouce(Message(static_cast<MessageBusType>(type))); };
    AudioController::ReadSettings = [] {
        AudioController::Settings s;
        // Found, never made: before the service exists everything is on.
        auto* service = engine::Engine::HasCurrent() ? engine::Engine::Current().FindComponent<UserDataService>() : nullptr;
        if (!service || !service->userData) return s;
        s.EnableMusic = service->userData->EnableMusic;
        s.EnableSound = service->userData->EnableSound;
        s.EnableHaptic = service->userData->EnableHaptic;
        return s;
    };

    engine::ViewRegistry::Register<Loading>("Loading");
    engine::ViewRegistry::Register<LoadingAdsPopup>("LoadingAdsPopup");
    engine::ViewRegistry::Register<MessagePopup>("MessagePopup");
    engine::ViewRegistry::Register<ChoseFish>("ChoseFish");
    engine::ViewRegistry::Register<OnlineOfferPopup>("OnlineOfferPopup");
    engine::ViewRegistry::Register<SettingPopup>("SettingPopup");
    engine::ViewRegistry::Register<QuitGamePopup>("QuitGamePopup");
    engine::ViewRegistry::Register<ChangeLanguage>("ChangeLanguage");
    engine::ViewRegistry::Register<LanguageChild>("LanguageChild");
    engine::ViewRegistry::Register<TutorialTrySkin>("TutorialTrySkin");
    engine::ViewRegistry::Register<OnlineTutorialPopup>("OnlineTutorialPopup");
    RegisterShopClasses(scene);
    RegisterOceanClasses(scene);
    engine::ViewRegistry::Register<GUI_ContentProgression>("GUI_ContentProgression");
    engine::ViewRegistry::Register<OfferProgressionPopup>("OfferProgressionPopup");
    engine::ViewRegistry::Register<NpcTutorial>("NpcTutorial");
    RegisterResultClasses(scene);

    auto& handlers = GFramework::GUI::HandlerRegistry::Get();
#define BLADEFIN_REGISTER_HANDLER(Name) handlers.Register<Name>(#Name);
    BLADEFIN_VIEW_HANDLERS(BLADEFIN_REGISTER_HANDLER)
#undef BLADEFIN_REGISTER_HANDLER
}

}  // namespace bladefin
