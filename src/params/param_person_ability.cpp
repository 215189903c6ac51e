// The officer columns of abilities and battle: the four current abilities and their base values under
// the ability rule, troop arm, tactic and its explanation, bravery, ability sum and maximum, the
// troops the officer may command, the strategist test, and membership of the army being formed with
// its staff officer and the staff officer's effect.
#include <algorithm>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "params/param_arms.h"
#include "params/param_person.h"
#include "params/param_person_detail.h"
#include "params/param_text.h"
#include "core/lowlib/ring_string_buffer.h"
#include "strategy/commands/strategy_shutsujin_cmd_ctrl.h"
#include "strategy/commands/strategy_toubatsu_cmd_ctrl.h"
#include "strategy/diplomacy/gaikou_seiji.h"

using param_person_detail::ABILITY_SHOWN;
using param_person_detail::eAbilityShow;
using param_person_detail::nAbilityValue;
using param_person_detail::pcHeikaOf;
using param_person_detail::pcOf;
using param_person_detail::pcTacticsOf;
using param_person_detail::strAbilityNone;
using param_person_detail::strAbilityNumber;

namespace {

// The cap on commandable troops under the supply-cut effect.
constexpr int32_t kParamZetsudouHeiryoku = 490;
// The strategist skill and the intelligence (without modifiers) a strategist needs.
constexpr int32_t kSkillGunshi = 18;
constexpr int32_t kStrategistChiryoku = 90;
// "統率 +", before the staff officer's effect.
constexpr char kSangunKoukaPrefix[] = "\x93\x9d\x97\xa6 +";

// The tactic's own number; -1 when it does not resolve.
int32_t nTacticsNumber(const CPerson* person)
{
    return param_arms::nTacticsNumber(person->eGetTactics());
}

// Whether the officer commands one of the six units.
template <class TUnit, size_t N>
bool IsCommanding(const TUnit (&units)[N], const CPerson* person)
{
    return std::any_of(std::begin(units), std::end(units), [person](const TUnit& u) { return u.pcPerson == person; });
}

// The staff officer's effect on the leadership of every officer of the sortie being formed: his grade
// while the staff-officer flag is set, 0 otherwise (and for a grade below 1).
int32_t nSangunBonus()
{
    const SStrategyShutsujinCmdParam* sortie = SParamPerson::pShutsujinParam;
    if (sortie == nullptr || sortie->bAdvised == 0) {
        return 0;
    }
    const int32_t grade =
        SParamPerson::i_sangunkouka(param_person_detail::pcPersonNumbered(sortie->eStrategist));
    return std::max(grade, 0);
}

}  // namespace

int32_t SParamPerson::i_sangunkouka(const CPerson* person)
{
    if (person == nullptr) {
        return -1;
    }
    const int32_t grade = person->nGetStrategistEffect();
    return grade != 0 ? grade : -1;
}

// ---- current and base abilities (columns 15 to 22) ----

const char* SParamPerson::str_tousotsu(void* object)
{
    return strAbilityNumber(eAbilityShow(pcOf(object)), i_tousotsu(object));
}
int32_t SParamPerson::i_tousotsu(void* object)
{
    const CPerson* person = pcOf(object);
    return nAbilityValue(eAbilityShow(person), person->nGetTousotsu() + nSangunBonus());
}

const char* SParamPerson::str_buryoku(void* object)
{
    return strAbilityNumber(eAbilityShow(pcOf(object)), i_buryoku(object));
}
int32_t SParamPerson::i_buryoku(void* object)
{
    const CPerson* person = pcOf(object);
    return nAbilityValue(eAbilityShow(person), person->nGetBuryoku());
}

const char* SParamPerson::str_chiryoku(void* object)
{
    return strAbilityNumber(eAbilityShow(pcOf(object)), i_chiryoku(object));
}
int32_t SParamPerson::i_chiryoku(void* object)
{
    const CPerson* person = pcOf(object);
    return nAbilityValue(eAbilityShow(person), person->nGetChiryoku());
}

// The text always shows the politics; only the value (and so the order) is the diplomatic one while
// an envoy list is open.
const char* SParamPerson::str_seiji(void* object)
{
    const CPerson* person = pcOf(object);
    return strAbilityNumber(eAbilityShow(person), person->nGetSeiji());
}
int32_t SParamPerson::i_seiji(void* object)
{
    const CPerson* person = pcOf(object);
    return nAbilityValue(eAbilityShow(person), bGaikouSeiji != 0 ? nGetGaikouSeiji(person) : person->nGetSeiji());
}

const char* SParamPerson::str_tousotsu_base(void* object)
{
    return strAbilityNumber(eAbilityShow(pcOf(object)), i_tousotsu_base(object));
}
int32_t SParamPerson::i_tousotsu_base(void* object)
{
    const CPerson* person = pcOf(object);
    return nAbilityValue(eAbilityShow(person), person->nGetTousotsuBase());
}

const char* SParamPerson::str_buryoku_base(void* object)
{
    return strAbilityNumber(eAbilityShow(pcOf(object)), i_buryoku_base(object));
}
int32_t SParamPerson::i_buryoku_base(void* object)
{
    const CPerson* person = pcOf(object);
    return nAbilityValue(eAbilityShow(person), person->nGetBuryokuBase());
}

const char* SParamPerson::str_chiryoku_base(void* object)
{
    return strAbilityNumber(eAbilityShow(pcOf(object)), i_chiryoku_base(object));
}
int32_t SParamPerson::i_chiryoku_base(void* object)
{
    const CPerson* person = pcOf(object);
    return nAbilityValue(eAbilityShow(person), person->nGetChiryokuBase());
}

const char* SParamPerson::str_seiji_base(void* object)
{
    return strAbilityNumber(eAbilityShow(pcOf(object)), i_seiji_base(object));
}
int32_t SParamPerson::i_seiji_base(void* object)
{
    const CPerson* person = pcOf(object);
    return nAbilityValue(eAbilityShow(person), person->nGetSeijiBase());
}

// ---- troop arm and tactic (columns 23 to 25) ----

const char* SParamPerson::str_heika(void* object)
{
    const CPerson* person = pcOf(object);
    const auto show = eAbilityShow(person);
    return show == ABILITY_SHOWN ? param_text::strHeikaName(person->eGetHeika()) : strAbilityNone(show);
}
int32_t SParamPerson::i_heika(void* object)
{
    const CPerson* person = pcOf(object);
    const bool resolves = pcHeikaOf(person->eGetHeika()) != nullptr;
    return nAbilityValue(eAbilityShow(person), resolves ? person->eGetHeika() : -1);
}

const char* SParamPerson::str_tactics(void* object)
{
    const CPerson* person = pcOf(object);
    const auto show = eAbilityShow(person);
    if (show != ABILITY_SHOWN) {
        return strAbilityNone(show);
    }
    const CTactics* tactics = pcTacticsOf(person);
    return tactics != nullptr ? tactics->strGetName() : kParamEmptyText;
}
int32_t SParamPerson::i_tactics(void* object)
{
    const CPerson* person = pcOf(object);
    return nAbilityValue(eAbilityShow(person), nTacticsNumber(person));
}

const char* SParamPerson::str_tactics_exp(void* object)
{
    const CPerson* person = pcOf(object);
    const CTactics* tactics = eAbilityShow(person) == ABILITY_SHOWN ? pcTacticsOf(person) : nullptr;
    return tactics != nullptr ? tactics->strGetExplanation() : kParamEmptyText;
}
int32_t SParamPerson::i_tactics_exp(void* object)
{
    return i_tactics(object);
}

// ---- bravery, sums and troops (columns 26, 67, 80, 81) ----

const char* SParamPerson::str_bravery(void* object)
{
    return SParam::ParamStr(i_bravery(object) + 1, 0);
}
int32_t SParamPerson::i_bravery(void* object)
{
    return pcOf(object)->nGetBravery();
}

const char* SParamPerson::str_shikiheiryoku(void* object)
{
    const int32_t troops = i_shikiheiryoku(object);
    return troops == -1 ? kParamNoneText : SParam::ParamStr(troops, 0);
}
int32_t SParamPerson::i_shikiheiryoku(void* object)
{
    const int32_t troops = pcOf(object)->nGetShikiHeiryoku();
    return bZetsudou != 0 ? std::min(troops, nAdjustParam(kParamZetsudouHeiryoku)) : troops;
}

const char* SParamPerson::str_ability_total(void* object)
{
    return SParam::ParamStr(i_ability_total(object), 0);
}
int32_t SParamPerson::i_ability_total(void* object)
{
    return pcOf(object)->nGet4ParamSum();
}

const char* SParamPerson::str_ability_max(void* object)
{
    return SParam::ParamStr(i_ability_max(object), 0);
}
int32_t SParamPerson::i_ability_max(void* object)
{
    return pcOf(object)->nGet4ParamMax();
}

// ---- the strategist and the army being formed (columns 87, 170 to 172) ----

const char* SParamPerson::str_strategist(void* object)
{
    return param_text::strExist(i_strategist(object));
}
int32_t SParamPerson::i_strategist(void* object)
{
    const CPerson* person = pcOf(object);
    if (person == nullptr) {
        return -1;
    }
    return person->IsGetSkills(static_cast<ESkill>(kSkillGunshi)) && !person->IsSovereign() && person->IsGeneki() &&
                   person->nGetChiryokuBG() >= kStrategistChiryoku
               ? 1
               : 0;
}

const char* SParamPerson::str_shutsujin(void* object)
{
    return param_text::strCircle(i_shutsujin(object));
}
int32_t SParamPerson::i_shutsujin(void* object)
{
    const CPerson* person = pcOf(object);
    if (pShutsujinParam != nullptr && IsCommanding(pShutsujinParam->sUnit, person)) {
        return 1;
    }
    return pToubatsuParam != nullptr && IsCommanding(pToubatsuParam->sUnit, person) ? 1 : 0;
}

const char* SParamPerson::str_sangun(void* object)
{
    return param_text::strCircle(i_sangun(object));
}
int32_t SParamPerson::i_sangun(void* object)
{
    const CPerson* person = pcOf(object);
    if (person == nullptr) {
        return 0;
    }
    if (pShutsujinParam != nullptr) {
        return pShutsujinParam->eStrategist == person->eGetNumber() ? 1 : 0;
    }
    if (pToubatsuParam != nullptr) {
        return pToubatsuParam->eStrategist == person->eGetNumber() ? 1 : 0;
    }
    return 0;
}

const char* SParamPerson::str_sangunkouka(void* object)
{
    const int32_t grade = i_sangunkouka(object);
    if (grade < 1) {
        return kParamEmptyText;
    }
    return g_RingStringBuffer.strFormat("%s%d", kSangunKoukaPrefix, grade);
}
int32_t SParamPerson::i_sangunkouka(void* object)
{
    return i_sangunkouka(static_cast<const CPerson*>(pcOf(object)));
}
