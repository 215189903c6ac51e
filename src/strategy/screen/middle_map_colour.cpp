// The middle map's colours: its static tables (diplomacy, formation districts, city technology), the
// force colours brought to the map's scale, the colour rules of areas and city icons by mode, the
// city icon by the city's houses, the owner the map shows and the layout table.
#include <algorithm>
#include <cstddef>

#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "strategy/commands/hensei_dist_data.h"
#include "strategy/screen/force_map.h"
#include "strategy/screen/middle_map.h"
#include "strategy/screen/middle_map_layout.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/flags_manager.h"

namespace {

// Records as blue, green, red, alpha bytes; each pair's first record, then its second.
constexpr SMiddleMapColor kDiplomacy[][2] = {
    {{0x3F, 0x2F, 0x1A, 0x40}, {0x7E, 0x5F, 0x35, 0x40}},
    {{0x12, 0x31, 0x31, 0x40}, {0x24, 0x62, 0x62, 0x40}},
    {{0x28, 0x14, 0x17, 0x40}, {0x51, 0x29, 0x2F, 0x40}},
    {{0x15, 0x0F, 0x24, 0x40}, {0x2A, 0x1E, 0x48, 0x40}},
    {{0x00, 0x00, 0x00, 0x01}, {0x00, 0x00, 0x00, 0x01}},
};
// In each pair the second record is the first with its colour bytes halved and rounded down, so
// 0x23 becomes 0x11, while alpha stays the same. A changed first record needs its partner changed
// with it to keep this ratio.
constexpr SMiddleMapColor kDistArea[HENSEI_DISTRICT_NUM][2] = {
    {{0x36, 0x23, 0x16, 0xFF}, {0x1B, 0x11, 0x0B, 0xFF}},
    {{0x10, 0x15, 0x30, 0xFF}, {0x08, 0x0A, 0x18, 0xFF}},
    {{0x10, 0x2F, 0x35, 0xFF}, {0x08, 0x17, 0x1A, 0xFF}},
    {{0x16, 0x2F, 0x1D, 0xFF}, {0x0B, 0x17, 0x0E, 0xFF}},
};
constexpr SMiddleMapColor kDistCity[HENSEI_DISTRICT_NUM][2] = {
    {{0x3F, 0x3B, 0x2E, 0xFF}, {0x1F, 0x1D, 0x17, 0xFF}},
    {{0x25, 0x2C, 0x3F, 0xFF}, {0x12, 0x16, 0x1F, 0xFF}},
    {{0x26, 0x3F, 0x3F, 0xFF}, {0x13, 0x1F, 0x1F, 0xFF}},
    {{0x30, 0x3F, 0x2D, 0xFF}, {0x18, 0x1F, 0x16, 0xFF}},
};
// Indexed directly by EMIDDLE_MAP_CITYTECH_COLOR, so the rows must keep the order of that enum.
constexpr SMiddleMapColor kCityTech[] = {
    {0x39, 0x29, 0x1E, 0x40},
    {0x10, 0x18, 0x30, 0x40},
    {0x16, 0x16, 0x16, 0x40},
    {0x3F, 0x3F, 0x3F, 0x01},
};
constexpr SMiddleMapColor kNoRecord = {0, 0, 0, 0};
// The layout table is indexed by cities checked against kCityNum, so a shorter table would be read
// past its end.
static_assert(kMiddleMapCityNum == CMiddleMap::kCityNum);

bool isHenseiSlot(int32_t slot) { return slot >= 0 && slot < HENSEI_DISTRICT_NUM; }

// The flag is not the index: 1 picks record 0 and 0 picks record 1.
const SMiddleMapColor& rPair(const SMiddleMapColor (&pair)[2], int32_t first) { return pair[first != 0 ? 0 : 1]; }

// Replaces the top byte and keeps the colour: 0xFF162336 with alpha 0x40 gives 0x40162336.
uint32_t dwWithAlpha(uint32_t colour, uint8_t alpha) { return (colour & 0x00FFFFFFu) | static_cast<uint32_t>(alpha) << 24; }

// The colour number of a force: signed 8-bit in the record; -1 for a missing or empty force.
int32_t nForceColour(const CForce* force)
{
    // The cast brings back the sign, so a stored byte of 0xFF reads as -1 and ends up as the
    // neutral grey in dwForceColourWord.
    return force != nullptr && force->IsDataValid() ? static_cast<int8_t>(force->nGetColor()) : -1;
}

}  // namespace

SMiddleMapColor CMiddleMap::sGetDistAreaColor(EHENSEI_DISTRICT slot, int32_t first)
{
    // The range test comes before the lookup because HENSEI_DISTRICT_NONE is -1 and would index in
    // front of the table.
    return isHenseiSlot(slot) ? rPair(kDistArea[slot], first) : kNoRecord;
}

SMiddleMapColor CMiddleMap::sGetDistCityColor(EHENSEI_DISTRICT slot, int32_t first)
{
    return isHenseiSlot(slot) ? rPair(kDistCity[slot], first) : kNoRecord;
}

SMiddleMapColor CMiddleMap::sGetDiplomacyColor(EMIDDLE_MAP_DIPLOMACY_COLOR colour, int32_t first)
{
    return colour >= 0 && colour <= MIDDLEMAP_DIPLOMACY_NORMAL ? rPair(kDiplomacy[colour], first) : kNoRecord;
}

SMiddleMapColor CMiddleMap::sGetCityTechColor(EMIDDLE_MAP_CITYTECH_COLOR colour)
{
    return colour >= 0 && colour <= MIDDLEMAP_CITYTECH_NOT_IN_CITY ? kCityTech[colour] : kNoRecord;
}

uint32_t CMiddleMap::dwColorWord(const SMiddleMapColor& colour)
{
    // Each byte is widened to unsigned before its shift; as a promoted int, an alpha of 0xFF
    // shifted by 24 would not fit. The first area record of slot 0 gives 0xFF162336.
    return static_cast<uint32_t>(colour.byA) << 24 | static_cast<uint32_t>(colour.byR) << 16 |
           static_cast<uint32_t>(colour.byG) << 8 | colour.byB;
}

SColor CMiddleMap::sToSColor(const SMiddleMapColor& colour) { return SColor{colour.byA, colour.byR, colour.byG, colour.byB}; }

uint32_t CMiddleMap::dwGetAreaColor(EHENSEI_DISTRICT slot, int32_t first) { return dwColorWord(sGetDistAreaColor(slot, first)); }

uint32_t CMiddleMap::dwGetCityColor(EHENSEI_DISTRICT slot, int32_t first) { return dwColorWord(sGetDistCityColor(slot, first)); }

uint32_t CMiddleMap::dwForceColourWord(int32_t colour, int32_t which, uint8_t alpha)
{
    // A colour number from the data outside the table shows as a city without an owner.
    if (colour < 0 || colour >= kForceColourCount) {
        // With alpha 0x40 this equals kNeutralColour.
        return static_cast<uint32_t>(alpha) << 24 | 0x404040u;
    }
    const SForceColour table = sGetForceColour(colour);
    // Any value of which other than 1 or 2 falls back to the cloth colour.
    const SColor_BE word = which == 2 ? table.light : which == 1 ? table.emblem : table.cloth;
    // The shift takes 0..255 down to 0..63, just below the 0x40 unit: 0xFF becomes 0x3F and 0x80
    // becomes 0x20. Alpha is expected in the map's scale already and is not shifted.
    return static_cast<uint32_t>(alpha) << 24 | static_cast<uint32_t>(word.byR() >> 2) << 16 |
           static_cast<uint32_t>(word.byG() >> 2) << 8 | static_cast<uint32_t>(word.byB() >> 2);
}

CREGION CMiddleMap::rgGetCityArea(int32_t city)
{
    return city >= 0 && city < kCityNum ? kMiddleMapCityLayout[city].rgArea : CREGION();
}

CNPOINT CMiddleMap::ptGetCityPoint(int32_t city)
{
    return city >= 0 && city < kCityNum ? kMiddleMapCityLayout[city].ptCity : CNPOINT();
}

CCity* CMiddleMap::pcCity(int32_t city) const
{
    // Out-of-range numbers give null, so a caller that has tested the result for null may also use
    // the city number as an index into the 40-entry arrays.
    return isCity(city) ? g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(city)) : nullptr;
}

int32_t CMiddleMap::eGetCityForce(int32_t city) const
{
    const CCity* c = pcCity(city);
    if (c == nullptr) {
        return -1;
    }
    // While the shuffle is on, the owner comes from the array set by SetShuffle and the city's own
    // record is ignored. Colour rules that go through this method therefore follow the shuffle;
    // those that read the record directly do not.
    return m_bShuffle != 0 ? m_anShuffleOwner[city] : c->eGetForce();
}

CForce* CMiddleMap::pGetCityForce(int32_t city) const
{
    const int32_t owner = eGetCityForce(city);
    // An owner of -1 (none) is stopped here, before the force lookup.
    if (owner < 0 || owner >= kCityNum) {
        return nullptr;
    }
    CForce* force = g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(owner));
    // Empty force records are turned into null, so callers need only one test for a city without a
    // usable owner.
    return force != nullptr && force->IsDataValid() ? force : nullptr;
}

uint32_t CMiddleMap::dwGetForceColor(int32_t city, uint8_t alpha) const
{
    // An unknown city gives 0, whereas a known city without an owner gets the neutral grey.
    if (pcCity(city) == nullptr) {
        return 0;
    }
    return dwForceColourWord(nForceColour(pGetCityForce(city)), 0, alpha);
}

uint32_t CMiddleMap::dwGetForeignerForceColor(int32_t city, uint8_t alpha) const
{
    const CCity* c = pcCity(city);
    if (c == nullptr) {
        return 0;
    }
    const CForeignerForce* foreigner =
        g_GameData.cGetForeignerForceElement()->pcGetForeignerForce(c->eGetForeignerForce());
    return dwForceColourWord(foreigner != nullptr ? static_cast<int8_t>(foreigner->nGetColor()) : -1, 0, alpha);
}

uint32_t CMiddleMap::dwGetColorForDist(int32_t city, uint8_t alpha) const
{
    const CCity* c = pcCity(city);
    if (c == nullptr) {
        return 0;
    }
    const CForce* user = quorfunc::pGetUserForce();
    if (user == nullptr || pGetCityForce(city) != user) {
        // Without a user force nothing is coloured; with one, the cities of other owners keep
        // their force colour and only the user's own are split by district.
        return user == nullptr ? 0 : dwGetForceColor(city, alpha);
    }
    const EHENSEI_DISTRICT slot = eGetDistIndex(realm_lookup::pcValidDistrict(c->eGetDistrict()));
    // The table's alpha of 0xFF is replaced by the caller's; a city whose district has no slot
    // gives 0.
    return slot != HENSEI_DISTRICT_NONE ? dwWithAlpha(dwGetAreaColor(slot, 1), alpha) : 0;
}

EHENSEI_DISTRICT eGetDistIndex(const CDistrict* district)
{
    const CForce* force = district != nullptr ? realm_lookup::pcValidForce(district->eGetForce()) : nullptr;
    int32_t count = 0;
    CDistrict* const* districts = force != nullptr ? force->pGetManagingDistrictsArray(&count) : nullptr;
    for (int32_t i = 0; districts != nullptr && i < count; ++i) {
        // Districts are matched by number, not by pointer. A null entry is skipped but still
        // counts as a position, so the slots of later districts do not move up.
        if (districts[i] != nullptr && districts[i]->eGetNumber() == district->eGetNumber()) {
            return static_cast<EHENSEI_DISTRICT>(i);
        }
    }
    return HENSEI_DISTRICT_NONE;
}

uint32_t CMiddleMap::dwGetColor(int32_t city, uint8_t alpha) const
{
    switch (m_Param.eMode) {
    case MIDDLEMAP_FORCE:
    case MIDDLEMAP_DIPLOMACY:
    case MIDDLEMAP_CITY:
    case MIDDLEMAP_HENSEI:
    case MIDDLEMAP_FORCE_PLAIN:
    case MIDDLEMAP_HISAKU_FORCE:
    case MIDDLEMAP_ATTACK_CITY:
        return dwGetForceColor(city, alpha);
    case MIDDLEMAP_DISTRICT:
        return dwGetColorForDist(city, alpha);
    case MIDDLEMAP_HISAKU_AREA:
    case MIDDLEMAP_DISASTER:
        // Alpha 0x40 is what dwGetAreaColor asks for, and only then does the row's data supply the
        // colour: the pointer value itself holds the colour word and is never followed. Any other
        // alpha gives the owner's force colour.
        if (alpha == 0x40) {
            const CSelData* row = pRow(city);
            return row != nullptr ? static_cast<uint32_t>(reinterpret_cast<uintptr_t>(row->pGetData())) : 0;
        }
        return dwGetForceColor(city, alpha);
    case MIDDLEMAP_CITYTECH:
        return static_cast<uint32_t>(alpha) << 24;
    case MIDDLEMAP_FOREIGNER:
        return dwGetForeignerForceColor(city, alpha);
    default:
        return 0x40000000u;
    }
}

uint32_t CMiddleMap::dwGetAreaColor(int32_t city) const
{
    if (m_Param.eMode == MIDDLEMAP_HENSEI) {
        // The city must be checked here, as the slot array is indexed before any city lookup.
        if (m_pHenseiData == nullptr || !isCity(city)) {
            return 0;
        }
        const int32_t slot = m_pHenseiData->anCurrentSlot[city];
        // A city in slot 1 gives 0xFF301510; one without a slot shows its mode colour, here that
        // of its force.
        return isHenseiSlot(slot) ? dwGetAreaColor(static_cast<EHENSEI_DISTRICT>(slot), 1) : dwGetColor(city, 0x40);
    }
    return dwGetColor(city, 0x40);
}

uint32_t CMiddleMap::dwGetCityColor(int32_t city) const
{
    const CCity* c = pcCity(city);
    if (c == nullptr) {
        return 0;
    }
    if (m_Param.eMode == MIDDLEMAP_HENSEI) {
        if (m_pHenseiData == nullptr) {
            return 0;
        }
        const int32_t slot = m_pHenseiData->anCurrentSlot[city];
        return isHenseiSlot(slot) ? dwGetCityColor(static_cast<EHENSEI_DISTRICT>(slot), 1) : dwGetColor(city, 0x40);
    }
    if (m_Param.eMode == MIDDLEMAP_FOREIGNER) {
        // In this mode the area carries the foreign force's colour, so the icon shows the owner,
        // in the main colour and from the city's record rather than the shuffle.
        const EForce force = c->eGetForce();
        const CForce* record = force >= 0 && force < kCityNum ? g_GameData.cGetForceElement()->pcGetForce(force) : nullptr;
        return dwForceColourWord(nForceColour(record), 0, 0x40);
    }
    const CForce* owner = pGetCityForce(city);
    // The icon takes the light word while the area takes the main one, which keeps it distinct
    // from the area beneath.
    return owner == nullptr ? kNeutralColour : dwForceColourWord(nForceColour(owner), 2, 0x40);
}

// The city's icon by the force map's icon level (a missing city as level 1): the first icon of each
// level, or the part after it for the second.
ESurfaceParts CMiddleMap::eGetCityIconParts(ECity city, int32_t first)
{
    constexpr int32_t kFirstIconOfLevel[4] = {4865, 4868, 4871, 4874};
    const int32_t level = std::clamp(CForceMap::nGetCityIconLevel(city), 1, 4);
    // The clamp keeps the index within the four entries. Level 2 with first at 0 gives 4868 + 1 =
    // 4869.
    return static_cast<ESurfaceParts>(kFirstIconOfLevel[level - 1] + (first != 0 ? 0 : 1));
}

ERengouMarker CMiddleMap::eGetRengouMarker(int32_t city) const
{
    const CCity* c = pcCity(city);
    // A missing city is given force -1, which fails the range test below and ends as no marker.
    const EForce force = c != nullptr ? c->eGetForce() : static_cast<EForce>(-1);
    const CForce* record = force >= 0 && force < kCityNum ? g_GameData.cGetForceElement()->pcGetForce(force) : nullptr;
    if (record == nullptr || !record->IsDataValid()) {
        return RENGOU_MARKER_NONE;
    }
    // Tested before membership, so a force that is both target and member is marked as the target.
    if (g_GameData.pGetGameBlock()->nGet<SGameBlock::kUnionField>() == force) {
        return RENGOU_MARKER_TARGET;
    }
    return record->IsUnionMember() ? RENGOU_MARKER_MEMBER : RENGOU_MARKER_NONE;
}
