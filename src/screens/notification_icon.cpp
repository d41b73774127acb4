/*
 * Shows or blanks the badge each time Init is given a count, finding its parts on first use.
 */
#include "screens/notification_icon.h"

#include "engine/core/object.h"
#include "engine/localization/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

#include <string>

void NotificationIcon::Init(int number) {
    FindParts();
    // The comparison is strict: with a minimum of 1, a count of 1 stays hidden and 2 shows.
    bool shown = number > minimum;
    if (imgBg) imgBg->color = shown ? glm::vec4(1, 1, 1, 1) : glm::vec4(0, 0, 0, 0);
    if (txtNumberNotify)
        txtNumberNotify->SetText(shown ? engine::Localization::Substitute("{0}", {std::to_string(number)}) : std::string());
}

void NotificationIcon::FindParts() {
    // References already set are kept.
    if (!imgBg) imgBg = GetObject().GetComponent<engine::Image>();
    if (!txtNumberNotify) txtNumberNotify = GetObject().GetComponentInChildren<engine::Label>();
}
