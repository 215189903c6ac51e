// The announcements of the force records.
#include "gamedata/realm/force_notify.h"

#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/realm/force.h"
#include "gamedata/stand_in_journal.h"
#include "sound/sound_manager.h"
#include "text/msg_args.h"
#include "text/narration.h"

namespace force_notify {

// The id is cast unchecked, so it must be a valid eSE_ID value.
void PlaySE(int32_t id) { sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType)); }

void Narration(int32_t id, int32_t force, int32_t plan, int32_t number) {
    // Recorded before the message is built, with the plain numbers as passed, so the journal entry
    // does not depend on the lookups below.
    g_StandInJournal.Record("message::Narration", id, force, plan, number);
    CMsgArgs args(static_cast<uint32_t>(id));
    args.SetForce(0, cGetForceElement()->pcGetForce(static_cast<EForce>(force)));
    args.SetHisaku(0, cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(plan)));
    // Set for every message; the plan count-down has no number to show and passes 0.
    args.SetNum(0, number);
    ::Narration(CreateMessage(args), nullptr, 1, 0);
}

}  // namespace force_notify
