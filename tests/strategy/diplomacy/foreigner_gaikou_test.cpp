// A force's envoy at a foreign tribe: the computer's request checked per service, the deal run for a
// request that passes, the player's scene with its closing lines and the choice broken off, the
// return step, the break-up of a withdrawn army, and the visit that does not happen at all.
#include "strategy/diplomacy/foreigner_gaikou.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "../turn/foreigner_month_support.h"
#include "gamedata/action_unit.h"
#include "gamedata/realm/city.h"
#include "rules/foreigner_util.h"
#include "rules/quorfunc.h"
#include "strategy/diplomacy/gaikou_rules_busshi.h"
#include "strategy/diplomacy/gaikou_seiji.h"
#include "strategy/commands/middle_map_dialog.h"
#include "strategy/diplomacy/foreigner_gaikou_cmd_dialog.h"
#include "strategy/screen/info_win.h"
#include "gaikou_screen_fixture.h"
#include "support/text_golden.h"
#include "text/yes_no_narration.h"
#include "params/param_force.h"
#include "params/param_foreigner_force.h"
#include "gamedata/realm/force.h"
#include "ui/framework/surface_draw_journal.h"
#include "ui/framework/text_area.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/framework/window_system.h"

namespace foreigner_gaikou_test {

using namespace foreigner_month_support;

inline constexpr int32_t kUnit = 7;
inline constexpr int32_t kGold = 50'000;
inline constexpr int32_t kSupply = 700;  // 10 x friendship 70
inline constexpr int32_t kPrice = 700;
inline constexpr int32_t kPurposeRaid = 8;
inline constexpr int32_t kPurposeWithdraw = 9;
inline constexpr int32_t kPurposeHire = 10;
inline constexpr int32_t kPurposeFood = 11;

class CForeignerGaikouTest : public gaikou_screen_fixture::TGaikouScreenTest<CForeignerMonthTest> {
protected:
    void SetUp() override {
        TGaikouScreenTest::SetUp();
        // The player's visits open the foreign-tribe dialog on the screen.
        m_Screen.Start({});
        for (int32_t d : {kPlayerDistrict, kCompDistrict}) {
            pcDistrict(d)->SetGold(kGold);
            pcDistrict(d)->SetFood(20'000);
        }
        pcOwnTribe()->SetFriendship(kPlayerForce, 70);
        pcOwnTribe()->SetFriendship(kCompForce, 70);
        for (int32_t band = 0; band < 6; ++band) {  // no overcharge
            SetParam(1102 + band, 0);
            SetParam(1108 + band, 0);
        }
        // The tribe supplies 10 per point of friendship and asks a gold per unit, with no revision.
        SetParam(1032, 10);
        SetParam(1067, 10);
        SetParam(717, 100);
        SetParam(351, 10);
        for (const int32_t first : {718, 722, 734, 1026}) {
            for (int32_t i = 0; i < 6; ++i) {
                SetParam(first + i, 1000);
            }
        }
    }
    void TearDown() override {
        TGaikouScreenTest::TearDown();
    }
    // The envoy's diplomacy unit of force (its sovereign), bound for the tribe with a purpose and a
    // second city.
    static CActionUnit* Envoy(int32_t force, int32_t purpose, int32_t city = -1) {
        const bool player = force == kPlayerForce;
        CActionUnit* unit = MakeActionUnit(kUnit, kQuorCmdGaikou, player ? kPlayerDistrict : kCompDistrict,
                                           player ? kPlayerSeat : kCompSeat, {player ? kPlayerSovereign : kCompSovereign});
        using S = SActionUnitSaveData;
        SActionUnitSaveData* r = g_GameData.cGetActionUnitElement()->pGetRecord(static_cast<uint32_t>(kUnit));
        r->Set<S::kTarget>(CActionUnit::nCalcTargetForForeignerForce(static_cast<EForeignerForce>(kTribe)));
        r->Set<S::kPurpose>(purpose);
        r->Set<S::kSecondCity>(city);
        return unit;
    }
    static void Visit(int32_t force, CActionUnit* unit) {
        BeginForeignerGaikouKoushou(unit, pcForce(force), pcTribeForce(), nullptr, nullptr, nullptr);
    }
    static CActionUnit* pcEnvoyUnit() {
        return g_GameData.cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(kUnit));
    }
    static bool Returned() { return pcEnvoyUnit()->eGetCommand() == kQuorCmdKikan; }
    static int32_t Price(int32_t purpose, int32_t* second = nullptr) {
        return foreigner_util::nCalcRequestGold(purpose, static_cast<EForeignerForce>(kTribe),
                                                static_cast<EPerson>(kCompSovereign), second);
    }
    // The dialog framed on the screen's heap.
    void Prepare(CForeignerGaikouKousyouCmdDialog& dialog) {
        SQuorDialogParam frame;
        frame.pAllocator = m_Screen.pHeap();
        frame.rgRequest = CREGION(0, 0, 1024, 490);
        dialog.Initialize(frame);
    }
    // The envoy's own lines: the salutation and the closing line.
    static bool IsEnvoyLine(int32_t message) {
        return (message >= 11406 && message <= 11408) || (message >= 11429 && message <= 11431);
    }
};

// The check of a request per service: the tribe must be able to serve it and the envoy's district to
// pay the price (up to all its gold).
TEST_F(CForeignerGaikouTest, TheRequestsCheckPerService) {
    struct SCase {
        const char* pszName;
        int32_t nPurpose;
        int32_t nArmyCity;  // the tribe's army stands here; -1 none out
        int32_t nGold;      // the price against the district's kGold
        bool bPasses;
    };
    const SCase cases[] = {
        {"food paid with all the gold", kPurposeFood, -1, kGold, true},
        {"food the district cannot pay", kPurposeFood, -1, kGold + 1, false},
        {"hiring with no army out", kPurposeHire, -1, 100, true},
        {"hiring with the army elsewhere", kPurposeHire, kEnemySeat, 100, true},
        {"hiring while the army stands in the envoy's lands", kPurposeHire, kCompSeat, 100, false},
        {"withdrawal of an army elsewhere", kPurposeWithdraw, kEnemySeat, 100, true},
        {"withdrawal of an army in the envoy's lands", kPurposeWithdraw, kCompSeat, 100, false},
        {"withdrawal with no army out", kPurposeWithdraw, -1, 100, false},
        {"raid while the army is out", kPurposeRaid, kEnemySeat, 100, false},
        {"raid on a city the tribe cannot attack", kPurposeRaid, -1, 100, false},
        {"a purpose toward forces", 3, -1, kGold + 1, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Renew();
        if (c.nArmyCity != -1) {
            TribeArmy(c.nArmyCity, {{kTribeLeader, 2000}});
        }
        const SForeignerGaikouData data{c.nPurpose, kPlayerSeat, c.nGold, 0, 0, 0};
        EXPECT_EQ(bCheckForeignerGaikouData(static_cast<EForeignerForce>(kTribe), static_cast<EPerson>(kCompSovereign),
                                            data),
                  c.bPasses);
    }
    // Missing parties fail every request.
    const SForeignerGaikouData food{kPurposeFood, -1, 0, 0, 0, 0};
    EXPECT_FALSE(bCheckForeignerGaikouData(static_cast<EForeignerForce>(6), static_cast<EPerson>(kCompSovereign), food));
    EXPECT_FALSE(bCheckForeignerGaikouData(static_cast<EForeignerForce>(kTribe), static_cast<EPerson>(-1), food));
}

// The computer's envoy asks for its unit's purpose at the tribe's price; the deal runs when the check
// passes, and the envoy goes home either way without a line shown.
TEST_F(CForeignerGaikouTest, TheComputersRequestComesFromItsUnitAndIsDealt) {
    for (const int32_t purpose : {kPurposeFood, kPurposeHire}) {
        for (const bool affordable : {true, false}) {
            SCOPED_TRACE(purpose * 10 + affordable);
            Renew();
            int32_t second = 0;
            const int32_t price = Price(purpose, &second);
            ASSERT_EQ(price, kPrice);
            ASSERT_EQ(second, kSupply);
            if (!affordable) {
                TribeArmy(kCompSeat, {{kTribeLeader, 2000}});  // stands in the envoy's lands
            }
            const int32_t gold = pcDistrict(kCompDistrict)->nGetGold();
            const int32_t food = pcDistrict(kCompDistrict)->nGetFood();
            CActionUnit* unit = Envoy(kCompForce, purpose, kPlayerSeat);
            SForeignerGaikouData data = kForeignerGaikouDataEmpty;
            SetForeignerGaikouData(unit, static_cast<EForeignerForce>(kTribe), static_cast<EPerson>(kCompSovereign),
                                   data);
            EXPECT_EQ(data.ePurpose, purpose);
            EXPECT_EQ(data.eCity, kPlayerSeat);
            EXPECT_EQ(data.nGold, price);
            EXPECT_EQ(data.nSecond, second);

            Visit(kCompForce, unit);
            EXPECT_TRUE(Returned());
            EXPECT_EQ(pcDistrict(kCompDistrict)->nGetGold(), affordable ? gold - price : gold);
            EXPECT_EQ(pcDistrict(kCompDistrict)->nGetFood(),
                      affordable && purpose == kPurposeFood ? food + second : food);
            EXPECT_TRUE(ShownLines(IsEnvoyLine).empty());
        }
    }
}

// An accepted withdrawal breaks the army up after the envoy has set off home; a refused one or any
// other service leaves it in the field.
TEST_F(CForeignerGaikouTest, AnAcceptedWithdrawalBreaksTheArmyUpAfterTheReturn) {
    TribeArmy(kEnemySeat, {{kTribeLeader, 2000}});
    ASSERT_TRUE(pcTribeArmy()->IsUsed());
    Visit(kCompForce, Envoy(kCompForce, kPurposeWithdraw));
    EXPECT_TRUE(Returned());
    EXPECT_FALSE(pcTribeArmy()->IsUsed());
    EXPECT_EQ(pcDistrict(kCompDistrict)->nGetGold(), kGold - Price(kPurposeWithdraw));

    // The army stands in the envoy's lands: the request never reaches the tribe and the army stays.
    Renew();
    TribeArmy(kCompSeat, {{kTribeLeader, 2000}});
    Visit(kCompForce, Envoy(kCompForce, kPurposeWithdraw));
    EXPECT_TRUE(Returned());
    EXPECT_TRUE(pcTribeArmy()->IsUsed());
}

// The player's envoy: the scene's lines around the choice, the background and the music; breaking off
// the choice runs no deal and closes with 11429, an accepted deal with 11430, a refused one with 11431.
TEST_F(CForeignerGaikouTest, ThePlayersSceneAndItsClosingLine) {
    struct SCase {
        const char* pszName;
        bool bDecided;
        bool bYes;  // the player's answer to the tribe's offer
        int32_t nClosing;
    };
    const SCase cases[] = {
        {"broken off", false, false, 11429},
        {"accepted", true, true, 11430},
        {"refused", true, false, 11431},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Renew();
        // The food purchase at the tribe's price: the focus starts on the first service the player can
        // ask for and goes down to the food button, which A presses; B breaks off, which the player
        // confirms.
        SForeignerGaikouParties parties{};
        ASSERT_TRUE(bLookUpForeignerGaikouParties(pcTribeForce(), pcPerson(kPlayerSovereign), parties));
        int32_t first = 0;
        while (first < kForeignerServiceNum && nGetForeignerServiceDisableMsg(first, parties) != 0) {
            ++first;
        }
        ASSERT_EQ(nGetForeignerServiceDisableMsg(kPurposeFood - kForeignerServiceFirst, parties), 0);
        const int32_t price = parties.anPrice[kPurposeFood - kForeignerServiceFirst];
        std::string script = "wait 3\n";
        if (c.bDecided) {
            for (int32_t i = first; i < kPurposeFood - kForeignerServiceFirst; ++i) {
                script += "press DOWN\nwait 2\n";
            }
            script += "press A\nwait 3\n";
        } else {
            yes_no_script::PushAnswer(true);
            script += "press B\nwait 3\n";
        }
        yes_no_script::PushAnswer(c.bYes);
        m_Screen.Play(script, [&] {
            Visit(kPlayerForce, Envoy(kPlayerForce, -1));
            return 0;
        });
        EXPECT_TRUE(Returned());
        const std::string envoy = "P" + std::to_string(kPlayerSovereign);
        const std::string chief = "P" + std::to_string(kTribeLeader);
        const std::vector<std::string> lines = ShownLines(IsEnvoyLine);
        ASSERT_GE(lines.size(), 4u);
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3),
                  (std::vector<std::string>{envoy + " 11406", envoy + " 11407", chief + " 11408"}));
        EXPECT_EQ(lines.back(), envoy + " " + std::to_string(c.nClosing));
        EXPECT_EQ(pcDistrict(kPlayerDistrict)->nGetGold(), c.bYes ? kGold - price : kGold);
        EXPECT_EQ(g_StandInJournal.uiCountOf("CStrategyForeignerGaikouKousyouCmdCtrl::DoCommand"), 1u);
        const int32_t on = g_StandInJournal.nFind("CForeignerGaikouBg::PutOnBG");
        const int32_t off = g_StandInJournal.nFind("CForeignerGaikouBg::PutOffBG");
        ASSERT_GE(on, 0);
        EXPECT_GT(off, on);
        EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(g_StandInJournal.nFind("sndmgrChangeBGM")))->anArg[0],
                  13);
        EXPECT_EQ(g_StandInJournal.uiCountOf("CForeignerGaikouBg::PutOffBG"), 1u);
        const int32_t voice = g_StandInJournal.nFind("sndmgrPlaySenryakuVoice");
        ASSERT_GE(voice, 0);
        EXPECT_LT(voice, on);
        EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(voice))->anArg[0], kPlayerSovereign);
        EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(voice))->anArg[2], 6);
    }
}

// Missing parties: no visit at all (the unit keeps its command) when the tribe, the force or the
// unit is missing or the chief has no lands; a computer envoy without a purpose goes home at once without a deal.
TEST_F(CForeignerGaikouTest, NoVisitWithoutItsPartiesAndNoDealWithoutAPurpose) {
    CActionUnit* unit = Envoy(kCompForce, kPurposeFood);
    BeginForeignerGaikouKoushou(unit, pcForce(kCompForce), nullptr, nullptr, nullptr, nullptr);
    BeginForeignerGaikouKoushou(unit, nullptr, pcTribeForce(), nullptr, nullptr, nullptr);
    BeginForeignerGaikouKoushou(nullptr, pcForce(kCompForce), pcTribeForce(), nullptr, nullptr, nullptr);
    pcPerson(kTribeLeader)->SetForeignerDistrict(static_cast<EForeignerDistrict>(-1));  // the chief has no lands
    Visit(kCompForce, unit);
    EXPECT_EQ(pcEnvoyUnit()->eGetCommand(), kQuorCmdGaikou);
    EXPECT_EQ(pcDistrict(kCompDistrict)->nGetGold(), kGold);

    Renew();
    Visit(kCompForce, Envoy(kCompForce, -1));
    EXPECT_TRUE(Returned());
    EXPECT_EQ(pcDistrict(kCompDistrict)->nGetGold(), kGold);
    EXPECT_EQ(pcTreasury()->nGetGold(), kTreasuryGold);
}

// The dialog's four services on the player's visit: each refused with its reason, through the rules
// the dialog reads, in the situations that call for each.
TEST_F(CForeignerGaikouTest, TheServicesRefuseWithTheirReasons) {
    struct SCase {
        const char* pszName;
        std::function<void()> arrange;
        std::array<int32_t, kForeignerServiceNum> anMsg;  // raid, withdrawal, hiring, food
    };
    const SCase cases[] = {
        {"no army out and no city to raid", [] {}, {11399, 11401, 0, 0}},
        {"a city to raid", [this] { Link(kCompSeat, kPlayerSeat); }, {0, 11401, 0, 0}},
        {"the tribe on a mission",
         [this] {
             Link(kCompSeat, kPlayerSeat);
             g_GameData.cGetForeignerElement()->pGetRecord(kTribe)->Set<SForeignerSaveData::kMission>(1);
         },
         {11398, 11401, 0, 0}},
        {"the army out elsewhere", [this] { TribeArmy(kEnemySeat, {{kTribeLeader, 2000}}); }, {11397, 0, 0, 0}},
        {"the army in the player's lands", [this] { TribeArmy(kPlayerCity, {{kTribeLeader, 2000}}); },
         {11397, 0, 11437, 11437}},
        {"no gold",
         [this] {
             TribeArmy(kEnemySeat, {{kTribeLeader, 2000}});
             pcDistrict(kPlayerDistrict)->SetGold(0);
         },
         {11397, 0, 11402, 11402}},  // the withdrawal costs nothing here
        // Beside the army's place, a short purse or a full store is the reason told.
        {"the army in the player's lands, no gold",
         [this] {
             TribeArmy(kPlayerCity, {{kTribeLeader, 2000}});
             pcDistrict(kPlayerDistrict)->SetGold(0);
         },
         {11397, 0, 11402, 11402}},
        {"the army in the player's lands, both stores nearly full",
         [this] {
             TribeArmy(kPlayerCity, {{kTribeLeader, 2000}});
             pcDistrict(kPlayerDistrict)->SetFood(kGaikouStockLimitGoods - kSupply + 1);
             pcCity(kPlayerSeat)->SetSoldier(kGaikouStockLimitSoldier - kSupply + 1);
         },
         {11397, 0, 11403, 11404}},
        {"the food store nearly full",
         [] { pcDistrict(kPlayerDistrict)->SetFood(kGaikouStockLimitGoods - kSupply + 1); }, {11399, 11401, 0, 11404}},
        {"the ruler's city nearly full of soldiers",
         [] { pcCity(kPlayerSeat)->SetSoldier(kGaikouStockLimitSoldier - kSupply + 1); }, {11399, 11401, 11403, 0}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Renew();
        c.arrange();
        SForeignerGaikouParties parties{};
        ASSERT_TRUE(bLookUpForeignerGaikouParties(pcTribeForce(), pcPerson(kPlayerSovereign), parties));
        ASSERT_EQ(parties.pRulerCity, pcCity(kPlayerSeat));
        for (int32_t service = 0; service < kForeignerServiceNum; ++service) {
            EXPECT_EQ(nGetForeignerServiceDisableMsg(service, parties), c.anMsg[static_cast<uint32_t>(service)])
                << service;
        }
    }
}

// The player asks for a raid: the first choice of the city is cancelled on the middle map, which
// leaves the dialog open with nothing chosen; the second names the city, and the request goes to the
// tribe with that city at the raid's price.
TEST_F(CForeignerGaikouTest, ARaidIsAskedWithItsCityAndPrice) {
    Link(kCompSeat, kPlayerSeat);
    SForeignerGaikouParties parties{};
    ASSERT_TRUE(bLookUpForeignerGaikouParties(pcTribeForce(), pcPerson(kPlayerSovereign), parties));
    ASSERT_EQ(parties.nCityCount, 1);
    ASSERT_EQ(nGetForeignerServiceDisableMsg(0, parties), 0);
    // On the map: B the first time; the second time the seat is chosen, A decides and the question
    // of the city is answered yes.
    int32_t maps = 0;
    std::vector<int32_t> selectable;
    m_Screen.EveryFrame([&] {
        auto* map = dynamic_cast<CMiddleMapDialog*>(g_WindowSystem.pGetModalView());
        if (map == nullptr || map->nGetResult() != 0) {
            return;
        }
        ++maps;
        const SStrategyMiddleMapParam& param = map->rGetMapParam();
        EXPECT_EQ(param.eMode, MIDDLEMAP_ATTACK_CITY);
        selectable.clear();
        for (int32_t c = 0; c < param.nRowNum; ++c) {
            if (param.pRows[c].isSelectable()) {
                selectable.push_back(c);
            }
        }
        if (maps == 1) {
            map->on_rd_up(nullptr);
            return;
        }
        param.pRows[kCompSeat].SetSelected(true);
        map->UpdateAll();
        map->on_rr_up(nullptr);
    });
    yes_no_script::PushAnswer(true);
    yes_no_script::PushAnswer(true);
    CForeignerGaikouKousyouCmdDialog dialog;
    Prepare(dialog);
    dialog.m_dwButtonFlags |= CQuorDialog::kCancel;
    dialog.SetParam(pcTribeForce(), pcPerson(kPlayerSovereign));
    EXPECT_EQ(m_Screen.Play("wait 3\npress A\nwait 3\npress A\nwait 3\n", [&] { return dialog.DoModal(nullptr); }), 1);
    m_Screen.EveryFrame(nullptr);
    EXPECT_EQ(maps, 2);
    EXPECT_EQ(selectable, std::vector<int32_t>{kCompSeat});
    SForeignerGaikouData data = kForeignerGaikouDataEmpty;
    dialog.GetData(data);
    EXPECT_EQ(data.ePurpose, kPurposeRaid);
    EXPECT_EQ(data.eCity, kCompSeat);
    EXPECT_EQ(data.nGold, parties.anPrice[0]);
    EXPECT_TRUE(bCheckForeignerGaikouData(static_cast<EForeignerForce>(kTribe), static_cast<EPerson>(kPlayerSovereign),
                                          data));
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// L2 hides the dialog under the information window on the player's ruler's city; when the window
// is closed the dialog shows again with the focus where it was, so A then asks for the service the
// player had moved to (food, below hiring, the first offered).
TEST_F(CForeignerGaikouTest, L2ShowsTheInformationWindowAndKeepsTheFocus) {
    SForeignerGaikouParties parties{};
    ASSERT_TRUE(bLookUpForeignerGaikouParties(pcTribeForce(), pcPerson(kPlayerSovereign), parties));
    ASSERT_NE(nGetForeignerServiceDisableMsg(0, parties), 0);
    ASSERT_NE(nGetForeignerServiceDisableMsg(1, parties), 0);
    ASSERT_EQ(nGetForeignerServiceDisableMsg(kPurposeHire - kForeignerServiceFirst, parties), 0);
    ASSERT_EQ(nGetForeignerServiceDisableMsg(kPurposeFood - kForeignerServiceFirst, parties), 0);
    g_GameData.cGetResultElement()->Bind();  // the window's enabling reads the production results
    CForeignerGaikouKousyouCmdDialog dialog;
    Prepare(dialog);
    dialog.SetParam(pcTribeForce(), pcPerson(kPlayerSovereign));
    // The frames on which a window was in front: its city and whether the dialog was shown meanwhile.
    std::vector<ECity> cities;
    bool dialogShown = false;
    m_Screen.EveryFrame([&] {
        for (CView* v = g_WindowSystem.pGetFocusView(); v != nullptr; v = v->pcGetParentView()) {
            if (const CInfoWin* win = dynamic_cast<const CInfoWin*>(v); win != nullptr) {
                cities.push_back(win->pcGetHomeCity() != nullptr ? win->pcGetHomeCity()->eGetNumber()
                                                                 : static_cast<ECity>(-1));
                dialogShown = dialogShown || dialog.isVisible();
                return;
            }
        }
    });
    EXPECT_EQ(m_Screen.Play("wait 3\npress DOWN\nwait 2\npress ZL\nwait 3\npress B\nwait 3\npress A\nwait 3\n",
                            [&] { return dialog.DoModal(nullptr); }),
              1);
    m_Screen.EveryFrame({});
    ASSERT_FALSE(cities.empty());
    EXPECT_GE(cities.front(), 0);
    EXPECT_EQ(cities.front(), quorfunc::eGetUserSovereignCity());
    EXPECT_EQ(std::vector<ECity>(cities.size(), cities.front()), cities);
    EXPECT_FALSE(dialogShown);
    SForeignerGaikouData data = kForeignerGaikouDataEmpty;
    dialog.GetData(data);
    EXPECT_EQ(data.ePurpose, kPurposeFood);
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// The parties' lines name the envoy's force and the tribe by their kingdoms, and draw each caption in
// the caption colour, the politics and the affinity in the plain one; the gold row is captioned with
// the envoy's force by its kingdom too.
TEST_F(CForeignerGaikouTest, ThePartiesLinesTellKingdomsAndColourTheirCaptions) {
    CForeignerGaikouKousyouCmdDialog dialog;
    Prepare(dialog);
    dialog.m_dwButtonFlags |= CQuorDialog::kCancel;
    dialog.SetParam(pcTribeForce(), pcPerson(kPlayerSovereign));
    struct SPiece {
        std::string strText;
        uint32_t uiColour;
        bool operator==(const SPiece&) const = default;
    };
    std::vector<SPiece> lines[2];
    std::vector<std::string> texts;
    uint32_t colours[3] = {};
    bool seen = false;
    m_Screen.EveryFrame([&] {
        if (seen || dialog.pcGetText(0) == nullptr) {
            return;
        }
        seen = true;
        CTextArea probe(dialog.pcGetText(0)->pGetOwnSurface());
        for (const int32_t c : {0, 20, 2}) {
            probe.SetFontColor(static_cast<EFontColor>(c));
            colours[c == 0 ? 0 : c == 20 ? 1 : 2] = probe.dwGetTextColor();
        }
        ClearDrawCalls();
        dialog.UpdateAll();
        for (uint32_t i = 0; const SDrawCall* call = pGetDrawCall(i); ++i) {
            if (call->eCall != EDrawCall::TEXT) {
                continue;
            }
            texts.emplace_back(call->szText);
            for (int32_t line = 0; line < 2; ++line) {
                if (call->pTarget == dialog.pcGetText(line)->pGetOwnSurface()) {
                    lines[line].push_back({call->szText, call->uiColour});
                }
            }
        }
    });
    yes_no_script::PushAnswer(true);
    EXPECT_EQ(m_Screen.Play("wait 3\npress B\nwait 3\n", [&] { return dialog.DoModal(nullptr); }), 0);
    m_Screen.EveryFrame(nullptr);
    ASSERT_TRUE(seen);
    CForce* force = pcForce(kPlayerForce);
    const std::string kingdom = SParamForce::str_kingdom(force);
    const std::string envoy = std::string(kingdom) + " " + pcPerson(kPlayerSovereign)->strGetFullName() + " ";
    const std::string seiji = std::to_string(nGetGaikouSeiji(pcPerson(kPlayerSovereign)));
    const uint32_t seijiColour = bIsGaikouSeijiBoost(force) ? colours[2] : colours[0];
    EXPECT_EQ(lines[0], (std::vector<SPiece>{{envoy.substr(0, SDrawCall::kTextMax), colours[0]},
                                             {"\x90\xAD\x8E\xA1", colours[1]},
                                             {seiji, seijiColour}}));
    const std::string tribe = std::string(SParamForeignerForce::str_kingdom(pcTribeForce())) + " ";
    ASSERT_EQ(lines[1].size(), 3u);
    EXPECT_EQ(lines[1][0], (SPiece{tribe, colours[0]}));
    EXPECT_EQ(lines[1][1], (SPiece{"\x91\x8A\x90\xAB", colours[1]}));
    EXPECT_EQ(lines[1][2].uiColour, colours[0]);
    EXPECT_NE(std::find(texts.begin(), texts.end(), kingdom), texts.end()) << "the gold row's caption";
    EXPECT_NE(kingdom, std::string(force->strGetName()));
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// One visit as the player sees it, against its transcript: the services offered with their
// refusals, the script played, the lines and questions shown, the sounds, and what the deal changed.
TEST_F(CForeignerGaikouTest, TheTranscriptOfABoughtFoodSupply) {
    SForeignerGaikouParties parties{};
    ASSERT_TRUE(bLookUpForeignerGaikouParties(pcTribeForce(), pcPerson(kPlayerSovereign), parties));
    const char* const names[kForeignerServiceNum] = {"raid", "withdrawal", "hiring", "food"};
    std::string log = "== the services offered\n";
    for (int32_t service = 0; service < kForeignerServiceNum; ++service) {
        const int32_t refusal = nGetForeignerServiceDisableMsg(service, parties);
        log += std::string(names[service]) + " price " + std::to_string(parties.anPrice[service]) +
               (refusal != 0 ? ", refused " + std::to_string(refusal) : ", offered") + "\n";
    }
    const std::string script = "wait 3\npress DOWN\nwait 2\npress A\nwait 3\n";
    log += "== the script (focus on hiring, the first offered)\n" + script;
    yes_no_script::PushAnswer(true);
    const int32_t gold = pcDistrict(kPlayerDistrict)->nGetGold();
    const int32_t food = pcDistrict(kPlayerDistrict)->nGetFood();
    g_StandInJournal.Clear();
    m_Screen.Play(script, [&] {
        Visit(kPlayerForce, Envoy(kPlayerForce, -1));
        return 0;
    });
    log += "== shown\n";
    for (const std::string& line : ShownLines()) {
        log += line + "\n";
    }
    log += "== sounds\n";
    for (uint32_t i = 0; i < g_StandInJournal.uiGetCount(); ++i) {
        const SStandInCall* call = g_StandInJournal.pGetCall(i);
        if (call != nullptr && std::string(call->pszName) == "sndmgrPlaySE") {
            log += "sound " + std::to_string(call->anArg[0]) + "\n";
        }
    }
    log += "== the player's district\ngold " + std::to_string(gold) + " -> " +
           std::to_string(pcDistrict(kPlayerDistrict)->nGetGold()) + "\nfood " + std::to_string(food) + " -> " +
           std::to_string(pcDistrict(kPlayerDistrict)->nGetFood()) + "\n";
    EXPECT_TRUE(text_golden::MatchesGolden(std::string(QUOR_DIPLOMACY_GOLDEN_DIR) + "/negotiation_foreign_food.txt",
                                           log));
}

}  // namespace foreigner_gaikou_test
