// The bond columns: the name, the three conditions with their sort keys, and the five unlocked officers
// with the companion colour of the campaign data.
#include "params/param_kizuna.h"

#include "gamedata/game_data.h"
#include "gamedata/kizuna.h"
#include "gamedata/person.h"
#include "gamedata/skill.h"
#include "modes/campaign/campaign_data.h"
#include "params/param_order.h"
#include "params/param_person.h"
#include "params/param_text.h"

namespace {

// The condition keys: abilities from 1280 down by 256 a kind, skills below 1300 - 4 x 256.
constexpr int32_t kKizunaAbilityKeyTop = 1280;
constexpr int32_t kKizunaSkillKeyTop = 1300;
// One step separates the key bands of neighbouring kinds, so thresholds below 256 cannot reach the
// band of the kind before: kind 1 starts at 1024 and kind 0 at 1280.
constexpr int32_t kKizunaKindStep = 256;

// No null test here: callers that may receive a row without a bond must test the object before
// they use the result.
const CKizuna* pcKizunaOf(void* object)
{
    return static_cast<const CKizuna*>(object);
}

// The skill of condition i: entry n of the skill list, n the skill conditions before it.
const CSkill* pcConditionSkill(const CKizuna& bond, uint32_t i)
{
    // Skills are stored packed, without gaps for ability conditions, so the condition index cannot
    // be used directly. With the conditions skill, ability, skill, condition 2 has one skill
    // before it and reads entry 1. Condition i itself is not tested, so the caller must already
    // know that it is a skill.
    uint32_t entry = 0;
    for (uint32_t n = 0; n < i; ++n) {
        if (bond.eGetParamKind(n) == KIZUNA_PARAM_SKILL) {
            ++entry;
        }
    }
    return pcBound(cGetSkillElement()->pcGetSkill(bond.eGetSkill(entry)));
}

// Unlocked officer k (0..4) when the stored number resolves.
const CPerson* pcUnlocked(void* object, uint32_t k)
{
    // The object must not be null, while the result may be: both the name and the colour of an
    // officer column test it.
    return pcBound(cGetPersonElement()->pcGetPerson(pcKizunaOf(object)->eGetAvailablePerson(k)));
}

// The stored number is returned without looking the officer up, so a column can have a value even
// where its text is empty because the number does not resolve.
int32_t nUnlockedNumber(void* object, uint32_t k)
{
    return static_cast<int32_t>(pcKizunaOf(object)->eGetAvailablePerson(k));
}

// The companion colour: the officer is a companion in campaign record 0; the line's own colour when he
// is not, when the number does not resolve, or without a campaign record.
EFontColor eCompanionColour(void* object, uint32_t k)
{
    const CPerson* person = pcUnlocked(object, k);
    const CCampaignData* campaign = CCampaignDataManager::pcGetCampaignData(0);
    // Both pointers are needed for the companion query below, so either one missing falls back to
    // the line's colour before anything is dereferenced.
    if (person == nullptr || campaign == nullptr) {
        return kListColourOfLine;
    }
    return campaign->IsGetNakama(person->eGetNumber()) ? static_cast<EFontColor>(SParamKizuna::kColourNakama)
                                                       : kListColourOfLine;
}

// Takes the null case for both the name column's text and its comparison, which pass their objects
// on untested.
const char* strBondName(void* object)
{
    return object != nullptr ? pcKizunaOf(object)->strGetName() : kParamEmptyText;
}

}  // namespace

const char* SParamKizuna::strGetCondition(void* bond, int32_t i)
{
    // The unsigned cast lets one comparison reject both ends of the range: an index of -1 becomes
    // 4294967295 and fails like one that is too large.
    if (bond == nullptr || static_cast<uint32_t>(i) >= SKizunaSaveData::kParamNum) {
        return kParamEmptyText;
    }
    return param_text::strWord(pcKizunaOf(bond)->strGetParamText(static_cast<uint32_t>(i)));
}

// Builds one number that orders conditions of different kinds together: the kind decides the band,
// and the threshold or skill number the place within it. The sort methods compare this key, while
// the columns' own value is only the kind.
int32_t SParamKizuna::nGetCondition(void* bond, int32_t i)
{
    if (bond == nullptr || static_cast<uint32_t>(i) >= SKizunaSaveData::kParamNum) {
        return -1;
    }
    const CKizuna* kizuna = pcKizunaOf(bond);
    const uint32_t n = static_cast<uint32_t>(i);
    const EKizunaParamKind kind = kizuna->eGetParamKind(n);
    if (kind >= KIZUNA_PARAM_TOUSOTSU && kind <= KIZUNA_PARAM_SEIJI) {
        // A higher threshold gives a higher key within its kind: kind 1 with threshold 80 gives
        // 1280 - 256 + 80 = 1104.
        return kKizunaAbilityKeyTop - kKizunaKindStep * kind + kizuna->nGetParamValue(n);
    }
    if (kind == KIZUNA_PARAM_SKILL) {
        const CSkill* skill = pcConditionSkill(*kizuna, n);
        // The skill's number is subtracted, so lower numbers get higher keys: skill 10 gives 1300
        // - (1024 + 10) = 266 and skill 11 gives 265. Both lie below the ability keys, which start
        // at 512 for kind 3. An unresolved skill gets the same -1 as no condition.
        return skill != nullptr ? kKizunaSkillKeyTop - (KIZUNA_PARAM_SKILL * kKizunaKindStep + skill->eGetNumber())
                                : -1;
    }
    return -1;
}

// ---- the name (column 0): empty names last ----

const char* SParamKizuna::str_name(void* object)
{
    return strBondName(object);
}
int32_t SParamKizuna::i_name(void* object)
{
    // The value is the bond's index and says nothing about name order; sorting by name goes
    // through less_name.
    return object != nullptr ? static_cast<int32_t>(pcKizunaOf(object)->eGetIndex()) : -1;
}
int32_t SParamKizuna::less_name(const CSelData* a, const CSelData* b)
{
    // A row without a bond enters the comparison as the empty text, so it is ordered like a bond
    // whose name is empty.
    return param_order::nReading(strBondName(a->pGetData()), strBondName(b->pGetData()));
}

// ---- the conditions (columns 1 to 3) ----

namespace {

// Value of a condition column: the kind's number alone, without threshold or skill. Unlike the
// sort key, it does not look the skill up, so a skill condition that does not resolve still
// answers its kind here. The range test relies on the skill kind following the abilities in the
// enumeration.
template <int32_t I>
int32_t nConditionKind(void* object)
{
    if (object == nullptr) {
        return -1;
    }
    const EKizunaParamKind kind = pcKizunaOf(object)->eGetParamKind(I);
    return kind >= KIZUNA_PARAM_TOUSOTSU && kind <= KIZUNA_PARAM_SKILL ? static_cast<int32_t>(kind) : -1;
}

// Rows without a bond need no test of their own, since nGetCondition answers -1 for them, and that
// key goes into the comparison like any other.
template <int32_t I>
int32_t nConditionOrder(const CSelData* a, const CSelData* b, bool descending)
{
    const int32_t ka = SParamKizuna::nGetCondition(a->pGetData(), I);
    const int32_t kb = SParamKizuna::nGetCondition(b->pGetData(), I);
    return descending ? param_order::nCountDesc(ka, kb) : param_order::nCount(ka, kb);
}

}  // namespace

#define QUOR_KIZUNA_CONDITION(N, I)                                                    \
    const char* SParamKizuna::str_condition##N(void* object)                           \
    {                                                                                  \
        return strGetCondition(object, I);                                             \
    }                                                                                  \
    int32_t SParamKizuna::i_condition##N(void* object)                                 \
    {                                                                                  \
        return nConditionKind<I>(object);                                              \
    }                                                                                  \
    int32_t SParamKizuna::less_condition##N##_acend(const CSelData* a, const CSelData* b) \
    {                                                                                  \
        return nConditionOrder<I>(a, b, false);                                        \
    }                                                                                  \
    int32_t SParamKizuna::less_condition##N##_decend(const CSelData* a, const CSelData* b) \
    {                                                                                  \
        return nConditionOrder<I>(a, b, true);                                         \
    }
// Column names count from 1 and conditions from 0, so the second argument is one less than the
// first; a wrong pair would show another condition under this column.
QUOR_KIZUNA_CONDITION(1, 0)
QUOR_KIZUNA_CONDITION(2, 1)
QUOR_KIZUNA_CONDITION(3, 2)
#undef QUOR_KIZUNA_CONDITION

// ---- the unlocked officers (columns 4 to 8) ----

#define QUOR_KIZUNA_PERSON(N, K)                                                       \
    const char* SParamKizuna::str_person##N(void* object)                              \
    {                                                                                  \
        const CPerson* person = pcUnlocked(object, K);                                 \
        return person != nullptr ? SParamPerson::str_name(const_cast<CPerson*>(person)) : kParamEmptyText; \
    }                                                                                  \
    int32_t SParamKizuna::i_person##N(void* object)                                    \
    {                                                                                  \
        return nUnlockedNumber(object, K);                                             \
    }                                                                                  \
    EFontColor SParamKizuna::e_person##N(void* object)                                 \
    {                                                                                  \
        return eCompanionColour(object, K);                                            \
    }
QUOR_KIZUNA_PERSON(1, 0)
QUOR_KIZUNA_PERSON(2, 1)
QUOR_KIZUNA_PERSON(3, 2)
QUOR_KIZUNA_PERSON(4, 3)
QUOR_KIZUNA_PERSON(5, 4)
#undef QUOR_KIZUNA_PERSON
