// City technologies gained and lost, reported to the player: the comparisons of a district, a force or
// one city with broken facilities, the adviser's speech, blinking cities, the still and the list.
#include <new>

#include "gamedata/data_kind.h"
#include "gamedata/game_data.h"
#include "platform/kernel/os_time.h"
#include "params/param_city_tech_entity.h"
#include "rules/list_work_block.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_city_tech.h"
#include "rules/realm_lookup.h"
#include "shell/shell_services.h"
#include "shell/zero_nin_mode.h"
#include "sound/sound_manager.h"
#include "strategy/screen/tac_main_base.h"
#include "text/msg_args.h"
#include "text/person_mes.h"
#include "ui/dialogs/hanyou_still.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/sel_data.h"

namespace quorfunc {

namespace {

// The secret plan that seals the city technologies of the force it is run against.
constexpr int32_t kHisakuSealCityTech = 24;

// The adviser's words by the occasion of the report (types 0..6).
constexpr uint32_t kMsgByType[] = {5175, 5176, 5177, 5178, 5179, 5180, 5181};

// Blinking colours: a city that gained a technology, one that lost one.
constexpr uint32_t kColourAcquired = 0x401E2939;
constexpr uint32_t kColourLost = 0x40301810;

constexpr int32_t kSeTurnStart = 22;
constexpr int32_t kSeOther = 21;
constexpr int32_t kSeStill = 129;
constexpr int32_t kStillKind = 9;
constexpr int32_t kStillFade = 200;
// Measured from the start of ShowCityTechGetStill, so time spent on the picture and the text
// counts towards it.
constexpr int64_t kStillMinMilliseconds = 200;

// The report list: caption, data kind of city-technology entities, list mode, options, cancel kind.
constexpr int32_t kCaptionCityTech = 149;
constexpr int32_t kListDataCityTechEntity = 193;
constexpr int32_t kListModeCityTech = 5;
constexpr uint32_t kListOptions = 0x58000;
constexpr int32_t kListCancel = 1;

using realm_lookup::pcValidForce;

// Null when the entity is missing; callers test for it before use.
CCityTechEntity* pcEntity(ECityTechEntity e) { return pcBound(cGetCityTechEntityElement()->pcGetCityTechEntity(e)); }

// Compares every city of the district, appending its changes to list (room for 480).
void CompareDistrict(const CDistrict& district, const int32_t (*before)[8], const int32_t (*after)[8],
                     SCityTechStatusInfo* list, int32_t& count) {
    for (int32_t i = 0; i < district.nGetManagingCityNum(); ++i) {
        const CCity* city = district.pcGetManagingCity(i);
        // The room for a full city is checked beforehand because ProcessCityTech does not know the
        // size of the list. A city passed over here also gets no effects, since comparing and
        // applying are one step.
        if (city == nullptr || static_cast<uint32_t>(city->eGetNumber()) >= static_cast<uint32_t>(CCity::kCityNum) ||
            count + CCity::kCityTechSlotNum > kCityTechStatusMax) {
            continue;
        }
        const ECity c = city->eGetNumber();
        // Starts at 0 because ProcessCityTech leaves the count alone when it returns early.
        int32_t added = 0;
        // The city number picks the row in both arrays, and list + count makes the new entries
        // follow those of earlier cities.
        ProcessCityTech(c, before[c], after[c], list + count, added);
        count += added;
    }
}

// Whether the entity's city belongs to a force hit by the sealing plan.
bool IsSealed(const CCityTechEntity& entity) {
    // A missing entity city or an owner that is no valid force counts as not sealed.
    const CCity* city = pcBound(cGetCityElement()->pcGetCity(entity.eGetCity()));
    const CForce* force = city != nullptr ? pcValidForce(city->eGetForce()) : nullptr;
    return force != nullptr && force->bHisakuTarget(static_cast<EHisaku>(kHisakuSealCityTech));
}

// The modal list of the reported entities.
void ShowEntityList(CCityTechEntity* const* entities, int32_t count) {
    CListWorkBlock block;
    ovra::CMemoryAllocator& work = *block.pGetAllocator();
    // At least one row is reserved, so the allocation never has size 0 when count is 0.
    const uint32_t rowCount = count > 0 ? static_cast<uint32_t>(count) : 1u;
    CSelData* rows = nullptr;
    if (block.bIsReady()) {
        rows = static_cast<CSelData*>(work.Alloc(rowCount * sizeof(CSelData), ovra::MakeAllocInfo(ovra::kAllocTagGame)));
    }
    // Without working memory the list is left out silently. The technologies' effects were applied
    // earlier and do not depend on it.
    if (rows == nullptr) {
        return;
    }
    for (int32_t i = 0; i < count; ++i) {
        // The allocator hands out raw memory, so each row is constructed in place here and its
        // destructor is called by hand below, before the memory is freed.
        new (&rows[i]) CSelData(entities[i], true);
    }
    // Caption and removal form a pair; a return added between them would leave the caption
    // registered.
    CListManager::AddCaption(static_cast<E_DLGCAPTION>(kCaptionCityTech));
    CListCtrl list;
    list.nOpen(static_cast<E_LISTTYPE>(0), static_cast<EDataKind>(kListDataCityTechEntity), rows,
               static_cast<uint32_t>(count), 0, 1, static_cast<ELBMode>(kListModeCityTech), nullptr,
               SParamCityTechEntity::pGetTabSet(SParamCityTechEntity::kTabSetReport), kListOptions, static_cast<ECancel>(kListCancel), &work, &work, -1, 0, nullptr, 0);
    CListManager::RemoveCaption(static_cast<E_DLGCAPTION>(kCaptionCityTech));
    for (int32_t i = 0; i < count; ++i) {
        rows[i].~CSelData();
    }
    work.Free(rows);
}

}  // namespace

void CityTechInformationHouseBroken(ECityTechGetLoseType type, ECity c, const int32_t* before, const int32_t* after) {
    SCityTechStatusInfo list[CCity::kCityTechSlotNum];
    int32_t count = 0;
    // This applies the gains and losses as well as listing them, so it must come before the report
    // and run once per change.
    ProcessCityTech(c, before, after, list, count);
    if (count < 1) {
        return;
    }
    // Passing -1 as force suits the battle occasions, whose message does not name a force.
    CityTechGetLoseInformation(type, list, count, static_cast<EForce>(-1), nullptr);
    CCity* city = pcBound(cGetCityElement()->pcGetCity(c));
    if (city == nullptr) {
        return;
    }
    // Runs after the report and regardless of whether the report was shown, so lost arms stop
    // being produced even when the report returned early. Gained entries (status 0) are skipped.
    for (int32_t i = 0; i < count; ++i) {
        const CCityTechEntity* entity = pcEntity(list[i].eEntity);
        if (list[i].nStatus == 1 && entity != nullptr) {
            StopHeisouSeizou(city, entity->eGetCityTech());
        }
    }
}

// The level sums in before and after are indexed by city number, as GetHouseLevelSum fills them.
// Effects are applied during the comparison, ahead of the choice of occasion, which affects only
// the report.
void CityTechGetLoseInformationForCmd(EDistrict d, const int32_t (*before)[8], const int32_t (*after)[8],
                                      CTacMainBase* main, int32_t foreignerAction) {
    if (before == nullptr || after == nullptr) {
        return;
    }
    const CDistrict* district = pcBound(cGetDistrictElement()->pcGetDistrict(d));
    SCityTechStatusInfo list[kCityTechStatusMax];
    int32_t count = 0;
    if (district != nullptr) {
        CompareDistrict(*district, before, after, list, count);
    }
    if (count < 1) {
        return;
    }
    const bool user = d == eGetUserDistrict();
    const EForce force = district != nullptr ? district->eGetForce() : static_cast<EForce>(-1);
    ECityTechGetLoseType type;
    // A foreign tribe's action takes precedence over the turn occasions. With foreignerAction 1
    // the player's own district gives type 5 and another gives 6; with 0 they give 2 and 1.
    if (foreignerAction != 0) {
        type = user ? CITY_TECH_GET_LOSE_FOREIGNER_USER : CITY_TECH_GET_LOSE_FOREIGNER;
    } else {
        type = user ? CITY_TECH_GET_LOSE_TURN_START : CITY_TECH_GET_LOSE_AI;
    }
    CityTechGetLoseInformation(type, list, count, force, main);
}

void CityTechGetLoseInformationForForce(EForce f, const int32_t (*before)[8], const int32_t (*after)[8],
                                        CTacMainBase* main) {
    const CForce* force = pcValidForce(f);
    if (before == nullptr || after == nullptr || force == nullptr) {
        return;
    }
    SCityTechStatusInfo list[kCityTechStatusMax];
    int32_t count = 0;
    int32_t districtCount = 0;
    CDistrict* const* districts = force->pGetManagingDistrictsArray(&districtCount);
    // All districts share one list, so the player gets a single report for the force instead of
    // one per district.
    for (int32_t i = 0; i < districtCount; ++i) {
        if (districts[i] != nullptr) {
            CompareDistrict(*districts[i], before, after, list, count);
        }
    }
    if (count > 0) {
        CityTechGetLoseInformation(CITY_TECH_GET_LOSE_AI, list, count, f, main);
    }
}

void CityTechGetLoseInformation(ECityTechGetLoseType type, SCityTechStatusInfo* list, int32_t count, EForce f,
                                CTacMainBase* main) {
    // Returning here, or at the checks below, drops only the presentation; the changes themselves
    // are already in force.
    if (list == nullptr || count < 1 || isZeroNinMode()) {
        return;
    }
    // The rows array further down has room for exactly this many entries.
    if (count > kCityTechStatusMax) {
        count = kCityTechStatusMax;
    }
    CPerson* adviser = pcBound(cGetPersonElement()->pcGetPerson(eGetAdviserPerson(eGetUserForce())));
    const CForce* force = pcValidForce(f);
    const CPerson* sovereign = pGetUserSovereign();
    // The unsigned comparison refuses negative types too, which keeps the index into kMsgByType
    // within its seven entries.
    if (sovereign == nullptr || static_cast<uint32_t>(type) > static_cast<uint32_t>(CITY_TECH_GET_LOSE_FOREIGNER)) {
        return;
    }
    const bool forceTypes = type == CITY_TECH_GET_LOSE_AI || type == CITY_TECH_GET_LOSE_TURN_START;
    // The computer's changes and the other districts' are told only for alert technologies; those of
    // a force that does not exist are listed without a word.
    const bool alertTypes = (type == CITY_TECH_GET_LOSE_AI && force != nullptr) ||
                            type == CITY_TECH_GET_LOSE_BATTLE_ALERT || type == CITY_TECH_GET_LOSE_FOREIGNER;
    // One alert technology among the changes is enough to go on; the others are then filtered out
    // of the blinking and the list.
    if (alertTypes && !IsAlertFlagOn(list, count)) {
        return;
    }
    const int32_t alertOnly = alertTypes ? 1 : 0;
    CMsgArgs args(kMsgByType[type]);
    args.SetBase(0, adviser);
    args.SetBase(1, sovereign);
    if (forceTypes) {
        // For these two occasions the force takes the place of the adviser as argument 0.
        args.SetBase(0, force);
    }
    // A computer report for force -1 comes through here without a speech but with alertOnly 0, so
    // it lists every valid change.
    if (!forceTypes || force != nullptr) {
        if (type == CITY_TECH_GET_LOSE_TURN_START) {
            ShowCityTechGetStill(adviser, CreateMessage(args));
        } else {
            PersonMes(adviser, CreateMessage(args), 1, 0);
        }
    }
    // The cities blink before the map is redrawn and the interface refreshed, and only when a
    // strategy screen was passed in.
    if (forceTypes && main != nullptr) {
        CityTechBlinkCities(list, count, main, type, alertOnly);
        if (force != nullptr) {
            main->RedrawMap(f);
        }
        main->UpdateUI();
    }

    CCityTechEntity* rows[kCityTechStatusMax];
    int32_t rowCount = 0;
    for (int32_t i = 0; i < count; ++i) {
        CCityTechEntity* entity = pcEntity(list[i].eEntity);
        if (entity == nullptr) {
            continue;
        }
        const bool acquired = list[i].nStatus == 0;
        // Marked for every existing entity, including those the filter below keeps out of the
        // list.
        entity->SetChange(acquired ? 1 : 0, 1);
        if (entity->IsDataValid() && (alertOnly == 0 || entity->IsAlertFlag())) {
            rows[rowCount++] = entity;
            // The list distinguishes three states: 0 gained, 1 lost, and 2 gained while the owner
            // is under the sealing plan. A lost technology stays at 1 even then.
            SParamCityTechEntity::SetStatus(list[i].eEntity, acquired && IsSealed(*entity) ? 2 : list[i].nStatus);
        }
    }
    ShowEntityList(rows, rowCount);
}

bool IsAlertFlagOn(SCityTechStatusInfo* list, int32_t n) {
    if (list == nullptr || n <= 0) {
        return false;
    }
    for (int32_t i = 0; i < n; ++i) {
        // Entries without an entity are ignored and do not end the search.
        const CCityTechEntity* entity = pcEntity(list[i].eEntity);
        if (entity != nullptr && entity->IsAlertFlag()) {
            return true;
        }
    }
    return false;
}

void CityTechBlinkCities(SCityTechStatusInfo* list, int32_t n, CTacMainBase* main, ECityTechGetLoseType type,
                         int32_t alertOnly) {
    if (main == nullptr) {
        return;
    }
    uint32_t colours[CCity::kCityNum];
    // Cities without a reported change keep this value through to the effect call.
    for (uint32_t& colour : colours) {
        colour = CTacMainBase::kNoColour;
    }
    for (int32_t i = 0; list != nullptr && i < n; ++i) {
        const CCityTechEntity* entity = pcEntity(list[i].eEntity);
        if (entity == nullptr || entity->pcGetCityTech() == nullptr || (alertOnly != 0 && !entity->IsAlertFlag())) {
            continue;
        }
        const ECity c = entity->eGetCity();
        if (static_cast<uint32_t>(c) >= static_cast<uint32_t>(CCity::kCityNum)) {
            continue;
        }
        // A gain wins whatever the order of the entries: lost then gained ends in the acquired
        // colour, and gained then lost stays there because of the test in the next branch.
        if (list[i].nStatus == 0) {
            colours[c] = kColourAcquired;
        } else if (colours[c] != kColourAcquired) {
            colours[c] = kColourLost;
        }
    }
    const int32_t se = type == CITY_TECH_GET_LOSE_TURN_START ? kSeTurnStart : kSeOther;
    sndmgrPlaySE(static_cast<eSE_ID>(se), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
    main->DoHisakuBeginingEffectSub(colours, 0);
}

void ShowCityTechGetStill(CPerson* speaker, const char* text) {
    // Taken before the sound and the picture, as the minimum time covers the whole presentation.
    const int64_t start = OSGetTime();
    // The music is silenced during the still, so its volume is kept here to be put back at the
    // end. A return added in between would leave the music mute.
    const int32_t volume = sndmgrGetVolumeBGM();
    sndmgrSetVolumeBGM(0);
    const int32_t slot = sndmgrPlaySE(static_cast<eSE_ID>(kSeStill), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
    CHanyouStill still;
    still.Open(kStillKind);
    // The slot returned by sndmgrPlaySE identifies the sound to fade out once Open has returned.
    sndmgrStopSE(slot, kStillFade);
    PersonMes(speaker, text, 1, 0);
    // If the text already took 200 milliseconds or more, the loop does not run. Otherwise it goes
    // on drawing frames until the time is up.
    while (OSTicksToMilliseconds(OSGetTime() - start) < kStillMinMilliseconds) {
        DefaultRenderScene();
    }
    sndmgrSetVolumeBGM(volume);
}

}  // namespace quorfunc
