// The one scripted answer of the recruitment confirmations for tests that run the turn without a
// screen: installed as the confirmations' hook, it records each entry's call in the stand-in journal
// (the own officer's and the officer's numbers, -1 for none; the officer's alone for DoKakunin2) and
// answers as a player would: a failure scripted for the entry's name declines (the officer leaves
// the record), and the treatment of a captured ruler takes the scripted choices in order (0 executes,
// any other value releases; release when none is left).
#pragma once

#include <cstdint>
#include <cstring>

#include "gamedata/person.h"
#include "gamedata/stand_in_journal.h"
#include "strategy/commands/strategy_touyou_cmd_ctrl.h"

namespace touyou_cmd_script {

struct SChoices {
    static constexpr uint32_t kCapacity = 16;
    int32_t anChoice[kCapacity] = {};
    uint32_t uiHead = 0;
    uint32_t uiCount = 0;
};

inline SChoices& rChoices() {
    static SChoices s_Choices;
    return s_Choices;
}

// The choice of a later treatment dialog; choices are used in order.
inline void PushShoguuChoice(int32_t choice) {
    SChoices& c = rChoices();
    if (c.uiCount < SChoices::kCapacity) {
        c.anChoice[c.uiCount++] = choice;
    }
}

// Forgets the choices not used yet.
inline void Clear() { rChoices() = SChoices{}; }

inline int32_t nNumberOf(const CPerson* person) {
    return pcBound(person) != nullptr ? static_cast<int32_t>(person->eGetNumber()) : -1;
}

inline void Answer(const char* entry, SStrategyTouyouCmdParam& param) {
    const bool treatment = std::strcmp(entry, "CStrategyTouyouCmdCtrl::DoShoguu") == 0;
    if (std::strcmp(entry, "CStrategyTouyouCmdCtrl::DoKakunin2") == 0) {
        g_StandInJournal.Record(entry, nNumberOf(param.pTarget));
    } else {
        g_StandInJournal.Record(entry, nNumberOf(param.pPerson), nNumberOf(param.pTarget));
    }
    if (treatment) {
        SChoices& c = rChoices();
        if (c.uiHead < c.uiCount && c.anChoice[c.uiHead++] == 0) {
            param.pTarget = nullptr;
        }
        return;
    }
    if (g_StandInJournal.bTakeFailure(entry)) {
        param.pTarget = nullptr;
    }
}

// The hook installed for the object's life; the choices emptied at both ends.
class CInstall {
public:
    CInstall() {
        Clear();
        touyou_cmd_hook::Set(&Answer);
    }
    ~CInstall() {
        touyou_cmd_hook::Set(nullptr);
        Clear();
    }
    CInstall(const CInstall&) = delete;
    CInstall& operator=(const CInstall&) = delete;
};

}  // namespace touyou_cmd_script
