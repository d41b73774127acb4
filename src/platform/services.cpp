/*
 * Builds the platform services from one profile folder and its settings, and drives them from the
 * engine's frame. The queue, the reachability state and the HTTP client are made first because the
 * services after them are handed references to them. Pump, registered as an engine system, polls
 * HTTP and the rooms before it drains the queue. Current gives the instance built last, and each
 * instance remembers the one it replaced.
 */
#include "platform/services.h"

#include "engine/core/engine.h"
#include "platform/curl_http.h"
#include "platform/file_analytics.h"
#include "platform/frame_queue.h"
#include "platform/house_ads.h"
#include "platform/local_consent.h"
#include "platform/local_geo.h"
#include "platform/local_reachability.h"
#include "platform/local_remote_config.h"
#include "platform/local_review.h"
#include "platform/local_store.h"
#include "platform/room_enet_client.h"
#include "platform/store_database.h"

#include <filesystem>

namespace platform {
namespace {
Services* gCurrent = nullptr;
}

// profileDir is copied here, not moved, because Settings::Load reads it in the same call and the
// order of arguments is not fixed.
Services::Services(engine::Engine& engine, std::string profileDir)
    : Services(engine, profileDir, Settings::Load(profileDir)) {}

Services::Services(engine::Engine& engine, std::string profileDir, platform::Settings settings)
    : engine_(engine), profileDir_(std::move(profileDir)), settings_(std::move(settings)) {
    // Reads the member, since the parameter has already been moved from.
    auto file = [&](const char* name) { return (std::filesystem::path(profileDir_) / name).string(); };
    queue_ = std::make_unique<FrameQueue>(engine_);
    reach_ = std::make_unique<LocalReachability>(settings_.network);
    http_ = std::make_unique<CurlHttp>(*queue_, *reach_, settings_.httpTimeoutSeconds);
    remoteConfig_ = std::make_unique<LocalRemoteConfig>(*queue_, *http_, *reach_, engine_.Date(),
                                                        file("remote-config.json"), settings_.remoteConfigUrl);
    auto geo = std::make_unique<LocalGeo>(*queue_, *http_, engine_.Date(), settings_);
    // Asked while the local pointer still owns the object; the move on the next line leaves that
    // pointer null.
    std::string country = geo->DeviceCountry();
    geo_ = std::move(geo);
    ads_ = std::make_unique<HouseAds>(engine_, *queue_, *reach_, settings_, country);
    consent_ = std::make_unique<LocalConsent>(*queue_, *reach_, settings_.consent == "required",
                                              settings_.sheetTimeoutSeconds);
    store_ = std::make_unique<LocalStore>(*queue_, *reach_, settings_);
    analytics_ = std::make_unique<FileAnalytics>(*queue_, *http_, file("analytics.jsonl"),
                                                 static_cast<std::uintmax_t>(settings_.analyticsMaxBytes),
                                                 settings_.analyticsUrl);
    review_ = std::make_unique<LocalReview>(*queue_, *reach_);
    database_ = std::make_unique<StoreDatabase>(*queue_, *http_, settings_.storeUrl, file("store"));
    rooms_ = std::make_unique<RoomEnetClient>(settings_.roomsAddress);
    // Events phase: it runs first in every frame, suspended or not.
    engine_.AddSystem(engine::Phase::Events, this, [this] { Pump(); });
    // Instances nest: with A current, building B saves A here, and destroying B makes A current
    // again.
    previous_ = gCurrent;
    gCurrent = this;
}

Services::~Services() {
    if (gCurrent == this) gCurrent = previous_;
}

Services& Services::Current() {
    if (!gCurrent) throw engine::DeadRefError("no services are running");
    return *gCurrent;
}

bool Services::HasCurrent() { return gCurrent != nullptr; }

platform::Reachability& Services::Reachability() { return *reach_; }
void Services::SetReachable(bool reachable) { reach_->SetReachable(reachable); }

// Two queued items and one request in flight give 3; room traffic is not counted.
std::size_t Services::Pending() const { return queue_->Count() + http_->InFlight(); }

void Services::Pump() {
    http_->Poll();
    rooms_->Pump();
    // Drained last, so that whatever the polling above has queued is already there in this same
    // frame.
    queue_->Drain();
}

}  // namespace platform
