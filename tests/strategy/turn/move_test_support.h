// Test support for the move actions and their batched reports: a small realm of two forces laid out
// in memory (the player's force with two districts, a computer force), the movement costs between
// cities, and readers of the message transcript and the sound effects played.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/action_unit.h"
#include "gamedata/game_data.h"
#include "gamedata/object.h"
#include "gamedata/realm/city.h"
#include "gamedata/stand_in_journal.h"
#include "rules/realm_fixture.h"
#include "strategy/turn/cmd_manager.h"
#include "text/mes_transcript.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "text/person_mes.h"

namespace move_test_support {

// The realm: force 0 is the player's, ruled by kSovereign from district 0 (cities 0 and 1; he rules
// it directly); its district 1 (cities 2 and 3) is ruled by kRuler. Force 1 is the computer's:
// district 2 (city 4) ruled by kEnemySovereign. kOfficerA..kOfficerE serve district 0 in city 0,
// kRulerMan serves district 1 in city 2, kEnemyOfficer district 2 in city 4.
inline constexpr int32_t kSovereign = 10;
inline constexpr int32_t kOfficerA = 11;
inline constexpr int32_t kOfficerB = 12;
inline constexpr int32_t kOfficerC = 13;
inline constexpr int32_t kOfficerD = 14;
inline constexpr int32_t kOfficerE = 15;
inline constexpr int32_t kRuler = 20;
inline constexpr int32_t kRulerMan = 21;
inline constexpr int32_t kEnemySovereign = 30;
inline constexpr int32_t kEnemyOfficer = 31;
inline constexpr int32_t kReportSpeaker = 1350;

class CMoveRealmTest : public realm_test::CRealmTest {
protected:
    void SetUp() override {
        CRealmTest::SetUp();
        ResetText();
        g_CmdManager.SetOperationPass(0);
        g_CmdManager.GetIdouMsgManager().AllClear();
        g_CmdManager.GetYusouMsgManager().AllClear();

        AddForce(0, kSovereign, true);
        AddDistrict(0, 0, kSovereign);
        AddDistrict(1, 0, kRuler);
        AddCity(0, 0, kSovereign);
        AddCity(1, 0);
        AddCity(2, 1, kRuler);
        AddCity(3, 1);
        AddForce(1, kEnemySovereign);
        AddDistrict(2, 1, kEnemySovereign);
        AddCity(4, 2, kEnemySovereign);
        Officer(kSovereign, 0, 0);
        for (int32_t p : {kOfficerA, kOfficerB, kOfficerC, kOfficerD, kOfficerE}) {
            Officer(p, 0, 0);
        }
        Officer(kRuler, 1, 2);
        Officer(kRulerMan, 1, 2);
        Officer(kEnemySovereign, 2, 4);
        Officer(kEnemyOfficer, 2, 4);
        Person(kReportSpeaker);
        // A computer envoy's negotiation weighs the cities' incomes, which read their city types.
        g_GameData.cGetCityTypeElement()->Bind();
        Rebuild();
        // Every way barred until a test opens it.
        for (int32_t c = 0; c < 40; ++c) {
            pcCity(c)->InitializeCityCostData();
        }
    }
    void TearDown() override {
        g_CmdManager.SetOperationPass(0);
        g_CmdManager.GetIdouMsgManager().AllClear();
        g_CmdManager.GetYusouMsgManager().AllClear();
        ResetText();
        CRealmTest::TearDown();
    }

    static void ResetText() {
        mes_transcript::Clear();
        ClearCreatedMessages();
        ClearNarrationJournal();
        ClearPersonMesJournal();
    }

    // The way from source to target: open (cost 1) or barred; the cost is read from the target's
    // table.
    static void SetWay(int32_t source, int32_t target, bool open) {
        pcCity(target)->GetCityCostData().anCost[source] = open ? 1 : -1;
    }

    // A unit laid out over its raw record: command, district, city, target, counter, officers (each
    // placed on the unit).
    static CActionUnit* Unit(int32_t u, int32_t command, int32_t district, int32_t city, int32_t target,
                             int32_t counter, std::initializer_list<int32_t> persons) {
        using S = SActionUnitSaveData;
        SActionUnitSaveData* r = g_GameData.cGetActionUnitElement()->pGetRecord(static_cast<uint32_t>(u));
        *r = SActionUnitSaveData{};
        r->Set<S::kNumber>(u);
        r->Set<S::kCommand>(command);
        r->Set<S::kDistrict>(district);
        r->Set<S::kCity>(city);
        r->Set<S::kTarget>(target);
        r->Set<S::kCounter>(counter);
        r->Set<S::kCounterStart>(counter);
        r->Set<S::kPurpose>(-1);
        r->Set<S::kSecondCity>(-1);
        r->Set<S::kSupplyKind>(-1);
        uint32_t slot = 0;
        for (int32_t p : persons) {
            r->SetAt<S::kPerson>(slot++, p);
            if (CPerson* person = pcBound(g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p)))) {
                person->SetLocationActionUnit(static_cast<EActionUnit>(u));
            }
        }
        return pcUnit(u);
    }
    static CActionUnit* pcUnit(int32_t u) {
        return g_GameData.cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(u));
    }
    // The command manager's action of a code carries out the unit.
    static int32_t RunAction(int32_t code, int32_t u) {
        CCmdActionBase* action = g_CmdManager.pGetAction(static_cast<EQuorCmd>(code));
        EXPECT_NE(action, nullptr);
        return action != nullptr ? action->Action(pcUnit(u), nullptr) : -1;
    }
};

// One message shown, as the transcript keeps it.
struct SShown {
    int32_t nMessage;
    int32_t nSpeaker;
    EMesKind eKind;
    const SMesArgSnapshot* pArgs;

    // The number of the record argument of the kind in slot, -1 for a null record, -2 when unset.
    int32_t nBase(int32_t objectKind, int32_t slot) const {
        for (uint32_t i = 0; i < pArgs->uiArgCount; ++i) {
            const SMesArg& a = pArgs->aArg[i];
            if (a.eKind == CMsgArgs::ARG_BASE && a.nSlot == slot && a.nObjectKind == objectKind) {
                return a.nObjectNumber;
            }
        }
        return -2;
    }
    int32_t nPerson(int32_t slot) const { return nBase(OBJECT_KIND_PERSON, slot); }
    int32_t nCity(int32_t slot) const { return nBase(OBJECT_KIND_CITY, slot); }
    // A number argument; -999 when unset.
    int32_t nNum(int32_t slot) const {
        for (uint32_t i = 0; i < pArgs->uiArgCount; ++i) {
            const SMesArg& a = pArgs->aArg[i];
            if (a.eKind == CMsgArgs::ARG_NUM && a.nSlot == slot) {
                return a.nValue;
            }
        }
        return -999;
    }
    // A text argument; "<unset>" when unset.
    std::string strText(int32_t slot) const {
        for (uint32_t i = 0; i < pArgs->uiArgCount; ++i) {
            const SMesArg& a = pArgs->aArg[i];
            if (a.eKind == CMsgArgs::ARG_STR && a.nSlot == slot) {
                return a.szText;
            }
        }
        return "<unset>";
    }
};

// The messages shown since the transcript was cleared, in order.
inline std::vector<SShown> Shown() {
    std::vector<SShown> shown;
    for (uint32_t i = 0; const SMesTranscriptEntry* e = mes_transcript::pGetEntry(i); ++i) {
        shown.push_back(SShown{e->message.nMessage, e->nSpeaker, e->eKind, &e->message});
    }
    return shown;
}
inline std::vector<int32_t> ShownNumbers() {
    std::vector<int32_t> numbers;
    for (const SShown& s : Shown()) {
        numbers.push_back(s.nMessage);
    }
    return numbers;
}

// The sound effects played since the journal was cleared, in order.
inline std::vector<int32_t> SoundsPlayed() {
    std::vector<int32_t> ids;
    for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
        if (std::string(call->pszName) == "sndmgrPlaySE") {
            ids.push_back(call->anArg[0]);
        }
    }
    return ids;
}

}  // namespace move_test_support
