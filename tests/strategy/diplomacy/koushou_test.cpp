// A negotiation between forces: the start conditions, the player's envoy leaving without a demand,
// the player's refusal to receive an envoy, the target's and the final answer of the player, the
// eloquence step, the envoy's leaving and the surrender aftermath.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "gamedata/stand_in_journal.h"
#include "sound/sound_manager.h"
#include "strategy/ai/ai_realm_fixture.h"
#include "strategy/diplomacy/gaikou_bg.h"
#include "strategy/diplomacy/gaikou_koushou.h"
#include "strategy/diplomacy/gaikou_koushou_notes.h"
#include "strategy/diplomacy/gaikou_kousyou_cmd_ctrl.h"
#include "text/mes_transcript.h"
#include "text/yes_no_narration.h"

namespace koushou_test {

using namespace ai_realm_fixture::realm;

constexpr int32_t kGaikouCmd = 10;
constexpr int32_t kUnitSlot = 5;
constexpr int32_t kPlayerEnvoy = 12;    // serves the player's district 0
constexpr int32_t kComputerEnvoy = 21;  // serves force 1
constexpr int32_t kParamPermission = 344;

class KoushouTest : public ai_realm_fixture::CAiRealmTest {
protected:
    void SetUp() override {
        CAiRealmTest::SetUp();
        mes_transcript::Clear();
        yes_no_script::Clear();
        gaikou_cmd_script::Clear();
    }
    void TearDown() override {
        yes_no_script::Clear();
        gaikou_cmd_script::Clear();
        CAiRealmTest::TearDown();
    }

    // A diplomacy unit of officer p (with the skill of eloquence when asked) aimed at force target.
    static CActionUnit* Envoy(int32_t p, int32_t target, bool eloquent = false) {
        if (eloquent) {
            g_GameData.cGetPersonElement()->pGetRecord(static_cast<uint32_t>(p))->SetAt<SPersonSaveData::kSkill>(9, 1);
        }
        return Unit(kUnitSlot, kGaikouCmd, static_cast<int32_t>(pcPerson(p)->eGetLocationCity()), target, {p});
    }

    // A context for the phases: the unit's envoy and forces, the background of the test.
    SBeginGaikouKoushou Context(CActionUnit* unit, int32_t force, int32_t target, int32_t attempts) {
        SBeginGaikouKoushou c{};
        c.pUnit = unit;
        c.pForce = pcForce(force);
        c.pTarget = pcForce(target);
        c.pEnvoy = unit->pGetPerson(0);
        c.pRuler = pcPerson(c.pForce->eGetSovereign());
        c.pTargetRuler = pcPerson(c.pTarget->eGetSovereign());
        c.pBg = &m_Bg;
        c.nAttemptsLeft = c.nAttemptsMax = attempts;
        return c;
    }

    // The numbers of the messages shown since SetUp, in order.
    static std::vector<int32_t> Shown() {
        std::vector<int32_t> out;
        for (uint32_t i = 0; const SMesTranscriptEntry* e = mes_transcript::pGetEntry(i); ++i) {
            out.push_back(e->message.nMessage);
        }
        return out;
    }
    static const SMesTranscriptEntry* Last() {
        const uint32_t n = mes_transcript::uiGetCount();
        return n > 0 ? mes_transcript::pGetEntry(n - 1) : nullptr;
    }
    // The value of number slot `slot` of entry e; -1 when none.
    static int32_t Num(const SMesTranscriptEntry* e, int32_t slot) {
        for (uint32_t i = 0; e != nullptr && i < e->message.uiArgCount; ++i) {
            if (e->message.aArg[i].eKind == CMsgArgs::ARG_NUM && e->message.aArg[i].nSlot == slot) {
                return e->message.aArg[i].nValue;
            }
        }
        return -1;
    }
    static uint32_t Calls(const char* name) { return g_StandInJournal.uiCountOf(name); }

    CGaikouBg m_Bg;
};

// Missing parties: nothing is shown, chosen or returned.
TEST_F(KoushouTest, MissingPartiesStartNothing) {
    CActionUnit* unit = Envoy(kPlayerEnvoy, kNeighbour);
    CActionUnit* empty = Unit(kUnitSlot + 1, kGaikouCmd, 0, kNeighbour, {});
    struct SCase {
        const char* pszName;
        CActionUnit* pUnit;
        CForce* pForce;
        CForce* pTarget;
    };
    const SCase cases[] = {
        {"no unit", nullptr, pcForce(kPlayer), pcForce(kNeighbour)},
        {"no force", unit, nullptr, pcForce(kNeighbour)},
        {"no target", unit, pcForce(kPlayer), nullptr},
        {"no envoy in the unit", empty, pcForce(kPlayer), pcForce(kNeighbour)},
        {"a target without a ruler", unit, pcForce(kPlayer), pcForce(7)},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        g_StandInJournal.Clear();
        mes_transcript::Clear();
        BeginGaikouKoushou(c.pUnit, c.pForce, c.pTarget, nullptr, nullptr, nullptr);
        EXPECT_EQ(Calls("CGaikouBg::PutOnBG"), 0u);
        EXPECT_EQ(Calls("CStrategyGaikouKousyouCmdCtrl::DoCommand"), 0u);
        EXPECT_EQ(mes_transcript::uiGetCount(), 0u);
        EXPECT_EQ(unit->eGetCommand(), kGaikouCmd);
    }
}

// The player's envoy who names no demand greets, says goodbye and leaves: the scene is opened and
// closed once, without an aftermath.
TEST_F(KoushouTest, PlayerEnvoyWithoutDemandLeaves) {
    CActionUnit* unit = Envoy(kPlayerEnvoy, kNeighbour);
    BeginGaikouKoushou(unit, pcForce(kPlayer), pcForce(kNeighbour), nullptr, nullptr, nullptr);

    EXPECT_EQ(Shown(), (std::vector<int32_t>{10741, 10742, 10743, 10744}));
    EXPECT_EQ(Num(Last(), 0), 1);  // one attempt, no success
    EXPECT_EQ(Last()->nSpeaker, kPlayerEnvoy);
    EXPECT_EQ(Calls("CGaikouBg::PutOnBG"), 1u);
    EXPECT_EQ(Calls("CGaikouBg::PutOffBG"), 1u);
    EXPECT_EQ(Calls("CWindowSystem::GenerateScreen"), 1u);
    EXPECT_EQ(Calls("CWindowSystem::DestructScreen"), 1u);
    ASSERT_EQ(Calls("sndmgrChangeBGM"), 2u);  // the negotiation's music, then the map's again
    EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(g_StandInJournal.nFind("sndmgrChangeBGM")))->anArg[0],
              13);
    ASSERT_EQ(Calls("CStrategyGaikouKousyouCmdCtrl::DoCommand"), 1u);
    const SStandInCall* cmd = g_StandInJournal.pGetCall(
        static_cast<uint32_t>(g_StandInJournal.nFind("CStrategyGaikouKousyouCmdCtrl::DoCommand")));
    EXPECT_EQ((std::vector<int32_t>{cmd->anArg[0], cmd->anArg[1], cmd->anArg[2], cmd->anArg[3]}),
              (std::vector<int32_t>{GAIKOUSIDE_SHISHA, GAIKOUSTATE_YOUKYUU, 1, kNeighbour}));
    EXPECT_NE(unit->eGetCommand(), kGaikouCmd);  // sent home
    EXPECT_FALSE(m_Bg.IsOn());
}

// The player refuses to receive a computer envoy: the retainer's question and answer (narrated when
// the scenario has no retainer), the return step, and the visiting force's permission turns clamped
// to 60.
TEST_F(KoushouTest, RefusingAnEnvoyClosesThePlayerToHisForce) {
    SetParam(kParamPermission, 99);
    CActionUnit* unit = Envoy(kComputerEnvoy, kPlayer);
    SBeginGaikouKoushou c = Context(unit, kNeighbour, kPlayer, 1);
    yes_no_script::PushAnswer(false);

    unit->SetGaikouPurpose(3);  // surrender advice: the computer always finds its demand

    EXPECT_FALSE(bBeginGaikouKoushouShishaMenkaiKanouHantei(c));
    EXPECT_EQ(c.eDemandKind, GAIKOU_NAIYOU_KANKOKU);
    EXPECT_NE(unit->eGetCommand(), kGaikouCmd);
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 1u);
    EXPECT_EQ(Shown(), (std::vector<int32_t>{10739, 10740}));
    EXPECT_EQ(Last()->eKind, MES_KIND_NARRATION);  // officer 1350 is not in this realm
    EXPECT_EQ(pcForce(kNeighbour)->nGetDiplomaPermissionTurn(), 60);
}

// The player as the target: declining the demand refuses it (kept among the refused, purpose 5, no
// success); the final answer decides success, and a refused offer joins the offers made.
TEST_F(KoushouTest, PlayerTargetAnswers) {
    CActionUnit* unit = Envoy(kComputerEnvoy, kPlayer);
    SBeginGaikouKoushou c = Context(unit, kNeighbour, kPlayer, 1);
    c.eDemandKind = GAIKOU_NAIYOU_GOLD;
    c.nDemandValue = 100;
    c.bSuccess = true;
    BeginGaikouKoushouYoukyuuMitsugimonoTeiji(c);  // no answer scripted: the player declines
    EXPECT_FALSE(c.bSuccess);
    EXPECT_TRUE(c.cRefused.IsNaiyouExisting(GAIKOU_NAIYOU_GOLD, 100));
    EXPECT_EQ(unit->eGetGaikouPurpose(), 5);
    EXPECT_EQ(c.eAskKind, GAIKOU_NAIYOU_NONE);

    struct SCase {
        int32_t nDecided;
        bool bSuccess;
    };
    for (const SCase& k : {SCase{1, true}, SCase{0, false}, SCase{2, false}}) {
        SCOPED_TRACE(k.nDecided);
        c.cOffers.Clear();
        c.eOfferKind = GAIKOU_NAIYOU_HYOUROU;
        c.nOfferValue = 300;
        gaikou_cmd_script::PushAnswer(GAIKOU_NAIYOU_NONE, 0, k.nDecided);
        BeginGaikouKoushouSaishuuHentou(c);
        EXPECT_EQ(c.bSuccess, k.bSuccess);
        EXPECT_EQ(c.cOffers.IsNaiyouExisting(GAIKOU_NAIYOU_HYOUROU, 300), !k.bSuccess);
        EXPECT_EQ(c.eOfferKind, GAIKOU_NAIYOU_HYOUROU);  // the final answer changes no content
    }
}

// The player's offer starts from the asked tribute; his scripted answer replaces it.
TEST_F(KoushouTest, PlayerOfferStartsFromTheAskedTribute) {
    CActionUnit* unit = Envoy(kPlayerEnvoy, kNeighbour);
    EGaikouNaiyou ask = GAIKOU_NAIYOU_GOLD;
    int32_t askValue = 500;
    EGaikouNaiyou offer = GAIKOU_NAIYOU_NONE;
    int32_t offerValue = 0;
    int32_t result = -1;
    DoPlayerMitsugimonoTeiji(unit->pGetPerson(0), pcForce(kNeighbour), GAIKOU_NAIYOU_DOUMEI, 0, 1, result, ask,
                             askValue, offer, offerValue, nullptr, nullptr);
    EXPECT_EQ(offer, GAIKOU_NAIYOU_GOLD);
    EXPECT_EQ(offerValue, 500);
    EXPECT_EQ(result, 0);

    gaikou_cmd_script::PushAnswer(GAIKOU_NAIYOU_HEIRYOKU, 800, 1);
    DoPlayerMitsugimonoTeiji(unit->pGetPerson(0), pcForce(kNeighbour), GAIKOU_NAIYOU_DOUMEI, 0, 1, result, ask,
                             askValue, offer, offerValue, nullptr, nullptr);
    EXPECT_EQ(offer, GAIKOU_NAIYOU_HEIRYOKU);
    EXPECT_EQ(offerValue, 800);
    EXPECT_EQ(result, 1);

    // A target without a ruler: nothing is asked and the outputs stay.
    gaikou_cmd_script::PushAnswer(GAIKOU_NAIYOU_GOLD, 1, 1);
    DoPlayerMitsugimonoTeiji(unit->pGetPerson(0), pcForce(7), GAIKOU_NAIYOU_DOUMEI, 0, 1, result, ask, askValue,
                             offer, offerValue, nullptr, nullptr);
    EXPECT_EQ(offer, GAIKOU_NAIYOU_HEIRYOKU);
    EXPECT_EQ(result, 1);
}

// The eloquence step: another attempt only for an eloquent envoy with attempts left and no accepted
// surrender; the contents are cleared, the success flag is kept.
TEST_F(KoushouTest, EloquenceStep) {
    struct SCase {
        const char* pszName;
        int32_t nEnvoy;
        int32_t nForce;
        int32_t nTarget;
        bool bEloquent;
        int32_t nAttempts;
        bool bSurrender;
        bool bAgain;
        int32_t nLeftAfter;
        std::vector<int32_t> shown;
    };
    const SCase cases[] = {
        {"the last attempt", kPlayerEnvoy, kPlayer, kNeighbour, true, 1, false, false, 0, {}},
        {"an envoy without eloquence", kPlayerEnvoy, kPlayer, kNeighbour, false, 2, false, false, 1, {}},
        {"an accepted surrender", kPlayerEnvoy, kPlayer, kNeighbour, true, 2, true, false, 0, {}},
        {"the player's eloquent envoy", kPlayerEnvoy, kPlayer, kNeighbour, true, 2, false, true, 1, {10768}},
    };
    for (const SCase& k : cases) {
        SCOPED_TRACE(k.pszName);
        mes_transcript::Clear();
        CActionUnit* unit = Envoy(k.nEnvoy, k.nTarget, k.bEloquent);
        g_GameData.cGetPersonElement()->pGetRecord(static_cast<uint32_t>(k.nEnvoy))
            ->SetAt<SPersonSaveData::kSkill>(9, k.bEloquent ? 1 : 0);
        SBeginGaikouKoushou c = Context(unit, k.nForce, k.nTarget, k.nAttempts);
        c.eDemandKind = GAIKOU_NAIYOU_GOLD;
        c.nDemandValue = 10;
        c.eAskKind = GAIKOU_NAIYOU_HYOUROU;
        c.eOfferKind = GAIKOU_NAIYOU_HYOUROU;
        c.nOfferValue = 20;
        c.bSuccess = true;
        c.bSurrender = k.bSurrender;
        EXPECT_EQ(bBeginGaikouKoushouAtoshoriBenzetsu(c), k.bAgain);
        EXPECT_EQ(c.nAttemptsLeft, k.nLeftAfter);
        EXPECT_EQ(c.eDemandKind, GAIKOU_NAIYOU_NONE);
        EXPECT_EQ(c.nOfferValue, 0);
        EXPECT_TRUE(c.bSuccess);
        EXPECT_EQ(Shown(), k.shown);
    }
}

// An envoy leaving the player's force: sent home, the permission turns set, the scene closed.
TEST_F(KoushouTest, EnvoyLeavingThePlayer) {
    SetParam(kParamPermission, 7);
    CActionUnit* unit = Envoy(kComputerEnvoy, kPlayer);
    SBeginGaikouKoushou c = Context(unit, kNeighbour, kPlayer, 1);
    BeginGaikouKoushouKikan(c, 0);
    EXPECT_NE(unit->eGetCommand(), kGaikouCmd);
    EXPECT_EQ(pcForce(kNeighbour)->nGetDiplomaPermissionTurn(), 7);
    EXPECT_EQ(Calls("CGaikouBg::PutOffBG"), 1u);
    EXPECT_EQ(Calls("CWindowSystem::DestructScreen"), 1u);

    // Between two computer forces nothing of the scene is touched.
    g_StandInJournal.Clear();
    CActionUnit* other = Envoy(kComputerEnvoy, kAlly);
    SBeginGaikouKoushou d = Context(other, kNeighbour, kAlly, 1);
    BeginGaikouKoushouKikan(d, 0);
    EXPECT_EQ(Calls("CGaikouBg::PutOffBG"), 0u);
    EXPECT_EQ(Calls("CWindowSystem::DestructScreen"), 0u);
}

// An accepted surrender between computer forces: the target's cities blink in the envoy's colours
// and it joins the envoy's force; when the game has ended the presentation is left out but the
// merge still happens.
TEST_F(KoushouTest, SurrenderAftermath) {
    for (const bool ended : {false, true}) {
        SCOPED_TRACE(ended);
        TearDown();
        SetUp();
        if (ended) {
            pGetGame()->GameOver(0);
        }
        CActionUnit* unit = Envoy(kComputerEnvoy, kAlly);
        SBeginGaikouKoushou c = Context(unit, kNeighbour, kAlly, 1);
        c.bSurrender = true;
        c.bSuccess = true;
        BeginGaikouKoushouAtoshori(c);
        EXPECT_EQ(pcCity(5)->eGetForce(), kNeighbour);
        const std::vector<int32_t> shown = Shown();  // the merge's own lines follow
        if (ended) {
            EXPECT_TRUE(shown.empty() || shown[0] != 11018);
        } else {
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown[0], 11018);
            EXPECT_EQ(mes_transcript::pGetEntry(0)->eKind, MES_KIND_NARRATION);
        }
        EXPECT_EQ(Calls("CGaikouBg::PutOffBG"), 0u);
    }
}

// A computer envoy advises the player's force to surrender and the player accepts: the whole
// negotiation from the retainer's question to the merge, with no closing line and no second attempt.
TEST_F(KoushouTest, PlayerAcceptsSurrenderAdvice) {
    CActionUnit* unit = Envoy(kComputerEnvoy, kPlayer, true);
    unit->SetGaikouPurpose(3);
    yes_no_script::PushAnswer(true);
    gaikou_cmd_script::PushAnswer(GAIKOU_NAIYOU_NONE, 0, 1);  // takes up the demand, asks nothing
    BeginGaikouKoushou(unit, pcForce(kNeighbour), pcForce(kPlayer), nullptr, nullptr, nullptr);

    const std::vector<int32_t> shown = Shown();
    ASSERT_GE(shown.size(), 6u);
    EXPECT_EQ(std::vector<int32_t>(shown.begin(), shown.begin() + 6),
              (std::vector<int32_t>{10739, 10742, 10743, 10752, 10874, 11018}));
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 10744), 0);
    EXPECT_EQ(Calls("CStrategyGaikouKousyouCmdCtrl::DoCommand"), 1u);  // one attempt only
    EXPECT_EQ(Calls("CGaikouBg::PutOnBG"), 1u);
    EXPECT_EQ(Calls("CGaikouBg::PutOffBG"), 1u);
    EXPECT_EQ(pcCity(0)->eGetForce(), kNeighbour);
    EXPECT_EQ(unit->eGetGaikouPurpose(), 5);
}

// Each negotiation is told once to an onlooker, whichever way it ends: a received envoy with his
// last demand and whether it was agreed, a refused one as not received.
TEST_F(KoushouTest, AnOnlookerHearsOfEachNegotiationOnce) {
    struct SRecorder final : IGaikouKoushouListener {
        std::vector<SGaikouKoushouNote> notes;
        void OnGaikouKoushou(const SGaikouKoushouNote& note) override { notes.push_back(note); }
    } recorder;
    SetGaikouKoushouListener(&recorder);

    CActionUnit* unit = Envoy(kComputerEnvoy, kPlayer, true);
    unit->SetGaikouPurpose(3);
    yes_no_script::PushAnswer(true);
    gaikou_cmd_script::PushAnswer(GAIKOU_NAIYOU_NONE, 0, 1);
    BeginGaikouKoushou(unit, pcForce(kNeighbour), pcForce(kPlayer), nullptr, nullptr, nullptr);
    ASSERT_EQ(recorder.notes.size(), 1u);
    EXPECT_EQ(recorder.notes[0].nForce, kNeighbour);
    EXPECT_EQ(recorder.notes[0].nTarget, kPlayer);
    EXPECT_EQ(recorder.notes[0].nEnvoy, kComputerEnvoy);
    EXPECT_EQ(recorder.notes[0].nDemandKind, GAIKOU_NAIYOU_KANKOKU);
    EXPECT_TRUE(recorder.notes[0].bReceived);
    EXPECT_TRUE(recorder.notes[0].bAgreed);

    TearDown();
    SetUp();
    SetGaikouKoushouListener(&recorder);
    unit = Envoy(kComputerEnvoy, kPlayer);
    unit->SetGaikouPurpose(3);
    yes_no_script::PushAnswer(false);
    BeginGaikouKoushou(unit, pcForce(kNeighbour), pcForce(kPlayer), nullptr, nullptr, nullptr);
    SetGaikouKoushouListener(nullptr);
    ASSERT_EQ(recorder.notes.size(), 2u);
    EXPECT_FALSE(recorder.notes[1].bReceived);
    EXPECT_FALSE(recorder.notes[1].bAgreed);
}

}  // namespace koushou_test
