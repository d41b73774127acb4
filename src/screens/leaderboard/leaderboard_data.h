#pragma once
// One row of the leaderboard: the place (a medal for the first three), the name,
// the points and the avatar (the player's fish; the default picture for bots and
// for fish this build does not have). Rows are cells of the popup's recycling
// list, and the player's own row under it is one too. Names come from other
// players, so they are always drawn as plain text.
#include "engine/render/draw_list.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/recycling_grid_item.h"
#include "services/user_point.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Binder;
class Image;
class Label;
}  // namespace engine

// A picture handed to a row for a player's avatar: a texture and its size.
struct AvatarTexture {
    engine::TextureId id = 0;
    int width = 0;
    int height = 0;
};

// The name and points colours of places 1 to 3, written in the row's file:
// <RankColors colors="#ffd23f #e3ecf5 #f0a35e"/>.
class RankColors : public engine::Component {
public:
    std::vector<glm::vec4> colors;
    bool WantsUpdate() const override { return false; }
    static void Read(RankColors& self, const engine::Attributes& attributes);
};

class LeaderboardData : public engine::RecyclingGridItem {
public:
    engine::Ref<engine::Label> txtRank, txtUserName, txtPoint;
    engine::Ref<engine::Image> avatarUser, bgavtarUser;
    std::string DefaultAvatar;  // the avatar's sprite as the file gives it
    bool NotChangeAvatar = false;
    std::vector<engine::Ref<engine::Image>> ListIconRank;  // medals of places 1 to 3
    std::vector<glm::vec4> ListColorRank;                   // colours of places 1 to 3
    std::optional<UserPoint> mData;
    std::string userID;  // whose avatar is shown
    std::optional<engine::SpriteRef> userAvatarSprite;
    glm::vec2 centerPivot{0.5f, 0.5f};

    void Bind(engine::Binder& bind);
    // rank is 0-based; -1 for a player not among the records read.
    void Init(const UserPoint& record, int rank);
    void LoadUserAvatar();
    void OnCallbacAvatarLoad(const std::string& uid, const AvatarTexture& texture);
    std::optional<engine::SpriteRef> CreateSprite(const AvatarTexture& texture) const;
    static glm::vec4 GetTextureRect(const AvatarTexture& texture);

    bool WantsUpdate() const override { return false; }
};
