// Parameter names of the message source: kind names and the column names of the catalogue.
#include "message_compiler/msg_columns.h"

#include <iterator>

namespace msgc {

namespace msg_columns {

// Translates between the numbers of object kinds and columns and the words that stand for them in
// message source. A string's position in its table is its number, so inserting, removing or moving
// an entry renumbers the ones after it and changes what existing sources mean; new names belong at
// the end, in step with the numbering they mirror. NamedColumns picks the table for a kind, and
// both column lookups go through it: bFindColumn searches from name to number, strColumnName
// indexes from number to name. The tables are constant, so the lookups keep no state and need no
// order of calls.
constexpr const char* kOfficerColumns[] = {
    "name", "rubi", "seiname", "meiname", "azaname", "aza_seimei", "aza_mei", "seirubi", "meirubi", "azarubi",
    "sex", "debutyear", "birthyear", "deathyear", "deathreason", "tousotsu", "buryoku", "chiryoku", "seiji",
    "tousotsu_base", "buryoku_base", "chiryoku_base", "seiji_base", "heika", "tactics", "tactics_exp",
    "bravery", "houroku", "rank", "mibun", "affinity", "bloodrelation", "father", "mother", "mateperson_num",
    "mateperson_1", "mateperson_2", "mateperson_3", "mateperson_all", "brotherinlaw", "favorites_num",
    "favorites_1", "favorites_2", "favorites_3", "favorites_4", "favorites_5", "hates_num", "hates_1",
    "hates_2", "hates_3", "hates_4", "hates_5", "talktype", "voicetype", "emblem", "giri", "chuusei",
    "shikannen", "district", "location", "house", "doneflag", "refusalforce", "health", "naturerank", "age",
    "item_num", "shikiheiryoku", "retsuden", "force", "user", "sovereign", "districtruler", "citymayor",
    "geneki", "zaiya", "mitoujou", "mihakken", "horyo", "shibou", "ability_total", "ability_max", "byoushi",
    "male", "female", "touyou_mikomi", "face", "strategist", "eldestbrotherinlaw", "isbrotherinlaw",
    "ismateperson", "belongforce", "outlander", "locationbutai", "iscommonpeople", "title", "forcekingdom",
    "city", "taiguu", "meirei", "mokuhyou", "kikan", "shinbushou", "yobiyose_term", "kazou_houroku",
    "butai_soudaishou", "gunzei", "butai_soldier", "butai_heika", "shinbushou_brotherinlaw",
    "shinbushou_affinity", "hakenzumi", "age_msg", "aza_or_seimei", "ikai", "edit", "skill1", "skill2",
    "skill3", "skill4", "skill5", "skill6", "skill7", "skill8", "skill9", "skill10", "skill11", "skill12",
    "skill13", "skill14", "skill15", "skill16", "skill17", "skill18", "skill19", "skill20", "skill21",
    "skill22", "skill23", "skill24", "skill25", "skill26", "skill27", "skill28", "skill29", "skill30",
    "shinshou", "seikou_mikomi", "valid", "chuusei_base", "index", "saihai", "hihobaku", "sovereign_name",
    "selected", "foreigner_force", "hisaku_num", "hisaku_1", "hisaku_2", "hisaku_3", "hisaku_4", "hisaku_5",
    "sanzoku_f", "nanban_f", "ugan_f", "kyoudo_f", "sanetsu_f", "teikyou_f", "heika_type", "butai_heika_type",
    "shutsujin", "sangun", "sangunkouka", "hisaku_all", "butai_heiryoku", "butai_tachiba", "keitou",
    "ishisaku_0", "ishisaku_1", "ishisaku_2", "ishisaku_3", "ishisaku_4", "ishisaku_5", "ishisaku_6",
    "ishisaku_7", "ishisaku_8", "ishisaku_9", "ishisaku_10", "ishisaku_11", "ishisaku_12", "ishisaku_13",
    "ishisaku_14", "ishisaku_15", "ishisaku_16", "ishisaku_17", "ishisaku_18", "ishisaku_19", "ishisaku_20",
    "ishisaku_21", "ishisaku_22", "ishisaku_23", "ishisaku_24", "ishisaku_25", "ishisaku_26", "ishisaku_27",
    "ishisaku_28", "ishisaku_29", "ishisaku_30", "ishisaku_31", "ishisaku_32", "ishisaku_33", "ishisaku_34",
    "ishisaku_35", "ishisaku_36", "ishisaku_37", "ishisaku_38", "ishisaku_39", "ishisaku_40", "ishisaku_41",
    "ishisaku_42", "ishisaku_43", "ishisaku_44", "ishisaku_45", "ishisaku_46", "ishisaku_47", "ishisaku_48",
    "ishisaku_49", "ishisaku_50", "ishisaku_51", "ishisaku_52", "ishisaku_53", "ishisaku_54", "ishisaku_55",
    "ishisaku_56", "ishisaku_57", "ishisaku_58", "ishisaku_59", "ingameedit", "kizuna", "campaign_rarelity",
};
// Column numbers are separate for each kind, so a word shared by two tables can mean different
// numbers: "district" is column 2 here and column 4 in the city table. Spelling matters as well:
// "hisaku1" and "hisaku_1" are two different columns of this table.
constexpr const char* kForceColumns[] = {
    "name", "sovereign", "district", "soldier", "woundsoldier", "money", "money_income", "money_expend",
    "money_balance", "money_forecast", "food", "food_income", "food_forecast", "personnum", "horyonum",
    "zaiyanum", "mihakkennum", "citynum", "faith", "friendship", "aliance", "nowarfare", "missionclient",
    "missiontarget", "missiontarget_attack", "missiontarget_defence", "missioncounter", "missionstate",
    "missiondone", "aiming", "aiming_target", "aiming_city", "user", "diplomapermission", "tech_gaining",
    "gainingturn", "forcecolor", "expireturn", "kingdom", "kingdom_name", "kingdom_raw", "kingdom_raw_name",
    "hisakuactive", "hisakucounter", "unionjoin", "uniontarget", "meisei", "rubi", "title", "kantei",
    "soldier_all", "shousha", "touseki", "kensakuzumi", "hisaku_boost", "hisaku1", "hisaku2", "hisaku3",
    "hisaku_all", "hisaku_num", "kaihatsuchuu_hisaku", "kaihatsu_kikan", "gaikou_relation", "gaikou_kikan",
    "gaikou_cmd_term", "aishou", "item_num", "horyo", "hisaku_point", "hisaku_target", "force_type", "valid",
    "index", "hisaku_point_up", "hisaku_shiyou", "hisaku_kaikin", "gihou_kenkyuu", "juusou", "ootate",
    "kogai", "sensha", "rendo", "savedata_hisakuactive", "savedata_hisakucounter", "savedata_hisaku_target",
    "fuuin_chuu", "hisaku_0", "hisaku_1", "hisaku_2", "hisaku_3", "hisaku_4", "hisaku_5", "hisaku_6",
    "hisaku_7", "hisaku_8", "hisaku_9", "hisaku_10", "hisaku_11", "hisaku_12", "hisaku_13", "hisaku_14",
    "hisaku_15", "hisaku_16", "hisaku_17", "hisaku_18", "hisaku_19", "hisaku_20", "hisaku_21", "hisaku_22",
    "hisaku_23", "hisaku_24", "hisaku_25", "hisaku_26", "hisaku_27", "hisaku_28", "hisaku_29", "hisaku_30",
    "hisaku_31", "hisaku_32", "hisaku_33", "hisaku_34", "hisaku_35", "hisaku_36", "hisaku_37", "hisaku_38",
    "hisaku_39", "hisaku_40", "hisaku_41", "hisaku_42", "hisaku_43", "hisaku_44", "hisaku_45", "hisaku_46",
    "hisaku_47", "hisaku_48", "hisaku_49", "hisaku_50", "hisaku_51", "hisaku_52", "hisaku_53", "hisaku_54",
    "hisaku_55", "hisaku_56", "hisaku_57", "hisaku_58", "hisaku_59",
};
// The numbered names follow two patterns: "citytech_01" to "citytech_15" have two digits and start
// at one, while "iscitytec_0" to "iscitytec_36" are unpadded, start at zero and lack the final h.
// A lookup of "citytech_1" therefore finds nothing.
constexpr const char* kCityColumns[] = {
    "name", "rubi", "force", "mayor", "district", "personnum", "persontotal", "horyonum", "zaiyanum",
    "mihakkennum", "type", "soldier", "woundsoldier", "shousha", "touseki", "money_income", "food_income",
    "money_balance", "user", "principal", "zensen", "ekibyou", "inago", "housaku", "rinsetsu", "province",
    "area", "bprincipal", "house_max", "defence_gate1", "defence_gate2", "defence_gate3", "defence_barrier",
    "defence", "algopermissionturn", "bundan", "real_frontline", "kantei", "haizokuzumi_num",
    "kensetsuzumi_num", "kensetsuchuu_num", "kihon_money_income", "kihon_food_income", "bohei",
    "meireiable_bushou_num", "yusou_term", "district_food", "forcekingdom", "idou_term", "citytech_num",
    "citytech_01", "citytech_02", "citytech_03", "citytech_04", "citytech_05", "citytech_06", "citytech_07",
    "citytech_08", "citytech_09", "citytech_10", "citytech_11", "citytech_12", "citytech_13", "citytech_14",
    "citytech_15", "juusou", "ootate", "kogai", "sensha", "rendo", "security", "foreigner", "kouzui",
    "iscitytec_0", "iscitytec_1", "iscitytec_2", "iscitytec_3", "iscitytec_4", "iscitytec_5", "iscitytec_6",
    "iscitytec_7", "iscitytec_8", "iscitytec_9", "iscitytec_10", "iscitytec_11", "iscitytec_12",
    "iscitytec_13", "iscitytec_14", "iscitytec_15", "iscitytec_16", "iscitytec_17", "iscitytec_18",
    "iscitytec_19", "iscitytec_20", "iscitytec_21", "iscitytec_22", "iscitytec_23", "iscitytec_24",
    "iscitytec_25", "iscitytec_26", "iscitytec_27", "iscitytec_28", "iscitytec_29", "iscitytec_30",
    "iscitytec_31", "iscitytec_32", "iscitytec_33", "iscitytec_34", "iscitytec_35", "iscitytec_36", "valid",
    "index",
};

// Indexed by the value of EMsgObjectKind, so the order has to follow that enumeration. The array
// takes its length from MSG_OBJ_KIND_COUNT: a name too many does not compile, but a kind added
// without a name leaves a null pointer at the end, which the comparison in bFindKind must not
// meet.
constexpr const char* kKindNames[MSG_OBJ_KIND_COUNT] = {
    "officer", "force", "district", "city", "army", "unit", "plan", "tech", "item", "fforce", "fdistrict", "farmy",
    "citytech",
};

// A view of one of the static tables above; it owns nothing. A kind without named columns has a
// null pointer and a count of 0, so the pointer may be used only for an index below uiCount.
struct SNamedColumns {
    const char* const* ppszNames;
    uint32_t uiCount;
};

// Chooses the table by kind and takes its length from the array itself, so a name appended to a
// table is found without a count to update here.
SNamedColumns NamedColumns(EMsgObjectKind kind)
{
    switch (kind) {
    case MSG_OBJ_PERSON:
        return {kOfficerColumns, static_cast<uint32_t>(std::size(kOfficerColumns))};
    case MSG_OBJ_FORCE:
        return {kForceColumns, static_cast<uint32_t>(std::size(kForceColumns))};
    case MSG_OBJ_CITY:
        return {kCityColumns, static_cast<uint32_t>(std::size(kCityColumns))};
    // For the other kinds the empty view makes bFindColumn fail for every name and strColumnName
    // fall back to the number. Giving such a kind names takes a table and a case here; the lookups
    // stay as they are.
    default:
        return {nullptr, 0};
    }
}

}  // namespace msg_columns

// A kind past the table gives an empty string instead of a read beyond its end, so the result can
// be put into a std::string without a null check.
const char* pszKindName(EMsgObjectKind kind)
{
    return kind < MSG_OBJ_KIND_COUNT ? msg_columns::kKindNames[kind] : "";
}

// Compares the whole name, with case: "officer" gives kind 0, "Officer" gives none. On false, kind
// keeps the value the caller had in it.
bool bFindKind(std::string_view name, EMsgObjectKind& kind)
{
    for (uint32_t k = 0; k < MSG_OBJ_KIND_COUNT; ++k) {
        if (name == msg_columns::kKindNames[k]) {
            kind = static_cast<EMsgObjectKind>(k);
            return true;
        }
    }
    return false;
}

// Searches the kind's table from the front and returns the index of the first equal name: "mayor"
// of a city gives 3. The numbered form such as "#5" is not a name and gives false, so a caller
// that accepts it has to read the number itself. On false, column is left unchanged.
bool bFindColumn(EMsgObjectKind kind, std::string_view name, uint32_t& column)
{
    const msg_columns::SNamedColumns named = msg_columns::NamedColumns(kind);
    for (uint32_t i = 0; i < named.uiCount; ++i) {
        if (name == named.ppszNames[i]) {
            column = i;
            return true;
        }
    }
    return false;
}

std::string strColumnName(EMsgObjectKind kind, uint32_t column)
{
    const msg_columns::SNamedColumns named = msg_columns::NamedColumns(kind);
    if (column < named.uiCount) {
        return named.ppszNames[column];
    }
    return "#" + std::to_string(column);
}

}  // namespace msgc
