#pragma once
// The game's views in a running engine with the shipped content tables, the pack
// manager, the offer scheduler, the message bus and the outside services, so a pack
// popup can be bought from as a player would: tap Buy, answer the store's sheet.
#include "../platform/service_rig.h"
#include "../screens/screen_fixture.h"

#include "data/game_config_manager.h"
#include "data/firebase_config.h"
#include "framework/bus/message_bus.h"
#include "offers/iap_manager.h"
#include "offers/popup_manager.h"
#include "offers/store_sheet.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/store.h"

#include <memory>
#include <string>
#include <vector>

namespace offertest {

struct OfferWorld : testing_support::ScreenFixture {
    testing_support::LogLines log;
    GameConfigManager* config = nullptr;
    IAPManager* iap = nullptr;
    PopupManager* popups = nullptr;
    std::filesystem::path profile;
    std::unique_ptr<platform::Services> services;
    std::vector<std::string> unlockedPacks;

    explicit OfferWorld(const std::string& storeAnswer = "ask") {
        // The holder the game code finds, with the shipped tables.
        config = GameConfigManager::Instance().Get();
        config->LoadTables(std::string(BLADEFIN_CONTENT_DIR) + "/tables");
        auto* bus = t->CreateObject("MessageBus")->AddComponent<MessageBus>();
        bus->Initialize();
        bus->Subscribe(MessageBusType::UnlockPackageID, bus, [this](const Message& m) {
            if (auto* id = std::any_cast<std::string>(&m.data)) unlockedPacks.push_back(*id);
        });
        profile = testing_platform::FreshProfile();
        platform::Settings settings;
        settings.store = storeAnswer;
        services = std::make_unique<platform::Services>(*t.engine, profile.string(), settings);
        iap = t->CreateObject("IAPManager")->AddComponent<IAPManager>();
        popups = t->CreateObject("PopupManager")->AddComponent<PopupManager>();
        t->CreateObject("StoreSheetOverlay")->AddComponent<StoreSheetOverlay>();
        iap->Init(FirebaseConfig{});
        t.Frames(2);  // the store takes the products
    }
    ~OfferWorld() {
        gui->CloseAll();
        t.Frames(2);
        services.reset();
        std::filesystem::remove_all(profile);
    }
    platform::Store& Store() { return services->Store(); }
    bool Shown(int view) { return gui->IsShowed(view); }
    // Runs until the popup queue and the views settle.
    void Settle() { t.Frames(40); }
};

}  // namespace offertest
