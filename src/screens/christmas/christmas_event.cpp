#include "screens/christmas/christmas_event.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "save/date_text.h"
#include "save/player_prefs_helper.h"

#include <optional>
#include <string>

namespace {

constexpr const char* kDayUserPlayedChristmasEvent = "DAY_USER_PLAYED_CHRISTMAS_EVENT";

// The first day as this run knows it, and the stored text it was read from, so
// a store that changed under it (another profile) is read again.
std::optional<engine::SystemTime> firstDay;
std::string firstDayText;

}  // namespace

double ChristmasEvent::DayUserPlayedChristmasEvent() {
    engine::SystemTime now = engine::Engine::Current().Date().UtcNow();
    if (!PlayerPrefsHelper::HasKey(kDayUserPlayedChristmasEvent)) {
        firstDay = now;
        firstDayText = DateText::FormatDate(now);
        PlayerPrefsHelper::SetString(kDayUserPlayedChristmasEvent, firstDayText);
        PlayerPrefsHelper::Save();
    } else {
        std::string text = PlayerPrefsHelper::GetString(kDayUserPlayedChristmasEvent);
        if (!firstDay || text != firstDayText) {
            auto parsed = DateText::ParseDate(text);
            firstDay = parsed ? parsed->time : DateText::Midnight(now);
            firstDayText = text;
        }
    }
    double days = DateText::DaysBetween(*firstDay, now);
    engine::Log::Info("====> DayUserPlayedChristmasEvent:: {}", days);
    return days;
}
