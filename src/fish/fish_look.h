/*
 * Describes the look as data, with each field's type, name and default held in one row of a macro
 * list. ENGINE_FIELDS takes these lists, and FishLook::Get fills the struct from the content's
 * file through the engine's record reader. Colours stay text in the struct and become vectors
 * through Tint.
 */
#pragma once
// How the arena fish's parts look: head and blade sizes, trail, bubbles, shields,
// crowns, arrows and marks. Read once from the content's configs/fish_look.json;
// the values here are its defaults.
#include "engine/core/fields.h"

#include <glm/glm.hpp>

#include <string>

// A value-initialised FishLook is the default look, and Get starts from one each time it reads, so
// nothing from an earlier content folder carries over.
struct FishLook {
    // One group of bubble settings, used for the three separate members swim, rush and upgrade, so
    // each can be tuned without touching the others.
    struct Bubbles {
// The backslashes join these rows into one line before comments are removed, so a // comment
// inside the list would swallow every row after it.
#define FISH_LOOK_BUBBLES_FIELDS(F)                 \
    F(std::string, picture, "arena_common/bubble")  \
    F(float, rate, 12)                              \
    F(float, lifetime, 0.8f)                        \
    F(float, speed, 2)                              \
    F(float, size, 0.25f)                           \
    F(float, spread, 40)                            \
    F(int, burst, 0)                                \
    F(int, order, 2)
        // The list is needed only for this expansion and is undefined straight after, which keeps
        // its name out of the files that include this header.
        ENGINE_FIELDS(Bubbles, FISH_LOOK_BUBBLES_FIELDS)
#undef FISH_LOOK_BUBBLES_FIELDS
    };

// The three Bubbles rows give no default of their own and rely on those inside Bubbles. Colour
// rows must hold text that Tint can read: "#ff0000" becomes (1, 0, 0, 1), while unreadable text
// turns white without an error.
#define FISH_LOOK_FIELDS(F)                                             \
    F(float, headPixelsPerUnit, 240)                                    \
    F(int, bladeOrder, 20)                                              \
    F(float, bladeThickness, 0.35f)                                     \
    F(float, trailTime, 0.45f)                                          \
    F(float, trailWidth, 0.9f)                                          \
    F(int, trailOrder, 0)                                               \
    F(Bubbles, swim)                                                    \
    F(Bubbles, rush)                                                    \
    F(Bubbles, upgrade)                                                 \
    F(std::string, slashPicture, "arena_common/slash")                  \
    F(float, slashPixelsPerUnit, 100)                                   \
    F(std::string, shieldPicture, "arena_common/shield")                \
    F(std::string, shieldInvinciblePicture, "arena_common/shield_invincible") \
    F(float, shieldPixelsPerUnit, 80)                                   \
    F(std::string, targetPicture, "arena_common/target_mark")           \
    F(float, targetHeight, 1.6f)                                        \
    F(std::string, arrowPicture, "arena_common/arrow")                  \
    F(std::string, arrowTargetPicture, "arena_common/arrow_target")     \
    F(float, markPixelsPerUnit, 100)                                    \
    F(std::string, arrowColor, "#ffeb04")                               \
    F(std::string, bossArrowColor, "#ff0000")                           \
    F(float, arrowScale, 0.5f)                                          \
    F(float, bossArrowScale, 0.8f)                                      \
    F(std::string, nameColor, "#ffffff")                                \
    F(std::string, bountyNameColor, "#ffeb04")                          \
    F(std::string, crownPrefix, "arena_common/crown_")                  \
    F(float, crownPixelsPerUnit, 160)                                   \
    F(int, crownOrder, 30)
    // Has to come after the Bubbles definition, because members of that type need it complete.
    ENGINE_FIELDS(FishLook, FISH_LOOK_FIELDS)
#undef FISH_LOOK_FIELDS

    // The content's look (read at first use from the running engine's content folder).
    static const FishLook& Get();
    // A colour written "#rrggbb" or "#rrggbbaa"; white when it doesn't read.
    static glm::vec4 Tint(const std::string& text);
};
