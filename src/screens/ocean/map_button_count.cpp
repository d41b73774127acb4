/*
 * Writes the map count into a label on enabling, adding one because the unlocked list does not
 * count the starting map.
 */
#include "screens/ocean/map_button_count.h"

#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "save/user_data_service.h"

#include <string>

void MapButtonCount::OnEnabled() {
    if (!CountText) CountText = GetObject().GetComponent<engine::Label>();
    auto service = UserDataService::instance();
    if (!CountText || !service || !service->userData) return;
    CountText->SetText(std::to_string(service->userData->listMapUnlocked.size() + 1));
}
