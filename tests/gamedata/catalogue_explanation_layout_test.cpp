// The catalogues' explanations as the player's set holds them, laid out in the panes that show them:
// English, ended inside their record's field with a whole sentence, and broken by their own line feeds
// wherever a pane's edge would fall inside a word, in no more lines than the pane holds.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "content_fixture.h"
#include "gamedata/heika.h"
#include "gamedata/hisaku.h"
#include "gamedata/person.h"
#include "gamedata/rank.h"
#include "gamedata/realm/city_type.h"
#include "gamedata/realm_content_folder.h"
#include "gamedata/skill.h"
#include "gamedata/tactics.h"
#include "gamedata/technology.h"
#include "support/word_layout.h"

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
            }
        }
    }
}

}  // namespace
}  // namespace catalogue_explanation_layout_test
