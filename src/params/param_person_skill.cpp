// The officer columns of skills, secret plans and items: the 30 skill columns (20 named skills and 10
// spare ones), the five secret-plan slots, the battle plans with their points and the number of
// treasure items the officer holds.
#include "core/lowlib/func_min_max.h"
#include "core/lowlib/printf_core.h"
#include "core/lowlib/ring_string_buffer.h"
#include "gamedata/game_data.h"
#include "params/param_order.h"
#include "params/param_person.h"
#include "params/param_person_detail.h"
#include "params/param_text.h"
#include "ui/lists/list_ctrl.h"

using param_person_detail::pcOf;
using param_person_detail::pcRowOf;

namespace {

// The skill that officer 1297 holds doubly once every campaign stage is cleared.
constexpr int32_t kShinsanSkill = 18;
constexpr int32_t kStoredSkillLast = 19;
constexpr char kDoubleCircle[] = "\x81\x9d";  // "◎"
// What a battle plan adds to the battle-plan sum besides its base points.
constexpr int32_t kBattlePlanBase = 256;

// The value of skill column k (0..29).
int32_t nSkillValue(const CPerson* person, int32_t k)
{
    if (IsEventPerson(person) != 0) {
        return -1;
    }
    if (CListManager::IsListCtrlJisseki() != 0) {
        if (param_person_detail::IsHidden(person)) {
            return -1;
        }
        // Only the skills stored with the officer: no item, no city technique.
        return person->nGetSkillWord(static_cast<uint32_t>(FuncMinMax(0, k, kStoredSkillLast))) != 0 ? 1 : 0;
    }
    if (k == kShinsanSkill && person->IsGetShinsan()) {
        return 2;
    }
    return person->IsGetSkills(static_cast<ESkill>(k)) ? 1 : 0;
}

// The text of skill column k.
const char* strSkillText(const CPerson* person, int32_t k)
{
    if (IsEventPerson(person) != 0) {
        return kParamNoneText;
    }
    const int32_t value = nSkillValue(person, k);
    if (value == 2) {
        return kDoubleCircle;
    }
    return param_text::strCircle(value > 0 ? 1 : 0);
}

// The plan record in the officer's slot; null when the slot is empty or names no plan.
const CHisaku* pcSlotPlan(const CPerson* person, uint32_t slot)
{
    return pcBound(cGetHisakuElement()->pcGetHisaku(person->eGetHisaku(slot)));
}

const char* strSlotPlan(const CPerson* person, uint32_t slot)
{
    const CHisaku* plan = pcSlotPlan(person, slot);
    return plan != nullptr ? plan->strGetName() : kParamEmptyText;
}

int32_t nSlotPlan(const CPerson* person, uint32_t slot)
{
    const CHisaku* plan = pcSlotPlan(person, slot);
    return plan != nullptr ? plan->eGetIndex() : -1;
}

// The plan readings of two rows' slots: empty (and so last) when the plan does not resolve.
int32_t nCompareSlotPlan(const CSelData* a, const CSelData* b, uint32_t slot, bool descending)
{
    const CHisaku* pa = pcSlotPlan(pcRowOf(a), slot);
    const CHisaku* pb = pcSlotPlan(pcRowOf(b), slot);
    const char* ra = pa != nullptr ? pa->strGetRuby() : nullptr;
    const char* rb = pb != nullptr ? pb->strGetRuby() : nullptr;
    return descending ? param_order::nReadingDesc(ra, rb) : param_order::nReading(ra, rb);
}

// The officer's battle plans (kind 2) in slot order.
template <class F>
void ForEachBattlePlan(const CPerson* person, F&& f)
{
    for (uint32_t slot = 0; slot < CPerson::kHisakuSlots; ++slot) {
        const CHisaku* plan = pcSlotPlan(person, slot);
        if (plan != nullptr && plan->eGetType() == HISAKU_TYPE_BATTLE) {
            f(*plan);
        }
    }
}

}  // namespace

// ---- skills (columns 116 to 145) ----

// Skill column 116 + k is the skill family's member k + 1 (its comparators are the table's count
// orders over the value).
#define QUOR_SKILL_COLUMN(member, k)                           \
    const char* SParamPerson::str_skill##member(void* object) \
    {                                                          \
        return strSkillText(pcOf(object), k);                  \
    }                                                          \
    int32_t SParamPerson::i_skill##member(void* object)       \
    {                                                          \
        return nSkillValue(pcOf(object), k);                   \
    }

QUOR_SKILL_COLUMN(1, 0)
QUOR_SKILL_COLUMN(2, 1)
QUOR_SKILL_COLUMN(3, 2)
QUOR_SKILL_COLUMN(4, 3)
QUOR_SKILL_COLUMN(5, 4)
QUOR_SKILL_COLUMN(6, 5)
QUOR_SKILL_COLUMN(7, 6)
QUOR_SKILL_COLUMN(8, 7)
QUOR_SKILL_COLUMN(9, 8)
QUOR_SKILL_COLUMN(10, 9)
QUOR_SKILL_COLUMN(11, 10)
QUOR_SKILL_COLUMN(12, 11)
QUOR_SKILL_COLUMN(13, 12)
QUOR_SKILL_COLUMN(14, 13)
QUOR_SKILL_COLUMN(15, 14)
QUOR_SKILL_COLUMN(16, 15)
QUOR_SKILL_COLUMN(17, 16)
QUOR_SKILL_COLUMN(18, 17)
QUOR_SKILL_COLUMN(19, 18)
QUOR_SKILL_COLUMN(20, 19)
QUOR_SKILL_COLUMN(21, 20)
QUOR_SKILL_COLUMN(22, 21)
QUOR_SKILL_COLUMN(23, 22)
QUOR_SKILL_COLUMN(24, 23)
QUOR_SKILL_COLUMN(25, 24)
QUOR_SKILL_COLUMN(26, 25)
QUOR_SKILL_COLUMN(27, 26)
QUOR_SKILL_COLUMN(28, 27)
QUOR_SKILL_COLUMN(29, 28)
QUOR_SKILL_COLUMN(30, 29)

#undef QUOR_SKILL_COLUMN

// ---- secret-plan slots (columns 156 to 161, 173) ----

const char* SParamPerson::str_hisaku_num(void* object)
{
    return pcOf(object) != nullptr ? SParam::ParamStr(i_hisaku_num(object), 0) : kParamEmptyText;
}
int32_t SParamPerson::i_hisaku_num(void* object)
{
    const CPerson* person = pcOf(object);
    int32_t count = 0;
    for (uint32_t slot = 0; person != nullptr && slot < CPerson::kHisakuSlots; ++slot) {
        count += person->eGetHisaku(slot) != -1 ? 1 : 0;
    }
    return count;
}

// Plan slot column 157 + slot is the plan family's member slot + 1.
#define QUOR_PLAN_SLOT_COLUMN(member, slot)                                          \
    const char* SParamPerson::str_hisaku_##member(void* object)                     \
    {                                                                                \
        return strSlotPlan(pcOf(object), slot);                                      \
    }                                                                                \
    int32_t SParamPerson::i_hisaku_##member(void* object)                           \
    {                                                                                \
        return nSlotPlan(pcOf(object), slot);                                        \
    }                                                                                \
    int32_t SParamPerson::less_hisaku_##member##_acend(const CSelData* a, const CSelData* b) \
    {                                                                                \
        return nCompareSlotPlan(a, b, slot, false);                                  \
    }                                                                                \
    int32_t SParamPerson::less_hisaku_##member##_decend(const CSelData* a, const CSelData* b) \
    {                                                                                \
        return nCompareSlotPlan(a, b, slot, true);                                   \
    }

QUOR_PLAN_SLOT_COLUMN(1, 0)
QUOR_PLAN_SLOT_COLUMN(2, 1)
QUOR_PLAN_SLOT_COLUMN(3, 2)
QUOR_PLAN_SLOT_COLUMN(4, 3)
QUOR_PLAN_SLOT_COLUMN(5, 4)

#undef QUOR_PLAN_SLOT_COLUMN

// Each battle plan as "name(point)", the point right-aligned in three digits, the plans joined by two
// spaces; each is appended to the text so far, which never grows past its buffer.
const char* SParamPerson::str_hisaku_all(void* object)
{
    const CPerson* person = pcOf(object);
    char* text = param_text::pszJoinBuffer();
    ForEachBattlePlan(person, [&](const CHisaku& plan) {
        char piece[CRingStringBuffer::kBufferSize];
        SNprintf(piece, sizeof(piece), "%s(%3d)", plan.strGetName(), person->nCalcHisakuPoint(plan.eGetIndex()));
        param_text::AppendJoined(text, piece);
    });
    return text;
}
int32_t SParamPerson::i_hisaku_all(void* object)
{
    int32_t sum = 0;
    ForEachBattlePlan(pcOf(object), [&](const CHisaku& plan) { sum += kBattlePlanBase + plan.nGetPoint(); });
    return sum != 0 ? sum : -1;
}

// ---- items (column 66) ----

const char* SParamPerson::str_item_num(void* object)
{
    return SParam::ParamStr(i_item_num(object), 0);
}
int32_t SParamPerson::i_item_num(void* object)
{
    const CPerson* person = pcOf(object);
    if (person == nullptr) {
        return -1;
    }
    int32_t count = 0;
    for (int32_t i = 0; i < CItem::kItemNum; ++i) {
        const CItem* item = pcBound(cGetItemElement()->pcGetItem(static_cast<EItem>(i)));
        count += item != nullptr && item->eGetOwner() == person->eGetNumber() ? 1 : 0;
    }
    return count;
}
