/*
 * Plain data rows for three event tracks, each row pairing an item id with a nested record that
 * says what unlocking it takes. Every record writes its fields once in a list macro, hands that
 * list to ENGINE_FIELDS and then undefines the macro, so the lists cannot clash in files that
 * include this header. The requirement record of a track stands before its item record, which
 * holds it by value and so needs the complete type.
 */
#pragma once
// The items of the seasonal event tracks (the old Christmas track, the Christmas
// pass and the Mid-Autumn pass) with their unlock requirements. They are one family
// read by the event tracks, so they live together.
#include "data/content_enums.h"
#include "engine/core/fields.h"

#include <string>

struct ChrismasEventItemRequire {
// The type is written ::ItemType because the field bears the same name: inside the struct a plain
// ItemType would mean the field. By default both kinds are None and the amounts are zero.
#define CHRISMAS_EVENT_ITEM_REQUIRE_FIELDS(F)         \
    F(UnlockType, UnlockBy, UnlockType::None)         \
    F(::ItemType, ItemType, ::ItemType::None)         \
    F(int, LvUnlock, 0)                               \
    F(int, ValueRequire, 0)                           \
    F(int, BonusCoin, 0)                              \
    F(bool, isFistOne, false)
    ENGINE_FIELDS(ChrismasEventItemRequire, CHRISMAS_EVENT_ITEM_REQUIRE_FIELDS)
#undef CHRISMAS_EVENT_ITEM_REQUIRE_FIELDS
};

struct ChrismasEventItemData {
#define CHRISMAS_EVENT_ITEM_DATA_FIELDS(F)            \
    F(std::string, Id)                                \
    F(std::string, AssetId)                           \
    F(ChrismasEventItemRequire, requireUnlock)
    ENGINE_FIELDS(ChrismasEventItemData, CHRISMAS_EVENT_ITEM_DATA_FIELDS)
#undef CHRISMAS_EVENT_ITEM_DATA_FIELDS

    // Ids only.
    ChrismasEventItemData Clone() const {
        // requireUnlock stays as the constructor made it, so a row with LvUnlock 5 gives a copy
        // with LvUnlock 0 and UnlockBy None. Code that needs the requirement must read it from the
        // source row.
        ChrismasEventItemData copy;
        copy.Id = Id;
        copy.AssetId = AssetId;
        return copy;
    }
};

struct XmasEventRequire {
#define XMAS_EVENT_REQUIRE_FIELDS(F)                  \
    F(UnlockType, UnlockBy, UnlockType::None)         \
    F(::ItemType, ItemType, ::ItemType::None)         \
    F(int, fragmentUnlock, 0)                         \
    F(int, fragmentNextUnlock, 0)                     \
    F(int, fragmentTotal, 0)                          \
    F(float, valueOwned, 0)                           \
    F(int, BonusCoin, 0)                              \
    F(int, BonusDiamond, 0)                           \
    F(int, UseBuffCount, 0)                           \
    F(int, level, 0)
    ENGINE_FIELDS(XmasEventRequire, XMAS_EVENT_REQUIRE_FIELDS)
#undef XMAS_EVENT_REQUIRE_FIELDS
};

struct XmasEventItemData {
#define XMAS_EVENT_ITEM_DATA_FIELDS(F)                \
    F(std::string, Id)                                \
    F(XmasItemType, TicketType, XmasItemType::Free)   \
    F(XmasEventRequire, requireUnlock)
    ENGINE_FIELDS(XmasEventItemData, XMAS_EVENT_ITEM_DATA_FIELDS)
#undef XMAS_EVENT_ITEM_DATA_FIELDS
};

struct MidAutumnEventRequire {
// The same list as XmasEventRequire without BonusDiamond and UseBuffCount. The two are unrelated
// types, so a field that both tracks need has to be added to each by hand.
#define MID_AUTUMN_EVENT_REQUIRE_FIELDS(F)            \
    F(UnlockType, UnlockBy, UnlockType::None)         \
    F(::ItemType, ItemType, ::ItemType::None)         \
    F(int, fragmentUnlock, 0)                         \
    F(int, fragmentNextUnlock, 0)                     \
    F(int, fragmentTotal, 0)                          \
    F(float, valueOwned, 0)                           \
    F(int, BonusCoin, 0)                              \
    F(int, level, 0)
    ENGINE_FIELDS(MidAutumnEventRequire, MID_AUTUMN_EVENT_REQUIRE_FIELDS)
#undef MID_AUTUMN_EVENT_REQUIRE_FIELDS
};

struct MidAutumnEventItemData {
#define MID_AUTUMN_EVENT_ITEM_DATA_FIELDS(F)                   \
    F(std::string, Id)                                         \
    F(MidAutumnItemType, TicketType, MidAutumnItemType::Free)  \
    F(MidAutumnEventRequire, requireUnlock)
    ENGINE_FIELDS(MidAutumnEventItemData, MID_AUTUMN_EVENT_ITEM_DATA_FIELDS)
#undef MID_AUTUMN_EVENT_ITEM_DATA_FIELDS
};
