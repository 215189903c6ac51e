// The force map's shared tables and rules: the city layout and its scaling, the icon regions of the
// last created map, the force colours, icon levels and parts, flag colours, the idle-officer badge,
// the record-only switch, the one static map and its per-settlement update.
#include "strategy/screen/force_map.h"

#include <array>
#include <new>

#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "gamedata/stand_in_journal.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "shell/frame_pump.h"
#include "strategy/screen/force_map_layout.h"
#include "strategy/turn/tacs_allocator.h"
#include "ui/widgets/flags_manager.h"

namespace {

constexpr int32_t kFmIconCityTechFirst = 12;  // city technologies 12..15 show the largest icon
constexpr int32_t kFmIconCityTechLast = 15;
constexpr int32_t kFmIconLevelSumSmall = 20;
constexpr int32_t kFmIconLevelSumMiddle = 40;
constexpr int32_t kFmReferenceWidth = kForceMapReferenceWidth;
constexpr int32_t kFmReferenceHeight = kForceMapReferenceHeight;
constexpr int32_t kFmHouseKindsNoBadge[] = {3, 5, 6};

// Icon parts by level 1..4: colour layer, icon.
constexpr int32_t kFmIconParts[4][2] = {{4954, 4962}, {4956, 4964}, {4958, 4966}, {4960, 4968}};

// The icon regions of the last created force map.
CREGION s_fmargCityIcon[CTacMainBase::kCityNum] = {};

int32_t s_fmbRecordOnly = 0;
// The force turns' map in record-only mode: the first made while none is current.
CForceMap* s_fmpCurrent = nullptr;
// The one static force map, made in place on first use and never destroyed: its views are torn down
// by Destroy, and what it holds lives in the program's heaps, which outlive it.
alignas(CForceMap) unsigned char s_fmabyStaticMap[sizeof(CForceMap)];
CForceMap* s_fmpStaticMap = nullptr;
bool s_fmbMakingStatic = false;

bool FmIsCityIndex(int32_t city) { return city >= 0 && city < CTacMainBase::kCityNum; }

constexpr uint32_t FmDwFlagColour(uint8_t a, uint8_t r, uint8_t g, uint8_t b)
{
    return static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 | b;
}

}  // namespace

// ---- colours ----

SColor sScaledColour(uint32_t argb)
{
    const auto scale = [](uint32_t c) { return static_cast<uint8_t>((c & 0xFFu) * 64u / 255u); };
    return SColor{scale(argb >> 24), scale(argb >> 16), scale(argb >> 8), scale(argb)};
}

SColor MAKE_BLINK_COLOR(const SColor& colour)
{
    const auto raise = [](uint8_t c) { return static_cast<uint8_t>(c + 48 > 255 ? 255 : c + 48); };
    return SColor{64, raise(colour.byR), raise(colour.byG), raise(colour.byB)};
}

uint32_t dwColourWord(const SColor& colour)
{
    return FmDwFlagColour(colour.byA, colour.byR, colour.byG, colour.byB);
}

SColor sGetForceMapColour(int32_t colourIndex, int32_t which)
{
    // The record's index is a signed byte: anything outside the table shows as no owner.
    if (colourIndex < 0 || colourIndex >= kForceColourCount) {
        return kNoOwnerColour;
    }
    const SForceColour table = sGetForceColour(colourIndex);
    const SColor_BE word = which == 2 ? table.light : (which == 1 ? table.emblem : table.cloth);
    return sScaledColour(word.dwColour);
}

SCityColor sGetCityColourOfIndex(int32_t colourIndex)
{
    // The colours follow from the index alone, and the map asks for them for every city at each
    // redraw: they are worked out once for the whole table.
    static const std::array<SCityColor, kForceColourCount> s_table = [] {
        std::array<SCityColor, kForceColourCount> table{};
        for (int32_t i = 0; i < kForceColourCount; ++i) {
            table[static_cast<size_t>(i)] = SCityColor{sGetForceMapColour(i, 0), sGetForceMapColour(i, 2)};
        }
        return table;
    }();
    if (colourIndex < 0 || colourIndex >= kForceColourCount) {
        return SCityColor{kNoOwnerColour, kNoOwnerColour};
    }
    return s_table[static_cast<size_t>(colourIndex)];
}

SCityColor GetForceCityColour(EForce force)
{
    const CForce* record = realm_lookup::pcValidForce(force);
    if (record == nullptr) {
        return SCityColor{kNoOwnerColour, kNoOwnerColour};
    }
    return sGetCityColourOfIndex(static_cast<int8_t>(record->nGetColor()));
}

// ---- layout ----

CNPOINT CForceMap::ptScaled(const CNPOINT& point, const CNPOINT& display)
{
    return CNPOINT(point.x * display.x / kFmReferenceWidth, point.y * display.y / kFmReferenceHeight);
}

CREGION CForceMap::rgReferenceArea(int32_t city)
{
    if (!FmIsCityIndex(city)) {
        return CREGION();
    }
    const SForceMapCityLayout& l = kForceMapCityLayout[city];
    return CREGION(l.x, l.y, l.w, l.h);
}

CNPOINT CForceMap::ptReferenceAnchor(int32_t city)
{
    return FmIsCityIndex(city) ? CNPOINT(kForceMapCityLayout[city].ax, kForceMapCityLayout[city].ay) : CNPOINT();
}

CREGION CForceMap::rgGetCityIcon(int32_t city) { return FmIsCityIndex(city) ? s_fmargCityIcon[city] : CREGION(); }

void CForceMap::SetCityIconRegion(int32_t city, const CREGION& region)
{
    if (FmIsCityIndex(city)) {
        s_fmargCityIcon[city] = region;
    }
}

// ---- icons, flags, badges ----

int32_t CForceMap::nGetCityIconLevel(ECity city)
{
    const CCity* handle = pcBound(cGetCityElement()->pcGetCity(city));
    if (handle == nullptr) {
        return 0;
    }
    // One of technologies 12..15 held with the houses it needs: the city's slots are read once
    // rather than searched for each of the four.
    for (uint32_t n = 0; n < static_cast<uint32_t>(CCity::kCityTechSlotNum); ++n) {
        const ECityTech tech = handle->eGetCityTech(n);
        if (tech >= kFmIconCityTechFirst && tech <= kFmIconCityTechLast && handle->IsEnoughHouseForCityTech(tech)) {
            return 4;
        }
    }
    const int32_t sum = handle->nGetHouseDesignLevelSum(1);
    return sum < kFmIconLevelSumSmall ? 1 : (sum < kFmIconLevelSumMiddle ? 2 : 3);
}

ESurfaceParts CForceMap::eGetCityIconParts(ECity city, int32_t kind)
{
    return eGetIconPartsOfLevel(nGetCityIconLevel(city), kind);
}

ESurfaceParts CForceMap::eGetIconPartsOfLevel(int32_t level, int32_t kind)
{
    const int32_t row = (level < 1 ? 1 : (level > 4 ? 4 : level)) - 1;
    return static_cast<ESurfaceParts>(kFmIconParts[row][kind != 0 ? 1 : 0]);
}

uint32_t CForceMap::dwGetCityFlagColor(const CForce* cityForce, const CForce* userForce)
{
    constexpr uint32_t kNeutral = FmDwFlagColour(64, 64, 64, 64);
    if (cityForce == nullptr || userForce == nullptr) {
        return kNeutral;
    }
    const int32_t target = g_GameData.pGetGameBlock()->nGet<SGameBlock::kUnionField>();
    const bool userMember = userForce->IsUnionMember();
    const bool cityMember = cityForce->IsUnionMember();
    if (userMember && cityForce->eGetNumber() == target) {
        return FmDwFlagColour(64, 56, 22, 31);
    }
    if (cityMember && userForce->eGetNumber() == target) {
        return FmDwFlagColour(64, 42, 35, 63);
    }
    const int32_t user = userForce->eGetNumber();
    if (user >= 0 && user < kCityNum && cityForce->nGetAliance(user) > 0) {
        return FmDwFlagColour(64, 24, 62, 63);
    }
    if (userMember && cityMember) {
        return FmDwFlagColour(64, 42, 35, 63);
    }
    if (user >= 0 && user < kCityNum && cityForce->nGetNoWarfare(user) > 0) {
        return FmDwFlagColour(64, 63, 60, 0);
    }
    return kNeutral;
}

bool CForceMap::bCheckHaizokuForCityBtn(ECity city)
{
    CCity* handle = pcValid(cGetCityElement()->pcGetCity(city));
    if (handle == nullptr) {
        return false;
    }
    EPerson persons[1500];
    int32_t count = 0;
    quorfunc::GetEnableOrderPersonArray(handle, persons, 1500, count, 0, 0, 0);
    bool idle = false;
    for (int32_t i = 0; i < count && !idle; ++i) {
        const CPerson* person = realm_lookup::pcValidPerson(persons[i]);
        idle = person != nullptr && person->pGetLocationActionUnit() == nullptr;
    }
    if (!idle) {
        return false;
    }
    const int32_t houses = handle->nGetHouseSlotNum();
    for (int32_t k = 0; k < houses && k < CCity::kHouseSlotMax; ++k) {
        const CHouse* house = pcBound(cGetHouseElement()->pcGetHouse(static_cast<EHouse>(city * CCity::kHouseSlotMax + k)));
        if (house == nullptr || house->IsAkichi() || house->IsBuilding() || house->eGetWorkActionUnit() != -1) {
            continue;
        }
        const int32_t kind = house->eGetKind();
        bool excluded = false;
        for (const int32_t no : kFmHouseKindsNoBadge) {
            excluded = excluded || kind == no;
        }
        if (!excluded) {
            return true;
        }
    }
    return false;
}

// ---- record-only mode and the one map ----

void CForceMap::SetRecordOnly(int32_t on) { s_fmbRecordOnly = on != 0 ? 1 : 0; }

int32_t CForceMap::isRecordOnly() { return s_fmbRecordOnly; }

CForceMap::CForceMap()
{
    m_nScreenKind = kScreenKindForceMap;
    if (!s_fmbMakingStatic && s_fmpCurrent == nullptr) {
        s_fmpCurrent = this;
    }
}

CForceMap::~CForceMap()
{
    g_StandInJournal.Record("CForceMap::~CForceMap");
    if (s_fmpCurrent == this) {
        s_fmpCurrent = nullptr;
    }
    // A map deleted without Destroy (a failed creation) gives its parts back all the same.
    ReleaseMap();
    CTacMainBase::Destroy();
}

CForceMap* pGetForceMap()
{
    if (CForceMap::isRecordOnly() != 0) {
        return s_fmpCurrent;
    }
    if (s_fmpStaticMap == nullptr) {
        s_fmbMakingStatic = true;
        s_fmpStaticMap = new (s_fmabyStaticMap) CForceMap();
        s_fmbMakingStatic = false;
    }
    return s_fmpStaticMap;
}

void ReleaseStaticForceMap()
{
    CForceMap* map = s_fmpStaticMap;
    if (map == nullptr || !map->isMapCreated()) {
        return;
    }
    if (map->isOpen()) {
        map->Close();
    }
    map->Destroy();
}

void UpdateForceMap(EForce force)
{
    g_StandInJournal.Record("UpdateForceMap", force);
    if (CForceMap::isRecordOnly() != 0) {
        return;
    }
    CForceMap* map = pGetForceMap();
    if (!map->isMapCreated()) {
        ECity city = static_cast<ECity>(-1);
        if (const CForce* record = realm_lookup::pcValidForce(force)) {
            if (const CPerson* ruler = realm_lookup::pcValidPerson(record->eGetSovereign())) {
                const ECity at = ruler->eGetLocationCity();
                city = FmIsCityIndex(at) ? at : static_cast<ECity>(-1);
            }
        }
        // The strategy screens' heap, as the force turns' maps: the map's clouds refuse to be made
        // without an allocator, and a map not made leaves the settlement's narrations over black.
        if (map->Create(city, 0, pGetTacsAllocator())) {
            map->Open();
            map->SetUIVisible(1, 0, 0, 0, 0);
        }
    }
    map->RedrawMap(force);
    DefaultRenderScene();
}
