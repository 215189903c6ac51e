// The catalogues' explanations as the player's set holds them, laid out in the panes that show them:
// English, ended inside their record's field with a whole sentence, and broken by their own line feeds
// wherever a pane's edge would fall inside a word, in no more lines than the pane holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content_builder/large_realm.h"
#include "content_fixture.h"
#include "gamedata/heika.h"
#include "gamedata/hisaku.h"
#include "gamedata/person.h"
#include "gamedata/petition.h"
#include "gamedata/rank.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/realm/city_type.h"
#include "gamedata/realm_content_folder.h"
#include "gamedata/skill.h"
#include "gamedata/tactics.h"
#include "gamedata/technology.h"
#include "params/list_param.h"
#include "params/param_heika.h"
#include "params/param_hisaku.h"
#include "params/param_rank.h"
#include "params/param_skill.h"
#include "params/param_tactics.h"
#include "params/param_technology.h"
#include "support/word_layout.h"
#include "ui/framework/text_area_base.h"

namespace catalogue_explanation_layout_test {
namespace {

// A pane's text region in half-width cells of the 20-dot font (10 dots each) and the lines it shows
// (a line every 24 dots: a region 20 dots high shows one, 42 or 44 two, 68 three).
struct SPane {
    const char* pszWhere;
    int32_t nCells;
    int32_t nRows;
};
constexpr SPane kSkillBalloon{"the skill balloon", 32, 2};               // 320 x 44
constexpr SPane kTechnologyBalloon{"the technology balloon", 32, 2};     // 320 x 44
constexpr SPane kOfficerBalloon{"the officer balloon's tactic", 28, 2};  // 288 x 42
constexpr SPane kCouncilBalloon{"the council balloon's tactic", 24, 2};  // 240 x 42
constexpr SPane kBattleTactic{"the battle's tactic line", 52, 1};        // 527 x 24
constexpr SPane kPlanPlate{"the plan plate", 44, 1};                      // 440 x 20
constexpr SPane kCityTypeBalloon{"the city type balloon", 20, 1};         // 200 x 20
constexpr SPane kHouseChoice{"the house choice's city type", 14, 3};      // 140 x 68
constexpr SPane kResearchButton{"the research button's level", 20, 1};   // 208 x 20
// The lists' explanation columns show one line (the skills' short explanations, the arms', the ranks'
// and the technologies' there): held to the balloons' width.
constexpr SPane kListLine{"a list's explanation column", 32, 1};

using FText = const char* (*)(CGameData&, int32_t);
struct SKind {
    const char* pszKind;
    int32_t nCount;
    FText text;
    uint32_t uiField;  // the record's text field, in bytes
    std::vector<SPane> panes;
    bool bSentence = true;  // a sentence, ended by its full stop
};

class CatalogueExplanationTest : public scn_test::ContentFixture {};

TEST(CatalogueExplanationLayout, APaneRejectsTheCutAndTheLineTooMany)
{
    struct SCase {
        const char* pszText;
        SPane pane;
        std::vector<std::string> cuts;
        int32_t nLines;
    };
    const SCase cases[] = {
        // Written on one line, the skill balloon's edge falls inside "raises".
        {"Restores cities in deficit and raises market income.", kSkillBalloon, {"r|aises"}, 2},
        {"Restores cities in deficit and\nraises market income.", kSkillBalloon, {}, 2},
        // A text that fits the council balloon's 24 cells in two lines wraps in the house choice's 14
        // into three, and the battle's single line shows only the first of its own lines.
        {"A tactic of foot troops.", kCouncilBalloon, {}, 1},
        {"A tactic\nof foot troops.", kBattleTactic, {}, 2},
        {"The plains town.", kHouseChoice, {"tow|n."}, 2},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszText);
        EXPECT_EQ(word_layout::Cuts(c.pszText, c.pane.nCells), c.cuts);
        EXPECT_EQ(word_layout::nLines(c.pszText, c.pane.nCells), c.nLines);
    }
    // A break the area makes before a space starts the next line with it; a line feed of the text
    // does not count, nor a break after the space.
    const std::pair<const char*, int32_t> spaced[] = {
        {"Makes the recruiting of soldiers easier.", 1},
        {"Restores cities in deficit, and raises their market income.", 0},
        {"Makes the recruiting of\n soldiers easier.", 0},
    };
    for (const auto& [text, count] : spaced) {
        EXPECT_EQ(word_layout::nBrokenLinesStartingWithASpace(text, kSkillBalloon.nCells), count) << text;
    }
}

TEST_F(CatalogueExplanationTest, EveryExplanationIsEnglishAndFitsItsFieldAndPanes)
{
    scn_test::PutFullRealmContent(m_Folders.Content());
    CGameData& g = g_GameData;
    ASSERT_TRUE(g.LoadScenario(static_cast<EScenario>(0)));
    g.Initialize();
    const SKind kinds[] = {
        {"skill", static_cast<int32_t>(CPerson::kSkillNum),
         [](CGameData& d, int32_t n) { return d.cGetSkillElement()->pcGetSkill(static_cast<ESkill>(n))->strGetExplanation(); },
         SSkillSaveData::kExplanation.uiLength, {kSkillBalloon}},
        {"skill (short)", static_cast<int32_t>(CPerson::kSkillNum),
         [](CGameData& d, int32_t n) {
             return d.cGetSkillElement()->pcGetSkill(static_cast<ESkill>(n))->strGetShortExplanation();
         },
         SSkillSaveData::kShortExplanation.uiLength, {kListLine}},
        {"technology", CTechnology::kTechnologyNum,
         [](CGameData& d, int32_t n) {
             return d.cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(n))->strGetExplanation();
         },
         STechnologySaveData::kExplanation.uiLength, {kTechnologyBalloon, kListLine}},
        // A technology's short text for each of its levels, its number filled in.
        {"technology level", CTechnology::kTechnologyNum * static_cast<int32_t>(STechnologySaveData::kShortExpNum),
         [](CGameData& d, int32_t n) {
             const int32_t levels = static_cast<int32_t>(STechnologySaveData::kShortExpNum);
             return d.cGetTechnologyElement()
                 ->pcGetTechnology(static_cast<ETechnology>(n / levels))
                 ->strGetShortExpEmbedParam(n % levels);
         },
         STechnologySaveData::kShortExpBytes, {kResearchButton}, false},
        {"tactic", g.cGetTacticsElement()->nGetLoadedCount(),
         [](CGameData& d, int32_t n) {
             return d.cGetTacticsElement()->pcGetTactics(static_cast<ETactics>(n))->strGetExplanation();
         },
         STacticsSaveData::kExplanation.uiLength, {kOfficerBalloon, kCouncilBalloon, kBattleTactic}},
        {"plan", g.cGetHisakuElement()->nGetLoadedCount(),
         [](CGameData& d, int32_t n) { return d.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(n))->strGetExplain(); },
         SHisakuSaveData::kExplain.uiLength, {kPlanPlate}},
        {"arm", g.cGetHeikaElement()->nGetLoadedCount(),
         [](CGameData& d, int32_t n) { return d.cGetHeikaElement()->pcGetHeika(static_cast<EHeika>(n))->strGetExplanation(); },
         SHeikaSaveData::kExplanation.uiLength, {kListLine}},
        {"rank", CRank::kRankNum,
         [](CGameData& d, int32_t n) { return d.cGetRankElement()->pcGetRank(static_cast<ERank>(n))->strGetExplanation(); },
         SRankSaveData::kExplanation.uiLength, {kListLine}},
        {"city type", CCityType::kCityTypeNum,
         [](CGameData& d, int32_t n) {
             return d.cGetCityTypeElement()->pcGetCityType(static_cast<ECityType>(n))->strGetExplanationEmbedParam();
         },
         SCityTypeSaveData::kExplanation.uiLength, {kCityTypeBalloon, kHouseChoice}},
    };
    for (const SKind& kind : kinds) {
        SCOPED_TRACE(kind.pszKind);
        EXPECT_GT(kind.nCount, 0);
        for (int32_t n = 0; n < kind.nCount; ++n) {
            SCOPED_TRACE(n);
            const std::string text = kind.text(g, n);
            // Ended inside its field with its sentence whole: a text the builder cut to the field ends
            // elsewhere than at its full stop. (A level's short text, a format, is measured filled.)
            EXPECT_LT(text.size(), kind.uiField);
            ASSERT_FALSE(text.empty());
            EXPECT_TRUE(!kind.bSentence || text.back() == '.') << text;
            for (const char c : text) {
                const auto byte = static_cast<uint8_t>(c);
                EXPECT_TRUE(byte == '\n' || (byte >= 0x20 && byte < 0x7F)) << "not English: " << text;
            }
            for (const SPane& pane : kind.panes) {
                EXPECT_EQ(word_layout::Cuts(text, pane.nCells), std::vector<std::string>{})
                    << text << " in " << pane.pszWhere;
                EXPECT_LE(word_layout::nLines(text, pane.nCells), pane.nRows) << text << " in " << pane.pszWhere;
                EXPECT_EQ(word_layout::nBrokenLinesStartingWithASpace(text, pane.nCells), 0)
                    << text << " in " << pane.pszWhere;
            }
        }
    }
}

// The kinds of the data lists that show a record's explanation and its reading: the records, the
// kind's columns and tab sets, and the text functions of those two columns.
using FObject = void* (*)(CGameData&, int32_t);
struct SListKind {
    const char* pszKind;
    int32_t nCount;
    FObject object;
    const LIST_PARAM* (*column)(int32_t);
    int32_t nColumns;
    LIST_TAB_PARAM* (*tabSet)(int32_t);
    PFN_LIST_TEXT text;
    bool bShownByATab;  // the skills' short explanation has its column, which no tab shows
    PFN_LIST_TEXT reading;
};

std::vector<SListKind> ListKinds(CGameData& g)
{
    auto* skill = +[](CGameData& d, int32_t n) -> void* { return d.cGetSkillElement()->pcGetSkill(static_cast<ESkill>(n)); };
    return {
        {"skill", static_cast<int32_t>(CPerson::kSkillNum), skill, SParamSkill::GetListParam, SParamSkill::kColumnNum,
         SParamSkill::pGetTabSet, SParamSkill::str_explanation, true, SParamSkill::str_rubi},
        {"skill (short)", static_cast<int32_t>(CPerson::kSkillNum), skill, SParamSkill::GetListParam,
         SParamSkill::kColumnNum, SParamSkill::pGetTabSet, SParamSkill::str_short_explanation, false, nullptr},
        {"arm", g.cGetHeikaElement()->nGetLoadedCount(),
         [](CGameData& d, int32_t n) -> void* { return d.cGetHeikaElement()->pcGetHeika(static_cast<EHeika>(n)); },
         SParamHeika::GetListParam, SParamHeika::kColumnNum, SParamHeika::pGetTabSet, SParamHeika::str_explanation, true,
         SParamHeika::str_rubi},
        {"rank", CRank::kRankNum,
         [](CGameData& d, int32_t n) -> void* { return d.cGetRankElement()->pcGetRank(static_cast<ERank>(n)); },
         SParamRank::GetListParam, SParamRank::kColumnNum, SParamRank::pGetTabSet, SParamRank::str_exp, true,
         SParamRank::str_rubi},
        {"technology", CTechnology::kTechnologyNum,
         [](CGameData& d, int32_t n) -> void* {
             return d.cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(n));
         },
         SParamTechnology::GetListParam, SParamTechnology::kColumnNum, SParamTechnology::pGetTabSet,
         SParamTechnology::str_explanation, true, SParamTechnology::str_rubi},
        {"tactic", g.cGetTacticsElement()->nGetLoadedCount(),
         [](CGameData& d, int32_t n) -> void* { return d.cGetTacticsElement()->pcGetTactics(static_cast<ETactics>(n)); },
         SParamTactics::GetListParam, SParamTactics::kColumnNum, SParamTactics::pGetTabSet,
         SParamTactics::str_explanation, true, SParamTactics::str_rubi},
        {"plan", g.cGetHisakuElement()->nGetLoadedCount(),
         [](CGameData& d, int32_t n) -> void* { return d.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(n)); },
         SParamHisaku::GetListParam, SParamHisaku::kColumnNum, SParamHisaku::pGetTabSet, SParamHisaku::str_explanation,
         true, SParamHisaku::str_rubi},
    };
}

// The column of the kind's table that text draws; -1 when none does.
int32_t nColumnOf(const SListKind& kind, PFN_LIST_TEXT text)
{
    int32_t number = -1;
    for (int32_t c = 0; c < kind.nColumns; ++c) {
        number = kind.column(c)->pfnText == text ? c : number;
    }
    return number;
}

// The data lists' explanation columns: each record's text as the list's column function gives it,
// in the column's width (its cells of 10 dots) on the one line a list row shows, with no word cut;
// the column found in the kind's table by that function, and the lists' tabs that show it named.
TEST_F(CatalogueExplanationTest, EveryListExplanationColumnHoldsItsTextOnOneLine)
{
    scn_test::PutFullRealmContent(m_Folders.Content());
    CGameData& g = g_GameData;
    ASSERT_TRUE(g.LoadScenario(static_cast<EScenario>(0)));
    g.Initialize();
    // Tab sets are numbered from 1; no kind has more than a dozen.
    constexpr int32_t kTabSetsLooked = 16;
    for (const SListKind& kind : ListKinds(g)) {
        SCOPED_TRACE(kind.pszKind);
        const int32_t number = nColumnOf(kind, kind.text);
        ASSERT_GE(number, 0) << "no column shows the explanation";
        const LIST_PARAM* column = kind.column(number);
        const SPane pane{column->strTitle, nGetListColumnCells(column->nWidth), 1};
        std::set<std::string> tabs;
        for (int32_t set = 1; set <= kTabSetsLooked; ++set) {
            for (const LIST_TAB_PARAM* tab = kind.tabSet(set); tab != nullptr && tab->pnColumns != nullptr; ++tab) {
                for (const int32_t* c = tab->pnColumns; *c >= 0; ++c) {
                    if (*c == number) {
                        tabs.insert(std::to_string(set) + "/" + tab->strTitle);
                    }
                }
            }
        }
        EXPECT_EQ(!tabs.empty(), kind.bShownByATab) << "column " << number;
        ASSERT_GT(kind.nCount, 0);
        for (int32_t n = 0; n < kind.nCount; ++n) {
            SCOPED_TRACE(n);
            void* object = kind.object(g, n);
            ASSERT_NE(object, nullptr);
            const std::string text = kind.text(object);
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(word_layout::Cuts(text, pane.nCells), std::vector<std::string>{}) << text;
            EXPECT_EQ(word_layout::nLines(text, pane.nCells), pane.nRows)
                << text << " in a column of " << pane.nCells << " cells";
        }
    }
}

// The same lists' reading columns: each record's reading in its column's width (a kana and its
// voicing mark drawn in one half-width cell), so that it does not run under the next column. The
// readings are stored as the editors store a typed one, in half-width katakana.
TEST_F(CatalogueExplanationTest, EveryListReadingFitsItsColumn)
{
    scn_test::PutFullRealmContent(m_Folders.Content());
    CGameData& g = g_GameData;
    ASSERT_TRUE(g.LoadScenario(static_cast<EScenario>(0)));
    g.Initialize();
    for (const SListKind& kind : ListKinds(g)) {
        if (kind.reading == nullptr) {
            continue;
        }
        SCOPED_TRACE(kind.pszKind);
        const int32_t number = nColumnOf(kind, kind.reading);
        ASSERT_GE(number, 0) << "no column shows the reading";
        const int32_t cells = nGetListColumnCells(kind.column(number)->nWidth);
        for (int32_t n = 0; n < kind.nCount; ++n) {
            const char* reading = kind.reading(kind.object(g, n));
            EXPECT_LE(CTextAreaBase::nStrLen(reading), cells) << "record " << n << " in a column of " << cells << " cells";
        }
    }
}

// Each plan and each tactic of a realm says what it does: no two share their explanation, and each
// names the subject its rule works on. A plan's subject comes from what the rules make its number do
// (the other side's force or units, or the own ones; the counter-measures; the numbers without an
// effect); a tactic's from its own record (the arm that uses it, the side it reaches, the ability it
// draws on, the strength with which it kills or brings back soldiers, and its cost in whole command
// points, as the cost column beside it in the balloons gives it).
TEST_F(CatalogueExplanationTest, EachPlanAndTacticOfARealmSaysWhatItDoes)
{
    struct SPlanSubject {
        const char* pszWord;
        std::vector<int32_t> plans;
    };
    const SPlanSubject subjects[] = {
        // Against the target force on the strategy map, or the other side in battle.
        {"enemy", {1, 2, 6, 8, 20, 22, 23, 24, 10, 16, 18, 19, 30}},
        // For the own force, or the own side in battle.
        {"your", {3, 21, 11, 12, 13, 14, 15, 17, 31, 32, 33, 34}},
        // The counter-measures against plans 0 to 9 and 20 to 24.
        {"Counters", {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54}},
        {"no effect", {25, 26, 27, 28, 29, 35, 36, 37, 38, 39, 55, 56, 57, 58, 59}},
    };
    auto lower = [](std::string text) {
        for (char& c : text) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return text;
    };
    const std::pair<const char*, std::function<void()>> realms[] = {
        {"the sample realm", [this] { scn_test::PutFullRealmContent(m_Folders.Content()); }},
        {"the large realm",
         [this] { scn_test::PutLargeRealmContent(m_Folders.Content()); }},
    };
    for (const auto& [realm, put] : realms) {
        SCOPED_TRACE(realm);
        ASSERT_NO_FATAL_FAILURE(put());
        CGameData& g = g_GameData;
        ASSERT_TRUE(g.LoadScenario(static_cast<EScenario>(0)));
        g.Initialize();

        const int32_t plans = g.cGetHisakuElement()->nGetLoadedCount();
        ASSERT_EQ(plans, CHisaku::kHisakuNum);
        std::set<std::string> seen;
        for (int32_t n = 0; n < plans; ++n) {
            SCOPED_TRACE(n);
            const std::string text = g.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(n))->strGetExplain();
            EXPECT_TRUE(seen.insert(text).second) << "an earlier plan's explanation: " << text;
            for (const SPlanSubject& subject : subjects) {
                const bool named = lower(text).find(lower(subject.pszWord)) != std::string::npos;
                const bool ours = std::find(subject.plans.begin(), subject.plans.end(), n) != subject.plans.end();
                // The counter-measures' and the idle numbers' words are theirs alone.
                const bool exclusive = subject.pszWord[0] == 'C' || subject.pszWord[0] == 'n';
                EXPECT_TRUE(!ours || named) << text << " does not name " << subject.pszWord;
                EXPECT_TRUE(!exclusive || ours || !named) << text << " names " << subject.pszWord;
            }
        }

        const int32_t tactics = g.cGetTacticsElement()->nGetLoadedCount();
        ASSERT_GT(tactics, 1);
        const char* const arms[] = {"spearmen", "horsemen", "archers"};
        const char* const abilities[] = {"might", "wits"};
        // The side a tactic reaches and the words its text says it with.
        struct SReach {
            uint32_t uiTarget;
            const char* pszWord;
            const char* pszOtherWord;
        };
        const SReach reaches[] = {{0, "wounded", "enem"}, {1, "enem", "wounded"}};
        seen.clear();
        for (int32_t n = 0; n < tactics; ++n) {
            SCOPED_TRACE(n);
            const CTactics* tactic = g.cGetTacticsElement()->pcGetTactics(static_cast<ETactics>(n));
            const STacticsSaveData& record = *tactic->pGetRecord();
            const std::string text = lower(tactic->strGetExplanation());
            EXPECT_TRUE(seen.insert(text).second) << "an earlier tactic's explanation: " << text;
            // The sample's tactics are used by the arms of one category, which the text names.
            for (uint32_t c = 0; c < std::size(arms); ++c) {
                EXPECT_EQ(text.find(arms[c]) != std::string::npos, record.nGetAt<STacticsSaveData::kEquipHeika>(c) != 0)
                    << text << " and the arms of category " << c;
            }
            // A tactic reaches its own side (its own arms' wounded) or the enemy's (every kind of unit),
            // as its text says.
            const uint32_t target = record.uiGet<STacticsSaveData::kTarget>();
            const auto reach = std::find_if(std::begin(reaches), std::end(reaches),
                                            [target](const SReach& r) { return r.uiTarget == target; });
            ASSERT_NE(reach, std::end(reaches)) << "reach " << target;
            EXPECT_NE(text.find(reach->pszWord), std::string::npos) << text;
            EXPECT_EQ(text.find(reach->pszOtherWord), std::string::npos) << text;
            for (uint32_t kind = 0; kind < 5; ++kind) {
                const bool own = kind < std::size(arms) && record.nGetAt<STacticsSaveData::kEquipHeika>(kind) != 0;
                EXPECT_EQ(tactic->IsGetEffectHeika(kind) != 0, target == 1 || own) << text << " and unit kind " << kind;
            }
            // The cost in the unit of the number the balloons show beside it: the cost column's text.
            const std::string cost = ", costs " + std::string(SParamTactics::str_cost(const_cast<CTactics*>(tactic))) + ".";
            EXPECT_NE(text.find(cost), std::string::npos) << text;
            // No tactic without an effect: the battle applies none whose soldier factor is 0.
            const int32_t factor = record.nGet<STacticsSaveData::kHeiryoku>();
            EXPECT_GT(factor, 0) << text;
            const uint32_t ability = record.uiGet<STacticsSaveData::kDamageType>();
            ASSERT_LT(ability, std::size(abilities));
            EXPECT_NE(text.find(std::string("via ") + abilities[ability] + " x" + std::to_string(factor) + cost),
                      std::string::npos)
                << text;
        }
    }
}

// Each plan of a realm is of the kind its number's effect has, and each counter-measure guards
// against the plan its text names (the plan and its counter share a word): no other plan is guarded.
TEST_F(CatalogueExplanationTest, EachPlansKindAndGuardAgreeWithWhatItDoes)
{
    struct SKindCase {
        EHisakuType eKind;
        std::vector<int32_t> plans;
        // A word the texts of the plans of the kind hold, or none of them.
        const char* pszWord;
        bool bNamed;
    };
    const SKindCase kinds[] = {
        {HISAKU_TYPE_OWN, {0, 3, 4, 5, 7, 9, 21}, "enemy", false},
        {HISAKU_TYPE_OTHER, {1, 2, 6, 8, 20, 22, 23, 24}, "enemy", true},
        {HISAKU_TYPE_BATTLE, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 30, 31, 32, 33, 34}, "counters", false},
        {HISAKU_TYPE_COUNTER, {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54}, "counters", true},
    };
    struct SGuardCase {
        int32_t nPlan;
        int32_t nCounter;
        const char* pszWord;
    };
    const SGuardCase guards[] = {
        {0, 40, "recruit"}, {1, 41, "officers"}, {2, 42, "output"},      {3, 43, "soldiers"},
        {4, 44, "transports"}, {5, 45, "pay"},   {6, 46, "suppl"},       {7, 47, "friend"},
        {8, 48, "plans"},     {9, 49, "fame"},   {20, 50, "dwindl"},     {21, 51, "buil"},
        {22, 52, "leaders"},  {23, 53, "technolog"}, {24, 54, "city techniques"},
    };
    auto lower = [](std::string text) {
        for (char& c : text) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return text;
    };
    const std::pair<const char*, std::function<void()>> realms[] = {
        {"the sample realm", [this] { scn_test::PutFullRealmContent(m_Folders.Content()); }},
        {"the large realm",
         [this] { scn_test::PutLargeRealmContent(m_Folders.Content()); }},
    };
    for (const auto& [realm, put] : realms) {
        SCOPED_TRACE(realm);
        ASSERT_NO_FATAL_FAILURE(put());
        CGameData& g = g_GameData;
        ASSERT_TRUE(g.LoadScenario(static_cast<EScenario>(0)));
        g.Initialize();
        const auto plan = [&](int32_t n) { return g.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(n)); };
        for (const SKindCase& kind : kinds) {
            for (const int32_t n : kind.plans) {
                SCOPED_TRACE(n);
                ASSERT_NE(plan(n), nullptr);
                EXPECT_EQ(plan(n)->eGetType(), kind.eKind);
                const std::string text = lower(plan(n)->strGetExplain());
                EXPECT_EQ(text.find(kind.pszWord) != std::string::npos, kind.bNamed) << text;
            }
        }
        std::set<int32_t> guarded;
        for (const SGuardCase& c : guards) {
            SCOPED_TRACE(c.nPlan);
            EXPECT_EQ(plan(c.nPlan)->eGetGuardHisaku(), c.nCounter);
            EXPECT_NE(lower(plan(c.nPlan)->strGetExplain()).find(c.pszWord), std::string::npos) << plan(c.nPlan)->strGetExplain();
            EXPECT_NE(lower(plan(c.nCounter)->strGetExplain()).find(c.pszWord), std::string::npos)
                << plan(c.nCounter)->strGetExplain();
            guarded.insert(c.nPlan);
        }
        for (int32_t n = 0; n < CHisaku::kHisakuNum; ++n) {
            if (guarded.count(n) == 0) {
                SCOPED_TRACE(n);
                EXPECT_GE(static_cast<uint32_t>(plan(n)->eGetGuardHisaku()), static_cast<uint32_t>(CHisaku::kHisakuNum));
            }
        }
    }
}

// Each name of a realm's catalogues stands for one thing: no plan, tactic, troop arm, skill,
// technology or city technique shares its name with another record of any of them, and no petition's
// name starts with one of them but a skill's (the learnings are named after their skills).
TEST_F(CatalogueExplanationTest, EachNameOfTheCataloguesStandsForOneThing)
{
    using FName = std::function<const char*(CGameData&, int32_t)>;
    struct SCatalogue {
        const char* pszKind;
        int32_t nCount;
        FName name;
        bool bMayLeadAPetition;
    };
    const SCatalogue catalogues[] = {
        {"plan", CHisaku::kHisakuNum,
         [](CGameData& g, int32_t n) { return g.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(n))->strGetName(); }, false},
        {"tactic", -1,
         [](CGameData& g, int32_t n) { return g.cGetTacticsElement()->pcGetTactics(static_cast<ETactics>(n))->strGetName(); }, false},
        {"arms", -2,
         [](CGameData& g, int32_t n) { return g.cGetHeikaElement()->pcGetHeika(static_cast<EHeika>(n))->strGetName(); }, false},
        {"skill", static_cast<int32_t>(CPerson::kSkillNum),
         [](CGameData& g, int32_t n) { return g.cGetSkillElement()->pcGetSkill(static_cast<ESkill>(n))->strGetName(); }, true},
        {"technology", CTechnology::kTechnologyNum,
         [](CGameData& g, int32_t n) {
             return g.cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(n))->strGetName();
         }, false},
        {"city technique", CCityTech::kCityTechNum,
         [](CGameData& g, int32_t n) { return g.cGetCityTechElement()->pcGetCityTech(static_cast<ECityTech>(n))->strGetName(); },
         false},
    };
    const std::pair<const char*, std::function<void()>> realms[] = {
        {"the sample realm", [this] { scn_test::PutFullRealmContent(m_Folders.Content()); }},
        {"the large realm",
         [this] { scn_test::PutLargeRealmContent(m_Folders.Content()); }},
    };
    for (const auto& [realm, put] : realms) {
        SCOPED_TRACE(realm);
        ASSERT_NO_FATAL_FAILURE(put());
        CGameData& g = g_GameData;
        ASSERT_TRUE(g.LoadScenario(static_cast<EScenario>(0)));
        g.Initialize();
        std::map<std::string, std::string> named;
        constexpr int32_t kPetitions = 100;
        for (const SCatalogue& catalogue : catalogues) {
            const int32_t count = catalogue.nCount == -1   ? g.cGetTacticsElement()->nGetLoadedCount()
                                  : catalogue.nCount == -2 ? g.cGetHeikaElement()->nGetLoadedCount()
                                                           : catalogue.nCount;
            ASSERT_GT(count, 0) << catalogue.pszKind;
            for (int32_t n = 0; n < count; ++n) {
                const std::string name = catalogue.name(g, n);
                const std::string what = std::string(catalogue.pszKind) + " " + std::to_string(n);
                if (name.empty()) {
                    continue;
                }
                const auto [at, fresh] = named.emplace(name, what);
                EXPECT_TRUE(fresh) << what << " bears the name of " << at->second;
                for (int32_t p = 0; !catalogue.bMayLeadAPetition && p < kPetitions; ++p) {
                    const std::string petition = g.cGetPetitionElement()->pcGetPetition(static_cast<EPetition>(p))->strGetName();
                    EXPECT_NE(petition.rfind(name, 0), 0u) << "petition " << p << " begins with the name of " << what;
                }
            }
        }
    }
}

// The research buttons' level texts say what each technology raises: no two technologies share
// their five, and a number appears only where the text ends in the form that embeds it.
TEST_F(CatalogueExplanationTest, EachTechnologyHasItsOwnLevelTexts)
{
    scn_test::PutFullRealmContent(m_Folders.Content());
    CGameData& g = g_GameData;
    ASSERT_TRUE(g.LoadScenario(static_cast<EScenario>(0)));
    g.Initialize();
    std::set<std::string> seen;
    for (int32_t t = 0; t < CTechnology::kTechnologyNum; ++t) {
        SCOPED_TRACE(t);
        const CTechnology* technology = g.cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(t));
        ASSERT_NE(technology, nullptr);
        std::string five;
        for (int32_t k = 0; k < static_cast<int32_t>(STechnologySaveData::kShortExpNum); ++k) {
            const std::string stored = technology->strGetShortExp(k);
            EXPECT_TRUE(technology->bIsShortExpParam(k) || stored.find('%') == std::string::npos) << stored;
            five += stored + "|";
        }
        EXPECT_TRUE(seen.insert(five).second) << "the level texts of an earlier technology: " << five;
    }
}

}  // namespace
}  // namespace catalogue_explanation_layout_test
