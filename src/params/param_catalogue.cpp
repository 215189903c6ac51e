// The catalogue's kinds as a whole, and the reset of its statics between tests.
#include "params/param_catalogue.h"

#include <cstring>

#include "params/param_city.h"
#include "params/param_butai.h"
#include "params/param_city_tech.h"
#include "params/param_city_tech_entity.h"
#include "params/param_district.h"
#include "params/param_force.h"
#include "params/param_foreigner_district.h"
#include "params/param_foreigner_force.h"
#include "params/param_foreigner_gunzei.h"
#include "params/param_heika.h"
#include "params/param_hisaku.h"
#include "params/param_gunzei.h"
#include "params/param_house.h"
#include "params/param_item.h"
#include "params/param_kingdom.h"
#include "params/param_kizuna.h"
#include "params/param_net_card.h"
#include "params/param_net_history.h"
#include "params/param_net_ranking.h"
#include "params/param_net_user_card.h"
#include "params/param_person.h"
#include "params/param_petition.h"
#include "params/param_rank.h"
#include "params/param_result.h"
#include "params/param_skill.h"
#include "params/param_tactics.h"
#include "params/param_technology.h"

namespace {

// The position in this array is the index pcGetParamKind takes, so reordering it changes what
// callers get for a number. The loops below read every entry without a null test, so each must be
// the address of a kind record. A kind left out can be found neither by index nor by name, and
// ResetCatalogueStateForTests leaves its tab records as they are.
const SParamKindInfo* const kKinds[] = {&SParamPerson::kKindInfo, &SParamForce::kKindInfo, &SParamDistrict::kKindInfo,
                                          &SParamCity::kKindInfo,
                                          &SParamCityTech::kKindInfo, &SParamCityTechEntity::kKindInfo,
                                          &SParamResult::kKindInfo, &SParamHouse::kKindInfo,
                                          &SParamHouseDesign::kKindInfo, &SParamHisaku::kKindInfo,
                                          &SParamTactics::kKindInfo, &SParamSkill::kKindInfo, &SParamHeika::kKindInfo,
                                          &SParamRank::kKindInfo, &SParamTechnology::kKindInfo, &SParamButai::kKindInfo,
                                          &SParamNetCard::kKindInfo, &SParamNetUserCard::kKindInfo,
                                          &SParamNetHistory::kKindInfo, &SParamNetRanking::kKindInfo,
                                          &SParamKingdom::kKindInfo, &SParamPetition::kKindInfo,
                                          &SParamKizuna::kKindInfo, &SParamGunzei::kKindInfo,
                                          &SParamForeignerForce::kKindInfo, &SParamForeignerDistrict::kKindInfo,
                                          &SParamForeignerGunzei::kKindInfo, &SParamItem::kKindInfo};

}  // namespace

const SParamKindInfo* pcGetParamKind(uint32_t i)
{
    // The bound follows the array's size, so a new entry needs no change here. The index is
    // unsigned: -1 passed in becomes a huge number and gives null. A caller can count up from 0
    // until null comes back.
    return i < sizeof(kKinds) / sizeof(kKinds[0]) ? kKinds[i] : nullptr;
}

const SParamKindInfo* pcFindParamKind(const char* name)
{
    for (const SParamKindInfo* kind : kKinds) {
        // The null test must stand before strcmp, which may not be given a null pointer. The match
        // is exact, case included, and the first kind that fits wins.
        if (name != nullptr && std::strcmp(kind->pszName, name) == 0) {
            return kind;
        }
    }
    return nullptr;
}

LIST_TAB_PARAM* pUseTabOverFirst(LIST_TAB_PARAM* set, const LIST_TAB_PARAM* record)
{
    if (set == nullptr || record == nullptr) {
        return nullptr;
    }
    // Only the first record is replaced; the ones behind it stay. The copy lasts beyond the list
    // it was made for, until another copy or the kind's pfnResetTabSets overwrites it.
    set[0] = *record;
    return set;
}

void ResetCatalogueStateForTests()
{
    SParamForce::pcForce = nullptr;
    SParamForce::pcCity = nullptr;
    SParamCity::pcBaseCity = nullptr;
    // The loop variable is a reference so that the assignment reaches the static record and not a
    // copy.
    for (SForceHisakuData& record : SParamForce::ForceHisakuData) {
        record = SForceHisakuData{};
    }
    SParamRank::pcForce = nullptr;
    SParamForeignerForce::pcForce = nullptr;
    SParamForeignerForce::pcCity = nullptr;
    SParamTechnology::ClearGaikouParam();
    SParamItem::ClearGaikouParam();
    SParamTactics::ClearScenarioSaveData();
    SParamHisaku::ResetInfoTmpData();
    SParamHouseDesign::pcCostForce = nullptr;
    SParamNetUserCard::pcComposeBaseCard = nullptr;
    SParamPerson::ResetColumnContext();
    SParamPerson::ClearTmpFlag();
    SParamCityTechEntity::ResetStatus();
    for (SResultCityTmpData& row : SParamResult::ResultCityTmpData) {
        row = SResultCityTmpData{};
    }
    // This takes back what pUseTabOverFirst copied into a kind's sets, which would otherwise carry
    // over into the next test.
    for (const SParamKindInfo* kind : kKinds) {
        kind->pfnResetTabSets();
    }
}
