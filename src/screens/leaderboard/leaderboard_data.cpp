/*
 * Fills a leaderboard row from one record and its place, in a cell that may be filled again for
 * another player. Bind collects the medals, colours and default picture; Init then stores the
 * record in mData and sets texts and colours before LoadUserAvatar picks the picture from it.
 * OnCallbacAvatarLoad can later replace that picture with a texture, matched to the row through
 * userID.
 */
#include "screens/leaderboard/leaderboard_data.h"

#include "data/fish_assets_config.h"
#include "data/game_config_manager.h"
#include "engine/core/object.h"
#include "engine/scene/attribute_reader.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"
#include "services/remote_values.h"

#include <string>

namespace {

constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kClear{1, 1, 1, 0};

}  // namespace

void RankColors::Read(RankColors& self, const engine::Attributes& attributes) {
    engine::AttributeReader read(attributes, "RankColors");
    read.Colors("colors", self.colors);
    read.Done();
}

void LeaderboardData::Bind(engine::Binder& bind) {
    bind.Field("txtRank", txtRank).Field("txtUserName", txtUserName).Field("txtPoint", txtPoint);
    bind.Optional("avatarUser", avatarUser).Optional("bgavtarUser", bgavtarUser);
    ListIconRank.clear();
    for (int place = 1; place <= 3; ++place) {
        engine::Ref<engine::Image> medal;
        bind.Optional("Medal" + std::to_string(place), medal);
        // A medal the file lacks is skipped, not stored as null, so ListIconRank may end up
        // shorter than three; Init then leaves medals and tints alone.
        if (medal) ListIconRank.push_back(medal);
    }
    // Read before an avatar is set, since LoadUserAvatar returns the image to this name for a
    // reused cell.
    if (avatarUser) DefaultAvatar = avatarUser->SpriteName();
    if (auto* colors = GetObject().GetComponent<RankColors>()) ListColorRank = colors->colors;
    // Every name on the board is another player's text: tags in it stay text.
    if (txtUserName) txtUserName->style.richText = false;
}

void LeaderboardData::Init(const UserPoint& record, int rank) {
    mData = record;
    if (txtUserName) {
        txtUserName->style.richText = false;
        txtUserName->SetText(record.UName);
    }
    if (txtPoint) txtPoint->SetText(std::to_string(record.Point));
    if (txtRank) {
        // Rank 0 reads "1"; -1 reads ">" and the configured maximum, so a maximum of 100 gives
        // ">100".
        if (rank == -1)
            txtRank->SetText(">" + std::to_string(RemoteValues::Get().MaxLeaderboardRecoreds));
        else
            txtRank->SetText(std::to_string(rank + 1));
    }
    if (ListIconRank.size() >= 3 && txtRank && txtUserName && txtPoint) {
        const bool medal = rank >= 0 && rank < 3;
        // Every medal gets a colour on each fill, because a cell that last showed place 1 may now
        // show place 8: rank 7 clears them all, rank 2 leaves only the third opaque.
        for (std::size_t i = 0; i < ListIconRank.size(); ++i)
            if (ListIconRank[i]) ListIconRank[i]->color = medal && static_cast<int>(i) == rank ? kWhite : kClear;
        glm::vec4 tint = kWhite;
        if (medal) {
            txtRank->SetText("");
            if (static_cast<std::size_t>(rank) < ListColorRank.size()) tint = ListColorRank[rank];
        }
        txtUserName->color = tint;
        txtPoint->color = tint;
    }
    if (avatarUser) LoadUserAvatar();
}

void LeaderboardData::LoadUserAvatar() {
    if (!mData || !avatarUser) return;
    if (userID == mData->UID) return;
    // The default goes back first, so a record with no fish, or a fish without an asset, does not
    // keep the previous player's picture.
    if (!DefaultAvatar.empty() && avatarUser->SpriteName() != DefaultAvatar) avatarUser->SetSprite(DefaultAvatar);
    if (bgavtarUser) bgavtarUser->color = kClear;
    if (mData->UID.find("bot") != std::string::npos) return;
    userID = mData->UID;
    if (!mData->FishId.empty() && !NotChangeAvatar) {
        auto config = GameConfigManager::IsInstanceValid() ? GameConfigManager::instance() : engine::Ref<GameConfigManager>();
        const FishAssetsConfig* assets = config ? config->FishAssetsConfig.get() : nullptr;
        const FishAsset* fish = assets ? assets->FindFishAssetById(mData->FishId) : nullptr;
        if (fish && !fish->Img.empty()) avatarUser->SetSprite(fish->Img);
    }
    if (bgavtarUser) bgavtarUser->color = kWhite;
}

void LeaderboardData::OnCallbacAvatarLoad(const std::string& uid, const AvatarTexture& texture) {
    // The cell may have been given to another player while the picture loaded, so a uid other than
    // userID is dropped.
    if (uid != userID || !avatarUser) return;
    userAvatarSprite = CreateSprite(texture);
    if (!userAvatarSprite) return;
    avatarUser->SetSprite("avatar:" + uid, *userAvatarSprite);
    if (bgavtarUser) bgavtarUser->color = kWhite;
}

std::optional<engine::SpriteRef> LeaderboardData::CreateSprite(const AvatarTexture& texture) const {
    if (texture.id == 0 || texture.width <= 0 || texture.height <= 0) return std::nullopt;
    const glm::vec4 rect = GetTextureRect(texture);
    engine::SpriteRef sprite;
    sprite.texture = texture.id;
    // rect holds x, y, width and height, while uv wants two corners: a 128 by 64 texture gives uv
    // 0, 0, 1, 1 and size 128 by 64.
    sprite.uv = {rect.x / texture.width, rect.y / texture.height, (rect.x + rect.z) / texture.width,
                 (rect.y + rect.w) / texture.height};
    sprite.size = {rect.z, rect.w};
    // The picture is drawn about its middle (centerPivot), which is how an image
    // element places any sprite.
    return sprite;
}

glm::vec4 LeaderboardData::GetTextureRect(const AvatarTexture& texture) {
    return {0.0f, 0.0f, static_cast<float>(texture.width), static_cast<float>(texture.height)};
}
