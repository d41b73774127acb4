/*
 * Holds two replaceable sources, one for content ids and one for the locale, and asks them at each
 * call. A source set after a UserData was built does not change that document.
 */
#include "save/user_data_defaults.h"

#include "save/table_first_content_ids.h"

#include <fmt/format.h>

#include <random>

namespace {

std::shared_ptr<const FirstContentIds> gContentIds;

// A reference to an installed source may dangle once SetContentIds replaces it, so callers use it
// at once.
const FirstContentIds& ContentIds() {
    static const TableFirstContentIds tables;
    return gContentIds ? *gContentIds : tables;
}
UserDataDefaults::LocaleSource gLocaleSource = nullptr;

}  // namespace

void UserDataDefaults::SetContentIds(std::shared_ptr<const FirstContentIds> ids) { gContentIds = std::move(ids); }
std::string UserDataDefaults::FirstFishId() { return ContentIds().FirstFishId(); }
std::string UserDataDefaults::FirstBladeId() { return ContentIds().FirstBladeId(); }
std::string UserDataDefaults::FirstTrailId() { return ContentIds().FirstTrailId(); }
std::string UserDataDefaults::FirstMapId() { return ContentIds().FirstMapId(); }

void UserDataDefaults::SetLocaleSource(LocaleSource source) { gLocaleSource = source; }
std::string UserDataDefaults::DefaultLocaleId() { return gLocaleSource ? gLocaleSource() : std::string("en"); }

std::string UserDataDefaults::NewInstallId() {
    std::random_device device;
    std::string id;
    // Zero padding fixes the length: a draw of 0x1f adds 0000001f, and four draws of eight digits
    // give 32.
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", static_cast<std::uint32_t>(device()));
    return id;
}
