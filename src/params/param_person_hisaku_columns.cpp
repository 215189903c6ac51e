// The officer columns of the sixty secret plans, 177 + n for plan n: whether the officer knows the plan
// and whether the list shows it openly.
#include "params/param_person.h"
#include "params/param_person_detail.h"
#include "params/param_text.h"
#include "ui/lists/list_manager.h"
#include "gamedata/person.h"

using param_person_detail::pcOf;

namespace {

// The strategist skill, whose holder shows his plans openly.
constexpr int32_t kSkillOpenPlans = 18;
// The game font's glyph of a plan known but not shown.
constexpr char kHiddenPlanGlyph[] = "\xf0\xb3";

// The plan column's value: -1 for an event officer (and a row without one), 0 when he does not know
// the plan, 2 when it is shown openly (a list of open plans, a sovereign, a strategist), else 1.
int32_t nPlanShow(const CPerson* person, int32_t plan)
{
    if (person == nullptr || IsEventPerson(person) != 0) {
        return -1;
    }
    if (!person->IsHisaku(static_cast<EHisaku>(plan))) {
        return 0;
    }
    const bool open = CListManager::IsListCtrlVisiblePersonHisaku() != 0 || person->IsSovereign() ||
                      person->IsGetSkills(static_cast<ESkill>(kSkillOpenPlans));
    return open ? 2 : 1;
}

const char* strPlanShow(const CPerson* person, int32_t plan)
{
    switch (nPlanShow(person, plan)) {
    case -1:
        return person != nullptr ? kParamNoneText : kParamEmptyText;
    case 2:
        return param_text::strCircle(1);
    case 1:
        return kHiddenPlanGlyph;
    default:
        return kParamEmptyText;
    }
}

}  // namespace

// All sixty members are the same two functions with the plan number changed.
#define QUOR_PLAN_COLUMN(n)                                                                                    \
    const char* SParamPerson::str_ishisaku_##n(void* object) { return strPlanShow(pcOf(object), n); }          \
    int32_t SParamPerson::i_ishisaku_##n(void* object) { return nPlanShow(pcOf(object), n); }

QUOR_PLAN_COLUMN(0) QUOR_PLAN_COLUMN(1) QUOR_PLAN_COLUMN(2) QUOR_PLAN_COLUMN(3) QUOR_PLAN_COLUMN(4)
QUOR_PLAN_COLUMN(5) QUOR_PLAN_COLUMN(6) QUOR_PLAN_COLUMN(7) QUOR_PLAN_COLUMN(8) QUOR_PLAN_COLUMN(9)
QUOR_PLAN_COLUMN(10) QUOR_PLAN_COLUMN(11) QUOR_PLAN_COLUMN(12) QUOR_PLAN_COLUMN(13) QUOR_PLAN_COLUMN(14)
QUOR_PLAN_COLUMN(15) QUOR_PLAN_COLUMN(16) QUOR_PLAN_COLUMN(17) QUOR_PLAN_COLUMN(18) QUOR_PLAN_COLUMN(19)
QUOR_PLAN_COLUMN(20) QUOR_PLAN_COLUMN(21) QUOR_PLAN_COLUMN(22) QUOR_PLAN_COLUMN(23) QUOR_PLAN_COLUMN(24)
QUOR_PLAN_COLUMN(25) QUOR_PLAN_COLUMN(26) QUOR_PLAN_COLUMN(27) QUOR_PLAN_COLUMN(28) QUOR_PLAN_COLUMN(29)
QUOR_PLAN_COLUMN(30) QUOR_PLAN_COLUMN(31) QUOR_PLAN_COLUMN(32) QUOR_PLAN_COLUMN(33) QUOR_PLAN_COLUMN(34)
QUOR_PLAN_COLUMN(35) QUOR_PLAN_COLUMN(36) QUOR_PLAN_COLUMN(37) QUOR_PLAN_COLUMN(38) QUOR_PLAN_COLUMN(39)
QUOR_PLAN_COLUMN(40) QUOR_PLAN_COLUMN(41) QUOR_PLAN_COLUMN(42) QUOR_PLAN_COLUMN(43) QUOR_PLAN_COLUMN(44)
QUOR_PLAN_COLUMN(45) QUOR_PLAN_COLUMN(46) QUOR_PLAN_COLUMN(47) QUOR_PLAN_COLUMN(48) QUOR_PLAN_COLUMN(49)
QUOR_PLAN_COLUMN(50) QUOR_PLAN_COLUMN(51) QUOR_PLAN_COLUMN(52) QUOR_PLAN_COLUMN(53) QUOR_PLAN_COLUMN(54)
QUOR_PLAN_COLUMN(55) QUOR_PLAN_COLUMN(56) QUOR_PLAN_COLUMN(57) QUOR_PLAN_COLUMN(58) QUOR_PLAN_COLUMN(59)

#undef QUOR_PLAN_COLUMN
