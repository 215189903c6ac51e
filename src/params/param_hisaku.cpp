// The secret-plan columns: name, reading and explanation by the plan's name order, kind and term,
// base point and counter plan, the temporary row's officer, intelligence and points, validity and
// number, the development flag and use counts, and the campaign's training points and rank of kind;
// with the temporary rows.
#include "params/param_hisaku.h"

#include "core/lowlib/sjis_string.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/person.h"
#include "modes/campaign/campaign_data_util.h"
#include "params/param_order.h"
#include "params/param_text.h"
#include "shell/game_system.h"
#include "text/str_enum_text.h"
#include "ui/lists/list_manager.h"

SHisakuInfoTmpData SParamHisaku::InfoTmpData[SParamHisaku::kPlanNum];

namespace {

// A battle plan counts as this term in the ascending term order.
constexpr int32_t kBattleTermAscending = 500000;

const CHisaku* pcHisakuOf(void* object)
{
    return static_cast<const CHisaku*>(object);
}

const CHisaku* pcHisakuRowOf(const CSelData* row)
{
    return static_cast<const CHisaku*>(row->pGetData());
}

int32_t nPlanNameOrder(void* object)
{
    return pcHisakuOf(object)->nGetDispOrder();
}

bool IsBattlePlan(const CHisaku* plan)
{
    return plan->eGetType() == HISAKU_TYPE_BATTLE;
}

// The term as "%dカ月" when it is above 0 and the plan is no battle plan; the empty text otherwise.
const char* strPlanTerm(void* object)
{
    const CHisaku* plan = pcHisakuOf(object);
    const int32_t term = plan->nGetTerm();
    return term > 0 && !IsBattlePlan(plan) ? str::strGetMonthTerm(term) : kParamEmptyText;
}

// The plan's counter plan; null when there is none or no plan is given.
const CHisaku* pcCounterPlan(const CHisaku* plan)
{
    return plan != nullptr ? pcBound(cGetHisakuElement()->pcGetHisaku(plan->eGetGuardHisaku())) : nullptr;
}

// The plan's temporary row; null for a plan number outside the rows.
const SHisakuInfoTmpData* pcTmpRow(void* object)
{
    const uint32_t n = static_cast<uint32_t>(pcHisakuOf(object)->eGetIndex());
    return n < static_cast<uint32_t>(SParamHisaku::kPlanNum) ? &SParamHisaku::InfoTmpData[n] : nullptr;
}

const CPerson* pcOfficerNumbered(int32_t person)
{
    return pcBound(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(person)));
}

// The row's officer number when it names an officer; -1 otherwise.
int32_t nTmpOfficer(void* object)
{
    const SHisakuInfoTmpData* row = pcTmpRow(object);
    return row != nullptr && pcOfficerNumbered(row->nPerson) != nullptr ? row->nPerson : -1;
}

// Reading order on two texts, texts that are empty after all others in both directions.
int32_t nCounterReadingOrder(const char* a, const char* b, bool descending)
{
    const bool emptyA = a[0] == '\0';
    const bool emptyB = b[0] == '\0';
    if (emptyA) {
        return emptyB ? 0 : 1;
    }
    if (emptyB) {
        return -1;
    }
    return descending ? nStrCmp(b, a) : nStrCmp(a, b);
}

const char* strCounterRuby(const CSelData* row)
{
    const CHisaku* counter = pcCounterPlan(pcHisakuRowOf(row));
    return counter != nullptr ? counter->strGetRuby() : kParamEmptyText;
}

const char* strTmpOfficerRuby(const CSelData* row)
{
    if (row->pGetData() == nullptr) {
        return kParamEmptyText;
    }
    const CPerson* person = pcOfficerNumbered(SParamHisaku::i_tmp_person(row->pGetData()));
    return person != nullptr ? person->strGetFullNameRuby() : kParamEmptyText;
}

// The term counted for the term orders: a battle plan as `battle`, any other plan as its term.
int32_t nTermCount(const CSelData* row, int32_t battle)
{
    const CHisaku* plan = pcHisakuRowOf(row);
    return IsBattlePlan(plan) ? battle : plan->nGetTerm();
}

}  // namespace

LIST_TAB_PARAM* SParamHisaku::pUseCommandTabs()
{
    return pUseTabOverFirst(pGetTabSet(kTabSetCommand), pcGetRelatedTab(kTabSpare));
}

void SParamHisaku::CreateInfoTmpData()
{
    for (int32_t i = 0; i < kPlanNum; ++i) {
        InfoTmpData[i] = SHisakuInfoTmpData{i, -1, 1, 0};
    }
}

void SParamHisaku::SetInfoTmpData(EHisaku plan, EPerson officer, int32_t points)
{
    const CPerson* person = pcOfficerNumbered(officer);
    if (person == nullptr || static_cast<uint32_t>(plan) >= static_cast<uint32_t>(kPlanNum)) {
        return;
    }
    InfoTmpData[plan] = SHisakuInfoTmpData{plan, officer, person->nGetChiryoku(), points};
}

void SParamHisaku::ResetInfoTmpData()
{
    for (SHisakuInfoTmpData& row : InfoTmpData) {
        row = SHisakuInfoTmpData{};
    }
}

// ---- name, reading, explanation (columns 0 to 2) ----

const char* SParamHisaku::str_name(void* object)
{
    return pcHisakuOf(object)->strGetName();
}
int32_t SParamHisaku::i_name(void* object)
{
    return nPlanNameOrder(object);
}

const char* SParamHisaku::str_rubi(void* object)
{
    return pcHisakuOf(object)->strGetRuby();
}
int32_t SParamHisaku::i_rubi(void* object)
{
    return nPlanNameOrder(object);
}
int32_t SParamHisaku::less_rubi(const CSelData* a, const CSelData* b)
{
    return param_order::nRecordObjectReading(pcHisakuRowOf(a), pcHisakuRowOf(b), false);
}

const char* SParamHisaku::str_explanation(void* object)
{
    return pcHisakuOf(object)->strGetExplain();
}
int32_t SParamHisaku::i_explanation(void* object)
{
    return nPlanNameOrder(object);
}

// ---- kind and term (columns 3 to 7, 20) ----

const char* SParamHisaku::str_type(void* object)
{
    return object != nullptr ? param_text::strWord(str::strGetHisakuType(pcHisakuOf(object)->eGetType()))
                             : kParamEmptyText;
}
int32_t SParamHisaku::i_type(void* object)
{
    return object != nullptr ? static_cast<int32_t>(pcHisakuOf(object)->eGetType()) : -1;
}

const char* SParamHisaku::str_term(void* object)
{
    return strPlanTerm(object);
}
int32_t SParamHisaku::i_term(void* object)
{
    return pcHisakuOf(object)->nGetTerm();
}
// Battle plans after every plan with a term.
int32_t SParamHisaku::less_term_acend(const CSelData* a, const CSelData* b)
{
    return param_order::nStoredAmount(nTermCount(a, kBattleTermAscending), nTermCount(b, kBattleTermAscending));
}
// Battle plans as a term of 0; terms below 0 last.
int32_t SParamHisaku::less_term_decend(const CSelData* a, const CSelData* b)
{
    return param_order::nYear(nTermCount(a, 0), nTermCount(b, 0));
}

const char* SParamHisaku::str_boost(void* object)
{
    return strPlanTerm(object);
}
int32_t SParamHisaku::i_boost(void* object)
{
    return i_term(object);
}

const char* SParamHisaku::str_kensaku_skill(void* object)
{
    return strPlanTerm(object);
}
int32_t SParamHisaku::i_kensaku_skill(void* object)
{
    return i_term(object);
}

// "戦闘" for a battle plan, "戦略" for any other.
const char* SParamHisaku::str_kind(void* object)
{
    static constexpr char kBattle[] = "\x90\xed\x93\xac";
    static constexpr char kStrategy[] = "\x90\xed\x97\xaa";
    return i_kind(object) == 1 ? kBattle : kStrategy;
}
int32_t SParamHisaku::i_kind(void* object)
{
    return IsBattlePlan(pcHisakuOf(object)) ? 1 : 0;
}

const char* SParamHisaku::str_type_campaign(void* object)
{
    return str_type(object);
}
// Battle plans first, then plans for the own force, against other forces and counter plans.
int32_t SParamHisaku::i_type_campaign(void* object)
{
    if (object == nullptr) {
        return -1;
    }
    switch (pcHisakuOf(object)->eGetType()) {
    case HISAKU_TYPE_BATTLE:
        return 0;
    case HISAKU_TYPE_OWN:
        return 1;
    case HISAKU_TYPE_OTHER:
        return 2;
    case HISAKU_TYPE_COUNTER:
        return 3;
    default:
        return -1;
    }
}

// ---- base point and counter plan (columns 8, 9) ----

const char* SParamHisaku::str_hisakupoint(void* object)
{
    if (pcHisakuOf(object)->eGetType() == HISAKU_TYPE_COUNTER) {
        return kParamNoneText;
    }
    return SParam::ParamStr(i_hisakupoint(object), 0);
}
int32_t SParamHisaku::i_hisakupoint(void* object)
{
    const CHisaku* plan = pcHisakuOf(object);
    return plan->eGetType() == HISAKU_TYPE_COUNTER ? 0 : plan->nGetPoint();
}

const char* SParamHisaku::str_bousaku(void* object)
{
    const CHisaku* counter = pcCounterPlan(pcHisakuOf(object));
    return counter != nullptr ? counter->strGetName() : kParamEmptyText;
}
int32_t SParamHisaku::i_bousaku(void* object)
{
    const CHisaku* counter = pcCounterPlan(pcHisakuOf(object));
    return counter != nullptr ? static_cast<int32_t>(counter->eGetIndex()) : -1;
}
// Plans without a counter plan last in both directions.
int32_t SParamHisaku::less_bousaku_acend(const CSelData* a, const CSelData* b)
{
    return nCounterReadingOrder(strCounterRuby(a), strCounterRuby(b), false);
}
int32_t SParamHisaku::less_bousaku_decend(const CSelData* a, const CSelData* b)
{
    return nCounterReadingOrder(strCounterRuby(a), strCounterRuby(b), true);
}

// ---- the temporary row (columns 10 to 12) ----

const char* SParamHisaku::str_tmp_person(void* object)
{
    const CPerson* person = pcOfficerNumbered(i_tmp_person(object));
    return person != nullptr ? person->strGetFullName() : kParamEmptyText;
}
int32_t SParamHisaku::i_tmp_person(void* object)
{
    return nTmpOfficer(object);
}
// By the officers' full-name readings, plans without an officer last (first when descending, which
// negates this order).
int32_t SParamHisaku::less_tmp_person(const CSelData* a, const CSelData* b)
{
    return nCounterReadingOrder(strTmpOfficerRuby(a), strTmpOfficerRuby(b), false);
}

const char* SParamHisaku::str_tmp_chiryoku(void* object)
{
    const int32_t intelligence = i_tmp_chiryoku(object);
    return nTmpOfficer(object) != -1 ? SParam::ParamStr(intelligence, 0) : kParamEmptyText;
}
int32_t SParamHisaku::i_tmp_chiryoku(void* object)
{
    return nTmpOfficer(object) != -1 ? pcTmpRow(object)->nChiryoku : -1;
}

const char* SParamHisaku::str_tmp_hisakupoint(void* object)
{
    const int32_t points = i_tmp_hisakupoint(object);
    return points != -1 ? SParam::ParamStr(points, 0) : kParamEmptyText;
}
int32_t SParamHisaku::i_tmp_hisakupoint(void* object)
{
    return nTmpOfficer(object) != -1 ? pcTmpRow(object)->nPoint : -1;
}
// Temporary-points order: not a strict ordering. A second row without points ties with anything; a
// first row without points goes first; the rest by the count order. Its outcome depends on the
// stable list sort's pairing of the rows.
int32_t SParamHisaku::less_tmp_hisakupoint(const CSelData* a, const CSelData* b)
{
    const int32_t pa = i_tmp_hisakupoint(a->pGetData());
    const int32_t pb = i_tmp_hisakupoint(b->pGetData());
    if (pb == SParam::i_none(nullptr)) {
        return 0;
    }
    if (pa == SParam::i_none(nullptr)) {
        return -1;
    }
    return param_order::nCount(pa, pb);
}

// ---- validity and number (columns 13, 14) ----

const char* SParamHisaku::str_valid(void* object)
{
    return param_text::strExist(i_valid(object));
}
int32_t SParamHisaku::i_valid(void* object)
{
    return pcHisakuOf(object)->IsDataValid() ? 1 : 0;
}

const char* SParamHisaku::str_index(void* object)
{
    return SParam::ParamStr(i_index(object), 0);
}
int32_t SParamHisaku::i_index(void* object)
{
    return pcHisakuOf(object)->eGetIndex();
}

// ---- development and use records (columns 15 to 18) ----

const char* SParamHisaku::str_kaihatsuzumi(void* object)
{
    return param_text::strCircle(i_kaihatsuzumi(object));
}
int32_t SParamHisaku::i_kaihatsuzumi(void* object)
{
    return pGetGame()->IsFlagHisaku(pcHisakuOf(object)->eGetIndex()) ? 1 : 0;
}

const char* SParamHisaku::str_hatsudoukaisuu(void* object)
{
    return SParam::ParamStr(i_hatsudoukaisuu(object), 0);
}
// In the start-up achievements the highest count kept in the system data; elsewhere the current
// game's count.
int32_t SParamHisaku::i_hatsudoukaisuu(void* object)
{
    const EHisaku plan = pcHisakuOf(object)->eGetIndex();
    return CListManager::IsListCtrlShoki() != 0 ? pGetGame()->GetCntHisaku(plan) : g_GameData.nGetHisakuNumber(plan);
}

const char* SParamHisaku::str_saikoukaisuu(void* object)
{
    return str_hatsudoukaisuu(object);
}
int32_t SParamHisaku::i_saikoukaisuu(void* object)
{
    return i_hatsudoukaisuu(object);
}

const char* SParamHisaku::str_hatsudouzumi(void* object)
{
    return param_text::strCircle(i_hatsudouzumi(object));
}
int32_t SParamHisaku::i_hatsudouzumi(void* object)
{
    return pGetGame()->GetCntHisaku(pcHisakuOf(object)->eGetIndex()) > 0 ? 1 : 0;
}

// ---- the campaign's training points (column 19) ----

const char* SParamHisaku::str_ikusei_point(void* object)
{
    return object != nullptr ? SParam::ParamStr(i_ikusei_point(object), 0) : kParamEmptyText;
}
int32_t SParamHisaku::i_ikusei_point(void* object)
{
    return object != nullptr ? CAMPAIGN_DATA_UTIL::nGetIkuseiPointCost(pcHisakuOf(object)->eGetIndex()) : -1;
}
