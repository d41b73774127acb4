#include "app/registration.h"

#include "app/audio/audio_controller.h"
#include "app/game_service.h"
#include "app/game_version.h"
#include "app/views/app_views.h"
#include "app/views/loading.h"
#include "app/views/loading_ads_popup.h"
#include "app/views/message_popup.h"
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
#include "fish/bot_controller.h"  // layering: the registration list names every folder's classes
#include "fish/bot_manager.h"  // layering: the registration list names every folder's classes
#include "fish/fish_templates.h"  // layering: the registration list names every folder's classes
#include "fish/particle_system_reset_per_enable.h"  // layering: the registration list names every folder's classes
#include "fish/skill_objects/skill_object_registration.h"  // layering: the registration list names every folder's classes
#include "framework/bus/message_bus.h"
#include "minigames/mini_game_views.h"  // layering: the registration list names every folder's classes
#include "match/match_registration.h"  // layering: the registration list names every folder's classes
#include "match/arena/arena_registration.h"  // layering: the registration list names every folder's classes
#include "match/ui/hud_registration.h"  // layering: the registration list names every folder's classes
#include "match/arena/arena_templates.h"  // layering: the registration list names every folder's classes
#include "online/multiplayer_manager.h"  // layering: the registration list names every folder's classes
#include "online/online_views.h"  // layering: the registration list names every folder's classes
#include "offers/iap_manager.h"  // layering: the registration list names every folder's classes
#include "offers/offer_registration.h"  // layering: the registration list names every folder's classes
#include "progression/progression_map_event_manager.h"
#include "progression/progression_map_manager.h"
#include "save/user_data_defaults.h"
#include "save/user_data_hooks.h"
#include "offers/event_manager.h"  // layering: the registration list names every folder's classes
#include "save/user_data_service.h"
#include "screens/leaderboard/leaderboard_views.h"  // layering: the registration list names every folder's classes
#include "screens/coin_update.h"  // layering: the registration list names every folder's classes
#include "screens/diamond_update.h"  // layering: the registration list names every folder's classes
#include "screens/callback_anim_end_game_v2.h"  // layering: the registration list names every folder's classes
#include "screens/gui_content_progression.h"  // layering: the registration list names every folder's classes
#include "screens/language_child.h"  // layering: the registration list names every folder's classes
#include "screens/notification_icon.h"  // layering: the registration list names every folder's classes
#include "screens/result_registration.h"  // layering: the registration list names every folder's classes
#include "screens/screen_views.h"  // layering: the registration list names every folder's classes
#include "screens/sroll_view_controller.h"  // layering: the registration list names every folder's classes
#include "screens/shop/shop_registration.h"  // layering: the registration list names every folder's classes
#include "screens/ocean/ocean_registration.h"  // layering: the registration list names every folder's classes
#include "services/locale/localized_manager.h"
#include "services/locale/location_service.h"
#include "services/app_links.h"
#include "services/find_service.h"
#include "services/service_registration.h"
// The physical mini games register their own classes.
#include "minigames/game2/mini2_registration.h"  // layering: the registration list names every folder's classes
#include "minigames/game3/mini3_registration.h"  // layering: the registration list names every folder's classes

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
    RegisterMiniGame2(scene);
    RegisterMiniGame3(scene);
    ArenaTemplates::Register(GamePoolManager::Templates());
    FishTemplates::Register(GamePoolManager::Templates());
    BotController::RegisterTemplate(GamePoolManager::Templates());
    SkillObjects::Register(scene, GamePoolManager::Templates());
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
    scene.Register<MultiplayerManager>("MultiplayerManager");
    scene.Register<ServerCallback>("ServerCallback");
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
    AppLinks::isDebug = [] {
        auto* game = FindService<GameService>();
        return game && game->IsDebug;
    };
    AppLinks::remoteConfig = []() -> const FirebaseConfig* {
        auto* game = FindService<GameService>();
        return game && game->HasRemoteConfig ? &game->FirebaseRemoteConfig : nullptr;
    };
    AppLinks::endlessMatch = [] {
        auto* game = FindService<GameService>();
        return game && (game->GameplayMode == GameMode::EndlessOnline || game->GameplayMode == GameMode::EndlessOffline);
    };
    AppLinks::stopMusic = [] { AudioController::Instance()->ForceStopBgMusic(); };
    AppLinks::resumeMusic = [] { AudioController::Instance()->ResumeBgMusic(); };
    AppLinks::showMessage = [](const char* titleId, const char* messageId) {
        auto* gui = FindService<GFramework::GUI::GUIManagerBase>();
        if (!gui) return;
        MessagePopup::Data data;
        data.TitleId = titleId;
        data.MessageId = messageId;
        gui->ShowGUI(GFramework::GUI::GUIName::GUI_MessagePopupHandler, {data});
    };
    AppLinks::version = kGameVersion;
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

    engine::ViewRegistry::Register<LanguageChild>("LanguageChild");
    RegisterShopClasses(scene);
    RegisterOceanClasses(scene);
    engine::ViewRegistry::Register<GUI_ContentProgression>("GUI_ContentProgression");
    RegisterResultClasses(scene);
    RegisterLeaderboardClasses(scene);
    GFRAMEWORK_REGISTER_VIEWS(APP_VIEWS)
    RegisterScreenViews();
    RegisterMiniGameClasses(scene);
    RegisterOnlineViews();
    LinkOffersToScreens();
}

}  // namespace bladefin
