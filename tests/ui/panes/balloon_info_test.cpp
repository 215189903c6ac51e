// The information balloon: its placement beside a target inside the safe area, its sizes, the redraw
// rule, each of its 32 kinds drawn from a small realm, texts drawn safely, and its manager.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/field/unit_formation.h"
#include "battle/scene/campaign_config.h"
#include "gamedata/combo.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "gamedata/tactics.h"
#include "panes_realm.h"
#include "params/param_city.h"
#include "params/param_person.h"
#include "shell/zero_nin_mode.h"
#include "support/campaign_data_scope.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/surface_draw_journal.h"
#include "ui/framework/window_system.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/widget_screen_fixture.h"

namespace balloon_info_test {

class BalloonInfoTest : public widget_screen_fixture::WidgetScreenFixture {
protected:
    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        StartScreen({34, 35, 37, 38, 42, 43, 313, 314, 315, 316});
        m_Realm.Up();
        ASSERT_TRUE(CBalloonInfoManager::Create(&m_Heap));
        m_pBalloon = CBalloonInfoManager::pGetBalloon();
        ASSERT_NE(m_pBalloon, nullptr);
    }
    void TearDown() override
    {
        CBalloonInfoManager::Destroy();
        m_Realm.Down();
        WidgetScreenFixture::TearDown();
    }
    // The texts drawn into the balloon since the draw journal was cleared.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> out;
        for (const SDrawCall* call : TextsOn(m_pBalloon->pGetBalloonSurface())) {
            out.emplace_back(call->szText);
        }
        return out;
    }
    bool bDrew(const char* text) const
    {
        for (const std::string& t : Texts()) {
            if (t == text) {
                return true;
            }
        }
        return false;
    }

    panes_realm::CPanesRealm m_Realm;
    CBalloonInfo* m_pBalloon = nullptr;
};

// Beside a target in the middle of the 1280 x 720 screen by each position code, with the halves
// truncated; then pushed inside the safe margins (64, 36) at each edge, where the right and bottom
// limits win for a balloon larger than the safe area. Code 2 subtracts the target's own width: with
// offset 0 the balloon stands at tx - tw - 2 whatever its width; callers pass dx = w - tw to put its
// right edge 2 pixels left of the target.
TEST_F(BalloonInfoTest, PlacedBesideItsTargetInsideTheSafeArea)
{
    m_pBalloon->SetData_String("abc");  // 54 x 44
    struct SCase {
        CREGION target;
        int32_t nCode;
        int32_t nDx;
        int32_t nDy;
        int32_t nX;
        int32_t nY;
    };
    const SCase cases[] = {
        {CREGION(600, 300, 41, 31), 0, 0, 0, 600 + (41 - 54) / 2, 300 - (44 + 2)},
        {CREGION(600, 300, 41, 31), 1, 3, 4, 600 + (41 - 54) / 2 + 3, 300 + 31 + 4 + 2},
        {CREGION(600, 300, 41, 31), 2, 0, 0, 600 - 41 - 2, 300 + (31 - 44) / 2},
        {CREGION(600, 300, 41, 31), 2, 54 - 41, 0, 600 - 54 - 2, 300 + (31 - 44) / 2},
        {CREGION(600, 300, 41, 31), 3, 5, -6, 600 + 41 + 5 + 2, 300 + (31 - 44) / 2 - 6},
        // The top and left margins.
        {CREGION(10, 20, 40, 20), 0, 0, 0, 64, 36},
        // The right and bottom margins.
        {CREGION(1250, 700, 20, 10), 1, 0, 0, 1280 - 64 - 54, 720 - 36 - 44},
        {CREGION(1250, 300, 20, 10), 3, 0, 0, 1280 - 64 - 54, 300 + (10 - 44) / 2},
    };
    for (const SCase& c : cases) {
        m_pBalloon->SetAnchor(c.target, c.nDx, c.nDy, c.nCode);
        m_pBalloon->UpdatePosition();
        EXPECT_EQ(m_pBalloon->rcGetArea().x, c.nX) << c.nCode << " at " << c.target.x;
        EXPECT_EQ(m_pBalloon->rcGetArea().y, c.nY) << c.nCode << " at " << c.target.x;
    }
    // The widest kind at the right edge starts at W - mx - w.
    m_pBalloon->SetData_NetCardSkill(static_cast<ENetUserCard>(-1));  // 508 x 132
    m_pBalloon->SetAnchor(CREGION(1200, 300, 10, 10), 0, 0, 3);
    m_pBalloon->UpdatePosition();
    EXPECT_EQ(m_pBalloon->rcGetArea().x, 1280 - 64 - 508);
}

// Kind 31 is 24 + 10 per byte of its text (escapes not counted) and 44 high; a text of 20 bytes or
// more keeps 19; kind 22 without an active plan has the size of kind 8; kind 16 of a two-line city
// type is 24 higher.
TEST_F(BalloonInfoTest, SizesByKindAndData)
{
    CNPOINT size;
    m_pBalloon->SetData_String("1234567890123456789");
    m_pBalloon->GetBalloonSize(size);
    EXPECT_EQ(size, CNPOINT(214, 44));
    m_pBalloon->SetData_String("12345678901234567890123");
    EXPECT_STREQ(m_pBalloon->pszGetKindText(), "1234567890123456789");
    m_pBalloon->SetData_String("");
    m_pBalloon->GetBalloonSize(size);
    EXPECT_EQ(size, CNPOINT(24, 44));
    // A double-byte character is never split at the 19-byte cut.
    m_pBalloon->SetData_String("123456789012345678\x93\x73");
    EXPECT_STREQ(m_pBalloon->pszGetKindText(), "123456789012345678");

    m_pBalloon->SetData_CityMapL(static_cast<ECity>(panes_realm::kCityA));
    m_pBalloon->GetBalloonSize(size);
    EXPECT_EQ(size, CNPOINT(249, 44)) << "no plan runs";
    g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(panes_realm::kForceA))
        ->SetHisakuActive(static_cast<EHisaku>(3));
    m_pBalloon->SetData_CityMapL(static_cast<ECity>(panes_realm::kCityB));
    m_pBalloon->SetData_CityMapL(static_cast<ECity>(panes_realm::kCityA));
    m_pBalloon->GetBalloonSize(size);
    EXPECT_EQ(size, CNPOINT(266, 65)) << "plan 3 runs";
    EXPECT_EQ(CBalloonInfo::GetActiveHisaku(nullptr), -1);

    m_pBalloon->SetData_CityType(static_cast<ECity>(panes_realm::kCityA));
    m_pBalloon->GetBalloonSize(size);
    EXPECT_EQ(size, CNPOINT(226, 44));
    m_Realm.SetCityType(panes_realm::kCityA, 5);
    m_pBalloon->GetBalloonSize(size);
    EXPECT_EQ(size, CNPOINT(226, 68));
}

// Two updates with the same kind and data draw once, the second only moves the balloon; a new datum,
// kind or (kind 31) text draws again; kind -1 clears it.
TEST_F(BalloonInfoTest, RedrawsOnlyWhenWhatItShowsChanges)
{
    m_pBalloon->SetAnchor(CREGION(400, 400, 40, 40), 0, 0, 0);
    m_pBalloon->SetData_Person(static_cast<EPerson>(panes_realm::kOfficerA));
    const uint32_t drawn = m_pBalloon->uiGetDrawCount();
    m_pBalloon->SetAnchor(CREGION(500, 400, 40, 40), 0, 0, 0);
    m_pBalloon->UpdateData();
    EXPECT_EQ(m_pBalloon->uiGetDrawCount(), drawn);
    EXPECT_EQ(m_pBalloon->rcGetArea().x, 500 + (40 - 376) / 2) << "moved without a redraw";
    m_pBalloon->SetData_Person(static_cast<EPerson>(panes_realm::kOfficerB));
    EXPECT_EQ(m_pBalloon->uiGetDrawCount(), drawn + 1);
    m_pBalloon->SetBalloonType(5);
    m_pBalloon->UpdateData();
    EXPECT_EQ(m_pBalloon->uiGetDrawCount(), drawn + 2);
    m_pBalloon->SetData_String("a");
    m_pBalloon->SetData_String("a");
    EXPECT_EQ(m_pBalloon->uiGetDrawCount(), drawn + 3);
    m_pBalloon->SetData_String("b");
    EXPECT_EQ(m_pBalloon->uiGetDrawCount(), drawn + 4);
    ClearDrawCalls();
    m_pBalloon->SetBalloonType(CBalloonInfo::kKindNone);
    m_pBalloon->UpdateData();
    EXPECT_EQ(nFillsOf(m_pBalloon->pGetBalloonSurface()), 1);
    EXPECT_TRUE(Texts().empty());
}

// Each kind sized and drawn from the small realm: the setter's kind, the size, and texts the kind
// shows (the record's name, a heading, a value).
TEST_F(BalloonInfoTest, EveryKindSizedAndDrawn)
{
    using namespace panes_realm;
    struct SCase {
        int32_t nKind;
        std::function<void(CBalloonInfo&)> set;
        CNPOINT size;
        std::vector<std::string> texts;
    };
    const auto person = [](int32_t p) { return static_cast<EPerson>(p); };
    const auto city = [](int32_t c) { return static_cast<ECity>(c); };
    CPerson* officer = g_GameData.cGetPersonElement()->pcGetPerson(person(kOfficerA));
    const std::string kOfficerAName = SParamPerson::str_name(officer);
    const std::string kOfficerAFull = officer->strGetFullName();
    const std::string kCityAName = SParamCity::str_name(g_GameData.cGetCityElement()->pcGetCity(city(kCityA)));
    const std::string kCityBName = SParamCity::str_name(g_GameData.cGetCityElement()->pcGetCity(city(kCityB)));
    const std::string kItemName = "Sword";
    const std::string kSkillExplanation = "Explains a skill";
    const std::string kCityTypeText = "A plain city";
    const std::string kHeikaName = "Yari";
    const std::string kBattlePlanShort = "Ambu";
    const std::vector<SCase> cases = {
        {0, [&](CBalloonInfo& b) { b.SetData_Person(person(kOfficerA)); }, {376, 128}, {kOfficerAName, "\x93\x9d\x97\xa6", "71"}},
        {1, [&](CBalloonInfo& b) { b.SetData_PersonYobiyose(person(kOfficerA), city(kCityB)); }, {376, 152}, {kOfficerAName, "\x8f\x8a\x91\xae"}},
        {2, [&](CBalloonInfo& b) { b.SetData_PersonShutsujin(person(kOfficerA)); }, {324, 200}, {kOfficerAName, "\x90\xed\x96\x40"}},
        {3, [&](CBalloonInfo& b) { b.SetData_PersonKanshakuKainin(person(kOfficerA)); }, {336, 90}, {kOfficerAName, "\x8e\x77\x8a\xf6"}},
        {4, [&](CBalloonInfo& b) { b.SetData_PersonShoubatsu(person(kOfficerA)); }, {336, 94}, {kOfficerAName, "\x92\x89\x90\xbd"}},
        {5, [&](CBalloonInfo& b) { b.SetBalloonType(5); b.SetData(CBalloonInfo::BALLOON_DATA_0, officer); b.UpdateData(); }, {376, 128}, {kOfficerAName}},
        {6, [&](CBalloonInfo& b) { b.SetData_PersonYusou(person(kOfficerA)); }, {336, 90}, {kOfficerAName}},
        {7, [&](CBalloonInfo& b) { b.SetData_City(city(kCityA)); }, {306, 96}, {kCityAName, "\x91\xbe\x8e\xe7"}},
        {8, [&](CBalloonInfo& b) { b.SetData_CityMapLM(city(kCityA)); }, {249, 44}, {kCityAName}},
        {9, [&](CBalloonInfo& b) { b.SetData_CityMMapIdou(city(kCityA), city(kCityB)); }, {172, 44}, {kCityBName, "\x8e\xc0\x8d\x73\x8a\xfa\x8a\xd4"}},
        {10, [&](CBalloonInfo& b) { b.SetData_CityMMapYusou(city(kCityA), city(kCityB)); }, {172, 44}, {kCityBName}},
        {11, [&](CBalloonInfo& b) { b.SetData_CitySMap(city(kCityA)); }, {216, 84}, {kCityAName}},
        {12, [&](CBalloonInfo& b) { b.SetData_ForceGaikou(static_cast<EForce>(kForceB), static_cast<EForce>(kForceA)); }, {438, 120}, {"\x96\xbc\x90\xba"}},
        {13, [&](CBalloonInfo& b) { b.SetData_Item(static_cast<EItem>(kItem)); }, {236, 92}, {kItemName, "\x8c\xf8\x89\xca"}},
        {14, [&](CBalloonInfo& b) { b.SetData_Technology(static_cast<ETechnology>(-1), static_cast<EForce>(-1)); }, {348, 120}, {"\x95\x4b\x97\x76\x94\x5c\x97\xcd"}},
        {15, [&](CBalloonInfo& b) { b.SetData_Skill(static_cast<ESkill>(kSkillTac)); }, {344, 64}, {kSkillExplanation}},
        {16, [&](CBalloonInfo& b) { b.SetData_CityType(city(kCityA)); }, {226, 44}, {kCityTypeText}},
        {17, [&](CBalloonInfo& b) { b.SetData_UnitSrc(&m_Realm.Source()); }, {324, 266}, {"\x98\x41\x8c\x67\x82\xc8\x82\xb5", "71"}},
        {18, [&](CBalloonInfo& b) { b.SetData(18, nullptr); b.UpdateData(); }, {244, 340}, {}},
        {19, [&](CBalloonInfo& b) { b.SetData(19, nullptr); b.UpdateData(); }, {244, 340}, {}},
        {20, [&](CBalloonInfo& b) { b.SetData(20, nullptr); b.UpdateData(); }, {244, 340}, {}},
        {21, [&](CBalloonInfo& b) { b.SetData(21, nullptr); b.UpdateData(); }, {244, 174}, {}},
        {22, [&](CBalloonInfo& b) { b.SetData_CityMapL(city(kCityA)); }, {249, 44}, {kCityAName}},
        {23, [&](CBalloonInfo& b) { b.SetData_NetCardSkill(static_cast<ENetUserCard>(-1)); }, {508, 132}, {}},
        {24, [&](CBalloonInfo& b) { b.SetData_NetCardTactics(static_cast<ENetUserCard>(-1)); }, {360, 80}, {}},
        {25, [&](CBalloonInfo& b) { b.SetData_CityTech(static_cast<ECityTech>(-1)); }, {348, 96}, {}},
        {26, [&](CBalloonInfo& b) { b.SetData_CityTechEntity(static_cast<ECityTechEntity>(-1)); }, {376, 116}, {}},
        {27, [&](CBalloonInfo& b) { b.SetData_StrategistCouncil(person(kOfficerA)); }, {316, 180}, {kOfficerAFull, kBattlePlanShort, "\x98\x41\x8c\x67\x82\xc8\x82\xb5"}},
        {28, [&](CBalloonInfo& b) { b.SetData_StrategistShutsujin(person(kOfficerA)); }, {316, 140}, {kOfficerAFull, kBattlePlanShort}},
        {29, [&](CBalloonInfo& b) { b.SetData_Heika(static_cast<EHeika>(kHeika), static_cast<EForce>(kForceA)); }, {306, 138}, {kHeikaName, "\x8c\x6e\x93\x9d"}},
        {30, [&](CBalloonInfo& b) { b.SetData_CampaignStrategistCouncil(person(kOfficerA), nullptr); }, {316, 180}, {}},
        {31, [&](CBalloonInfo& b) { b.SetData_String("Hello"); }, {74, 44}, {"Hello"}},
    };
    ASSERT_EQ(cases.size(), 32u);
    for (const SCase& c : cases) {
        ClearDrawCalls();
        c.set(*m_pBalloon);
        EXPECT_EQ(m_pBalloon->nGetType(), c.nKind);
        CNPOINT size;
        m_pBalloon->GetBalloonSize(size);
        EXPECT_EQ(size, c.size) << "kind " << c.nKind;
        EXPECT_EQ(m_pBalloon->rcGetSrcRegion(), CREGION(0, 0, c.size.x, c.size.y)) << "kind " << c.nKind;
        for (const std::string& text : c.texts) {
            EXPECT_TRUE(bDrew(text.c_str())) << "kind " << c.nKind << " lacks " << text;
        }
        if (c.texts.empty()) {
            EXPECT_TRUE(Texts().empty() || c.nKind == 14) << "kind " << c.nKind << " drew with no record";
        }
    }
}

// The officer's tactical skills: six to a row, the seventh wrapping to y 92; those he lacks still drawn
// (on plate 42, whose caption colour differs from the held plate 38's); a wounded officer's abilities
// are drawn in colour 3 while a healthy officer's are not.
TEST_F(BalloonInfoTest, OfficerSkillsAndTheWoundedColour)
{
    using namespace panes_realm;
    ClearDrawCalls();
    m_pBalloon->SetData_Person(static_cast<EPerson>(kOfficerA));
    const SDrawCall* drawn[20] = {};
    for (const SDrawCall* call : TextsOn(m_pBalloon->pGetBalloonSurface())) {
        const std::string text = call->szText;
        if (text.size() == 4 && text.rfind("Sk", 0) == 0) {
            drawn[std::stoi(text.substr(2))] = call;
        }
    }
    ASSERT_NE(drawn[0], nullptr);
    ASSERT_NE(drawn[2], nullptr);
    ASSERT_NE(drawn[6], nullptr);
    EXPECT_LT(drawn[0]->nY, 92);
    EXPECT_GE(drawn[6]->nY, 92) << "the seventh skill starts the second row";
    EXPECT_LT(drawn[6]->nX, drawn[1]->nX);
    EXPECT_NE(drawn[2]->uiColour, drawn[0]->uiColour) << "skill 2 is held, skill 0 is not";

    // The leadership value is the text drawn right after its heading.
    const auto leadershipColour = [this](int32_t officer) {
        ClearDrawCalls();
        m_pBalloon->SetData_Person(static_cast<EPerson>(officer));
        const std::vector<const SDrawCall*> texts = TextsOn(m_pBalloon->pGetBalloonSurface());
        for (size_t i = 0; i + 1 < texts.size(); ++i) {
            if (std::string(texts[i]->szText) == "\x93\x9d\x97\xa6") {
                return texts[i + 1]->uiColour;
            }
        }
        ADD_FAILURE() << "no leadership drawn";
        return 0u;
    };
    const uint32_t healthy = leadershipColour(kOfficerB);
    m_Realm.Wound(kOfficerB);
    // The balloon redraws when the record shown changes, not its values: show another one first.
    EXPECT_EQ(leadershipColour(kOfficerA), healthy);
    EXPECT_NE(leadershipColour(kOfficerB), healthy);
}

// A "%" in a record's text is drawn as it stands and reads no argument.
TEST_F(BalloonInfoTest, APercentInANameReadsNoArgument)
{
    using namespace panes_realm;
    m_Realm.Rename(kOfficerB, "%s%n", "%d");
    ClearDrawCalls();
    m_pBalloon->SetData_Person(static_cast<EPerson>(kOfficerB));
    EXPECT_TRUE(bDrew("%s%n%d"));
    ClearDrawCalls();
    m_pBalloon->SetData_String("50%%");
    EXPECT_TRUE(bDrew("50%"));
}


// The council and troop-arm balloons name the arm's class under "系統" from the class field of its
// record (its equipment category), whatever the strategy layer counts its soldiers under: the plain
// arms 0 to 2 count under none, and their class once stood empty.
TEST_F(BalloonInfoTest, TheArmsClassIsItsEquipmentCategory)
{
    using namespace panes_realm;
    const struct {
        int32_t nCategory;
        const char* pszClass;
    } classes[] = {{0, "\x91\x84\x95\xba"}, {1, "\x8b\x52\x95\xba"}, {2, "\x8b\x7c\x95\xba"}, {3, "\x95\xba\x8a\xed"}};
    SHeikaSaveData* arm = g_GameData.cGetHeikaElement()->pGetRecord(kHeika);
    const std::function<void(CBalloonInfo&)> kinds[] = {
        [this](CBalloonInfo& b) { b.SetData_UnitSrc(&m_Realm.Source()); },
        [](CBalloonInfo& b) { b.SetData_Heika(static_cast<EHeika>(kHeika), static_cast<EForce>(kForceA)); },
    };
    for (const auto& show : kinds) {
        for (const auto& c : classes) {
            SCOPED_TRACE(c.nCategory);
            arm->Set<SHeikaSaveData::kEquipType>(c.nCategory);
            m_pBalloon->SetData_Person(static_cast<EPerson>(kOfficerB));  // a redraw with the next one
            ClearDrawCalls();
            show(*m_pBalloon);
            EXPECT_TRUE(bDrew(c.pszClass)) << "kind " << m_pBalloon->nGetType();
        }
    }
}

// The sortie and council balloons show the officer's tactic with its cost beside the heading of the
// cost column, in whole command points as the column's text gives them (the stored cost is in
// tenths, truncated toward zero), not the stored tenths.
TEST_F(BalloonInfoTest, TheTacticsCostIsShownInWholeCommandPoints)
{
    using namespace panes_realm;
    constexpr const char* kCostHeading = "\x8f\xc1\x94\xef\x8d\xd1\x94\x7a";  // 消費采配
    const struct {
        const char* pszKind;
        std::function<void(CBalloonInfo&)> show;
    } kinds[] = {
        {"sortie", [](CBalloonInfo& b) { b.SetData_PersonShutsujin(static_cast<EPerson>(kOfficerA)); }},
        {"council", [this](CBalloonInfo& b) { b.SetData_UnitSrc(&m_Realm.Source()); }},
    };
    const struct {
        int32_t nStored;
        const char* pszShown;
    } costs[] = {{50, "5"}, {57, "5"}, {120, "12"}, {9, "0"}};
    STacticsSaveData* tactic = g_GameData.cGetTacticsElement()->pGetRecord(kTactics);
    for (const auto& kind : kinds) {
        for (const auto& cost : costs) {
            SCOPED_TRACE(std::string(kind.pszKind) + " " + std::to_string(cost.nStored));
            tactic->Set<STacticsSaveData::kCost>(cost.nStored);
            m_pBalloon->SetData_Person(static_cast<EPerson>(kOfficerB));  // a redraw with the next one
            ClearDrawCalls();
            kind.show(*m_pBalloon);
            const std::vector<const SDrawCall*> texts = TextsOn(m_pBalloon->pGetBalloonSurface());
            const auto heading = std::find_if(texts.begin(), texts.end(),
                                              [&](const SDrawCall* call) { return std::string(call->szText) == kCostHeading; });
            ASSERT_NE(heading, texts.end());
            ASSERT_NE(heading + 1, texts.end());
            EXPECT_STREQ(heading[1]->szText, cost.pszShown);
            EXPECT_EQ(heading[1]->nY, heading[0]->nY) << "on the heading's line";
        }
    }
}
// The manager: the balloon exists from Create to Destroy; Destroy without a balloon does nothing; the
// static balloon stays safe to hide in between.
TEST_F(BalloonInfoTest, TheManagerOwnsTheBalloonFromCreateToDestroy)
{
    EXPECT_TRUE(CBalloonInfoManager::isCreated());
    EXPECT_TRUE(m_pBalloon->hasSurface());
    EXPECT_FALSE(m_pBalloon->isVisible());
    EXPECT_TRUE(m_pBalloon->isInManager());
    CBalloonInfoManager::Destroy();
    EXPECT_EQ(CBalloonInfoManager::pGetBalloon(), nullptr);
    EXPECT_FALSE(m_pBalloon->hasSurface());
    CBalloonInfoManager::Destroy();
    pGetBalloonInfo()->Hide();
    pGetBalloonInfo()->SetData_Person(static_cast<EPerson>(panes_realm::kOfficerA));
    EXPECT_EQ(CBalloonInfoManager::pGetBalloon(), nullptr);
}

// With nobody watching, the balloon's own groups (those nothing else holds) keep their
// pictures across a Destroy and the next Create, which loads them again; the re-made balloon draws
// every call a fresh one draws, from the same pictures. Watched, its groups are released.
TEST_F(BalloonInfoTest, UnwatchedItsGroupsAreKeptAndTheRemadeBalloonDrawsAsAFreshOne)
{
    struct SDraw {
        EDrawCall eCall;
        const CQuorSurface* pSource;
        CREGION rcSource;
        CREGION rcDestination;
        std::string text;
        bool operator==(const SDraw&) const = default;
    };
    const auto draw = [this]() {
        ClearDrawCalls();
        CBalloonInfo* balloon = CBalloonInfoManager::pGetBalloon();
        balloon->SetBalloonType(CBalloonInfo::kKindNone);
        balloon->SetData_Person(static_cast<EPerson>(panes_realm::kOfficerA));
        std::vector<SDraw> calls;
        for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
            const SDrawCall* call = pGetDrawCall(i);
            if (call != nullptr && call->pTarget == balloon->pGetBalloonSurface()) {
                calls.push_back({call->eCall, call->param.pSource, call->param.rcSource, call->param.rcDestination,
                                 call->szText});
            }
        }
        return calls;
    };
    CPartsMgr* parts = pGetPartsMgr();
    ASSERT_NE(parts, nullptr);
    constexpr EG1T kOwn = static_cast<EG1T>(42);  // the balloon's alone
    constexpr EG1T kShared = static_cast<EG1T>(34);  // a screen's too
    ASSERT_TRUE(parts->Load(kShared, -1, nullptr));
    const std::vector<SDraw> fresh = draw();
    ASSERT_FALSE(fresh.empty());
    SetZeroNinMode(true);
    ASSERT_TRUE(isZeroNinUnseen());
    CBalloonInfoManager::Destroy();
    EXPECT_TRUE(parts->isKept(kOwn));
    EXPECT_EQ(parts->pGetParts(static_cast<ESurfaceParts>(parts->GetGroup(kOwn).uiFirstPart), nullptr), nullptr)
        << "a kept group is not loaded";
    EXPECT_FALSE(parts->isKept(kShared)) << "a reference is left";
    ASSERT_TRUE(CBalloonInfoManager::Create(&m_Heap));
    EXPECT_FALSE(parts->isKept(kOwn));
    EXPECT_EQ(draw(), fresh);
    SetZeroNinMode(false);
    parts->UnLoad(kShared, -1, nullptr);
    CBalloonInfoManager::Destroy();
    EXPECT_FALSE(parts->isKept(kOwn));
    ASSERT_TRUE(CBalloonInfoManager::Create(&m_Heap));
    m_pBalloon = CBalloonInfoManager::pGetBalloon();
}

// The campaign's strategist kind: the campaign's own officer shows what the campaign has learnt (a plan
// not learnt lacking, a learnt one held when the stage names it among its four plans, plate 37 when
// not, held without campaign data); another officer the plans he knows.
TEST_F(BalloonInfoTest, TheCampaignOfficersPlansByWhatTheCampaignLearnt)
{
    using namespace panes_realm;
    constexpr int32_t kCampaignOfficer = CCampaignDataManager::kCampaignPerson;
    m_Realm.Who(kCampaignOfficer).Hisaku(0, kBattlePlan);
    const CPerson& campaign = *g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(kCampaignOfficer));
    const CPerson& other = *g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(kOfficerA));
    const EHisaku plan = static_cast<EHisaku>(kBattlePlan);
    SCamStageConfig stage{};
    EXPECT_EQ(CBalloonInfo::nGetCampaignPlanPlate(campaign, plan, stage), 38) << "without campaign data";
    CCampaignDataScope data;
    SCampaignDataSaveData* image = CCampaignDataManager::pcGetCampaignDataSaveData();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(CBalloonInfo::nGetCampaignPlanPlate(campaign, plan, stage), 42) << "not learnt, though he knows it";
    image->SetAt<SCampaignDataSaveData::kHisakuFlag>(static_cast<uint32_t>(kBattlePlan), 1);
    EXPECT_EQ(CBalloonInfo::nGetCampaignPlanPlate(campaign, plan, stage), 37) << "learnt, not the stage's";
    stage.SetAt<SCampaignBattleSetting::kHisaku>(3, kBattlePlan);
    EXPECT_EQ(CBalloonInfo::nGetCampaignPlanPlate(campaign, plan, stage), 38) << "learnt and the stage's";
    EXPECT_EQ(CBalloonInfo::nGetCampaignPlanPlate(other, plan, stage), 38);
    EXPECT_EQ(CBalloonInfo::nGetCampaignPlanPlate(other, static_cast<EHisaku>(kOwnPlan + 20), stage), 42);
}

// The battle's combos in the council balloons: three units of officers A and B (side 0) and C (side 1),
// a fourth unit of A's officer on side 1, and combos 5 and 7 of fighting together, 6 of rivals. The
// test hands the balloon the chosen combos the battle scene would.
class BalloonComboTest : public BalloonInfoTest {
protected:
    static constexpr int32_t kTogether = 5;
    static constexpr int32_t kRivals = 6;
    static constexpr int32_t kStrategistCombo = 7;

    void SetUp() override
    {
        BalloonInfoTest::SetUp();
        using namespace panes_realm;
        CComboElement* combos = g_GameData.cGetComboElement();
        combos->SetLoadedCount(std::max(combos->nGetLoadedCount(), 8));
        combos->Bind();
        for (const auto& [id, relation] : {std::pair{kTogether, 0}, {kRivals, 1}, {kStrategistCombo, 0}}) {
            combos->pGetRecord(static_cast<uint32_t>(id))->Set<SComboSaveData::kKind>(relation);
        }
        const struct {
            int32_t nOfficer;
            int32_t nFace;
            uint32_t uiId;
            int32_t nSide;
        } units[4] = {{kOfficerA, 110, 0, 0}, {kOfficerB, 113, 1, 0}, {kOfficerC, 120, 16, 1}, {kOfficerA, 111, 17, 1}};
        for (int32_t u = 0; u < 4; ++u) {
            m_aSource[u] = m_Realm.Source();
            m_aSource[u].ePerson = static_cast<EPerson>(units[u].nOfficer);
            m_aSource[u].nFace = units[u].nFace;
            ASSERT_TRUE(m_aUnit[u].bCreate(units[u].uiId, static_cast<EBTL_SIDE>(units[u].nSide), 0, &m_aSource[u], &m_Heap, 0));
        }
        s_Combos.clear();
        SetBalloonComboHook([](SBalloonCombo* out, int32_t max) {
            int32_t n = 0;
            for (; n < max && n < static_cast<int32_t>(s_Combos.size()); ++n) {
                out[n] = s_Combos[static_cast<size_t>(n)];
            }
            return n;
        });
    }
    void TearDown() override
    {
        SetBalloonComboHook(nullptr);
        for (CUnitFormation& unit : m_aUnit) {
            unit.Destroy();
        }
        BalloonInfoTest::TearDown();
    }
    // A chosen combo of two units (either may be null) and a strategist.
    SBalloonCombo Combo(int32_t first, int32_t second, int32_t combo, int32_t officer = -1)
    {
        return SBalloonCombo{first >= 0 ? &m_aUnit[first] : nullptr, second >= 0 ? &m_aUnit[second] : nullptr, combo,
                             officer, 0, 0};
    }

    // The left edges of the 40 x 40 combo face frames drawn at row y, found by their top corners.
    std::vector<int32_t> Faces(int32_t y) const
    {
        std::vector<int32_t> corners;
        for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
            const SDrawCall* call = pGetDrawCall(i);
            if (call != nullptr && call->eCall == EDrawCall::DRAW && call->pTarget == m_pBalloon->pGetBalloonSurface() &&
                call->param.rcDestination.y == y && call->param.rcDestination.width == 8 &&
                call->param.rcDestination.height == 8) {
                corners.push_back(call->param.rcDestination.x);
            }
        }
        std::vector<int32_t> faces;
        for (int32_t x : corners) {
            if (std::find(corners.begin(), corners.end(), x + 32) != corners.end()) {
                faces.push_back(x);
            }
        }
        return faces;
    }
    // Where a heading was drawn ((-1, -1) when it was not).
    CNPOINT ptText(const char* text) const
    {
        for (const SDrawCall* call : TextsOn(m_pBalloon->pGetBalloonSurface())) {
            if (std::string(call->szText) == text) {
                return CNPOINT(call->nX, call->nY);
            }
        }
        return CNPOINT(-1, -1);
    }

    static inline std::vector<SBalloonCombo> s_Combos;
    CUnitSrc m_aSource[4];
    CUnitFormation m_aUnit[4];
};

constexpr const char* kTogetherText = "\x98\x41\x8c\x67";
constexpr const char* kRivalsText = "\x8b\xad\x93\x47";
constexpr const char* kNoneText = "\x98\x41\x8c\x67\x82\xc8\x82\xb5";

// The council kind of unit A: fighting together its partner stands from x 54 under "連携" at x 12;
// rivals alone start "強敵" at x 12 and their faces at x 54; with both, the rivals' heading stands at
// 70 + 40 per partner fighting together and their faces 42 past it. A unit of A's officer on the other
// side, a combo that fired and no combo at all leave "連携なし". A combo with a strategist shows the
// strategist's face, and the unit's face when the shown unit's officer is the strategist.
TEST_F(BalloonComboTest, TheCouncilBalloonShowsTheUnitsCombos)
{
    using namespace panes_realm;
    struct SCase {
        const char* pszWhat;
        std::vector<SBalloonCombo> combos;
        std::vector<int32_t> faces;
        CNPOINT together;
        CNPOINT rivals;
    };
    const CNPOINT none(-1, -1);
    const SCase cases[] = {
        {"together", {Combo(0, 1, kTogether)}, {54}, {12, 229}, none},
        {"as the second unit", {Combo(1, 0, kTogether)}, {54}, {12, 229}, none},
        {"rivals only", {Combo(2, 0, kRivals)}, {54}, none, {12, 229}},
        {"both", {Combo(2, 0, kRivals), Combo(0, 1, kTogether), Combo(1, 0, kStrategistCombo)},
         {54, 94, 192}, {12, 229}, {150, 229}},
        {"another side", {Combo(3, 1, kTogether)}, {}, none, none},
        {"fired", {Combo(0, 1, -1)}, {}, none, none},
        {"none", {}, {}, none, none},
        {"with a strategist", {Combo(-1, 0, kStrategistCombo, kOfficerC)}, {54}, {12, 229}, none},
        {"as the strategist", {Combo(-1, 2, kStrategistCombo, kOfficerA)}, {54}, {12, 229}, none},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        s_Combos = c.combos;
        m_pBalloon->SetData_Person(static_cast<EPerson>(kOfficerB));  // a redraw with the next one
        ClearDrawCalls();
        m_pBalloon->SetData_UnitFormation(&m_aUnit[0]);
        EXPECT_EQ(Faces(219), c.faces);
        EXPECT_EQ(ptText(kTogetherText), c.together);
        EXPECT_EQ(ptText(kRivalsText), c.rivals);
        EXPECT_EQ(ptText(kNoneText), c.faces.empty() ? CNPOINT(12, 229) : none);
    }
    // A bare unit source has no battle side: it shows no combo.
    s_Combos = {Combo(0, 1, kTogether)};
    ClearDrawCalls();
    m_pBalloon->SetData_UnitSrc(&m_aSource[0]);
    EXPECT_TRUE(Faces(219).empty());
    EXPECT_EQ(ptText(kNoneText), CNPOINT(12, 229));
}

// The strategist kinds 27 and 30 list the officer's combos of fighting together at y 133, whatever
// the side and in every way he takes part; rivals and kind 28 show none.
TEST_F(BalloonComboTest, TheStrategistBalloonsListTheOfficersCombos)
{
    using namespace panes_realm;
    alignas(8) static const unsigned char kStage[512] = {};
    const auto* stage = reinterpret_cast<const SCamStageConfig*>(kStage);
    s_Combos = {Combo(3, 1, kTogether), Combo(2, 3, kRivals), Combo(-1, 2, kStrategistCombo, kOfficerA)};
    const std::vector<int32_t> faces = {54, 94};
    for (int32_t kind : {27, 30}) {
        SCOPED_TRACE(kind);
        m_pBalloon->SetData_Person(static_cast<EPerson>(kOfficerB));
        ClearDrawCalls();
        if (kind == 27) {
            m_pBalloon->SetData_StrategistCouncil(static_cast<EPerson>(kOfficerA));
        } else {
            m_pBalloon->SetData_CampaignStrategistCouncil(static_cast<EPerson>(kOfficerA), stage);
        }
        EXPECT_EQ(Faces(133), faces);
        EXPECT_EQ(ptText(kTogetherText), CNPOINT(12, 143));
        EXPECT_EQ(ptText(kNoneText), CNPOINT(-1, -1));
    }
    ClearDrawCalls();
    m_pBalloon->SetData_StrategistShutsujin(static_cast<EPerson>(kOfficerA));
    EXPECT_TRUE(Faces(133).empty());
    EXPECT_EQ(ptText(kNoneText), CNPOINT(-1, -1));
    s_Combos = {Combo(2, 3, kRivals)};
    m_pBalloon->SetData_Person(static_cast<EPerson>(kOfficerB));
    ClearDrawCalls();
    m_pBalloon->SetData_StrategistCouncil(static_cast<EPerson>(kOfficerA));
    EXPECT_TRUE(Faces(133).empty());
    EXPECT_EQ(ptText(kNoneText), CNPOINT(12, 143));
}

}  // namespace balloon_info_test
