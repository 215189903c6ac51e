// Test support for the month's officer and money steps: the command-core realm with the calendar and
// the random key a test sets, and readers of the messages built, the speakers, the sounds and the
// blinks recorded.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "cmd_core_fixture.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/stand_in_journal.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "text/person_mes.h"

namespace officer_step_test {

using realm_test::kNone;

class COfficerStepTest : public cmd_core_test::CCmdCoreTest {
protected:
    void SetUp() override {
        CCmdCoreTest::SetUp();
        ClearPersonMesJournal();
    }

    // Elapsed months (the scenario starts in month 0 of year 200, so the month is turn % 12).
    static void Turn(int32_t turn) { g_GameData.SetCurrentTurn(turn); }
    static void Key(int32_t key) { g_GameData.pGetGameBlock()->Set<SGameBlock::kGameKey>(key); }
    // Sets the first game key for which wish(draw()) holds; false when none does.
    template <class TDraw, class TWish>
    static bool bKeyFor(TDraw draw, TWish wish) {
        for (int32_t key = 0; key < 32768; ++key) {
            Key(key);
            if (wish(draw())) {
                return true;
            }
        }
        return false;
    }

    // The message numbers built since the journals were cleared, in order.
    static std::vector<uint32_t> Messages() {
        std::vector<uint32_t> numbers;
        for (uint32_t i = 0; const SCreatedMessage* m = pGetCreatedMessage(i); ++i) {
            numbers.push_back(m->args.uiGetMessageNumber());
        }
        return numbers;
    }
    // The record number of argument slot of the handle's kind in built message i; -1 for a null
    // record, -2 when the slot is unset.
    template <class THandle>
    static int32_t nArgBase(uint32_t i, int32_t kind, int32_t slot) {
        const SCreatedMessage* m = pGetCreatedMessage(i);
        if (const CObject* object = m != nullptr ? m->args.pGetBase(kind, slot) : nullptr) {
            return static_cast<const THandle*>(object)->eGetNumber();
        }
        for (uint32_t a = 0; m != nullptr && a < m->args.uiGetArgCount(); ++a) {
            const CMsgArgs::SArg* arg = m->args.pGetArg(a);
            if (arg->eKind == CMsgArgs::ARG_BASE && arg->nSlot == slot && arg->nObjectKind == -1) {
                return -1;
            }
        }
        return -2;
    }
    static int32_t nArgPerson(uint32_t i, int32_t slot) { return nArgBase<CPerson>(i, OBJECT_KIND_PERSON, slot); }
    static int32_t nArgCity(uint32_t i, int32_t slot) { return nArgBase<CCity>(i, OBJECT_KIND_CITY, slot); }
    // Number argument slot of built message i; -999 when unset.
    static int32_t nArgNum(uint32_t i, int32_t slot) {
        const SCreatedMessage* m = pGetCreatedMessage(i);
        for (uint32_t a = 0; m != nullptr && a < m->args.uiGetArgCount(); ++a) {
            const CMsgArgs::SArg* arg = m->args.pGetArg(a);
            if (arg->eKind == CMsgArgs::ARG_NUM && arg->nSlot == slot) {
                return arg->nValue;
            }
        }
        return -999;
    }
    // The officers who spoke, in order (-1 for a narration spoken by nobody).
    static std::vector<int32_t> Speakers() {
        std::vector<int32_t> speakers;
        for (uint32_t i = 0; const SPersonMesCall* call = pGetPersonMesCall(i); ++i) {
            speakers.push_back(call->pcSpeaker != nullptr ? call->pcSpeaker->eGetNumber() : -1);
        }
        return speakers;
    }
    // The first argument of every journal call of that name, in order.
    static std::vector<int32_t> CallArgs(const char* name, uint32_t arg = 0) {
        std::vector<int32_t> values;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            if (std::string(call->pszName) == name) {
                values.push_back(call->anArg[arg]);
            }
        }
        return values;
    }
    static std::vector<int32_t> Sounds() { return CallArgs("sndmgrPlaySE"); }
    static void ClearRecords() {
        g_StandInJournal.Clear();
        ClearCreatedMessages();
        ClearNarrationJournal();
        ClearPersonMesJournal();
    }
};

}  // namespace officer_step_test
