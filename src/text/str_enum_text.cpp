// The table-backed enumeration texts: each function's list and its rule for values out of range.
#include "text/str_enum_text.h"

#include "text/str_text_list.h"

namespace str_enum_text {

using str_text_data::EList;

// The value's text from the list, the empty text outside.
const char* strGetOrEmpty(CStrTextList& list, int32_t value) {
    // The value goes in unchecked because strGet compares it as unsigned: -1 becomes 4294967295,
    // fails the test against the count and yields the fallback. One comparison thus covers both
    // ends of the range, and callers get a text, not null.
    return list.strGet(value, strGetCommonEmptyText());
}

// The only text of a one-text list.
const char* strGetSingle(CStrTextList& list) {
    // Entry 0 is the whole list, so the fallback would be used only for a list with no entries.
    return list.strGet(0, strGetCommonEmptyText());
}

}  // namespace str_enum_text

// The usual rule: the text of a value in range, the empty text for any other value.
#define STR_ENUM_TEXT_OR_EMPTY(func, type, list)                                  \
    const char* str::func(type value) {                                           \
        static constinit CStrTextList s_List{str_text_data::list};                \
        return str_enum_text::strGetOrEmpty(s_List, static_cast<int32_t>(value)); \
    }

// Each line defines one function with a list object of its own. constinit has the object set up at
// compile time with just the list's number; the text pointers are copied in by that function's
// first call, so lists that are never asked for cost no copying.
STR_ENUM_TEXT_OR_EMPTY(strGetBool, EBool, kListBool)
STR_ENUM_TEXT_OR_EMPTY(strGetSex, ESex, kListSex)
STR_ENUM_TEXT_OR_EMPTY(strGetMibun, EMibun, kListMibun)
STR_ENUM_TEXT_OR_EMPTY(strGetNaturalRank, ENaturalRank, kListNaturalRank)
STR_ENUM_TEXT_OR_EMPTY(strGetDeathReason, EDeathReason, kListDeathReason)
STR_ENUM_TEXT_OR_EMPTY(strGetGiri, EGiri, kListGiri)
STR_ENUM_TEXT_OR_EMPTY(strGetSkill, ESkill, kListSkill)
STR_ENUM_TEXT_OR_EMPTY(strGetAffiny, int32_t, kListAffiny)
STR_ENUM_TEXT_OR_EMPTY(strGetCityPlan, ECityPlan, kListCityPlan)
STR_ENUM_TEXT_OR_EMPTY(strGetDistrictPlan, EDistrictPlan, kListDistrictPlan)
STR_ENUM_TEXT_OR_EMPTY(strGetDistrictMiddlePlan, EDistrictMiddlePlan, kListDistrictMiddlePlan)
STR_ENUM_TEXT_OR_EMPTY(strGetHealth, EHealth, kListHealth)
STR_ENUM_TEXT_OR_EMPTY(strGetCityType, ECityType, kListCityType)
STR_ENUM_TEXT_OR_EMPTY(strGetTalkType, ETalkType, kListTalkType)
STR_ENUM_TEXT_OR_EMPTY(strGetVoiceType, EVoiceType, kListVoiceType)
STR_ENUM_TEXT_OR_EMPTY(strGetForceAiming, EForceAiming, kListForceAiming)
STR_ENUM_TEXT_OR_EMPTY(strGetTransPlan, ETransPlan, kListTransPlan)
STR_ENUM_TEXT_OR_EMPTY(strGetSeason, ESeason, kListSeason)
STR_ENUM_TEXT_OR_EMPTY(strGetTechnoGainStatus, ETechnoGainStatus, kListTechnoGainStatus)
STR_ENUM_TEXT_OR_EMPTY(strGetTechnologyType, ETechnologyType, kListTechnologyType)
STR_ENUM_TEXT_OR_EMPTY(strGetHouseStatus, EHouseStatus, kListHouseStatus)
STR_ENUM_TEXT_OR_EMPTY(strGetProductionType, EProductionType, kListProductionType)
STR_ENUM_TEXT_OR_EMPTY(strGetParamPerson, EParamPerson, kListParamPerson)
STR_ENUM_TEXT_OR_EMPTY(strGetTacticsTarget, int32_t, kListTacticsTarget)
STR_ENUM_TEXT_OR_EMPTY(strGetTacticsRangeType, int32_t, kListTacticsRangeType)
STR_ENUM_TEXT_OR_EMPTY(strGetTacticsDamageType, int32_t, kListTacticsDamageType)
STR_ENUM_TEXT_OR_EMPTY(strGetTaiguu, ETaiguu, kListTaiguu)
STR_ENUM_TEXT_OR_EMPTY(strGetProvince, EProvince, kListProvince)
STR_ENUM_TEXT_OR_EMPTY(strGetArea, EArea, kListArea)
STR_ENUM_TEXT_OR_EMPTY(strGetItemKind, EItemKind, kListItemKind)
STR_ENUM_TEXT_OR_EMPTY(strGetHisakuType, EHisakuType, kListHisakuType)
STR_ENUM_TEXT_OR_EMPTY(strGetForeignerState, int32_t, kListForeignerState)
STR_ENUM_TEXT_OR_EMPTY(strGetKihonSyuunyuu, EHouseDesignKind, kListKihonSyuunyuu)
STR_ENUM_TEXT_OR_EMPTY(strGetPetitionWoundRisk, int32_t, kListPetitionWoundRisk)
STR_ENUM_TEXT_OR_EMPTY(strGetCityTechType, int32_t, kListCityTechType)
STR_ENUM_TEXT_OR_EMPTY(strGetHeikaType, int32_t, kListHeikaType)
STR_ENUM_TEXT_OR_EMPTY(strGetHeisou, EHeisou, kListHeisou)
STR_ENUM_TEXT_OR_EMPTY(strGetAttackSpecialType, EAttackSpecialType, kListAttackSpecialType)
STR_ENUM_TEXT_OR_EMPTY(strGetNetRarelity, ENetRarelity, kListNetRarelity)

#undef STR_ENUM_TEXT_OR_EMPTY

// The rule "the dash outside".
#define STR_ENUM_TEXT_OR_DASH(func, list)                                          \
    const char* str::func(int32_t value) {                                         \
        static constinit CStrTextList s_List{str_text_data::list};                 \
        static constinit CStrTextList s_Dash{str_text_data::kListDash};            \
        return s_List.strGet(value, str_enum_text::strGetSingle(s_Dash));          \
    }

STR_ENUM_TEXT_OR_DASH(strGetFaceCategory, kListFaceCategory)
STR_ENUM_TEXT_OR_DASH(strGetItemStillCategory, kListItemStillCategory)
STR_ENUM_TEXT_OR_DASH(strGetPersonAgeScenarioName, kListPersonAgeScenarioName)

#undef STR_ENUM_TEXT_OR_DASH

const char* str::strGetExist(int32_t value) {
    static constinit CStrTextList s_List{str_text_data::kListExist};
    // Folding to 0 or 1 before the lookup keeps the index in the range of a two-text list. A
    // negative value counts as non-zero: -3 gives entry 1, where the table functions above would
    // give the empty text.
    return str_enum_text::strGetOrEmpty(s_List, value == 0 ? 0 : 1);
}

const char* str::strGetCircle(int32_t value) {
    // Same generated list as strGetExist, but a separate object that is built on its own first
    // use.
    static constinit CStrTextList s_List{str_text_data::kListExist};
    // Zero returns before the list is touched, so entry 0, which strGetExist shows for zero, never
    // appears here.
    return value == 0 ? strGetCommonEmptyText() : str_enum_text::strGetOrEmpty(s_List, 1);
}

const char* str::strGetAriNashi(int32_t value) {
    static constinit CStrTextList s_List{str_text_data::kListAriNashi};
    // The test is on the sign, not on zero: 5 gives entry 1, while 0 and -1 both give entry 0.
    // strGetExist treats -1 the other way.
    return str_enum_text::strGetOrEmpty(s_List, value > 0 ? 1 : 0);
}

const char* str::strGetMeirei(EMeirei value) {
    static constinit CStrTextList s_List{str_text_data::kListMeirei};
    static constinit CStrTextList s_Dash{str_text_data::kListDash};
    // Only the fallback is chosen here, before the range is known. 255 selects the empty text, and
    // other values such as -1 select the dash.
    const char* outside = value == 255 ? strGetCommonEmptyText() : str_enum_text::strGetSingle(s_Dash);
    // The list takes precedence over the fallback, so 255 reads as empty only while the list has
    // no entry 255.
    return s_List.strGet(value, outside);
}

const char* str::strGetRyuikiName(int32_t value) {
    static constinit CStrTextList s_List{str_text_data::kListRyuikiName};
    // The inner call runs first and builds the list; the outer one then reuses it. For -1 the
    // inner call fetches entry 0 and the outer range test fails, so entry 0 is returned.
    return s_List.strGet(value, str_enum_text::strGetOrEmpty(s_List, 0));
}

const char* str::strGetGaikouNaiyou(int32_t value) {
    static constinit CStrTextList s_List{str_text_data::kListGaikouNaiyou};
    // An out-of-range value reads exactly like value 0, so callers cannot tell the two apart from
    // the text.
    return s_List.strGet(value, str_enum_text::strGetOrEmpty(s_List, 0));
}

const char* str::strGetSeikouMikomi(int32_t value, bool plain) {
    static constinit CStrTextList s_Plain{str_text_data::kListSeikouMikomiPlain};
    static constinit CStrTextList s_Graded{str_text_data::kListSeikouMikomiGraded};
    // This must stay a reference: the built flag and the copied pointers live in the static
    // object, and a local copy would be rebuilt on each call. Only the chosen list is built.
    CStrTextList& list = plain ? s_Plain : s_Graded;
    // The fallback comes from the same list as the lookup, so -1 gives entry 0 of whichever
    // wording plain selected.
    return list.strGet(value, str_enum_text::strGetOrEmpty(list, 0));
}
