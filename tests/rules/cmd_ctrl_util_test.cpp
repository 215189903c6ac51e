// The command-screen helpers: button event ids, face and design buttons as drawn cell by cell, the
// command message box, the tutorial messages and the screen darkening, officer tests, skill tallies,
// the speaking officer, the byte comparison and the research figures.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "realm_fixture.h"
#include "rules/cmd_ctrl_util.h"
#include "rules/quorfunc.h"
#include "shell/game_helpers.h"
#include "shell/tuto_still.h"
#include "text/mes_win.h"
#include "ui/framework/portrait_environment.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/surface_draw_journal.h"

namespace {

using realm_test::CRealmTest;
using realm_test::kNone;

class CCmdCtrlUtilTest : public CRealmTest {
protected:
    void SetUp() override {
        CRealmTest::SetUp();
        ClearDrawCalls();
        pGetMesWin()->ResetRecord();
    }
    void TearDown() override {
        ClearDrawCalls();
        pGetMesWin()->ResetRecord();
        CRealmTest::TearDown();
    }

    static std::vector<SDrawCall> DrawCalls() {
        std::vector<SDrawCall> calls;
        for (uint32_t i = 0; const SDrawCall* c = pGetDrawCall(i); ++i) {
            calls.push_back(*c);
        }
        return calls;
    }
};

TEST_F(CCmdCtrlUtilTest, ButtonEventIdsPackAndUnpack) {
    const struct {
        uint32_t uiGroup;
        int32_t nSub;
        int32_t nButton;
        uint32_t uiId;
    } ids[] = {
        {3, -1, 2, 196'611},           // 3 x 65,536 + 0 + 3
        {5, 1, 7, 5 * 65'536 + 512 + 8},
        {0, -1, 0, 1},
        {1, -1, 255, 65'536 + 256},    // the button spills into the sub-index field
        {13, 254, 254, 13 * 65'536 + 255 * 256 + 255},
    };
    for (const auto& c : ids) {
        EXPECT_EQ(cmdctrl_util::GetButtonEventID(c.uiGroup, c.nSub, c.nButton), c.uiId) << c.uiGroup;
    }
    EXPECT_EQ(cmdctrl_util::GetButtonEventID(3, 2), 196'611u);

    const struct {
        uint32_t uiId;
        int32_t nCmd;
        int32_t nSub;
        int32_t nButton;
    } buttons[] = {
        {196'611, 3, -1, 2},
        {196'611, 3, 0, -1},  // asked with a sub-index it does not carry
        {196'611, 4, -1, -1}, // another command
        {5 * 65'536 + 512 + 8, 5, 1, 7},
        {5 * 65'536 + 512 + 8, 5, 2, -1},
        {65'536 + 256, 1, -1, -1},  // the spilled id no longer reads as button 255 without a sub-index
        {13 * 65'536 + 255 * 256 + 255, 13, 254, 254},
    };
    for (const auto& c : buttons) {
        EXPECT_EQ(cmdctrl_util::GetEventID2Button(c.uiId, static_cast<EQuorCmd>(c.nCmd), c.nSub), c.nButton)
            << c.uiId << " cmd " << c.nCmd << " sub " << c.nSub;
    }
    EXPECT_EQ(cmdctrl_util::GetEventID2Button(196'611, static_cast<EQuorCmd>(3)), 2);
}

TEST_F(CCmdCtrlUtilTest, FaceButtonCells) {
    Person(12).Put<SPersonSaveData::kFace>(3);
    CQuorSurface target;
    CQuorSurface* surface = nullptr;
    CREGION region;
    // Without the portrait cache the button is only cleared and the face is not found.
    cmdctrl_util::SetKaoSurfaceButton(&target, pcPerson(12));
    ASSERT_EQ(uiGetDrawCallCount(), 1u);
    EXPECT_EQ(pGetDrawCall(0)->eCall, EDrawCall::FILL);
    EXPECT_EQ(cmdctrl_util::GetKaoSurface(pcPerson(12), static_cast<enDiffSize>(2), &surface, region),
              quorframebuffer::kCreateFail);
    EXPECT_EQ(surface, nullptr);
    EXPECT_EQ(cmdctrl_util::GetKaoSurface(3, static_cast<enDiffSize>(2), &surface, region), 1);
    EXPECT_EQ(region, CREGION(0, 0, 0, 0));
    surface = &target;
    EXPECT_FALSE(cmdctrl_util::bGetKaoSurface(pcPerson(12), static_cast<enDiffSize>(2), &surface, region));
    EXPECT_EQ(surface, nullptr);
    ClearDrawCalls();

    portrait_test::CPortraitEnvironment portraits;
    portraits.Up();
    cmdctrl_util::SetKaoSurfaceButton(&target, pcPerson(12));
    const std::vector<SDrawCall> calls = DrawCalls();
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].eCall, EDrawCall::FILL);
    EXPECT_EQ(calls[0].pTarget, &target);
    EXPECT_EQ(calls[1].eCall, EDrawCall::FRAME_BUFFER);
    EXPECT_EQ(calls[1].nValue, 3);  // the face number
    EXPECT_EQ(calls[1].nX, 2);      // size class 2
    const CREGION face(0, 0, 48, 60);
    const struct {
        CREGION rcTo;
        uint8_t byAlpha;
        uint32_t dwColour;
        int32_t nDrawType;
    } cells[] = {
        {CREGION(0, 0, 48, 60), 255, CQuorSurface::kNeutralColour, 0},
        {CREGION(48, 0, 48, 60), 255, CQuorSurface::kNeutralColour, 0},
        {CREGION(96, 0, 48, 60), 192, 0x40404040u, 4},
        {CREGION(144, 0, 48, 60), 128, CQuorSurface::kNeutralColour, 2},  // the blend draws with type 2
    };
    for (uint32_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const SDrawCall& c = calls[2 + i];
        ASSERT_EQ(c.eCall, EDrawCall::DRAW);
        EXPECT_EQ(c.pTarget, &target);
        EXPECT_NE(c.param.pSource, nullptr);
        EXPECT_EQ(c.param.rcSource, face);
        EXPECT_EQ(c.param.rcDestination, cells[i].rcTo);
        EXPECT_EQ(c.param.byAlpha, cells[i].byAlpha);
        EXPECT_EQ(c.param.dwColour, cells[i].dwColour);
        EXPECT_EQ(c.param.eDrawType, cells[i].nDrawType);
    }

    // Without an officer the button is only cleared; without a target nothing happens.
    ClearDrawCalls();
    cmdctrl_util::SetKaoSurfaceButton(&target, nullptr);
    cmdctrl_util::SetKaoSurfaceButton(nullptr, pcPerson(12));
    ASSERT_EQ(uiGetDrawCallCount(), 1u);
    EXPECT_EQ(pGetDrawCall(0)->eCall, EDrawCall::FILL);

    // The face rectangle as a region and by face number.
    EXPECT_EQ(cmdctrl_util::GetKaoSurface(pcPerson(12), static_cast<enDiffSize>(2), &surface, region), 0);
    EXPECT_NE(surface, nullptr);
    EXPECT_EQ(region, face);
    EXPECT_EQ(cmdctrl_util::GetKaoSurface(nullptr, static_cast<enDiffSize>(2), &surface, region),
              quorframebuffer::kCreateFail);
    EXPECT_EQ(surface, nullptr);
    EXPECT_EQ(cmdctrl_util::GetKaoSurface(3, static_cast<enDiffSize>(2), &surface, region), 1);
    EXPECT_EQ(region, face);
    // Found: the cache's answer 0 with its surface (the city panel's governor and the plan card's
    // officer are drawn only then); no officer is not found.
    surface = nullptr;
    EXPECT_TRUE(cmdctrl_util::bGetKaoSurface(pcPerson(12), static_cast<enDiffSize>(2), &surface, region));
    EXPECT_NE(surface, nullptr);
    EXPECT_EQ(region, face);
    EXPECT_FALSE(cmdctrl_util::bGetKaoSurface(nullptr, static_cast<enDiffSize>(2), &surface, region));
    EXPECT_EQ(surface, nullptr);
    portraits.Down();
}

TEST_F(CCmdCtrlUtilTest, DesignButtonIconsCellsAndTexts) {
    CHouseDesignElement* designs = g_GameData.cGetHouseDesignElement();
    designs->Bind();
    SHouseDesignSaveData* r = designs->pGetRecord(9);
    std::memcpy(r->pbyGet<SHouseDesignSaveData::kName>(), "\x8e\x73\x8f\xea", 4);
    r->Set<SHouseDesignSaveData::kKensetsuCost>(1234);
    CQuorSurface target;
    CQuorSurface icons;
    // The design kind picks the icon square of the sheet.
    const struct {
        int32_t nKind;
        CNPOINT icon;
    } kinds[] = {{0, {60, 0}}, {1, {0, 0}},   {2, {180, 60}}, {3, {120, 0}},
                 {4, {180, 0}}, {5, {0, 60}}, {6, {60, 60}},  {7, {120, 60}}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.nKind);
        r->Set<SHouseDesignSaveData::kKind>(k.nKind);
        ClearDrawCalls();
        cmdctrl_util::SetDesignSurfaceButton(&target, &icons, static_cast<EHouseDesign>(9));
        const std::vector<SDrawCall> calls = DrawCalls();
        ASSERT_EQ(calls.size(), 12u);
        for (uint32_t i = 0; i < 4; ++i) {
            EXPECT_EQ(calls[i].eCall, EDrawCall::DRAW);
            EXPECT_EQ(calls[i].param.pSource, &icons);
            EXPECT_EQ(calls[i].param.rcSource, CREGION(k.icon.x, k.icon.y, 60, 60));
        }
    }
    // The four cells, each with the cost and the name in white, font 0.
    const std::vector<SDrawCall> calls = DrawCalls();
    const struct {
        uint8_t byAlpha;
        uint32_t dwColour;
        int32_t nDrawType;
    } cells[] = {
        {255, CQuorSurface::kNeutralColour, 0},
        {192, 0x70701040u, 2},
        {192, 0x40404040u, 4},
        {128, CQuorSurface::kNeutralColour, 2},  // the blend draws with type 2
    };
    for (uint32_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const int32_t x = static_cast<int32_t>(i) * 60;
        EXPECT_EQ(calls[i].pTarget, &target);
        EXPECT_EQ(calls[i].param.rcDestination, CREGION(x, 0, 60, 60));
        EXPECT_EQ(calls[i].param.byAlpha, cells[i].byAlpha);
        EXPECT_EQ(calls[i].param.dwColour, cells[i].dwColour);
        EXPECT_EQ(calls[i].param.eDrawType, cells[i].nDrawType);
        const SDrawCall& cost = calls[4 + 2 * i];
        const SDrawCall& name = calls[5 + 2 * i];
        EXPECT_EQ(cost.eCall, EDrawCall::TEXT);
        EXPECT_STREQ(cost.szText, "1234");
        EXPECT_EQ(cost.nX, x + 2);
        EXPECT_EQ(cost.nY, 2);
        EXPECT_STREQ(name.szText, "\x8e\x73\x8f\xea");
        EXPECT_EQ(name.nX, x + 2);
        EXPECT_EQ(name.nY, 42);
        for (const SDrawCall* t : {&cost, &name}) {
            EXPECT_EQ(t->pTarget, &target);
            EXPECT_EQ(t->uiColour, 0xFFFFFFFFu);
            EXPECT_EQ(t->nFont, 0);
        }
    }
    // A design outside the table draws nothing.
    ClearDrawCalls();
    cmdctrl_util::SetDesignSurfaceButton(&target, &icons, static_cast<EHouseDesign>(-1));
    EXPECT_EQ(uiGetDrawCallCount(), 0u);
}

TEST_F(CCmdCtrlUtilTest, CommandMessageBox) {
    for (int32_t se : {23, -1}) {
        SCOPED_TRACE(se);
        g_StandInJournal.Clear();
        pGetMesWin()->ResetRecord();
        cmdctrl_util::CommandMSG("\x8a\xae\x97\xb9", static_cast<eSE_ID>(se));
        const int32_t call = g_StandInJournal.nFind("sndmgrPlaySE");
        if (se == -1) {
            EXPECT_EQ(call, -1);
        } else {
            ASSERT_GE(call, 0);
            const SStandInCall* c = g_StandInJournal.pGetCall(static_cast<uint32_t>(call));
            EXPECT_EQ(c->anArg[0], se);
            EXPECT_EQ(c->anArg[2], 3);  // cancel type
        }
        const CMesWin* window = pGetMesWin();
        EXPECT_EQ(window->uiGetOpenCount(), 1u);
        ASSERT_NE(window->pGetLastShown(), nullptr);
        EXPECT_STREQ(window->pGetLastShown()->szText, "\x8a\xae\x97\xb9");
        EXPECT_FALSE(window->IsOpen());
        EXPECT_EQ(window->uiGetCloseCount(), 1u);
    }
}

TEST_F(CCmdCtrlUtilTest, TutorialMessagesShowAndCloseTheStill) {
    Person(40);
    CTutoStill still;
    const CMesWin* window = pGetMesWin();
    // Steps in order: still id, whether the window is reopened, the still shown after, bust-up side.
    // No resource bundles are loaded here, so no still picture ever shows: every line with a still
    // reopens the window, and none closes a still (the shell's still tests run these lines with
    // pictures).
    const struct {
        int32_t nStill;
        bool bReopen;
        bool bShownAfter;
        uint32_t uiShows;
        uint32_t uiCloses;
        E_BUSTUP_POS ePos;
    } steps[] = {
        {5, true, false, 1, 0, BUSTUP_POS_LEFT},   // no still up: the window reopens, the still is asked for
        {65, true, false, 2, 0, BUSTUP_POS_LEFT},  // its picture did not load: the window reopens again
        {70, false, false, 2, 0, BUSTUP_POS_CENTRE},  // 70 means none: nothing shown, nothing to close
        {66, false, false, 2, 0, BUSTUP_POS_CENTRE},  // none with no still up: nothing to close
        {-1, false, false, 2, 0, BUSTUP_POS_CENTRE},  // a negative id means none as well
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.nStill);
        const uint32_t opens = window->uiGetOpenCount();
        const uint32_t closes = window->uiGetCloseCount();
        DoTutorialMes(pcPerson(40), still, "\x82\xa0", static_cast<eTUTOSTILL>(s.nStill));
        EXPECT_EQ(window->uiGetOpenCount() - opens, s.bReopen ? 1u : 0u);
        EXPECT_EQ(window->uiGetCloseCount() - closes, s.bReopen ? 1u : 0u);
        EXPECT_EQ(still.isShow(), s.bShownAfter);
        EXPECT_EQ(still.uiGetShowCount(), s.uiShows);
        EXPECT_EQ(still.uiGetCloseCount(), s.uiCloses);
        ASSERT_NE(window->pGetLastShown(), nullptr);
        EXPECT_EQ(window->pGetLastShown()->ePerson, 40);
        EXPECT_EQ(window->pGetLastShown()->ePosition, s.ePos);
        EXPECT_STREQ(window->pGetLastShown()->szText, "\x82\xa0");
    }
    EXPECT_EQ(still.eGetLastStill(), 65);
    EXPECT_EQ(still.eGetLastPos(), 1);
}

TEST_F(CCmdCtrlUtilTest, TutorialDarkensTheActiveScreen) {
    CTutoStill still;
    // Without a sprite screen only the window opens and closes.
    StartTutorialCommon();
    EXPECT_TRUE(pGetMesWin()->IsOpen());
    EndTutorialCommon(still);
    EXPECT_FALSE(pGetMesWin()->IsOpen());
    EXPECT_EQ(uiGetDrawCallCount(), 0u);

    CQuorSpriteScreen below;
    CQuorSpriteScreen top;
    CQuorSpriteScreenManager::AddSpriteScreen(&below);
    CQuorSpriteScreenManager::AddSpriteScreen(&top);
    StartTutorialCommon();
    still.Show(static_cast<eTUTOSTILL>(3), static_cast<E_PUT_POS>(1));
    EXPECT_TRUE(top.pGetScreenEffect()->isActive());
    EXPECT_FALSE(below.pGetScreenEffect()->isActive());
    EndTutorialCommon(still);
    CQuorSpriteScreenManager::RemoveSpriteScreen(&top);
    CQuorSpriteScreenManager::RemoveSpriteScreen(&below);
    EXPECT_EQ(CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen(), nullptr);

    EXPECT_FALSE(still.isShow());
    EXPECT_FALSE(top.pGetScreenEffect()->isActive());
    const std::vector<SDrawCall> calls = DrawCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].eCall, EDrawCall::BEGIN_EFFECT);
    EXPECT_EQ(calls[0].pTarget, top.pGetScreenEffect());
    EXPECT_EQ(calls[0].nValue, 128);  // level
    EXPECT_EQ(calls[0].nX, 0);        // effect type
    EXPECT_EQ(calls[0].nFont, 1000);  // milliseconds
    EXPECT_EQ(calls[1].eCall, EDrawCall::END_EFFECT);
    EXPECT_EQ(calls[1].nFont, 500);
}

TEST_F(CCmdCtrlUtilTest, OfficerTests) {
    const struct {
        int32_t nPerson;
        int32_t nHouse;
        int32_t nLocation;
        bool bTaiki;
        bool bInCity;
    } cases[] = {
        {10, kNone, 0, true, true},
        {11, kNone, 39, true, true},
        {12, kNone, 40, false, true},
        {13, 7, 5, false, true},          // works in a building
        {14, kNone, 64, false, true},     // a foreign city
        {15, kNone, 300, false, true},    // an action unit
        {16, kNone, 2048, false, false},  // an army
        {17, kNone, 2089, false, false},
        {18, kNone, 2090, false, true},
        {19, kNone, 2100, false, true},   // a foreign army
        {20, kNone, kNone, false, true},
        {1499, kNone, 3, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nPerson);
        Person(c.nPerson).House(c.nHouse).Location(c.nLocation).Mibun(2);
        EXPECT_EQ(cmdctrl_util::IsTaikiPerson(pcPerson(c.nPerson)), c.bTaiki);
        EXPECT_EQ(cmdctrl_util::IsInCityPerson(pcPerson(c.nPerson)), c.bInCity);
        EXPECT_TRUE(cmdctrl_util::IsGenekiPerson(pcPerson(c.nPerson)));  // free as well as serving
    }
    // A record whose own number lies past the table is no officer of the lists.
    Person(21).Location(3).Put<SPersonSaveData::kNumber>(1600);
    EXPECT_FALSE(cmdctrl_util::IsTaikiPerson(pcPerson(21)));
    EXPECT_FALSE(cmdctrl_util::IsGenekiPerson(pcPerson(21)));
    EXPECT_FALSE(cmdctrl_util::IsTaikiPerson(nullptr));
    EXPECT_FALSE(cmdctrl_util::IsInCityPerson(nullptr));
    EXPECT_FALSE(cmdctrl_util::IsGenekiPerson(nullptr));
}

TEST_F(CCmdCtrlUtilTest, SkillTalliesAndPlanNeeds) {
    Person(1).Skill(0, 1).Skill(19, 5);
    Person(2).Skill(0, 1).Skill(7, 1);
    Person(3);
    const EPerson list[] = {static_cast<EPerson>(1), static_cast<EPerson>(2), static_cast<EPerson>(-1),
                            static_cast<EPerson>(1500), static_cast<EPerson>(3), static_cast<EPerson>(1)};
    int32_t counts[20];
    std::memset(counts, 0x55, sizeof(counts));
    cmdctrl_util::GetTotalPersonSkillArray(list, 6, counts);
    for (int32_t s = 0; s < 20; ++s) {
        const int32_t expected = s == 0 ? 3 : (s == 19 ? 2 : (s == 7 ? 1 : 0));
        EXPECT_EQ(counts[s], expected) << s;
    }
    cmdctrl_util::GetTotalPersonSkillArray(list, 0, counts);
    for (int32_t s = 0; s < 20; ++s) {
        EXPECT_EQ(counts[s], 0) << s;
    }

    int32_t skills[21];
    std::memset(skills, 0x55, sizeof(skills));
    cmdctrl_util::GetNecessarySkillArray(static_cast<EHisaku>(60), skills);  // no such plan
    EXPECT_EQ(skills[0], 0x55555555);
    cmdctrl_util::GetNecessarySkillArray(static_cast<EHisaku>(12), skills);
    for (int32_t s = 0; s < 20; ++s) {
        EXPECT_EQ(skills[s], 0) << s;
    }
    EXPECT_EQ(skills[20], 0x55555555);
    EXPECT_EQ(cmdctrl_util::nGetNecessarySkillNum(static_cast<EHisaku>(12)), 0);
}

TEST_F(CCmdCtrlUtilTest, SpeakerOfAGroup) {
    AddForce(0, 100);
    AddDistrict(0, 0, 100);
    AddDistrict(1, 0, 101);
    AddCity(5, 0, 102);
    AddCity(6, 1, 103);
    Officer(100, 0, 5).NatureRank(0);
    Officer(101, 1, 6).NatureRank(1);
    Officer(102, 0, 5).NatureRank(2);
    Officer(103, 1, 6).NatureRank(1);
    Officer(104, 0, 5).NatureRank(3);
    Officer(105, 0, 5).NatureRank(3);
    Rebuild();
    const struct {
        std::vector<int32_t> list;
        int32_t nLeader;
    } cases[] = {
        {{105, 104, 103, 102, 101}, 101},  // a district ruler before governors and higher nature ranks
        {{105, 104, 103, 102}, 102},       // governors next, the higher nature rank first
        {{105, 104}, 104},                 // equal nature ranks: the lower number
        {{105}, 105},
    };
    for (const auto& c : cases) {
        std::vector<EPerson> list;
        for (int32_t p : c.list) {
            list.push_back(static_cast<EPerson>(p));
        }
        EXPECT_EQ(cmdctrl_util::eGetPersonMsgLeader(list.data(), static_cast<uint32_t>(list.size())), c.nLeader);
    }
    EPerson none[1] = {static_cast<EPerson>(7)};
    EXPECT_EQ(cmdctrl_util::eGetPersonMsgLeader(none, 0), -1);
    EXPECT_EQ(cmdctrl_util::eGetPersonMsgLeader(nullptr, 3), -1);
    cmdctrl_util::DefenceUpAction();
}

TEST_F(CCmdCtrlUtilTest, ByteComparison) {
    const struct {
        const char* pszA;
        const char* pszB;
        int32_t n;
        int32_t nResult;
    } cases[] = {
        {"abc", "abc", 3, 0},   {"abc", "abd", 3, -1},  {"abd", "abc", 3, 1},
        {"abc", "abd", 2, 0},   {"\x80", "\x7f", 1, 1}, // unsigned bytes
        {"x", "y", 0, 0},       {"x", "y", -4, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CmpMem(c.pszA, c.pszB, c.n), c.nResult) << c.pszA << " " << c.pszB << " " << c.n;
    }
}

TEST_F(CCmdCtrlUtilTest, ResearchFigures) {
    AddRealm(0, 0, 5, 100);
    Officer(101, 0, 5).Abilities(50, 50, 81, 50);
    Officer(102, 0, 5).Abilities(50, 50, 80, 50);
    Rebuild();
    CTechnologyElement* techs = g_GameData.cGetTechnologyElement();
    techs->Bind();
    STechnologySaveData* t = techs->pGetRecord(3);
    t->Set<STechnologySaveData::kNumber>(3);
    t->SetAt<STechnologySaveData::kParam>(0, 2);  // intelligence
    SetParam(493, 5);                             // research of level 0 takes 5 turns
    const EPerson pair[] = {static_cast<EPerson>(101), static_cast<EPerson>(102)};
    const int32_t base = quorfunc::nGetNecessaryParam(techs->pcGetTechnology(static_cast<ETechnology>(3)), pcForce(0));
    ASSERT_EQ(pcPerson(101)->nGetNouryoku(static_cast<EParamPerson>(2)), 81);

    const struct {
        int32_t nMargin;  // tuning parameter 34
        int32_t nTurns;   // research of the force without shortening
        int32_t nShortened;
    } cases[] = {
        {80 - base, 5, 1},  // needs 80: the mean (80) reaches it
        {81 - base, 5, 0},  // needs 81
        {80 - base, 1, 0},  // one turn cannot be shortened
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "margin " << c.nMargin << " turns " << c.nTurns);
        SetParam(34, c.nMargin);
        SetParam(493, c.nTurns);
        int32_t turns = -7;
        int32_t shortened = -7;
        int32_t ability = -7;
        int32_t needed = -7;
        cmdctrl_util::GetKenkyuuParam(turns, shortened, ability, needed, pair, static_cast<ECity>(5),
                                      static_cast<ETechnology>(3));
        EXPECT_EQ(ability, 80);  // (81 + 80) / 2, truncating
        EXPECT_EQ(needed, base + c.nMargin);
        EXPECT_EQ(shortened, c.nShortened);
        EXPECT_EQ(turns, pcCity(5)->CalcBaseKenkyuuTurn(static_cast<ETechnology>(3)) - c.nShortened);
    }

    // Stops: turns 0 and the other figures as they were.
    const EPerson missing[] = {static_cast<EPerson>(101), static_cast<EPerson>(-1)};
    const struct {
        const EPerson* pOfficers;
        int32_t nCity;
        int32_t nTech;
    } stops[] = {
        {pair, 6, 3},      // a city of no force
        {pair, 40, 3},     // no such city
        {pair, 5, 35},     // no such technology
        {missing, 5, 3},   // an officer missing
    };
    for (const auto& s : stops) {
        SCOPED_TRACE(testing::Message() << s.nCity << " " << s.nTech);
        int32_t turns = -7;
        int32_t shortened = -7;
        int32_t ability = -7;
        int32_t needed = -7;
        cmdctrl_util::GetKenkyuuParam(turns, shortened, ability, needed, s.pOfficers, static_cast<ECity>(s.nCity),
                                      static_cast<ETechnology>(s.nTech));
        EXPECT_EQ(turns, 0);
        EXPECT_EQ(shortened, -7);
        EXPECT_EQ(ability, -7);
        EXPECT_EQ(needed, -7);
    }
}

}  // namespace
