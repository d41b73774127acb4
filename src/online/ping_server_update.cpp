/*
 * Shows region and ping on a label, refreshed at an interval of unscaled time; the region is read
 * on enabling.
 */
#include "online/ping_server_update.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "online/multiplayer_manager.h"

#include <cctype>
#include <fmt/format.h>

void PingServerUpdate::OnEnabled() {
    auto manager = MultiplayerManager::instance();
    // Without a connection the label is not looked up, and Update does nothing while pingText is
    // unset.
    if (!manager || !manager->IsConnected()) return;
    if (!pingText) pingText = GetObject().GetComponent<engine::Label>();
    curTime = 0;
    UpdateServer();
}

void PingServerUpdate::UpdateServer() {
    auto manager = MultiplayerManager::instance();
    cloudServerRegion = manager ? manager->GetCloudRegion() : std::string();
    // The unsigned char cast matters: toupper is undefined for negative values.
    for (char& c : cloudServerRegion) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// Upper limits are exclusive: 99 is green, 100 yellow, 300 red.
const char* PingServerUpdate::ColorOf(int ping) {
    if (ping < 100) return "#03FF00";
    if (ping < 300) return "#FFE100";
    return "#FF0000";
}

std::string PingServerUpdate::Format() const {
    return fmt::format("{0}{1} - Ping: <color={2}>{3} ms</color>", "", cloudServerRegion, colorStr, curPingValue);
}

void PingServerUpdate::Update() {
    if (!pingText) return;
    double now = GetEngine().Time().unscaledTime;
    if (now - curTime <= invervalPing) return;
    auto manager = MultiplayerManager::instance();
    curPingValue = manager ? manager->GetPing() : 0;
    curTime = now;
    colorStr = ColorOf(curPingValue);
    // Format writes a color tag, which would otherwise appear as text.
    pingText->style.richText = true;
    pingText->SetText(Format());
}
