// The city view's life: the tables kept across views (location tables, house conditions, growth
// talks), the houses as map objects, creation and teardown, the per-frame step, the redraw of houses
// and pins and their placing.
#include "strategy/screen/tac_domain_city.h"

#include <cstring>
#include <new>

#include "battle/field/btl_map_manager.h"
#include "battle/field/btl_obj_manager.h"
#include "core/file/file_res_man_stream.h"
#include "gamedata/action_unit.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "gamedata/record_table.h"
#include "gamedata/stand_in_journal.h"
#include "platform/kernel/os_time.h"
#include "rules/realm_lookup.h"
#include "shell/game_system.h"
#include "strategy/commands/strategy_haizoku_cmd_ctrl.h"
#include "strategy/commands/strategy_haizoku_seizou_cmd_ctrl.h"
#include "strategy/commands/strategy_haizoku_zinzai_cmd_ctrl.h"
#include "strategy/screen/city_select_map.h"
#include "strategy/screen/strategy_cmd_ctrls.h"
#include "strategy/screen/tac_haizoku_win.h"
#include "strategy/screen/tac_house_select_win.h"
#include "strategy/screen/tac_kensetsu_win.h"
#include "strategy/mapfx/citizen_manager.h"
#include "strategy/mapfx/cloud_manager.h"
#include "text/msg_args.h"
#include "ui/dialogs/marker_view.h"
#include "ui/dialogs/quor_dialog.h"
#include "text/one_narration_view_manager.h"
#include "ui/framework/effect_anime.h"
#include "ui/framework/effect_manager.h"
#include "ui/framework/flare_effect.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/window_system.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/flags_manager.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/widget_alloc.h"

namespace {

// Shows one city as a map with its houses, a pin for each house and a lively town around them.
// Create builds the parts in a fixed order and ends by drawing through UpdateUI; Update then moves
// everything on frame by frame, and Destroy takes it down. A house's state is turned into an
// object number by uiHouseObj, and that number picks the sprite, the pin's place and the hover
// test alike. The tables here outlive a view, and InitLocation has to fill the location tables
// before Create reads them, or the city gets no banners or location effects. A non-null
// m_pBaseSurface marks a built view.
int32_t s_anHouseCondition[CTacDomainCity::kCityNum][CTacDomainCity::kHouseConditionNum] = {};
int32_t s_anSeichouTalkCount[CTacDomainCity::kCityNum] = {};
CTacDomainCity::SPointLocation s_aFlagLocation[CTacDomainCity::kCityNum] = {};
CTacDomainCity::SPointLocation s_aPointLocation[CTacDomainCity::kCityNum] = {};
CTacDomainCity::SEffectLocation s_aEffectLocation[CTacDomainCity::kCityNum] = {};
// The system time of the previous frame of any city view (0 before the first).
uint32_t s_uiCityLastFrameMs = 0;

constexpr EG1T kGroupCommon = static_cast<EG1T>(0);
// City c uses stage 50 + c, so city 39 is stage 89; Create and GetObjPos both count from here and
// have to agree.
constexpr uint32_t kFirstCityStage = 50;
constexpr uint32_t kObjPriority = 32;
constexpr uint32_t kPickerPriority = 0x800;
constexpr int32_t kPickerPlacement = 4;
constexpr int32_t kCityKeyGuideMessage = 7117;
constexpr int32_t kFlareCity = 39;
constexpr uint32_t kFlagPriority = 0x101;
constexpr int32_t kFlagAngle = 4;
constexpr float kFlagScale = 0.5f;
constexpr uint32_t kFlarePriority = 0x301;
constexpr int32_t kFlareX = 0x500;
constexpr uint32_t kFlareColour = 0x30403F40u;
constexpr int32_t kPointEffect = 99;
constexpr int32_t kPlacedEffectFirst = 97;
constexpr uint32_t kLocationEffectPriority = 33;
constexpr float kDegreeToRadian = 0.017453292f;
// Handed to the object manager in place of the pointer when no object is to be hovered.
constexpr int32_t kOffMap = -1000;
// The default size stands in when there is no window system or it reports a size of zero or less,
// so the placing sums always have a positive width and height.
constexpr int32_t kDefaultScreenWidth = 1280;
constexpr int32_t kDefaultScreenHeight = 720;
constexpr int32_t kTownClouds = 1;
constexpr int32_t kFogBandHeight = 256;
constexpr int32_t kFogBandMaxWidth = 1280;
// The windows' band at the foot of the screen: a pin lower than this rises above it.
constexpr int32_t kWindowBand = 170;
// Belongs with kWindowBand: ptMarkerPos allows a pin 40 pixels, and 170 + 40 = 210 puts a raised
// pin exactly on top of the band.
constexpr int32_t kRaisedPin = 210;
constexpr int32_t kPinWidthOffset = 138;
constexpr int32_t kCellMetres = 50;


// base(kind) of the object numbers: kind 5 follows kind 4 at 6.
constexpr int32_t kKindBase[8] = {0, 1, 2, 3, 4, 6, 7, 8};

// Joins four bytes, highest first, whatever the machine's own byte order: 00 00 01 02 gives 258.
// The bytes are widened to unsigned before shifting so that a top byte of 0x80 or more is not
// shifted into the sign of an int.
int32_t nBigEndianWord(const uint8_t* p)
{
    return static_cast<int32_t>((static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
                                (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]));
}

// Reads resource id into words (wordNum of them, records of recordWords with their count kept in
// 0..limit); the table stays zero when the resource does not open.
void ReadLocation(uint32_t id, int32_t* words, uint32_t wordNum, uint32_t recordWords, int32_t limit)
{
    std::memset(words, 0, wordNum * sizeof(int32_t));
    CResManFileInputStream stream;
    if (!stream.Open(id, 0)) {
        return;
    }
    const uint32_t tableBytes = wordNum * 4u;
    // A failed allocation gives null instead of throwing; the table then stays zero and the stream
    // is still closed below.
    uint8_t* bytes = new (std::nothrow) uint8_t[tableBytes];
    if (bytes != nullptr) {
        std::memset(bytes, 0, tableBytes);
        // At most the table's bytes, however long the resource.
        const uint32_t size = stream.GetFileSize();
        const uint32_t want = size < tableBytes ? size : tableBytes;
        const uint32_t got = want != 0 ? stream.Read(reinterpret_cast<char*>(bytes), 0, want, 0) : 0;
        // The number of bytes Read reports is cut to what was asked for, so the decoder cannot be
        // led past the buffer.
        CTacDomainCity::DecodeLocation(bytes, got > want ? want : got, words, wordNum, recordWords, limit);
        delete[] bytes;
    }
    stream.Close();
}

int32_t nScreenWidth()
{
    const CWindowSystem* windows = g_SystemManager.pGetWindowSystem();
    const int32_t width = windows != nullptr ? windows->nGetScreenWidth() : 0;
    return width > 0 ? width : kDefaultScreenWidth;
}

int32_t nScreenHeight()
{
    const CWindowSystem* windows = g_SystemManager.pGetWindowSystem();
    const int32_t height = windows != nullptr ? windows->nGetScreenHeight() : 0;
    return height > 0 ? height : kDefaultScreenHeight;
}

}  // namespace

// ---- the tables kept across views ----

void CTacDomainCity::DecodeLocation(const uint8_t* bytes, uint32_t size, int32_t* words, uint32_t wordNum,
                                    uint32_t recordWords, int32_t limit)
{
    // Clearing first means a short or missing resource leaves the remaining words, and with them
    // the remaining counts, at zero.
    std::memset(words, 0, wordNum * sizeof(int32_t));
    // Only whole words count: 10 bytes give 2 words and the last 2 bytes are dropped. The result
    // never exceeds wordNum.
    const uint32_t whole = size / 4u < wordNum ? size / 4u : wordNum;
    for (uint32_t i = 0; bytes != nullptr && i < whole; ++i) {
        words[i] = nBigEndianWord(bytes + 4u * i);
    }
    // The first word of each record is its count. Holding it in 0..limit is what lets Create loop
    // up to nCount over the fixed arrays without a check of its own. A recordWords of 0 is refused
    // because the loop would not advance.
    for (uint32_t record = 0; recordWords != 0 && record + recordWords <= wordNum; record += recordWords) {
        int32_t& count = words[record];
        count = count < 0 ? 0 : (count > limit ? limit : count);
    }
}

void CTacDomainCity::InitLocation()
{
    // The tables are filled through an int32_t view of the structures, so SPointLocation and
    // SEffectLocation must consist of 32-bit words only and begin with their count; another kind
    // of member would shift what the decoder writes.
    g_StandInJournal.Record("CTacDomainCity::InitLocation");
    ReadLocation(kFlagLocationRes, reinterpret_cast<int32_t*>(s_aFlagLocation), sizeof(s_aFlagLocation) / 4u,
                 sizeof(SPointLocation) / 4u, kFlagPointMax);
    ReadLocation(kPointLocationRes, reinterpret_cast<int32_t*>(s_aPointLocation), sizeof(s_aPointLocation) / 4u,
                 sizeof(SPointLocation) / 4u, kFlagPointMax);
    ReadLocation(kEffectLocationRes, reinterpret_cast<int32_t*>(s_aEffectLocation), sizeof(s_aEffectLocation) / 4u,
                 sizeof(SEffectLocation) / 4u, kEffectPointMax);
}

// A city outside the table gets an empty record with count 0, so callers can loop over the result
// without testing the city first. The reference points into the static table and stays valid
// between views.
const CTacDomainCity::SPointLocation& CTacDomainCity::rGetFlagLocation(int32_t city)
{
    static const SPointLocation kNone{};
    return city >= 0 && city < kCityNum ? s_aFlagLocation[city] : kNone;
}

const CTacDomainCity::SPointLocation& CTacDomainCity::rGetPointLocation(int32_t city)
{
    static const SPointLocation kNone{};
    return city >= 0 && city < kCityNum ? s_aPointLocation[city] : kNone;
}

const CTacDomainCity::SEffectLocation& CTacDomainCity::rGetEffectLocation(int32_t city)
{
    static const SEffectLocation kNone{};
    return city >= 0 && city < kCityNum ? s_aEffectLocation[city] : kNone;
}

// Hands out the table itself, not a copy: what a caller writes through the reference is what the
// next reader sees.
int32_t (&CTacDomainCity::GetHouseConditionTable())[kCityNum][kHouseConditionNum] { return s_anHouseCondition; }

// Gives 1 while the house is being built or its construct counter is above zero, otherwise 0; a
// null house counts as 0. Create uses the same test to hold the presentation back.
int32_t CTacDomainCity::nHouseCondition(const CHouse* house)
{
    return house != nullptr && (house->IsBuilding() || house->nGetConstructCounter() > 0) ? 1 : 0;
}

// Takes a fresh picture of every slot of every city, not just the one on view. House numbers run
// city by city, so slot s of city c is house c * kHouseConditionNum + s; a slot without a house is
// written as 0.
void CTacDomainCity::UpdateHouseCondition()
{
    for (int32_t c = 0; c < kCityNum; ++c) {
        for (int32_t slot = 0; slot < kHouseConditionNum; ++slot) {
            const CHouse* house =
                pcBound(cGetHouseElement()->pcGetHouse(static_cast<EHouse>(c * kHouseConditionNum + slot)));
            s_anHouseCondition[c][slot] = nHouseCondition(house);
        }
    }
}

int32_t (&CTacDomainCity::GetSeichouTalkCount())[kCityNum] { return s_anSeichouTalkCount; }

// ---- houses as map objects ----

uint32_t CTacDomainCity::uiHouseToObjKind(int32_t design, int32_t status, int32_t kind, int32_t level, int32_t counting)
{
    // The tests run from strongest to weakest: a vacant lot is 0, status 0 is 1, a running counter
    // comes next, and level 5 matters only after that.
    if (design == -1) {
        return 0;
    }
    if (status == 0) {
        return 1;
    }
    // Kind 5 has base 6, which gives 6 + 22 = 28 while counting, 6 + 12 = 18 at level 5 and 6 + 2
    // = 8 otherwise. A kind outside 0..7 uses base 0. The highest result is 8 + 22 = 30.
    const int32_t base = kind >= 0 && kind < 8 ? kKindBase[kind] : 0;
    if (counting != 0) {
        return static_cast<uint32_t>(base + 22);
    }
    return static_cast<uint32_t>(base + 2 + (level == 5 ? 10 : 0));
}

// Each slot owns a block of kObjPerSlot object numbers, with the kind number as the place in the
// block. A slot at or past slotNum gets the first number of its block, the same as a vacant lot.
// UpdateUI takes the kind back with a remainder, which works only while kObjPerSlot is larger than
// the highest kind number, 30.
uint32_t CTacDomainCity::uiHouseToObjID(int32_t slot, int32_t slotNum, int32_t design, int32_t status, int32_t kind,
                                        int32_t level, int32_t counting)
{
    const uint32_t first = static_cast<uint32_t>(slot) * kObjPerSlot;
    if (slot >= slotNum) {
        return first;
    }
    return first + uiHouseToObjKind(design, status, kind, level, counting);
}

// Reads a house into the plain numbers uiHouseToObjID works on. On a vacant lot the design, kind
// and level are not asked for and fixed values stand in. With effective the level is nGetLevel,
// without it nGetDesignLevel: the object's number is always taken from the design level in this
// code, and only the picture drawn on it uses the effective one.
uint32_t CTacDomainCity::uiHouseObj(const CHouse& house, int32_t slot, int32_t slotNum, bool effective)
{
    const int32_t design = house.IsAkichi() ? -1 : static_cast<int32_t>(house.eGetDesign());
    const int32_t kind = design == -1 ? -1 : static_cast<int32_t>(house.eGetKind());
    const int32_t level = design == -1 ? 0 : (effective ? house.nGetLevel() : house.nGetDesignLevel());
    return uiHouseToObjID(slot, slotNum, design, house.nGetStatus(), kind, level, house.nGetConstructCounter() > 0 ? 1 : 0);
}

// The result is held in 0..kSlotMax because it bounds loops over m_apHouse and the other arrays of
// kSlotMax entries; a null city has no slots.
int32_t CTacDomainCity::nSlotNum(const CCity* city)
{
    if (city == nullptr) {
        return 0;
    }
    const int32_t n = city->nGetHouseSlotNum();
    return n < 0 ? 0 : (n > kSlotMax ? kSlotMax : n);
}

// The counter is passed on only when the command fits the kind of house: GAKUSHA with 6 or KOUBOU
// with 3. Any other pairing gives -1, the same value SetPinOfHouse starts from when there is no
// work unit.
int32_t CTacDomainCity::nWorkFigures(int32_t kind, int32_t command, int32_t counter)
{
    constexpr int32_t kResearch = 6;
    constexpr int32_t kWeaponProduction = 3;
    if ((kind == HOUSE_DESIGN_KIND_GAKUSHA && command == kResearch) ||
        (kind == HOUSE_DESIGN_KIND_KOUBOU && command == kWeaponProduction)) {
        return counter;
    }
    return -1;
}

// ---- life ----

CTacDomainCity::CTacDomainCity()
{
    m_nScreenKind = kScreenKindCity;
    for (int32_t i = 0; i < kSlotMax; ++i) {
        // Both arrays start at kNoEffect, the value DestroyHouseEffects also puts back, so a new
        // view and a torn-down one look the same to the effect code.
        m_anLevelEffect[i] = kNoEffect;
        m_anMaxEffect[i] = kNoEffect;
    }
}

// Destroy runs here only for a view whose base surface is still there. The base's Destroy follows
// in either case, so it runs twice in a row when this class's Destroy has just called it.
CTacDomainCity::~CTacDomainCity()
{
    g_StandInJournal.Record("CTacDomainCity::~CTacDomainCity");
    if (m_pBaseSurface != nullptr) {
        Destroy();
    }
    CTacMainBase::Destroy();
}

const CCity* CTacDomainCity::pcCity() const { return pcValid(cGetCityElement()->pcGetCity(m_eCity)); }

// A missing city or district makes the answer false, so a city without a valid district is never
// treated as the player's.
bool CTacDomainCity::isUserCity() const
{
    const CCity* city = pcCity();
    const CDistrict* district = city != nullptr ? realm_lookup::pcValidDistrict(city->eGetDistrict()) : nullptr;
    return district != nullptr && district->IsUserDistrict();
}

// Builds the view step by step and returns false at the first part that cannot be made, leaving
// the earlier parts in their members for Destroy. The order carries meaning: the base screen takes
// the city before pcCity is asked, houses come before the pins and citizens that use them, and map
// and objects come before UpdateUI measures on them.
bool CTacDomainCity::Create(ECity city, int32_t userTurn, ovra::IMemoryAllocator* allocator)
{
    const CTrace trace(*this, "CTacDomainCity::Create", m_nScreenKind, city, userTurn);
    if (g_StandInJournal.bTakeFailure("CTacDomainCity::Create")) {
        return false;
    }
    // 1. Built already: nothing is made again; only the base screen takes the city and turn flag.
    if (m_pBaseSurface != nullptr) {
        CTacMainBase::Create(city, userTurn, allocator);
        return true;
    }
    // 2. The presentation's timer and the remembered tab.
    m_nCityTechTimer = 0;
    m_bCityTechSound = 0;
    const bool newTech = IsNewCityTech(city);
    if (newTech && pGetGame() != nullptr) {
        // The tab the player had is kept in m_nSavedTab and the game's tab is changed ahead of the
        // base's Create, because m_nCurrentTab is taken from m_nInfoTab right after it.
        m_nSavedTab = pGetGame()->nGetStrategyInfoTab();
        pGetGame()->SetStrategyInfoTab(CITYINFO_CITY_TECH);
    }
    m_bCityTechRunning = 0;
    // 3. The base screen.
    if (CPartsMgr* parts = pGetPartsMgr()) {
        // m_bGroup0 keeps whether the load succeeded, so Destroy unloads the group only if this
        // view holds it.
        m_bGroup0 = parts->Load(kGroupCommon, -1, nullptr);
    }
    if (!CTacMainBase::Create(city, userTurn, allocator)) {
        return false;
    }
    m_ptPointer = CNPOINT(0, 0);
    m_nCurrentTab = m_nInfoTab;
    // 4. The houses of the city's slots.
    const CCity* record = pcCity();
    m_nSlotNum = nSlotNum(record);
    m_nHouseNum = 0;
    for (int32_t k = 0; k < kSlotMax; ++k) {
        m_apHouse[k] = nullptr;
    }
    for (int32_t k = 0; k < m_nSlotNum; ++k) {
        CHouse* house = pcBound(cGetHouseElement()->pcGetHouse(static_cast<EHouse>(city * kSlotMax + k)));
        // The division checks that the record really belongs to this city's run of numbers.
        // Accepted houses are stored without gaps: with 6 slots and 5 houses entry 5 stays null,
        // which is why loops up to m_nSlotNum test for null while loops up to m_nHouseNum find
        // only houses.
        if (house != nullptr && house->eGetNumber() / kSlotMax == city) {
            m_apHouse[m_nHouseNum++] = house;
        }
    }
    // 5. The base surface marks the view as built.
    m_pBaseSurface = CQuorSurface::pNewFromAllocator(m_pAllocator);
    if (m_pBaseSurface == nullptr ||
        !m_pBaseSurface->bCreateEmptyImage(4, 4, m_pAllocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        return false;
    }
    if (CQuorSprite* sprite = pcGetBaseSprite()) {
        sprite->SetSurface(m_pBaseSurface);
    }
    // 6. The pins.
    m_cPins.Create(kPinPriority, m_nSlotNum, m_pAllocator);
    // 7. The city map, hidden and centred.
    const uint32_t stage = kFirstCityStage + static_cast<uint32_t>(city);
    const EZoomMode zoom1 = static_cast<EZoomMode>(1);
    if (g_pBtlMapManager != nullptr) {
        // The map is made hidden and shown only after UpdateUI has placed houses and pins, so a
        // half-built city is not put on view. Half the bitmap's width and height puts the focus in
        // the middle.
        g_pBtlMapManager->CreateStageData(zoom1, stage, m_pAllocator, &m_cWorkHeap, 1, 0);
        g_pBtlMapManager->SetVisibleNow(0);
        g_pBtlMapManager->Update(
            CNPOINT(g_pBtlMapManager->GetCxMapBmp2(zoom1) / 2, g_pBtlMapManager->GetCyMapBmp2(zoom1) / 2));
        // 9. The scroll position taken now.
        m_ptSavedScroll = g_pBtlMapManager->ptGetFocus();
    }
    // 8. The city's objects, none shown.
    if (g_pBtlObjManager != nullptr) {
        g_pBtlObjManager->EnterCity(stage, kObjPriority, m_pAllocator);
        // Every sprite starts hidden because the object list holds a picture for each possible
        // state of a slot; UpdateUI later shows the one that fits.
        for (int32_t n = 0; n < g_pBtlObjManager->nGetArrDataNum(); ++n) {
            if (CQuorSprite* sprite = g_pBtlObjManager->pcGetRecordSprite(static_cast<uint32_t>(n))) {
                sprite->SetVisible(0);
            }
        }
        g_pBtlObjManager->Update(CNPOINT(kOffMap, kOffMap), 1);
    }
    // 10. No house effects yet.
    DestroyHouseEffects();
    // 11. The town: birds, citizens, clouds.
    if (!m_cBirds.bCreate(m_pAllocator)) {
        return false;
    }
    if (g_pCitizenManager != nullptr && !g_pCitizenManager->bCreate(city, m_apHouse, m_nSlotNum, m_pAllocator)) {
        return false;
    }
    if (g_pCloudManager != nullptr) {
        if (!g_pCloudManager->bCreate(m_pAllocator, static_cast<ECloudType>(kTownClouds))) {
            return false;
        }
        // Set only after the clouds were made, so that Destroy leaves the shared cloud manager
        // alone when this view got no clouds from it.
        m_bClouds = true;
    }
    // 12. The location effects.
    const SPointLocation& points = rGetPointLocation(city);
    const SEffectLocation& placed = rGetEffectLocation(city);
    if (g_pEffectManager != nullptr) {
        for (int32_t i = 0; i < points.nCount; ++i) {
            // A place whose effect cannot be made stays null and is passed over; unlike the town's
            // parts, it does not fail the view.
            m_apPointEffect[i] = g_pEffectManager->pcCreateEffect(
                static_cast<EEffect>(kPointEffect), CNPOINT(points.anPoint[i][0], points.anPoint[i][1]), 0, 1, 0, CEffectManager::BUFFER_AUTO);
            if (m_apPointEffect[i] != nullptr) {
                m_apPointEffect[i]->ChangePriority(kLocationEffectPriority);
            }
        }
        for (int32_t i = 0; i < placed.nCount; ++i) {
            // An entry holds the effect as an offset from 97, the angle in degrees, then x and y.
            // An entry starting 1, 90 makes effect 98 turned by 90 * 0.01745 = 1.571 radians.
            const int32_t* entry = placed.anEntry[i];
            CEffectAnime* effect = g_pEffectManager->pcCreateEffect(static_cast<EEffect>(kPlacedEffectFirst + entry[0]),
                                                                   CNPOINT(entry[2], entry[3]), 0, 1, 0, CEffectManager::BUFFER_AUTO);
            m_apPlacedEffect[i] = effect;
            if (effect != nullptr) {
                effect->ChangePriority(kLocationEffectPriority);
                effect->SetRotate(1);
                effect->SetAngle(static_cast<float>(entry[1]) * kDegreeToRadian);
                effect->Update(0, CNPOINT(0, 0));
            }
        }
    }
    // 13. Banners and, for one city, the flare. The flare, the flags or the picker that cannot be
    // made (no memory for it) fails the view like the town does; what was made ends with Destroy.
    const SPointLocation& flags = rGetFlagLocation(city);
    m_bBanners = flags.nCount > 0 ? 1 : 0;
    if (city == kFlareCity) {
        m_bFlare = 1;
        m_pFlare = pNewWidgetObject<CFlareEffect>(m_pAllocator);
        if (m_pFlare == nullptr) {
            return false;
        }
        if (!m_pFlare->bCreate(kFlarePriority, kFlareX, 0, kFlareColour, 1)) {
            m_pFlare->Destroy();
            DeleteWidgetObject(m_pFlare, m_pAllocator);
            return false;
        }
    }
    // 14. The banner flags in the force's colour.
    const CForce* force = record != nullptr ? realm_lookup::pcValidForce(record->eGetForce()) : nullptr;
    // Without a force there is no colour for the flags, so the banners are switched off even where
    // the city has places for them; Update tests m_bBanners.
    if (force == nullptr) {
        m_bBanners = 0;
    } else if (m_bBanners != 0) {
        m_pFlags = pNewWidgetObject<CSimpleFlagManager>(m_pAllocator);
        if (m_pFlags == nullptr) {
            return false;
        }
        if (!m_pFlags->Create(static_cast<uint32_t>(flags.nCount), kFlagAngle, kFlagPriority,
                              static_cast<EForceColor>(force->nGetColor()), kFlagScale, m_pAllocator)) {
            // A flag manager that was allocated but not made is taken down on the spot, with the
            // same Destroy and delete pair that Destroy uses for a finished one. The flare and the
            // picker do the same.
            m_pFlags->Destroy();
            DeleteWidgetObject(m_pFlags, m_pAllocator);
            return false;
        }
        for (int32_t i = 0; i < flags.nCount; ++i) {
            m_pFlags->SetPos(static_cast<uint32_t>(i), flags.anPoint[i][0], flags.anPoint[i][1]);
        }
    }
    // 15. The city picker; without its pictures (group 0) the view is not made either.
    SCityMapParam param;
    param.rgRegion = rgCalcPut(kPickerPlacement);
    param.nPriority = kPickerPriority;
    param.eCity = city;
    param.pcParent = this;
    m_pCityMap = pNewWidgetObject<CCitySelectMap>(m_pAllocator);
    if (m_pCityMap == nullptr) {
        return false;
    }
    if (!m_pCityMap->Create(param, this, m_pAllocator)) {
        m_pCityMap->Destroy();
        DeleteWidgetObject(m_pCityMap, m_pAllocator);
        return false;
    }
    CMarkerPinManager::AddViewOnce(this, m_pCityMap);
    // 16. The pins' houses and priorities.
    for (int32_t slot = 0; slot < m_nSlotNum; ++slot) {
        if (m_apHouse[slot] != nullptr) {
            m_cPins.SetPinHouse(slot, m_apHouse[slot]->eGetNumber());
        }
        m_cPins.ChangePinPriority(slot, static_cast<uint32_t>(kPinPriority + m_cPins.ptGetPinPos(slot).y));
    }
    // 17. Houses and pins drawn; the map shown.
    UpdateUI();
    if (g_pBtlMapManager != nullptr) {
        g_pBtlMapManager->SetVisibleNow(1);
    }
    // 18. The fog bands' flag and regions; the dialog manager draws no fog, so no band sprites are made.
    const int32_t screenHeight = nScreenHeight();
    // On a screen 1920 by 1080 the bands are 1280 wide and 256 high, the lower one starting at
    // 1080 - 256 = 824.
    const int32_t bandWidth = nScreenWidth() < kFogBandMaxWidth ? nScreenWidth() : kFogBandMaxWidth;
    g_QuorDialogManager.SetFog(1, CREGION(0, 0, bandWidth, kFogBandHeight),
                               CREGION(0, screenHeight - kFogBandHeight, bandWidth, kFogBandHeight));
    // 19. The presentation's views; it starts unless some house is still being built.
    CreateCitytechEffect(record);
    if (newTech) {
        // One house still under construction is enough to hold the start back; the views made
        // above stay ready. The loop ends at m_nHouseNum, up to which the entries are filled.
        bool building = false;
        for (int32_t slot = 0; slot < m_nHouseNum; ++slot) {
            building = building || nHouseCondition(m_apHouse[slot]) == 1;
        }
        if (!building) {
            StartCityTechEffect();
            UpdateCityTechEffectVisible();
        }
    }
    // 20. The key guide; no command.
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager()) {
        bar->SetKeyGuide(CreateMessage(CMsgArgs(kCityKeyGuideMessage)));
    }
    m_nMode = CMD_NONE;
    return true;
}

void CTacDomainCity::Open()
{
    g_StandInJournal.Record("CTacDomainCity::Open", m_nScreenKind);
    CTacMainBase::Open();
}

void CTacDomainCity::Close()
{
    g_StandInJournal.Record("CTacDomainCity::Close", m_nScreenKind);
    CTacMainBase::Close();
}

void CTacDomainCity::DestroyHouseEffects()
{
    // Walks both effect arrays together and clears each pointer after use, so a repeated call
    // finds nothing left to destroy. The remembered values go back to kNoEffect along with the
    // effects they describe.
    for (int32_t i = 0; i < kSlotMax; ++i) {
        for (CEffectAnime** effect : {&m_apLevelEffect[i], &m_apMaxEffect[i]}) {
            if (*effect != nullptr) {
                (*effect)->SetVisible(0);
                (*effect)->Destroy();
                *effect = nullptr;
            }
        }
        m_anLevelEffect[i] = kNoEffect;
        m_anMaxEffect[i] = kNoEffect;
    }
}

void CTacDomainCity::Destroy()
{
    g_StandInJournal.Record("CTacDomainCity::Destroy", m_nScreenKind);
    // Taken at the start because the surface is gone by the end. The map, object, citizen and
    // dialog managers are shared objects, so their city state is undone only if this view was
    // built; the view's own members are tested one by one instead.
    const bool built = m_pBaseSurface != nullptr;
    // The command windows go first and the mode falls back to CMD_NONE, so no command is still
    // active while the houses and pins it works on are taken away.
    CloseHouseSelectWin();
    CloseHaizokuWin();
    CloseKensetsuWin();
    m_nMode = CMD_NONE;
    // 1. Location effects, the presentation, house effects.
    for (CEffectAnime*& effect : m_apPlacedEffect) {
        if (effect != nullptr) {
            effect->Destroy();
            effect = nullptr;
        }
    }
    for (CEffectAnime*& effect : m_apPointEffect) {
        if (effect != nullptr) {
            effect->Destroy();
            effect = nullptr;
        }
    }
    DeleteCitytechEffect();
    DestroyHouseEffects();
    // 2. The fog bands' flag.
    if (built) {
        g_QuorDialogManager.SetFog(0, CREGION(), CREGION());
    }
    // 3. Objects, pins, map, picker.
    if (built && g_pBtlObjManager != nullptr) {
        g_pBtlObjManager->LeaveCity();
    }
    m_cPins.Destroy();
    if (built && g_pBtlMapManager != nullptr) {
        g_pBtlMapManager->DestroyStageData();
    }
    if (m_pCityMap != nullptr) {
        // The picker is a child of this view, so it is detached before it is destroyed and freed.
        DelView(m_pCityMap);
        m_pCityMap->Destroy();
        DeleteWidgetObject(m_pCityMap, m_pAllocator);
    }
    // 4. Flags, flare, clouds.
    if (m_pFlags != nullptr) {
        m_pFlags->Destroy();
        DeleteWidgetObject(m_pFlags, m_pAllocator);
    }
    if (m_pFlare != nullptr) {
        m_pFlare->Destroy();
        DeleteWidgetObject(m_pFlare, m_pAllocator);
    }
    m_bBanners = 0;
    m_bFlare = 0;
    // Clouds, citizens, birds.
    if (m_bClouds && g_pCloudManager != nullptr) {
        g_pCloudManager->Destroy();
    }
    m_bClouds = false;
    if (built && g_pCitizenManager != nullptr) {
        g_pCitizenManager->Destroy();
    }
    m_cBirds.Destroy();
    // 5. The balloon's arrow, the base.
    if (CBalloonInfo* balloon = CBalloonInfoManager::pGetBalloon()) {
        // The balloon is shared with other screens through its manager, so its offset is put back
        // to zero here.
        balloon->SetOffset(CNPOINT(0, 0));
    }
    if (CQuorSprite* sprite = pcGetBaseSprite()) {
        // The base sprite lets go of the surface before the surface is cleared further down, so it
        // never points at a picture that is gone.
        sprite->SetSurface(nullptr);
    }
    ovra::IMemoryAllocator* allocator = m_pAllocator;
    CTacMainBase::Destroy();
    // 6. The base surface, group 0.
    if (m_pBaseSurface != nullptr) {
        m_pBaseSurface->Clear();
        m_pBaseSurface = nullptr;
    }
    static_cast<void>(allocator);
    if (m_bGroup0 && pGetPartsMgr() != nullptr) {
        pGetPartsMgr()->UnLoad(kGroupCommon, -1, nullptr);
    }
    m_bGroup0 = false;
    // The counts and pointers return to their empty state, so a later Update or Create on the same
    // object does not reach houses of the old city. The pending city switch is dropped as well,
    // with -1 as no city.
    m_nHouseNum = 0;
    m_nSlotNum = 0;
    for (CHouse*& house : m_apHouse) {
        house = nullptr;
    }
    m_pCurrentHouse = nullptr;
    m_pSubCmdHouse = nullptr;
    m_bCitySwitch = 0;
    m_eSwitchCity = static_cast<ECity>(-1);
}

// The pins and the presentation's views are joined to this view before the base adds the whole to
// the manager. AddViewOnce is used for the latter because StartCityTechEffect and this method may
// both run for one view.
bool CTacDomainCity::bAddToManager()
{
    m_cPins.AddView(this);
    for (int32_t i = 0; i < kCityTechShown; ++i) {
        for (CView* view : {static_cast<CView*>(m_apTechA[i]), static_cast<CView*>(m_apTechB[i]), static_cast<CView*>(m_apTechC[i])}) {
            CMarkerPinManager::AddViewOnce(this, view);
        }
    }
    return CTacMainBase::bAddToManager();
}

bool CTacDomainCity::bRemoveFromManager()
{
    m_cPins.DelView(this);
    return CTacMainBase::bRemoveFromManager();
}

// Adds the city's own parts to the base's switches: pins follow extra, the picker follows
// sidePanel and takes no input while hidden.
void CTacDomainCity::SetUIVisible(int32_t forceBar, int32_t cityPanel, int32_t sidePanel, int32_t extra, int32_t commands)
{
    CTacMainBase::SetUIVisible(forceBar, cityPanel, sidePanel, extra, commands);
    const int32_t objNum = g_pBtlObjManager != nullptr ? g_pBtlObjManager->nGetArrDataNum() : 0;
    for (int32_t slot = 0; slot < m_nSlotNum; ++slot) {
        if (m_apHouse[slot] == nullptr) {
            continue;
        }
        const uint32_t object = uiHouseObj(*m_apHouse[slot], slot, m_nSlotNum, false);
        // A house whose object number lies outside the manager's list has its pin hidden whatever
        // extra says; without an object manager objNum is 0 and that holds for every pin.
        m_cPins.SetPinVisible(slot, object < static_cast<uint32_t>(objNum) ? extra : 0);
    }
    if (IsNewCityTech(m_eCity)) {
        UpdateCityTechEffectVisible();
    }
    if (m_pCityMap != nullptr) {
        m_pCityMap->SetVisible(sidePanel);
        m_pCityMap->SetEnable(sidePanel);
    }
}

// ---- houses and pins ----

void CTacDomainCity::SetPinOfHouse(int32_t slot, const CHouse& house, bool user, int32_t zinzai)
{
    // Two flags go to the pins: a is 1 only while assigning, c only when no command runs. In the
    // other modes, such as building, both are 0.
    const bool assigning = m_nMode == CMD_HAIZOKU;
    const int32_t a = assigning ? 1 : 0;
    const int32_t c = m_nMode == CMD_NONE ? 1 : 0;
    if (house.IsAkichi() || house.nGetStatus() == 0) {
        // There is nobody to assign on a vacant lot or at status 0, so the button works only for
        // the player and only outside the assigning mode.
        m_cPins.EnablePinHaibiBtn(slot, user && !assigning ? 1 : 0);
        if (house.IsAkichi()) {
            m_cPins.SetPinVacant(slot);
        } else {
            m_cPins.SetPinBuilding(slot);
        }
        return;
    }
    // Past this point only status 1 goes on; any other value leaves the pin as it was.
    if (house.nGetStatus() != 1) {
        return;
    }
    const EHouse number = house.eGetNumber();
    const CCity* city = pcCity();
    if (!house.IsWorking()) {
        // Each kind asks its own command whether work can be given. KOUBOU and GAKUSHA ask only
        // while assigning and otherwise enable the button for any city of the player; TANSAKU and
        // the remaining kinds ask in every mode.
        switch (house.eGetKind()) {
        case HOUSE_DESIGN_KIND_KOUBOU:
            m_cPins.EnablePinHaibiBtn(slot, user && (!assigning || rGetHaizokuSeizouCmdCtrl().IsDoCommand(number)) ? 1 : 0);
            m_cPins.SetPinWeaponNoPerson(slot, a, a, c);
            break;
        case HOUSE_DESIGN_KIND_GAKUSHA:
            m_cPins.EnablePinHaibiBtn(slot, user && (!assigning || bKenkyuuPossible(city)) ? 1 : 0);
            m_cPins.SetPinTechNoPerson(slot, a, a, c);
            break;
        case HOUSE_DESIGN_KIND_TANSAKU:
            m_cPins.EnablePinHaibiBtn(slot, user && zinzai != 0 ? 1 : 0);
            m_cPins.SetPinTechNoPerson(slot, a, a, c);
            break;
        default:
            m_cPins.EnablePinHaibiBtn(slot, user && rGetHaizokuCmdCtrl().IsDoCommand(number) ? 1 : 0);
            m_cPins.SetPinNoPerson(slot, a, a, c);
            break;
        }
        return;
    }
    // Stays -1 when the house works without an action unit, or when nWorkFigures finds no counter
    // worth showing for this pairing.
    int32_t figures = -1;
    if (const CActionUnit* unit = house.pGetWorkActionUnit()) {
        figures = nWorkFigures(house.eGetKind(), unit->eGetCommand(), unit->nGetCounter());
    }
    m_cPins.EnablePinHaibiBtn(slot, user ? 1 : 0);
    m_cPins.SetPinWorking(slot, a, a, c, house.eGetWorker(), figures);
}

void CTacDomainCity::UpdateUI()
{
    // 1. The base.
    CTacMainBase::UpdateUI();
    const CCity* city = pcCity();
    if (city == nullptr) {
        return;
    }
    // 2. What the pins depend on.
    const bool user = isUserCity();
    // Asked once for the whole city, since the answer depends on the city and not on a house;
    // SetPinOfHouse uses it for TANSAKU houses.
    const int32_t zinzai = rGetHaizokuZinzaiCmdCtrl().IsDoCommand(const_cast<CCity*>(city)) ? 1 : 0;
    // 3. No object shown.
    const int32_t objNum = g_pBtlObjManager != nullptr ? g_pBtlObjManager->nGetArrDataNum() : 0;
    // All sprites are hidden before one per house is shown, so the picture of a house's former
    // state does not remain beside the new one.
    for (int32_t n = 0; n < objNum; ++n) {
        if (CQuorSprite* sprite = g_pBtlObjManager->pcGetRecordSprite(static_cast<uint32_t>(n))) {
            sprite->SetVisible(0);
        }
    }
    // 4. Each house: its object, its pin.
    for (int32_t slot = 0; slot < m_nSlotNum; ++slot) {
        const CHouse* house = m_apHouse[slot];
        if (house == nullptr) {
            continue;
        }
        const uint32_t object = uiHouseObj(*house, slot, m_nSlotNum, false);
        // Also guards the calls below: without an object manager objNum is 0, every number is
        // refused here and g_pBtlObjManager is not touched.
        if (object >= static_cast<uint32_t>(objNum)) {
            continue;
        }
        if (CQuorSprite* sprite = g_pBtlObjManager->pcGetRecordSprite(object)) {
            sprite->SetVisible(1);
        }
        // The object keeps the number of the design level while its picture may be another: with
        // base 0, design level 4 and effective level 5, object 2 of the block is shown and redrawn
        // with picture 12.
        g_pBtlObjManager->RedrawHouseSprite(object, uiHouseObj(*house, slot, m_nSlotNum, true) % kObjPerSlot);
        SetHouseMarkerPos(slot, m_nSlotNum);
        SetPinOfHouse(slot, *house, user, zinzai);
        g_pBtlObjManager->Update(CNPOINT(kOffMap, kOffMap), 1);
    }
    // 5. The picker.
    if (m_pCityMap != nullptr) {
        m_pCityMap->UpdateUI();
    }
}

void CTacDomainCity::UpdateMarkerPos()
{
    const CTrace trace(*this, "CTacMainBase::UpdateMarkerPos");
    // Runs every frame from Update, because a pin's place depends on the map's screen offset and
    // on the current mode, and either may have changed.
    for (int32_t slot = 0; slot < m_nSlotNum; ++slot) {
        SetHouseMarkerPos(slot, m_nSlotNum);
    }
}

// topLeft is read as well as written: on entry it is the cell to fall back on when the slot has no
// house or no object record. The result is a rectangle on the screen around the house's square.
// Without a map manager and without a record both points are left as they came in.
void CTacDomainCity::GetObjPos(int32_t slot, int32_t slotNum, CNPOINT& topLeft, CNPOINT& bottomRight) const
{
    CNPOINT cell = topLeft;
    const CHouse* house = slot >= 0 && slot < kSlotMax ? m_apHouse[slot] : nullptr;
    const uint32_t object = house != nullptr ? uiHouseObj(*house, slot, slotNum, false) : 0;
    const SBtlArrData* record =
        house != nullptr && g_pBtlObjManager != nullptr ? g_pBtlObjManager->pcGetArrData(static_cast<int32_t>(object)) : nullptr;
    if (record != nullptr) {
        cell = CNPOINT(record->nGet<SBtlArrData::kSquareX>(), record->nGet<SBtlArrData::kSquareY>());
    }
    if (g_pBtlMapManager == nullptr) {
        // Without a city map to measure cells on, the house's own picture on the screen.
        if (record != nullptr) {
            CNPOINT size;
            g_pBtlObjManager->GetObjScrPos(object, topLeft);
            g_pBtlObjManager->GetObjScrSize(object, size);
            bottomRight = CNPOINT(topLeft.x + size.x, topLeft.y + size.y);
        }
        return;
    }
    const EZoomMode zoom1 = static_cast<EZoomMode>(1);
    CNPOINT a;
    CNPOINT b;
    // The rectangle reaches 3 cells before the square and 5 past it, 8 cells of 50 metres. A
    // square at x 10 gives (10 - 3) * 50 = 350 and (10 + 5) * 50 = 750 metres before the change to
    // map pixels.
    g_pBtlMapManager->MeterToMapBmp(zoom1, &a, CNPOINT((cell.x - 3) * kCellMetres, (cell.y - 3) * kCellMetres),
                                    static_cast<EGridType>(2));
    g_pBtlMapManager->MeterToMapBmp(zoom1, &b, CNPOINT((cell.x + 5) * kCellMetres, (cell.y + 5) * kCellMetres),
                                    static_cast<EGridType>(2));
    const CNPOINT& origin = g_pBtlMapManager->ptGetScreenOffset();
    const uint32_t cityMap = CBtlMapManager::uiCityMapIndex(kFirstCityStage + static_cast<uint32_t>(m_eCity < 0 ? 0 : m_eCity));
    const CNPOINT offset(CBtlMapManager::GetCityMapOffsetX(cityMap), CBtlMapManager::GetCityMapOffsetY(cityMap));
    // Map pixels become screen pixels by adding the map's present screen offset and the fixed
    // offset of this city's map; both corners need the same two sums.
    topLeft = CNPOINT(a.x + origin.x + offset.x, a.y + origin.y + offset.y);
    bottomRight = CNPOINT(b.x + origin.x + offset.x, b.y + origin.y + offset.y);
}

// Centres a pin under the house: corners at x 100 and 338 give a width of 238, so x is 100 + (238
// - 138) / 2 = 150, and y is the lower edge. In the assigning and building modes a pin must stay
// above the windows' band: on a 720-high screen any y above 510 becomes 720 - 210 = 510.
CNPOINT CTacDomainCity::ptMarkerPos(const CNPOINT& topLeft, const CNPOINT& bottomRight, int32_t mode, int32_t screenHeight)
{
    const int32_t width = bottomRight.x - topLeft.x;
    CNPOINT pos(topLeft.x + (width - kPinWidthOffset) / 2, bottomRight.y);
    if ((mode == CMD_HAIZOKU || mode == CMD_KENSETSU) && pos.y + 40 > screenHeight - kWindowBand) {
        pos.y = screenHeight - kRaisedPin;
    }
    return pos;
}

void CTacDomainCity::SetHouseMarkerPos(int32_t slot, int32_t slotNum)
{
    // Both points start from their default values, so a slot without a house is measured from that
    // default cell.
    CNPOINT topLeft;
    CNPOINT bottomRight;
    GetObjPos(slot, slotNum, topLeft, bottomRight);
    const CNPOINT pos = ptMarkerPos(topLeft, bottomRight, m_nMode, nScreenHeight());
    m_cPins.SetPinPos(slot, pos.x, pos.y);
}

// Keeps four holders of the tab in step: the button group, m_nCurrentTab, the base screen and the
// game, which remembers it beyond this view. Drawing comes last so that it sees the new tab.
void CTacDomainCity::SetTab(ECITYINFO_MODE tab)
{
    if (m_pInfoTabGroup != nullptr) {
        if (CButton* button = m_pInfoTabGroup->GetButton(static_cast<int32_t>(tab))) {
            m_pInfoTabGroup->SetSelect(button, 0);
        }
    }
    m_nCurrentTab = tab;
    SetInfoTab(tab);
    if (pGetGame() != nullptr) {
        pGetGame()->SetStrategyInfoTab(tab);
    }
    DrawAll();
}

void CTacDomainCity::DrawCityInfo(ECity city)
{
    CTacMainBase::DrawCityInfo(city);
    // The base draws first, then the views in m_apTechA and m_apTechC are hidden and disabled;
    // those in m_apTechB are left as they are.
    for (int32_t i = 0; i < kCityTechShown; ++i) {
        if (m_apTechA[i] != nullptr) {
            m_apTechA[i]->SetVisible(0);
            m_apTechA[i]->SetEnable(0);
        }
        if (m_apTechC[i] != nullptr) {
            m_apTechC[i]->SetVisible(0);
            m_apTechC[i]->SetEnable(0);
        }
    }
}

// ---- the frame ----

void CTacDomainCity::Update()
{
    const CTrace trace(*this, "CTacMainBase::Update");
    // 1. The command windows.
    if (m_nMode == CMD_HAIZOKU && m_pHaizokuWin != nullptr && !m_pHaizokuWin->bUpdate()) {
        LeaveHaizokuCmd();
    } else if (m_nMode == CMD_KENSETSU && m_pKensetsuWin != nullptr && m_pKensetsuWin->bUpdate() == 0) {
        LeaveKensetsuCmd();
    } else if (m_nMode == CMD_HOUSE_SELECT && m_pHouseSelectWin != nullptr && !m_pHouseSelectWin->bUpdate()) {
        LeaveHouseSelectCmd();
    }
    // 2.-4. Pins, the hovered house, focus colours and the worker balloon.
    m_cPins.UpdateAll(m_ptPointer, 1);
    int32_t hovered = -1;
    if (g_pBtlObjManager != nullptr && m_pBaseSurface != nullptr) {
        // A pin takes the pointer ahead of a house behind it: while a pin has the focus, the
        // object manager is given a place off the map and finds no house of its own.
        g_pBtlObjManager->Update(m_cPins.nGetFocusSlot() == -1 ? m_ptPointer : CNPOINT(kOffMap, kOffMap), 1);
        hovered = g_pBtlObjManager->GetObjFocus();
    }
    UpdateMarkerPos();
    bool anyFocus = false;
    for (int32_t slot = 0; slot < m_nSlotNum; ++slot) {
        const CHouse* house = m_apHouse[slot];
        const int32_t object = house != nullptr ? static_cast<int32_t>(uiHouseObj(*house, slot, m_nSlotNum, false)) : -2;
        // A house counts as focused through its picture or through its pin, so pointing at either
        // one lights both. An empty slot can be focused through its pin only.
        const bool focused = (house != nullptr && object == hovered) || m_cPins.nGetFocusSlot() == slot;
        m_cPins.SetPinFocusColor(slot, focused ? 1 : 0);
        if (focused && house != nullptr) {
            anyFocus = true;
            if (g_pBtlObjManager != nullptr) {
                g_pBtlObjManager->SetFocus(2, object);
            }
            UpdateWorkerBalloon(slot);
        }
    }
    if (g_pBtlObjManager != nullptr && m_pBaseSurface != nullptr) {
        // Clears the highlight when the pointer has left all houses; otherwise the last focused
        // house would stay lit.
        if (!anyFocus) {
            g_pBtlObjManager->SetFocus(2, CBtlObjManager::kNoFocus);
        }
        g_pBtlObjManager->UpdateSpriteColor(nullptr);
    }
    // 5. The elapsed time drives the presentation.
    const uint32_t now = uiOSGetTimeMs32();
    // Unsigned subtraction stays right when the 32-bit clock wraps: from 0xFFFFFFFB to 5 is 10 ms.
    // The previous time is shared by all city views, so the first frame of a later view counts
    // from the last frame of the one before.
    const uint32_t elapsed = now - s_uiCityLastFrameMs;
    const bool first = s_uiCityLastFrameMs == 0;
    s_uiCityLastFrameMs = now;
    // The first frame has no earlier time to measure from, so the presentation is not moved on
    // then; it also waits while this view is not active.
    if (!first && m_bCityTechRunning != 0 && isActive() != 0) {
        UpdateCityTechEffect(elapsed);
    }
    // 6.-7. The picker and the town.
    if (m_pCityMap != nullptr) {
        m_pCityMap->Update(elapsed);
    }
    if (m_bClouds && g_pCloudManager != nullptr) {
        g_pCloudManager->Update(0, 0);
    }
    if (m_bFlare != 0 && m_pFlare != nullptr) {
        m_pFlare->Update(0, 0, elapsed);
    }
    if (m_bBanners != 0 && m_pFlags != nullptr) {
        m_pFlags->UpdateAll(static_cast<int32_t>(elapsed));
    }
    // 7. Birds over the map seen from its centre; the citizens.
    if (m_cBirds.isCreated() && g_pBtlMapManager != nullptr) {
        const CNPOINT& focus = g_pBtlMapManager->ptGetFocus();
        // The focus is the middle of the screen, so taking half a screen off gives the top left
        // corner: focus 1000, 600 on 1280 by 720 gives 360, 240.
        m_cBirds.Update(CNPOINT(focus.x - nScreenWidth() / 2, focus.y - nScreenHeight() / 2));
    }
    if (m_pBaseSurface != nullptr && g_pCitizenManager != nullptr) {
        g_pCitizenManager->Update();
    }
    // 8. The house effects (the completion check runs in the base's frame).
    UpdateHouseEffect();
    // 9. A city chosen on the picker.
    if (m_pCityMap != nullptr && m_pCityMap->eGetChosenCity() != -1) {
        RequestCitySwitch(m_pCityMap->eGetChosenCity());
    }
    // 10. The base.
    CTacMainBase::Update();
}
