#include "save/user_data_defaults.h"

#include <fmt/format.h>

#include <random>

namespace {

std::shared_ptr<const FirstContentIds> gContentIds;
UserDataDefaults::LocaleSource gLocaleSource = nullptr;

}  // namespace

void UserDataDefaults::SetContentIds(std::shared_ptr<const FirstContentIds> ids) { gContentIds = std::move(ids); }
std::string UserDataDefaults::FirstFishId() { return gContentIds ? gContentIds->FirstFishId() : std::string(); }
std::string UserDataDefaults::FirstBladeId() { return gContentIds ? gContentIds->FirstBladeId() : std::string(); }
std::string UserDataDefaults::FirstTrailId() { return gContentIds ? gContentIds->FirstTrailId() : std::string(); }
std::string UserDataDefaults::FirstMapId() { return gContentIds ? gContentIds->FirstMapId() : std::string(); }

void UserDataDefaults::SetLocaleSource(LocaleSource source) { gLocaleSource = source; }
std::string UserDataDefaults::DefaultLocaleId() { return gLocaleSource ? gLocaleSource() : std::string("en"); }

std::string UserDataDefaults::NewInstallId() {
    std::random_device device;
    std::string id;
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", static_cast<std::uint32_t>(device()));
    return id;
}
