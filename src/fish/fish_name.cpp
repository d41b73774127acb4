/*
 * Fills a pooled name tag and gives it back. OnCreated finds the label and flag unless they are
 * already set, Init writes the shortened name and picks the flag, and the other methods tolerate
 * either part being absent.
 */
#include "fish/fish_name.h"

#include "data/flag_asset_config.h"
#include "data/game_config_manager.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fish/fish_services.h"

void FishName::OnCreated() {
    if (!NameText) NameText = GetObject().GetComponentInChildren<engine::Label>(true);
    if (!FlagImage) FlagImage = GetObject().GetComponentInChildren<engine::Image>(true);
}

std::string FishName::GetMaxNameStr(const std::string& name, int length) {
    if (name.empty()) return {};
    // Counted in characters, not bytes: names come in every script.
    std::vector<std::size_t> starts;
    // In UTF-8 a byte of the form 10xxxxxx continues a character, so only the other bytes mark a
    // start.
    for (std::size_t i = 0; i < name.size(); ++i)
        if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80) starts.push_back(i);
    // With length 15, a name of 14 characters is returned whole, and one of 15 keeps 13 characters
    // followed by the dots.
    if (static_cast<int>(starts.size()) < length) return name;
    int keep = std::max(0, length - 2);
    std::size_t cut = keep < static_cast<int>(starts.size()) ? starts[keep] : name.size();
    return name.substr(0, cut) + "...";
}

void FishName::Init(const std::string& name, const std::string& country) {
    if (NameText) NameText->SetText(GetMaxNameStr(name, 15));
    if (!FlagImage) return;
    bool hasFlag = !country.empty();
    // Set in both directions, because a reused tag may still have its flag hidden or shown from
    // its last fish.
    FlagImage->GetObject().SetActive(hasFlag);
    if (!hasFlag) return;
    GameConfigManager* config = FishServices::Config();
    std::string sprite =
        config && config->FlagAssetsConfig ? config->FlagAssetsConfig->GetSpriteByCountryCode(country, "US") : "";
    if (!sprite.empty()) FlagImage->SetSprite(sprite);
}

void FishName::SetText(const std::string& text) {
    if (NameText) NameText->SetText(text);
}

void FishName::SetActive(bool isActive) {
    if (NameText) NameText->SetEnabled(isActive);
    if (FlagImage) FlagImage->SetEnabled(isActive);
}

void FishName::SetColor(glm::vec4 c) {
    if (NameText) NameText->color = c;
}

void FishName::ReturnToPool() {
    // Cleared first, so the pooled tag no longer names its former renderer as its owner.
    Renderer.Reset();
    FishServices::ReturnToPool(GetObject());
}
