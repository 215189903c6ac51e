// The officer columns of orders, treatment and command prospects: the current order with its target
// and period, the treatment and the raise the officer wants, and the prospects that only a command's
// officer list shows: the recruit prospect, the summon period and, in the prisoner negotiation, the
// impression and the success prospect of offering the listed officer; with the prisoner-negotiation
// values of the officer column context.
#include <cstdint>

#include "gamedata/action_unit.h"
#include "gamedata/game_data.h"
#include "params/param_negotiation.h"
#include "params/param_person.h"
#include "params/param_person_detail.h"
#include "rules/city_util.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_domestic.h"
#include "rules/quorfunc_gaikou_eval.h"
#include "rules/quorfunc_mibun.h"
#include "rules/quorfunc_recruit.h"
#include "strategy/diplomacy/gaikou_horyo_cmd_param.h"
#include "text/str_enum_text.h"

using param_person_detail::pcOf;
using param_person_detail::pcPersonNumbered;

SParamPerson::SHoryoGaikou SParamPerson::sHoryoGaikou = {};

namespace {

// The recruit-prospect texts: "0%", "10%未満", then "10%以上" up to "90%以上" in steps of ten.
constexpr const char* kTouyouMikomiText[] = {
    "0%",
    "10%\x96\xa2\x96\x9e",
    "10%\x88\xc8\x8f\xe3",
    "20%\x88\xc8\x8f\xe3",
    "30%\x88\xc8\x8f\xe3",
    "40%\x88\xc8\x8f\xe3",
    "50%\x88\xc8\x8f\xe3",
    "60%\x88\xc8\x8f\xe3",
    "70%\x88\xc8\x8f\xe3",
    "80%\x88\xc8\x8f\xe3",
    "90%\x88\xc8\x8f\xe3",
};
// The prisoner as a content of a negotiation.
constexpr EGaikouNaiyou kNaiyouHoryo = static_cast<EGaikouNaiyou>(4);
// The objective types of an order that name a record (0 force to 5 technology), and the step that
// keeps the types apart in the target's value.
constexpr int32_t kMokuhyouForce = 0;
constexpr int32_t kMokuhyouCity = 1;
constexpr int32_t kMokuhyouPerson = 2;
constexpr int32_t kMokuhyouHeisou = 3;
constexpr int32_t kMokuhyouHisaku = 4;
constexpr int32_t kMokuhyouTechnology = 5;
constexpr int32_t kMokuhyouTypeStep = 65'535;
constexpr int32_t kPeriodNone = 255;

// The officer's current order, its objective type, target and period.
struct SMeirei {
    int32_t nOrder = -1;
    int32_t nType = 7;
    int32_t nTarget = 0;
    int32_t nPeriod = 0;
};
SMeirei MeireiOf(const CPerson* person)
{
    EMeirei order = static_cast<EMeirei>(-1);
    EMokuhyouType type = static_cast<EMokuhyouType>(7);
    int32_t target = 0;
    int32_t period = 0;
    quorfunc::CalcMeireiMokuhyouKikan(person->eGetNumber(), order, type, target, period);
    return {order, type, target, period};
}

// The name of the record an order's target names; the none text when it does not resolve.
const char* strRecordName(const CPerson* person, const SMeirei& meirei)
{
    const char* name = nullptr;
    switch (meirei.nType) {
    case kMokuhyouForce:
        if (CActionUnit::eCalcTargetForeignerForce(meirei.nTarget) != -1) {
            const CForeignerForce* foreign = pcBound(cGetForeignerForceElement()->pcGetForeignerForce(
                CActionUnit::eCalcTargetForeignerForce(meirei.nTarget)));
            name = foreign != nullptr ? foreign->strGetName() : nullptr;
        } else {
            const CForce* force = pcBound(cGetForceElement()->pcGetForce(static_cast<EForce>(meirei.nTarget)));
            name = force != nullptr ? force->strGetName() : nullptr;
        }
        break;
    case kMokuhyouCity: {
        const CCity* city = pcBound(cGetCityElement()->pcGetCity(static_cast<ECity>(meirei.nTarget)));
        name = city != nullptr ? city->strGetName() : nullptr;
        break;
    }
    case kMokuhyouPerson: {
        const CPerson* target = pcPersonNumbered(meirei.nTarget);
        name = target != nullptr ? target->strGetFullName() : nullptr;
        break;
    }
    case kMokuhyouHeisou:
        name = str::strGetHeisou(static_cast<EHeisou>(meirei.nTarget));
        break;
    case kMokuhyouHisaku: {
        const CHisaku* plan = pcBound(cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(meirei.nTarget)));
        name = plan != nullptr ? plan->strGetName() : nullptr;
        break;
    }
    case kMokuhyouTechnology: {
        const CTechnology* technology =
            pcBound(cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(meirei.nTarget)));
        const CForce* force = pcBound(cGetForceElement()->pcGetForce(person->eGetForce()));
        name = technology != nullptr ? quorfunc::strGetTechnologyNameNextLv(technology, force) : nullptr;
        break;
    }
    default:
        break;
    }
    return name != nullptr ? name : kParamNoneText;
}

// The prisoner negotiation the dialog stored.
param_negotiation::SDeal HoryoDeal()
{
    const SParamPerson::SHoryoGaikou& h = SParamPerson::sHoryoGaikou;
    return param_negotiation::SDeal{h.pcForceA, h.pcForceB,   h.pcEnvoy,     h.eNaiyou1,
                                    h.nValue1,  h.eNaiyou2,   h.nValue2,     h.bDirection,
                                    h.peKibouNaiyou, h.pnKibouValue, h.nKibouCount};
}

// The success rate of the prisoner negotiation with the officer offered as the prisoner.
int32_t nSeikouRate(const CPerson* person)
{
    return param_negotiation::nOutlookRate(HoryoDeal(), kNaiyouHoryo, person->eGetNumber());
}

CForce* pcNegotiatingForce(EForce n)
{
    return pcBound(cGetForceElement()->pcGetForce(n));
}

}  // namespace

// ---- the prisoner negotiation's values ----

void SParamPerson::SetHoryoGaikou(const SStrategyGaikouHoryoCmdParam& param)
{
    CForce* envoyForce = pcNegotiatingForce(param.eEnvoyForce);
    CForce* targetForce = pcNegotiatingForce(param.eTargetForce);
    // The impression of the side the player does not stand on.
    const CForce* from = param.eSide != 0 ? envoyForce : targetForce;
    const CForce* toward = param.eSide != 0 ? targetForce : envoyForce;
    SHoryoGaikou& h = sHoryoGaikou;
    h.nShownShinshou = from != nullptr && toward != nullptr ? from->nGetFriendship(toward->eGetNumber()) : -1;
    h.pcForceA = envoyForce;
    h.pcForceB = targetForce;
    h.pcEnvoy = const_cast<CPerson*>(pcPersonNumbered(param.eEnvoy));
    h.eNaiyou1 = param.eYoukyuuNaiyou;
    h.nValue1 = param.nYoukyuuValue;
    h.bDirection = param.eSide == 0 ? 1 : 0;
    h.bYesNo = param.bYoukyuu == 0 && param.eYoukyuuNaiyou == 0 ? 1 : 0;
    h.peKibouNaiyou = param.piKibouNaiyou;
    h.pnKibouValue = param.piKibouValue;
    h.nKibouCount = param.nKibouCount;
    h.eNaiyou2 = param.eRefTeijiNaiyou;
    h.nValue2 = param.nRefTeijiValue;
}

void SParamPerson::EndHoryoGaikou()
{
    sHoryoGaikou.peKibouNaiyou = nullptr;
    sHoryoGaikou.pnKibouValue = nullptr;
    sHoryoGaikou.nKibouCount = 0;
}

// ---- the recruit prospect (column 85) ----

const char* SParamPerson::str_touyou_mikomi(void* object)
{
    const int32_t rate = i_touyou_mikomi(object);
    if (rate < 0) {
        return kParamNoneText;
    }
    if (rate == 0) {
        return kTouyouMikomiText[0];
    }
    return rate < 10 ? kTouyouMikomiText[1] : kTouyouMikomiText[1 + (rate < 90 ? rate / 10 : 9)];
}
// The chance that the recruiter set by the placement dialog wins the officer over, at least 0.
int32_t SParamPerson::i_touyou_mikomi(void* object)
{
    const CPerson* person = pcOf(object);
    if (person == nullptr || pTouyouPerson == nullptr) {
        return -1;
    }
    int32_t rate = 0;
    quorfunc::IsTouyouSuccess(pTouyouPerson, person, rate, pTouyouHouseDesign, 0);
    return rate > 0 ? rate : 0;
}

// ---- treatment and the raise wanted (columns 98, 104) ----

const char* SParamPerson::str_taiguu(void* object)
{
    const CPerson* person = pcOf(object);
    if (person == nullptr) {
        return kParamEmptyText;
    }
    const int32_t treatment = i_taiguu(object);
    return treatment >= 0 && treatment <= 2 ? str::strGetTaiguu(static_cast<ETaiguu>(treatment)) : kParamNoneText;
}
int32_t SParamPerson::i_taiguu(void* object)
{
    const CPerson* person = pcOf(object);
    int32_t steps = 0;
    return person != nullptr ? person->CalcTaiguu(steps) : -1;
}

const char* SParamPerson::str_kazou_houroku(void* object)
{
    const int32_t raise = i_kazou_houroku(object);
    return raise >= 0 ? SParam::ParamStr(raise, 0) : kParamEmptyText;
}
// The salary he wants of his own force less the salary he draws, at least 0; -1 when he wants none.
int32_t SParamPerson::i_kazou_houroku(void* object)
{
    const CPerson* person = pcOf(object);
    int32_t wish = 0;
    person->CalcKibouHouroku(wish, static_cast<EForce>(-1), 0);
    if (wish < 0) {
        return -1;
    }
    const int32_t raise = wish - person->nGetHouroku();
    return raise > 0 ? raise : 0;
}

// ---- the current order (columns 99 to 101) ----

const char* SParamPerson::str_meirei(void* object)
{
    return str::strGetMeirei(static_cast<EMeirei>(i_meirei(object)));
}
int32_t SParamPerson::i_meirei(void* object)
{
    const CPerson* person = pcOf(object);
    return person != nullptr ? MeireiOf(person).nOrder : -1;
}

const char* SParamPerson::str_mokuhyou(void* object)
{
    const CPerson* person = pcOf(object);
    return person != nullptr ? strRecordName(person, MeireiOf(person)) : kParamEmptyText;
}
// Ordered by the objective type first and by the target within a type; an order whose target is none
// takes the officer's own number.
int32_t SParamPerson::i_mokuhyou(void* object)
{
    const CPerson* person = pcOf(object);
    if (person == nullptr) {
        return -1;
    }
    const SMeirei meirei = MeireiOf(person);
    if (meirei.nOrder == -1 || meirei.nType < kMokuhyouForce || meirei.nType > kMokuhyouTechnology) {
        return -1;
    }
    if (meirei.nTarget == -1) {
        return person->eGetNumber();
    }
    return (meirei.nType + 1) * kMokuhyouTypeStep + meirei.nTarget;
}

const char* SParamPerson::str_kikan(void* object)
{
    const int32_t period = i_kikan(object);
    return period == -1 ? kParamNoneText : SParam::ParamStr(period, 0);
}
int32_t SParamPerson::i_kikan(void* object)
{
    const CPerson* person = pcOf(object);
    if (person == nullptr) {
        return -1;
    }
    const int32_t period = MeireiOf(person).nPeriod;
    return period == kPeriodNone ? -1 : period;
}

// ---- the summon period (column 103) ----

const char* SParamPerson::str_yobiyose_term(void* object)
{
    const int32_t turns = i_yobiyose_term(object);
    return turns >= 0 ? SParam::ParamStr(turns, 0) : kParamEmptyText;
}
// The turns from the city he stands in to the city the summon dialog set; none for an officer in no
// city, whom no move can bring (the move rule answers 0 for a missing city, which would read as a
// summons that takes no time).
int32_t SParamPerson::i_yobiyose_term(void* object)
{
    const CPerson* person = pcOf(object);
    const CCity* from = person != nullptr ? person->pGetLocationCity() : nullptr;
    if (from == nullptr || pYobiyoseCity == nullptr) {
        return -1;
    }
    return city_util::nGetIdouNeedTurn(from, pYobiyoseCity);
}

// ---- the prisoner negotiation (columns 146, 147) ----

const char* SParamPerson::str_shinshou(void* object)
{
    return param_negotiation::strImpression(sHoryoGaikou.nShownShinshou, i_shinshou(object));
}
// The impression the proposal would leave: the other side's friendship after it; -1 when it cannot
// succeed.
int32_t SParamPerson::i_shinshou(void* object)
{
    return param_negotiation::nImpression(HoryoDeal(), kNaiyouHoryo, pcOf(object)->eGetNumber());
}

// Graded while the envoy's side proposes and more than yes or no can be told, else yes or no.
const char* SParamPerson::str_seikou_mikomi(void* object)
{
    const bool plain = !(sHoryoGaikou.bDirection != 0 && sHoryoGaikou.bYesNo == 0);
    return str::strGetSeikouMikomi(quorfunc::eGetSeikouMikomi(i_seikou_mikomi(object)), plain);
}
int32_t SParamPerson::i_seikou_mikomi(void* object)
{
    return nSeikouRate(pcOf(object));
}
