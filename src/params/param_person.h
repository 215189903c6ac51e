// The officer kind of the parameter catalogue: the 240 columns of an officer (SParamPerson) with its
// tab sets and related tabs, the officer column context that command dialogs set around their officer
// lists, the temporary flags, and the officers the columns treat specially.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "params/list_param.h"
#include "params/param_catalogue.h"

class CCity;
class CForce;
class CHouseDesign;
class CPerson;
struct SStrategyGaikouHoryoCmdParam;
enum EParamPerson : int32_t;
struct SStrategyShutsujinCmdParam;
struct SStrategyToubatsuCmdParam;
enum EGaikouNaiyou : int32_t;

struct SParamPerson {
#include "param_person_columns.inc"

    // The row of a column number (0..239, 240 the end row); no bound test.
    static const LIST_PARAM* GetListParam(int32_t column);
    // The same for a column number taken from data: null outside 0..239.
    static const LIST_PARAM* GetListParamChecked(int32_t column);
    // The first record of tab set n (1 to 19); null for a set the kind does not have.
    static LIST_TAB_PARAM* pGetTabSet(int32_t number);
    static void ResetTabSets();
    static const SParamKindInfo kKindInfo;
    // The command set, whose first record a dialog replaces by a related tab before it opens its list.
    static constexpr int32_t kTabSetCommand = 5;
    // The related tab of one city's officers (the information window's and the strategy screen's).
    static constexpr int32_t kRelatedTabCityOfficers = 30;
    // Copies related tab n over the first record of the command set and returns the set; null, with
    // nothing copied, for a number without a related tab. The copy stays until the next one.
    static LIST_TAB_PARAM* pUseRelatedTab(int32_t n);
    // The row hook of the officer tabs: colour 3 for an injured or sick officer's line, except in an
    // achievements list; any other line keeps its colour. Reads nothing else; answers 0.
    static int32_t person_list_render(CSelArea* area, void* object, int32_t, int32_t, CNPOINT& point,
                                      uint32_t& value, EFontColor& colour);

    // The column that shows an officer parameter: leadership 15, war 16, intelligence 17, politics
    // 18, loyalty 56; -1 for any other kind.
    static int32_t eGetParamType(EParamPerson kind);

    // The temporary flags: one word per officer 0 to 1,499, all 0 at start, that a dialog fills
    // before it opens an officer list (columns 111 and 154 show them). Any other officer number reads
    // 0 and is not written.
    static int32_t bGetTmpFlag(EPerson n);
    static void SetTmpFlag(EPerson n, int32_t value);
    static void ClearTmpFlag();

    // The officer's age as the messages use it (column 112) for callers holding a constant handle.
    static int32_t i_age_msg(const CPerson* person) { return i_age_msg(static_cast<void*>(const_cast<CPerson*>(person))); }
    // The officer's loyalty as shown (column 56) for callers holding a constant handle: his loyalty
    // held to 100; -1 for null, for an officer without a force, for a sovereign and for his close
    // relatives.
    static int32_t i_chuusei(const CPerson* person)
    {
        return i_chuusei(static_cast<void*>(const_cast<CPerson*>(person)));
    }
    // The strategist grade the officer gives as staff officer: -1 for null and for grade 0, else the
    // grade (1 to 5).
    static int32_t i_sangunkouka(const CPerson* person);

    // The officer column context: what the command dialogs set before they open an officer list. A
    // value that is zero or null makes the column that needs it show its none value. The sortie and
    // subjugation references, the supply-cut flag and the diplomacy flag are reset when the list
    // returns; the others keep their last setting (only the prisoner negotiation's pointers into its
    // dialog's memory are forgotten when that dialog closes).
    // The officer who would recruit, and the design of the facility where he recruits.
    static CPerson* pTouyouPerson;
    static CHouseDesign* pTouyouHouseDesign;
    // The city officers are summoned to.
    static CCity* pYobiyoseCity;
    // Whether the supply-cut city effect applies to the sortie being formed.
    static int32_t bZetsudou;
    // The sortie (or the campaign formation) and the subjugation being formed.
    static SStrategyShutsujinCmdParam* pShutsujinParam;
    static SStrategyToubatsuCmdParam* pToubatsuParam;
    // Set while the diplomacy and foreign-tribe dialogs have their envoy list open.
    static int32_t bGaikouSeiji;
    // The prisoner negotiation in which the listed officer would be offered as the prisoner.
    struct SHoryoGaikou {
        // The impression shown before the proposal: one force's friendship toward the other.
        int32_t nShownShinshou;
        CForce* pcForceA;
        CForce* pcForceB;
        CPerson* pcEnvoy;
        // The proposal's first content.
        EGaikouNaiyou eNaiyou1;
        int32_t nValue1;
        // 1 when the envoy's side makes the proposal (the full estimate, and the other side's
        // impression), 0 when it answers one (the estimate against the wished contents).
        int32_t bDirection;
        // 1 when only "yes" or "no" can be told of the prospect.
        int32_t bYesNo;
        // The contents the other side wishes for, in the negotiation dialog's memory, and their count.
        EGaikouNaiyou* peKibouNaiyou;
        int32_t* pnKibouValue;
        int32_t nKibouCount;
        // The proposal's second content.
        EGaikouNaiyou eNaiyou2;
        int32_t nValue2;
    };
    static SHoryoGaikou sHoryoGaikou;
    // The prisoner-negotiation dialog, before it opens its officer list: the values from its record.
    static void SetHoryoGaikou(const SStrategyGaikouHoryoCmdParam& param);
    // The same dialog, when it closes: forgets the wished contents, which live in the negotiation
    // dialog's memory; the other values stay, as every recruit, summon and prisoner value does.
    static void EndHoryoGaikou();
    // Every context value back to zero or null.
    static void ResetColumnContext();
};

// 1 for an event officer (status 6, or numbered 1,300 to 1,349); 0 for any other and for null.
int32_t IsEventPerson(const CPerson* person);
