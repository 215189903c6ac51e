// The announcements of the force records.
#include "gamedata/realm/force_notify.h"

#include "gamedata/stand_in_journal.h"
#include "sound/sound_manager.h"

namespace force_notify {

void PlaySE(int32_t id) { sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType)); }

void Narration(int32_t id, int32_t force, int32_t plan, int32_t number) {
    g_StandInJournal.Record("message::Narration", id, force, plan, number);
}

}  // namespace force_notify
