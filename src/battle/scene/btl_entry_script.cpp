// The battle's quit flag and the entries' script of outcomes that tests stand in for battles with.
#include "battle/scene/btl_entry.h"

namespace {

// Keeps queued outcomes, first in first out, for the battle entries to take in place of a real
// battle, together with the quit flags. A take that returns false tells the caller that nothing is
// queued. All of it is file-wide state that lasts until Clear.
constexpr uint32_t kScriptMax = 16;

struct SScript {
    int32_t anValue[kScriptMax];
    uint32_t uiNum;
    uint32_t uiNext;

    void Push(int32_t value)
    {
        // Taking a value frees no place: after 16 pushes further ones are dropped until Clear.
        if (uiNum < kScriptMax) {
            anValue[uiNum++] = value;
        }
    }
    bool bTake(int32_t* value)
    {
        // An empty queue leaves *value untouched.
        if (uiNext >= uiNum) {
            return false;
        }
        *value = anValue[uiNext++];
        return true;
    }
};

SScript s_OnlineResults{};
SScript s_MimicOuts{};
SScript s_TutorialQuits{};
SScript s_BattleWinners{};
bool s_bBtlQuitGame = false;
bool s_bQuitNextBattle = false;

}  // namespace

bool isBtlQuitGame() { return s_bBtlQuitGame; }

void SetBtlQuitGame(bool quit) { s_bBtlQuitGame = quit; }

namespace btl_entry_script {

void PushOnlineResult(int32_t result) { s_OnlineResults.Push(result); }

void PushMimicOut(int32_t value) { s_MimicOuts.Push(value); }

void PushTutorialQuit(bool quit) { s_TutorialQuits.Push(quit ? 1 : 0); }

void PushBattleWinner(int32_t side) { s_BattleWinners.Push(side); }

bool bTakeBattleWinner(int32_t* side) { return s_BattleWinners.bTake(side); }

void QuitNextBattle() { s_bQuitNextBattle = true; }

bool bTakeBattleQuit()
{
    const bool quit = s_bQuitNextBattle;
    // The request holds for one battle: reading it resets it.
    s_bQuitNextBattle = false;
    return quit;
}

bool bTakeOnlineResult(int32_t* result) { return s_OnlineResults.bTake(result); }

bool bTakeMimicOut(int32_t* value) { return s_MimicOuts.bTake(value); }

bool bTakeTutorialQuit(bool* quit)
{
    int32_t value = 0;
    // The return value says whether an outcome was queued, and *quit what it was, so a queued
    // false still counts.
    if (!s_TutorialQuits.bTake(&value)) {
        return false;
    }
    *quit = value != 0;
    return true;
}

void Clear()
{
    s_OnlineResults = SScript{};
    s_MimicOuts = SScript{};
    s_TutorialQuits = SScript{};
    s_BattleWinners = SScript{};
    s_bBtlQuitGame = false;
    s_bQuitNextBattle = false;
}

}  // namespace btl_entry_script
