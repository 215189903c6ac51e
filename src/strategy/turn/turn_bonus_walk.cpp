// The bonus steps' shared sound-effect call.
#include "strategy/turn/turn_bonus_walk.h"

#include "sound/sound_manager.h"

namespace turn_bonus {

void PlayBonusSE(int32_t id) {
    sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
}

}  // namespace turn_bonus
