// A negotiation between forces: the start conditions, the salutation's switch of the map to stick
// emulation, the player's envoy leaving without a demand, the player's refusal to receive an envoy,
// the lines naming the player's demand and offer, the target's and the final answer of the player,
// the graded success line, the eloquence step, the envoy's leaving and the surrender aftermath.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "gaikou_screen_fixture.h"
#include "gamedata/hisaku.h"
#include "gamedata/item.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/stand_in_journal.h"
#include "gamedata/technology.h"
#include "sound/sound_manager.h"
#include "strategy/ai/hisaku_points_support.h"
#include "strategy/diplomacy/gaikou_bg.h"
#include "strategy/diplomacy/gaikou_koushou.h"
#include "strategy/diplomacy/gaikou_koushou_notes.h"
#include "strategy/diplomacy/gaikou_kousyou_cmd_dialog.h"
#include "strategy/screen/tac_main_base.h"
#include "text/mes_transcript.h"
#include "text/yes_no_narration.h"
#include "ui/framework/window_system.h"

namespace koushou_test {

using namespace ai_realm_fixture::realm;

constexpr int32_t kGaikouCmd = 10;
constexpr int32_t kUnitSlot = 5;
constexpr int32_t kPlayerEnvoy = 12;    // serves the player's district 0
constexpr int32_t kComputerEnvoy = 21;  // serves force 1
constexpr int32_t kParamPermission = 344;

// The player's input in the negotiation dialog.
// From a choice page back to the main page, then broken off (the question answered yes).
constexpr char kBreakOff[] = "wait 3\npress B\nwait 2\npress B\nwait 3\n";
// Page 5: down, right and right to "なし", A; the main page: the decide key.
constexpr char kAskNothing[] = "wait 3\npress DOWN\nwait 1\npress RIGHT\nwait 1\npress RIGHT\nwait 1\npress A\n"
                               "wait 3\npress X\nwait 3\n";
// Page 3: the decide key (the question answered yes) or the accepting button under the focus.
constexpr char kAcceptKey[] = "wait 3\npress X\nwait 3\n";
constexpr char kAcceptButton[] = "wait 3\npress A\nwait 3\n";
// Page 2: "要求条件" takes the asked tribute, then the decide key.
constexpr char kTakeAsked[] = "wait 3\npress RIGHT\nwait 1\npress A\nwait 2\npress X\nwait 3\n";
// The dialog's own questions, left out of the lines a negotiation shows.
constexpr int32_t kDialogQuestions[] = {10940, 10943, 10944, 10945, 10977, 10980};
// The adviser's advice on negotiating, which the dialog gives as it opens (tested with the dialog).
constexpr int32_t kAdviceFirst = 11558;
constexpr int32_t kAdviceLast = 11561;

class KoushouTest : public gaikou_screen_fixture::CGaikouScreenTest {
protected:
    void SetUp() override {
        gaikou_screen_fixture::CGaikouScreenTest::SetUp();
        m_Screen.Start({293});
        mes_transcript::Clear();
        yes_no_script::Clear();
        // The dialog's questions (break off? present with no prospect?) are answered yes.
        yes_no_script::SetUnscriptedAnswer(true);
    }
    void TearDown() override {
        yes_no_script::SetUnscriptedAnswer(false);
        yes_no_script::Clear();
        gaikou_screen_fixture::CGaikouScreenTest::TearDown();
    }
    template <class F>
    void Play(const std::string& script, F run) {
        m_Screen.Play(script, [&] {
            run();
            return 0;
        });
    }
    static bool bDialogQuestion(const SMesTranscriptEntry* e) {
        if (e->message.nMessage >= kAdviceFirst && e->message.nMessage <= kAdviceLast) {
            return true;
        }
        if (e->eKind != MES_KIND_YES_NO) {
            return false;
        }
        return e->message.nMessage == -1 ||
               std::find(std::begin(kDialogQuestions), std::end(kDialogQuestions), e->message.nMessage) !=
                   std::end(kDialogQuestions);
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

    // The numbers of the messages shown since SetUp, in order (the dialog's questions left out).
    static std::vector<int32_t> Shown() {
        std::vector<int32_t> out;
        for (uint32_t i = 0; const SMesTranscriptEntry* e = mes_transcript::pGetEntry(i); ++i) {
            if (!bDialogQuestion(e)) {
                out.push_back(e->message.nMessage);
            }
        }
        return out;
    }
    static const SMesTranscriptEntry* Last() {
        for (uint32_t n = mes_transcript::uiGetCount(); n > 0; --n) {
            const SMesTranscriptEntry* e = mes_transcript::pGetEntry(n - 1);
            if (e != nullptr && !bDialogQuestion(e)) {
                return e;
            }
        }
        return nullptr;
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
    // The record argument of entry e in slot `slot` of record kind `kind`; null when none.
    static const SMesArg* Record(const SMesTranscriptEntry* e, int32_t kind, int32_t slot) {
        for (uint32_t i = 0; e != nullptr && i < e->message.uiArgCount; ++i) {
            const SMesArg& a = e->message.aArg[i];
            if (a.eKind == CMsgArgs::ARG_BASE && a.nObjectKind == kind && a.nSlot == slot) {
                return &a;
            }
        }
        return nullptr;
    }
    // Whether entry e carries text argument 0, empty.
    static bool bEmptyText0(const SMesTranscriptEntry* e) {
        for (uint32_t i = 0; e != nullptr && i < e->message.uiArgCount; ++i) {
            const SMesArg& a = e->message.aArg[i];
            if (a.eKind == CMsgArgs::ARG_STR && a.nSlot == 0) {
                return a.szText[0] == '\0';
            }
        }
        return false;
    }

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
    Play(kBreakOff, [&] { BeginGaikouKoushou(unit, pcForce(kPlayer), pcForce(kNeighbour), nullptr, nullptr, nullptr); });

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
    Play(kBreakOff, [&] { BeginGaikouKoushouYoukyuuMitsugimonoTeiji(c); });  // the player declines
    EXPECT_FALSE(c.bSuccess);
    EXPECT_TRUE(c.cRefused.IsNaiyouExisting(GAIKOU_NAIYOU_GOLD, 100));
    EXPECT_EQ(unit->eGetGaikouPurpose(), 5);
    EXPECT_EQ(c.eAskKind, GAIKOU_NAIYOU_NONE);

    struct SCase {
        const char* pszScript;
        bool bSuccess;
    };
    // The decide key or the accepting button accepts; the cancel key refuses.
    for (const SCase& k : {SCase{kAcceptKey, true}, SCase{kBreakOff, false}, SCase{kAcceptButton, true}}) {
        SCOPED_TRACE(k.pszScript);
        c.cOffers.Clear();
        c.eOfferKind = GAIKOU_NAIYOU_HYOUROU;
        c.nOfferValue = 300;
        Play(k.pszScript, [&] { BeginGaikouKoushouSaishuuHentou(c); });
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
    const auto offerOnce = [&] {
        DoPlayerMitsugimonoTeiji(unit->pGetPerson(0), pcForce(kNeighbour), GAIKOU_NAIYOU_DOUMEI, 0, 1, result, ask,
                                 askValue, offer, offerValue, nullptr, nullptr);
    };
    Play(kBreakOff, offerOnce);
    EXPECT_EQ(offer, GAIKOU_NAIYOU_GOLD);
    EXPECT_EQ(offerValue, 500);
    EXPECT_EQ(result, 0);

    // 800 soldiers: all the ruler's city holds, the goods dialog's maximum, reached by R twice.
    pcCity(static_cast<int32_t>(pcPerson(kPlayerSovereign)->eGetLocationCity()))->SetSoldier(800);
    Play("wait 3\npress A\nwait 3\npress RIGHT\nwait 1\npress RIGHT\nwait 1\npress A\nwait 3\npress R\nwait 2\n"
         "press R\nwait 2\npress A\nwait 3\npress X\nwait 3\n",
         offerOnce);
    EXPECT_EQ(offer, GAIKOU_NAIYOU_HEIRYOKU);
    EXPECT_EQ(offerValue, 800);
    EXPECT_EQ(result, 1);

    // A target without a ruler: nothing is asked and the outputs stay.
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
    // Takes up the demand, asks nothing.
    Play(kAskNothing, [&] { BeginGaikouKoushou(unit, pcForce(kNeighbour), pcForce(kPlayer), nullptr, nullptr, nullptr); });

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
    Play(kAskNothing, [&] { BeginGaikouKoushou(unit, pcForce(kNeighbour), pcForce(kPlayer), nullptr, nullptr, nullptr); });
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
    Play(kBreakOff, [&] { BeginGaikouKoushou(unit, pcForce(kNeighbour), pcForce(kPlayer), nullptr, nullptr, nullptr); });
    SetGaikouKoushouListener(nullptr);
    ASSERT_EQ(recorder.notes.size(), 2u);
    EXPECT_FALSE(recorder.notes[1].bReceived);
    EXPECT_FALSE(recorder.notes[1].bAgreed);
}

// The lines naming the content the player chose, demanded or offered: per kind the message, the
// record it names in its slot (the prisoner is officer 2 of a demand and officer 3 of an offer), and
// the empty text of the plain lines; a record that does not exist leaves the line out. The demand's
// numbers are (kind, value), the offer's (kind, value, 0 as a demand is set). The contents are set
// as the dialog would leave them (the secret plan and the missing records cannot be chosen in it).
TEST_F(KoushouTest, PlayerDemandAndOfferLinesNameEachKind) {
    constexpr int32_t kItem = 7;
    constexpr int32_t kTechnology = 4;
    constexpr int32_t kPlan = 20;
    constexpr int32_t kCity = 8;
    SItemSaveData* item = g_GameData.cGetItemElement()->pGetRecord(kItem);
    item->Set<SItemSaveData::kNumber>(kItem);
    item->pbyGet<SItemSaveData::kName>()[0] = 'K';
    g_GameData.cGetTechnologyElement()->pGetRecord(kTechnology)->pbyGet<STechnologySaveData::kName>()[0] = 'T';
    hisaku_points_support::PutPlan(kPlan, static_cast<EHisakuType>(0), 10);
    constexpr int32_t kNoLine = 0;
    constexpr int32_t kPlain = -1;  // no record named
    struct SCase {
        const char* pszName;
        EGaikouNaiyou eKind;
        int32_t nValue;
        int32_t nDemandLine, nOfferLine;
        int32_t nRecordKind;
        int32_t nDemandSlot, nOfferSlot;
        int32_t nRecordNumber;  // -1: the transcript does not number this kind
        bool bEmptyText;
    };
    const SCase cases[] = {
        {"gold", GAIKOU_NAIYOU_GOLD, 500, 10752, 10793, kPlain, 0, 0, -1, true},
        {"food", GAIKOU_NAIYOU_HYOUROU, 800, 10752, 10793, kPlain, 0, 0, -1, true},
        {"item", GAIKOU_NAIYOU_MEIHIN, kItem, 10749, 10784, OBJECT_KIND_ITEM, 0, 0, kItem, false},
        {"prisoner", GAIKOU_NAIYOU_HORYO, kPrisoner, 10752, 10793, OBJECT_KIND_PERSON, 2, 3, kPrisoner, true},
        {"technique", GAIKOU_NAIYOU_GIHOU, kTechnology, 10751, 10790, OBJECT_KIND_TECHNOLOGY, 0, 0, -1, false},
        {"soldiers", GAIKOU_NAIYOU_HEIRYOKU, 3000, 10752, 10793, kPlain, 0, 0, -1, true},
        {"secret plan", GAIKOU_NAIYOU_HISAKU, kPlan, 10750, 10787, OBJECT_KIND_HISAKU, 0, 0, -1, false},
        {"alliance", GAIKOU_NAIYOU_DOUMEI, 0, 10752, 10793, kPlain, 0, 0, -1, true},
        {"request", GAIKOU_NAIYOU_YOUSEI, kCity, 10752, 10793, OBJECT_KIND_CITY, 0, 0, kCity, true},
        {"truce", GAIKOU_NAIYOU_TEISEN, 0, 10752, 10793, kPlain, 0, 0, -1, true},
        {"an item without a record", GAIKOU_NAIYOU_MEIHIN, kItem + 1, kNoLine, kNoLine, kPlain, 0, 0, -1, false},
        {"an unnamed technique", GAIKOU_NAIYOU_GIHOU, kTechnology + 1, kNoLine, kNoLine, kPlain, 0, 0, -1, false},
        {"a plan without a record", GAIKOU_NAIYOU_HISAKU, kPlan + 1, kNoLine, kNoLine, kPlain, 0, 0, -1, false},
    };
    // Each line: its message, speaker, record, text and numbers (the last one checked only when given).
    const auto check = [](const SCase& k, int32_t line, int32_t slot, std::initializer_list<int32_t> numbers) {
        if (line == kNoLine) {
            EXPECT_EQ(mes_transcript::uiGetCount(), 0u);
            return;
        }
        ASSERT_EQ(mes_transcript::uiGetCount(), 1u);
        const SMesTranscriptEntry* e = mes_transcript::pGetEntry(0);
        EXPECT_EQ(e->message.nMessage, line);
        EXPECT_EQ(e->nSpeaker, kPlayerEnvoy);
        EXPECT_EQ(Record(e, OBJECT_KIND_PERSON, 0)->nObjectNumber, kPlayerEnvoy);
        EXPECT_EQ(Record(e, OBJECT_KIND_PERSON, 1)->nObjectNumber, kNeighbourSovereign);
        if (k.nRecordKind != kPlain) {
            const SMesArg* record = Record(e, k.nRecordKind, slot);
            ASSERT_NE(record, nullptr);
            EXPECT_EQ(record->nObjectNumber, k.nRecordNumber);
        }
        EXPECT_EQ(bEmptyText0(e), k.bEmptyText);
        int32_t n = 0;
        for (const int32_t number : numbers) {
            EXPECT_EQ(Num(e, n++), number) << "number " << n - 1;
        }
    };
    for (const SCase& k : cases) {
        SCOPED_TRACE(k.pszName);
        CActionUnit* unit = Envoy(kPlayerEnvoy, kNeighbour);
        SBeginGaikouKoushou demand = Context(unit, kPlayer, kNeighbour, 1);
        mes_transcript::Clear();
        demand.eDemandKind = k.eKind;
        demand.nDemandValue = k.nValue;
        SayPlayerYoukyuuLine(demand);
        check(k, k.nDemandLine, k.nDemandSlot, {k.eKind, k.nValue});

        SBeginGaikouKoushou offer = Context(unit, kPlayer, kNeighbour, 1);
        offer.eDemandKind = GAIKOU_NAIYOU_DOUMEI;
        offer.eAskKind = GAIKOU_NAIYOU_GOLD;
        offer.nAskValue = 1;  // differs from every offer of the table
        mes_transcript::Clear();
        offer.eOfferKind = k.eKind;
        offer.nOfferValue = k.nValue;
        SayPlayerTeijiLine(offer, true, false);
        check(k, k.nOfferLine, k.nOfferSlot, {k.eKind, k.nValue, 0});
        EXPECT_EQ(offer.nTributeLine, 0);
    }
}

// The player's offer, by how it compares with the asked tribute: nothing offered gives 10782 and
// ends the step; exactly the asked tribute for a demand gives the plain line 10783 and the
// tribute-line flag; a gift without a demand is named with number 2 = 1.
TEST_F(KoushouTest, PlayerOfferLineByHowItMeetsTheAsk) {
    struct SCase {
        const char* pszName;
        EGaikouNaiyou eDemand;
        std::string script;
        bool bResult;
        std::vector<int32_t> shown;
        int32_t nTributeLine;
        int32_t nNumber2;  // -1: not looked at
    };
    // Without a demand the dialog opens on the tribute page with the gold button under the focus; the
    // goods dialog's maximum is the envoy district's gold, reached by R twice. That page clears the
    // asked tribute's kind, so a gift without a demand is always named (number 2 = 1).
    const std::string gift = "wait 3\npress A\nwait 3\npress R\nwait 2\npress R\nwait 2\npress A\nwait 3\npress X\nwait 3\n";
    const SCase cases[] = {
        {"nothing offered", GAIKOU_NAIYOU_DOUMEI, kBreakOff, false, {10782}, 0, -1},
        {"the asked tribute", GAIKOU_NAIYOU_DOUMEI, kTakeAsked, true, {10783}, 1, -1},
        {"the planned amount", GAIKOU_NAIYOU_NONE, gift, true, {10793}, 0, 1},
        {"another gift", GAIKOU_NAIYOU_NONE, gift, true, {10793}, 0, 1},
    };
    for (const SCase& k : cases) {
        SCOPED_TRACE(k.pszName);
        SBeginGaikouKoushou c = Context(Envoy(kPlayerEnvoy, kNeighbour), kPlayer, kNeighbour, 1);
        c.eDemandKind = k.eDemand;
        c.eAskKind = GAIKOU_NAIYOU_GOLD;
        c.nAskValue = 300;
        pcDistrict(kPlayerDistrict)->SetGold(std::string(k.pszName) == "another gift" ? 400 : 300);
        mes_transcript::Clear();
        bool result = false;
        Play(k.script, [&] { result = bBeginGaikouKoushouMitsugimonoTeiji(c); });
        EXPECT_EQ(result, k.bResult);
        EXPECT_EQ(Shown(), k.shown);
        EXPECT_EQ(c.nTributeLine, k.nTributeLine);
        if (k.nNumber2 != -1) {
            EXPECT_EQ(Num(Last(), 2), k.nNumber2);
        }
    }
}

// The player's envoy pays exactly the asked gold for 900 food and the target grants it: the target
// ruler grades the deal in line 10877 by the evaluation difference of the two contents, 1 from 10 up,
// 2 from -10 down, 3 between.
TEST_F(KoushouTest, PlayerDealIsGradedByTheEvaluationDifference) {
    SetParam(347, 10);   // food worth as much as gold
    SetParam(359, 100);  // tributes at full worth
    SetParam(360, 100);  // the difference in percent of the offer's worth
    SetParam(631, 100);
    struct SCase {
        int32_t nGold;
        int32_t nDifference;
        int32_t nGrade;
    };
    const SCase cases[] = {{5000, 77, 1}, {1252, 10, 1}, {1238, 9, 3}, {1024, -9, 3}, {1023, -10, 2}, {400, -100, 2}};
    for (const SCase& k : cases) {
        SCOPED_TRACE(k.nGold);
        const EForce a = static_cast<EForce>(kPlayer);
        const EForce b = static_cast<EForce>(kNeighbour);
        const int32_t y = quorfunc::CalcYoukyuuNaiyouHyoukaValue(a, b, GAIKOU_NAIYOU_HYOUROU, 900, GAIKOU_NAIYOU_GOLD,
                                                                 k.nGold);
        const int32_t t = quorfunc::CalcTeijiNaiyouHyoukaValue(a, b, GAIKOU_NAIYOU_GOLD, k.nGold,
                                                               GAIKOU_NAIYOU_HYOUROU, 900);
        ASSERT_EQ(quorfunc::CalcKoushouHyoukachiSa(a, b, GAIKOU_NAIYOU_HYOUROU, y, t, 0), k.nDifference);

        SBeginGaikouKoushou c = Context(Envoy(kPlayerEnvoy, kNeighbour), kPlayer, kNeighbour, 1);
        c.eDemandKind = GAIKOU_NAIYOU_HYOUROU;
        c.nDemandValue = 900;
        c.eAskKind = GAIKOU_NAIYOU_GOLD;
        c.nAskValue = k.nGold;
        bool offered = false;
        Play(kTakeAsked, [&] { offered = bBeginGaikouKoushouMitsugimonoTeiji(c); });
        ASSERT_TRUE(offered);
        ASSERT_TRUE(c.bSuccess);
        mes_transcript::Clear();
        BeginGaikouKoushouKoushouSeiritsu(c);
        const SMesTranscriptEntry* graded = mes_transcript::pGetEntry(0);
        ASSERT_NE(graded, nullptr);
        EXPECT_EQ(graded->message.nMessage, 10877);
        EXPECT_EQ(graded->nSpeaker, kNeighbourSovereign);
        EXPECT_EQ(Num(graded, 0), k.nGrade);
    }
}

// The salutation of a negotiation with the player: the one-line narration bar goes, the map turns to
// stick emulation, and only then the background and the music come up.
TEST_F(KoushouTest, SalutationTurnsTheMapToStickEmulationBeforeTheBackground) {
    CTacMainBase screen;
    screen.SetEnableMouseCursorAndNoStickEmulate(1);
    SBeginGaikouKoushou c = Context(Envoy(kPlayerEnvoy, kNeighbour), kPlayer, kNeighbour, 1);
    c.pTac = &screen;
    g_StandInJournal.Clear();
    BeginGaikouKoushouShokaiAisatsu(c);
    EXPECT_EQ(screen.isMouseCursor(), 0);
    const int32_t cursor = g_StandInJournal.nFind("CTacMainBase::SetEnableMouseCursorAndNoStickEmulate");
    ASSERT_GE(cursor, 0);
    EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(cursor))->anArg[0], 0);
    EXPECT_LT(cursor, g_StandInJournal.nFind("CGaikouBg::PutOnBG"));
    EXPECT_LT(cursor, g_StandInJournal.nFind("sndmgrChangeBGM"));
    const int32_t bar = g_StandInJournal.nFind("COneNarrationViewManager::bRemoveFromManager");
    EXPECT_TRUE(bar == -1 || bar < cursor);

    // Between two computer forces the map is left alone.
    screen.SetEnableMouseCursorAndNoStickEmulate(1);
    SBeginGaikouKoushou d = Context(Envoy(kComputerEnvoy, kAlly), kNeighbour, kAlly, 1);
    d.pTac = &screen;
    BeginGaikouKoushouShokaiAisatsu(d);
    EXPECT_EQ(screen.isMouseCursor(), 1);
    // The scene's screen the player's salutation opened goes, as the aftermath takes it: left
    // open, it would stay the active screen for the tests after this one.
    g_WindowSystem.DestructScreen();
}

}  // namespace koushou_test
