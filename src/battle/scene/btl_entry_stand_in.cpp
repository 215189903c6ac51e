// The least forms of the online mode's battle entries: recorded calls with scripted results.
#include "battle/scene/btl_entry.h"

#include "battle/scene/btl_init_param.h"
#include "gamedata/stand_in_journal.h"

namespace {

// Answers the three battle entries without running a battle: each takes the next scripted value,
// journals the call and reports the value. Tests push values beforehand, and the queues and quit
// flags are shared by the whole file until Clear.
constexpr uint32_t kScriptMax = 16;

struct SScript {
    int32_t anValue[kScriptMax];
    uint32_t uiNum;
    uint32_t uiNext;

    void Push(int32_t value)
    {
        // Values past the sixteenth since the last Clear are dropped, even if earlier ones were
        // taken.
        if (uiNum < kScriptMax) {
            anValue[uiNum++] = value;
        }
    }
    // An empty queue gives 0, so an unscripted call looks the same as one scripted with 0.
    int32_t nTake() { return uiNext < uiNum ? anValue[uiNext++] : 0; }
};

SScript s_OnlineResults{};
SScript s_MimicOuts{};
SScript s_TutorialQuits{};
bool s_bBtlQuitGame = false;
bool s_bQuitNextBattle = false;

}  // namespace

int32_t eDoBattleOnline(CBtlSceneManager::SInitParam /*param*/, int32_t* out, _SNetEntryHistory* /*history*/,
                        int32_t side)
{
    const int32_t result = s_OnlineResults.nTake();
    g_StandInJournal.Record("eDoBattleOnline", side, result);
    // *out is 0 whatever the scripted result, which goes back only as the return value.
    if (out != nullptr) {
        *out = 0;
    }
    return result;
}

void doBattleMimic(int32_t type, int32_t* out)
{
    const int32_t value = s_MimicOuts.nTake();
    g_StandInJournal.Record("doBattleMimic", type, value);
    if (out != nullptr) {
        *out = value;
    }
}

void doBattleTutorial(int32_t type, int32_t a, int32_t b)
{
    g_StandInJournal.Record("doBattleTutorial", type, a, b);
    // Each call overwrites the flag, so an unscripted tutorial clears an earlier quit.
    s_bBtlQuitGame = s_TutorialQuits.nTake() != 0;
}

bool isBtlQuitGame() { return s_bBtlQuitGame; }

void SetBtlQuitGame(bool quit) { s_bBtlQuitGame = quit; }

namespace btl_entry_script {

void PushOnlineResult(int32_t result) { s_OnlineResults.Push(result); }

void PushMimicOut(int32_t value) { s_MimicOuts.Push(value); }

void PushTutorialQuit(bool quit) { s_TutorialQuits.Push(quit ? 1 : 0); }

void QuitNextBattle() { s_bQuitNextBattle = true; }

bool bTakeBattleQuit() {
    const bool quit = s_bQuitNextBattle;
    // Reset on reading, so one request ends one battle.
    s_bQuitNextBattle = false;
    return quit;
}

void Clear()
{
    s_OnlineResults = SScript{};
    s_MimicOuts = SScript{};
    s_TutorialQuits = SScript{};
    s_bBtlQuitGame = false;
    s_bQuitNextBattle = false;
}

}  // namespace btl_entry_script
