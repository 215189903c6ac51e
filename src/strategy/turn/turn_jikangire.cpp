// The time limit: the game ends once the calendar leaves the years it may be played in.
#include "gamedata/game_data.h"
#include "shell/game_system.h"
#include "sound/sound_manager.h"
#include "strategy/turn/turn_bushou_life.h"
#include "text/msg_args.h"
#include "text/narration.h"

namespace {

constexpr int32_t kJikangireLastYear = 350;        // from this year on, the game has run out of time
constexpr int32_t kJikangireEarlyFirst = -100;     // years -100..150 lie outside the playable calendar
constexpr int32_t kJikangireEarlyLast = 150;
constexpr int32_t kJikangireSe = 125;
constexpr int32_t kJikangireSeFade = 500;
constexpr uint32_t kJikangireMsg = 10000;

}  // namespace

bool IsJikangireYear(int32_t year) {
    return year >= kJikangireLastYear || (year >= kJikangireEarlyFirst && year <= kJikangireEarlyLast);
}

void TurnJikangire() {
    if (!IsJikangireYear(g_GameData.nGetCurrentYear())) {
        return;
    }
    // The music falls silent under the closing sound and comes back for what follows the game.
    const int32_t volume = sndmgrGetVolumeBGM();
    sndmgrSetVolumeBGM(0);
    const int32_t slot =
        sndmgrPlaySE(static_cast<eSE_ID>(kJikangireSe), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
    Narration(CreateMessage(CMsgArgs(kJikangireMsg)), nullptr, 1, 0);
    sndmgrStopSE(slot, kJikangireSeFade);
    sndmgrSetVolumeBGM(volume);
    pGetGame()->GameOver(0);
}
