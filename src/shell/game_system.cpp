// The top-level game object's game-end changes and the one global instance.
#include "shell/game_system.h"

#include "gamedata/game_data.h"

namespace {

constinit CGame s_Game;

// The game flag that is set once the computer has run the player's force in this game.
constexpr uint32_t kGameFlagZeroNin = 0x4000;

}  // namespace

void CGame::GameOver(int32_t kind)
{
    static_cast<void>(kind);
    m_nGameEnd = kGameEndOver;
}

void CGame::GameEnding(int32_t kind, EPerson officer)
{
    m_eEndingPerson = officer;
    m_nClearKind = kind;
    m_nGameEnd = kGameEndClear;
    if (kind == kClearKindTouitsu &&
        (g_GameData.pGetGameBlock()->uiGet<SGameBlock::kGameFlags>() & kGameFlagZeroNin) == 0) {
        SetFlagTouitsu(g_GameData.pGetScenarioHeader()->nGet<SScenarioHeader::kScenario>(), 1);
    }
    m_nTouitsuFlag = 1;
}

CGame* pGetGame() { return &s_Game; }
