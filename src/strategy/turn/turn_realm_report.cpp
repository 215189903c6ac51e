// The reports of the realm's monthly steps.
#include "strategy/turn/turn_realm_report.h"

#include "sound/sound_manager.h"
#include "gamedata/person.h"
#include "strategy/screen/force_map.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "text/person_mes.h"
#include "text/still_mes.h"

namespace turn_realm {

namespace {
// The still window kind of plain still pictures.
constexpr int32_t kStillKindPicture = 0;
}  // namespace

// The id is cast to eSE_ID without a range check, so callers must pass a valid sound effect
// number.
void PlaySE(int32_t id) { sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType)); }

void Narrate(const CMsgArgs& args) { Narration(CreateMessage(args), nullptr, 1, 0); }

// The speaker given here is independent of the officers in args; a caller whose text names the
// speaker sets him there too, as MakeSpeechArgs does with officer 0.
void Speak(const CPerson* speaker, const CMsgArgs& args) { PersonMes(speaker, CreateMessage(args), 1, 0); }

CMsgArgs MakeSpeechArgs(uint32_t message, const CPerson* speaker, const CPerson* listener) {
    CMsgArgs args(message);
    args.SetBase(0, speaker);
    args.SetBase(1, listener);
    return args;
}

void Still(int32_t picture, const CMsgArgs& args) { StillMes(kStillKindPicture, picture, CreateMessage(args), 1, 0); }

void BlinkCities(int32_t* flags, int32_t kind) {
    // The map is looked up on each call, because it may not exist; the request is then dropped,
    // not kept for a later map.
    if (CForceMap* map = pGetForceMap()) {
        map->BlinkCities(flags, kind, 1);
    }
}

}  // namespace turn_realm
