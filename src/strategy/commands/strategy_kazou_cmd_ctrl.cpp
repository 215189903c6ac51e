// The stipend test and commit: which officers of the player's force can still get a raise, and the
// raise itself, stipend and loyalty up by the tuned steps.
#include "strategy/commands/strategy_kazou_cmd_ctrl.h"

#include <algorithm>
#include <cstdint>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "strategy/commands/commit_fields.h"
#include "text/msg_args.h"

// Finds the officers whose stipend has room to rise and raises the chosen ones. nGatherKazouPerson
// serves as both list and test: IsDoCommand calls it without a list just to see whether anyone is
// left. PostProcess does not repeat that filter; it takes the officers as given and relies on its
// clamps to keep the values in range.
CStrategyKazouCmdCtrl g_StrategyKazouCmdCtrl;

namespace {

constexpr uint32_t kKazouMsgNobody = 10601;
constexpr int32_t kKazouParamHouroku = 295;
// The same tuning parameter scales the loyalty of rank changes, so tuning it moves both commands.
constexpr int32_t kKazouParamChuusei = 296;

}  // namespace

int32_t CStrategyKazouCmdCtrl::nGatherKazouPerson(const CForce* force, EPerson* out) {
    force = pcBound(force);
    if (force == nullptr) {
        return 0;
    }
    int32_t districtCount = 0;
    CDistrict* const* districts = force->pGetManagingDistrictsArray(&districtCount);
    int32_t count = 0;
    // The null tests sit in the loop conditions, so a missing district array, district or city is
    // passed over without ending the walk.
    for (int32_t d = 0; districts != nullptr && d < districtCount; ++d) {
        const CDistrict* district = pcBound(districts[d]);
        for (int32_t c = 0; district != nullptr && c < district->nGetManagingCityNum(); ++c) {
            const CCity* city = pcBound(district->pcGetManagingCity(c));
            for (int32_t k = 0; city != nullptr && k < city->nGetStayerNum(CCity::STAYERS_GENEKI); ++k) {
                const CPerson* person = pcBound(city->pcGetStayer(CCity::STAYERS_GENEKI, k));
                int32_t salary = 0;
                // The calculated salary itself is not used, only whether the officer draws one. A
                // stipend of 4,999 still qualifies, 5,000 does not.
                if (person == nullptr || person->eGetMibun() == kMibunShibou || !person->bCalcHouroku(salary, 0) ||
                    person->nGetHouroku() >= kHourokuMax) {
                    continue;
                }
                // Officers beyond the 1,300th are neither written nor counted, so the result never
                // exceeds the room in out.
                if (count < SStrategyKazouCmdParam::kPersonMax) {
                    if (out != nullptr) {
                        out[count] = person->eGetNumber();
                    }
                    ++count;
                }
            }
        }
    }
    return count;
}

int32_t CStrategyKazouCmdCtrl::IsDoCommand(ECity /*city*/) {
    if (nGatherKazouPerson(quorfunc::pGetUserForce(), nullptr) > 0) {
        return 1;
    }
    SetDisableMsg(CreateMessage(CMsgArgs(kKazouMsgNobody)));
    return 0;
}

void CStrategyKazouCmdCtrl::PostProcess(SStrategyKazouCmdParam& param) {
    const int32_t count = std::clamp(param.nCount, 0, SStrategyKazouCmdParam::kPersonMax);
    // The count is recorded as given, but the list is cut to the clamped count, which keeps the
    // read inside aePerson.
    CCommitFields()
        .Add(param.nCount)
        .Add(param.nDistrict)
        .AddList(param.aePerson, count)
        .Append("CStrategyKazouCmdCtrl::PostProcess");
    // The steps are held in 64 bits so that the sums below cannot overflow before they are
    // clamped.
    const int64_t hourokuStep = nAdjustParam(kKazouParamHouroku);
    const int64_t chuuseiStep = nAdjustParam(kKazouParamChuusei);
    for (int32_t i = 0; i < count; ++i) {
        CPerson* person = realm_lookup::pcValidPerson(param.aePerson[i]);
        if (person == nullptr) {
            continue;
        }
        // With a step of 100, a stipend of 4,950 ends at 5,000, and nGatherKazouPerson then leaves
        // the officer out.
        const int64_t houroku = std::clamp<int64_t>(person->nGetHouroku() + hourokuStep, 0, kHourokuMax);
        person->pGetRecord()->SetMinMax<SPersonSaveData::kHouroku, 0, kHourokuMax>(static_cast<int32_t>(houroku));
        person->SetChuusei(static_cast<int32_t>(std::clamp<int64_t>(person->nGetChuuseiBase() + chuuseiStep, 0, 255)));
    }
}
