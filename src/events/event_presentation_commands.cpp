// The presentation commands of event scripts: stills and backgrounds, small stills, officers'
// portraits, screen effects, the event map's areas and points, music and sound effects, the skip
// control's offer and the timed waits. Each forwards its operands to a presentation manager of the
// event or to the sound entries; a command whose manager is missing does nothing.
#include "core/lowlib/little_endian.h"
#include "core/lowlib/wait.h"
#include "events/event_command_handlers.h"
#include "events/event_manager.h"
#include "events/event_pump.h"
#include "shell/zero_nin_mode.h"
#include "sound/sound_manager.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/window_system.h"

// The handlers' signature.
#define QUOR_EVENT_HANDLER(name) uint32_t name(CEventScriptPlayer& player, const uint8_t* command, uint32_t length)

namespace event_commands {

namespace {

// The sound-effect slots of events, and what each last started (-1: found idle).
constexpr int32_t kEventSoundSlot[kEventSoundSlotNum] = {4, 5, 6};
// Entry i belongs to the slot at index i of kEventSoundSlot. ActPlaySound and ActLoopSound store
// the script's own sound number here, not the sound id derived from it, so ActStopSound and
// ActWaitSE can compare it directly with their operand. An entry can outlive its sound, so it
// counts only while its slot is playing.
constinit int32_t s_anSoundNumber[kEventSoundSlotNum] = {-1, -1, -1};
using TSlotProbe = bool (*)(int32_t slot);
// While this is null, isSlotPlaying asks the sound manager; SetEventSoundProbe puts another test
// in its place.
constinit TSlotProbe s_pfnSlotPlaying = nullptr;

// Subtracted from a script's effect code to get the effect: code 70 gives effect 2.
constexpr int32_t kEffectBase = 68;
// A point code with a meaning of its own: ActEraseCityPoint takes it as all points,
// ActDrawCityPoint draws nothing for it.
constexpr int32_t kAllPoints = 67;
constexpr int32_t kPointBase = 2;
constexpr int32_t kMusicFadeOut = 63;
constexpr int32_t kMusicKeep = 62;
constexpr int32_t kMusicFadeMs = 2000;
constexpr int32_t kSoundBase = 47;
constexpr int32_t kSoundWrap = 123;
constexpr int32_t kSoundWrapBack = 55;
constexpr int32_t kLoopFadeMs = 2000;
constexpr int32_t kStopFadeMs = 200;
constexpr uint32_t kTenthMs = 100;
// Bounds ActWaitSE, because a looping sound does not end by itself.
constexpr uint32_t kWaitSeCapMs = 10000;
// A wait with a cap no wait reaches.
constexpr uint32_t kNoCap = 0xFFFFFFFFu;

bool isSlotPlaying(int32_t slot) { return s_pfnSlotPlaying != nullptr ? s_pfnSlotPlaying(slot) : sndmgrIsPlayingSE(slot); }

// In these readers, at counts bytes from the start of the command, so a handler may only use
// offsets that lie within its own command. The 8-bit and 16-bit readers never give a negative
// value; nI32 can, and its callers deal with values below 0 themselves.
int32_t nU8(const uint8_t* command, uint32_t at) { return command[at]; }
int32_t nU16(const uint8_t* command, uint32_t at) { return static_cast<int32_t>(uiReadLe16(command + at)); }
int32_t nI32(const uint8_t* command, uint32_t at) { return static_cast<int32_t>(uiReadLe32(command + at)); }

EPerson ePerson(const uint8_t* command, uint32_t at) {
    // The operand is not an officer index yet: the event environment translates it, so the same
    // command can mean different officers in different environments.
    return static_cast<EPerson>(EventEnvironment()->GetPersonIndex(nU16(command, at)));
}

// These three can give null, so callers keep the result in a local and test it before use.
CEventStillManager* pStills() { return Event()->pGetStillManager(); }
CEventPersonStillManager* pPersons() { return Event()->pGetPersonStillManager(); }
CEventBGManager* pBackground() { return Event()->pGetBGManager(); }

// The first of the event slots found idle (its remembered number forgotten on the way); -1 when all play.
int32_t nIdleSlot() {
    // Returns the index into kEventSoundSlot, not the slot itself: with slot 4 playing and slot 5
    // idle the result is 1. The same index selects the entry of s_anSoundNumber and the saved
    // volume.
    for (int32_t i = 0; i < kEventSoundSlotNum; ++i) {
        if (!isSlotPlaying(kEventSoundSlot[i])) {
            return i;
        }
    }
    return -1;
}

// Whether an event slot still plays sound number (slots found idle forget theirs).
bool isSoundPlaying(int32_t number) {
    bool playing = false;
    // The loop goes on after a match so that later idle slots lose their old numbers too. A number
    // started twice counts as playing until both slots are idle.
    for (int32_t i = 0; i < kEventSoundSlotNum; ++i) {
        if (!isSlotPlaying(kEventSoundSlot[i])) {
            s_anSoundNumber[i] = -1;
        } else if (s_anSoundNumber[i] == number) {
            playing = true;
        }
    }
    return playing;
}

}  // namespace

// The number can still be that of a sound that has ended: it stays until ActStopSound or ActWaitSE
// finds the slot idle, a new sound takes the slot, or the probe is set.
int32_t nGetEventSoundNumber(int32_t i) { return i >= 0 && i < kEventSoundSlotNum ? s_anSoundNumber[i] : -1; }

// Passing null goes back to asking the sound manager. The remembered numbers are cleared because
// they were stored under the former test and could otherwise match a slot that the new one reports
// as playing.
void SetEventSoundProbe(bool (*playing)(int32_t slot)) {
    s_pfnSlotPlaying = playing;
    for (int32_t& number : s_anSoundNumber) {
        number = -1;
    }
}

// ---- stills and backgrounds ----

QUOR_EVENT_HANDLER(ActShowStill) {
    (void)player;
    // Like the other handlers here, this returns the length it was given, whether or not anything
    // was done.
    EventSceneManager()->ShowStill(nU16(command, 2), nU8(command, 4), 0);
    return length;
}

QUOR_EVENT_HANDLER(ActChangeBack) {
    (void)player;
    // Uses the same call as ActShowStill, but with fixed second and third arguments (2 and 1);
    // only the still's number comes from the script.
    EventSceneManager()->ShowStill(nU16(command, 2), 2, 1);
    return length;
}

QUOR_EVENT_HANDLER(ActHideStill) {
    (void)player;
    EventSceneManager()->HideStill(nU8(command, 1));
    return length;
}

QUOR_EVENT_HANDLER(ActRestoreBack) {
    (void)player;
    EventSceneManager()->RestoreBack(nU8(command, 1));
    return length;
}

QUOR_EVENT_HANDLER(ActShowSubStill) {
    (void)player;
    if (CEventStillManager* stills = pStills(); stills != nullptr) {
        stills->RegistStill(nU16(command, 2), nU16(command, 4), nullptr, static_cast<EStillPos>(nU8(command, 6)),
                            nU8(command, 7));
    }
    return length;
}

QUOR_EVENT_HANDLER(ActShowSubStillItem) {
    (void)player;
    if (CEventStillManager* stills = pStills(); stills != nullptr) {
        // The item operand is translated by the event environment, as officers are in ePerson,
        // while the still's number at +2 is passed on as it stands.
        const auto item = static_cast<EItem>(EventEnvironment()->GetItemIndex(nU16(command, 4)));
        stills->RegistItemStill(nU16(command, 2), item, nullptr, static_cast<EStillPos>(nU8(command, 6)),
                                nU8(command, 7));
    }
    return length;
}

QUOR_EVENT_HANDLER(ActHideSubStill) {
    (void)player;
    if (CEventStillManager* stills = pStills(); stills != nullptr) {
        stills->UnRegistStill(nU16(command, 2), nullptr);
    }
    return length;
}

// ---- officers' portraits ----

QUOR_EVENT_HANDLER(ActSetSituation) {
    (void)player;
    if (CEventPersonStillManager* persons = pPersons(); persons != nullptr) {
        // This only stores the value. Portraits already placed do not move until something later
        // asks for their placement.
        persons->SetSituation(nU8(command, 1));
    }
    return length;
}

QUOR_EVENT_HANDLER(ActRegistPersonStill) {
    (void)player;
    if (CEventPersonStillManager* persons = pPersons(); persons != nullptr) {
        // The command holds the officer before the position, the call takes them the other way
        // round. The portrait starts hidden, so registering alone shows nothing.
        persons->RegistPerson(static_cast<EStillPos>(nU8(command, 4)), ePerson(command, 2));
    }
    return length;
}

QUOR_EVENT_HANDLER(ActShowPersonStill) {
    (void)player;
    if (CEventPersonStillManager* persons = pPersons(); persons != nullptr) {
        // With an officer as first argument this picks the overload for scripts, which takes an
        // effect; the one that starts with a position takes a state instead. The null duration
        // leaves the time to the manager.
        persons->MovePerson(ePerson(command, 2), static_cast<EStillPos>(nU8(command, 4)), nU8(command, 5), nullptr);
    }
    return length;
}

QUOR_EVENT_HANDLER(ActLockPersonStill) {
    (void)player;
    if (CEventPersonStillManager* persons = pPersons(); persons != nullptr) {
        // A locked portrait is left where it is when SpeakPerson sends the officers who are not
        // speaking back to their listening places.
        persons->LockPerson(ePerson(command, 2), nU8(command, 4));
    }
    return length;
}

QUOR_EVENT_HANDLER(ActUnRegistPersonStill) {
    (void)player;
    if (CEventPersonStillManager* persons = pPersons(); persons != nullptr) {
        // The portrait fades out where it stands. The position returned, -1 for an officer who is
        // not shown, is not needed here.
        persons->UnRegistPerson(ePerson(command, 2), nullptr);
    }
    return length;
}

QUOR_EVENT_HANDLER(ActShakePersonStill) {
    (void)player;
    if (CEventPersonStillManager* persons = pPersons(); persons != nullptr) {
        // The swing's length (+6) goes before the number of swings (+4).
        persons->ShakePerson(ePerson(command, 2), nU16(command, 6), nU16(command, 4));
    }
    return length;
}

QUOR_EVENT_HANDLER(ActStopPersonStill) {
    (void)player;
    if (CEventPersonStillManager* persons = pPersons(); persons != nullptr) {
        persons->StopShakePerson(ePerson(command, 2));
    }
    return length;
}

// ---- screen effects ----

QUOR_EVENT_HANDLER(ActPlayScreenEffect) {
    (void)player;
    if (CEventBGManager* bg = pBackground(); bg != nullptr) {
        // Officer -1 stands for no officer; ActPlayPersonEffect starts effects from the same code
        // range with one.
        bg->ExecuteEffect(static_cast<E_EVEFFECT>(nU16(command, 2) - kEffectBase), static_cast<EPerson>(-1));
    }
    return length;
}

QUOR_EVENT_HANDLER(ActPlayPersonEffect) {
    (void)player;
    if (CEventBGManager* bg = pBackground(); bg != nullptr) {
        bg->ExecuteEffect(static_cast<E_EVEFFECT>(nU16(command, 2) - kEffectBase), ePerson(command, 4));
    }
    return length;
}

QUOR_EVENT_HANDLER(ActStopScreenEffect) {
    (void)player;
    if (CEventBGManager* bg = pBackground(); bg != nullptr) {
        bg->StopEffect(static_cast<E_EVEFFECT>(nU16(command, 2) - kEffectBase));
    }
    return length;
}

// ---- the event map ----

QUOR_EVENT_HANDLER(ActPaintCityArea) {
    (void)player;
    const CEventEnvironment* env = EventEnvironment();
    // City and force operands are single bytes that the environment turns into indices before the
    // scene manager sees them.
    EventSceneManager()->PaintMapArea(static_cast<ECity>(env->GetCityIndex(nU8(command, 1))),
                                      static_cast<EForce>(env->GetForceIndex(nU8(command, 2))));
    return length;
}

QUOR_EVENT_HANDLER(ActEraseCityArea) {
    (void)player;
    EventSceneManager()->EraseMapArea(static_cast<ECity>(EventEnvironment()->GetCityIndex(nU8(command, 1))));
    return length;
}

QUOR_EVENT_HANDLER(ActDrawCityPoint) {
    (void)player;
    const int32_t code = nU16(command, 2);
    if (code != kAllPoints) {
        // Point codes start at 2, so code 5 draws point 3. The byte at +4 is passed on unchanged.
        EventSceneManager()->DrawMapPoint(static_cast<uint32_t>(code - kPointBase), nU8(command, 4));
    }
    return length;
}

QUOR_EVENT_HANDLER(ActEraseCityPoint) {
    (void)player;
    const int32_t code = nU16(command, 2);
    // The code for all points must be tested before the subtraction, or 67 would erase just point
    // 65. The value -1 as unsigned asks for all of them.
    EventSceneManager()->EraseMapPoint(code == kAllPoints ? static_cast<uint32_t>(-1)
                                                          : static_cast<uint32_t>(code - kPointBase));
    return length;
}

// ---- scene control ----

QUOR_EVENT_HANDLER(ActSkipOption) {
    (void)player;
    CEvSkipView* skip = Event()->pGetSkipView();
    if (skip == nullptr) {
        return length;
    }
    // A forced skip view is shown, visible and enabled whatever the script says; the operand is
    // read only in the other branch.
    if (skip->isForced()) {
        skip->SetShown(1);
        skip->SetVisible(1);
        skip->SetEnable(1);
    } else {
        const int32_t show = nU8(command, 1);
        skip->SetShown(0);
        skip->SetVisible(show);
        skip->SetEnable(show);
    }
    return length;
}

// ---- music and sound ----

QUOR_EVENT_HANDLER(ActPlayBgm) {
    (void)player;
    const int32_t music = nU8(command, 1);
    // Two values are not pieces of music: 63 fades the current music out over two seconds, 62
    // leaves it playing untouched. Any other value changes to that music.
    if (music == kMusicFadeOut) {
        sndmgrFadeOutBGM(kMusicFadeMs);
    } else if (music != kMusicKeep) {
        sndmgrChangeBGM(static_cast<eBGM_ID>(music), true, kMusicFadeMs);
    }
    return length;
}

QUOR_EVENT_HANDLER(ActPlaySound) {
    (void)player;
    const int32_t number = nU16(command, 2);
    int32_t volume = nI32(command, 4);
    // The script gives the volume as a percentage, which is held to 0 to 100 so that it can only
    // lower the saved volume of the slot: a saved volume of 80 at 50 percent gives 40.
    volume = volume < 0 ? 0 : volume > 100 ? 100 : volume;
    const int32_t i = nIdleSlot();
    // With the three slots busy the new sound is dropped; a running one is not cut off for it.
    if (i < 0) {
        return length;
    }
    const int32_t slot = kEventSoundSlot[i];
    sndmgrSetVolumeSE(slot, Event()->nGetSavedSoundVolume(i) * volume / 100);
    // Script numbers up to 75 are shifted up by 47, later ones down by 55: 10 gives 57, 75 gives
    // 122, and 76 would reach 123 and so gives 21.
    const int32_t effect = number + kSoundBase < kSoundWrap ? number + kSoundBase : number - kSoundWrapBack;
    sndmgrReadPlaySE(slot, static_cast<eSE_ID>(effect), false, 0, 0);
    s_anSoundNumber[i] = number;
    return length;
}

QUOR_EVENT_HANDLER(ActLoopSound) {
    (void)player;
    const int32_t number = nU16(command, 2);
    const int32_t i = nIdleSlot();
    if (i < 0) {
        return length;
    }
    sndmgrReadPlaySE(kEventSoundSlot[i], static_cast<eSE_ID>(number + kSoundBase), true, 0, kLoopFadeMs);
    // Remembering the number is what lets ActStopSound find the loop again and end it.
    s_anSoundNumber[i] = number;
    return length;
}

QUOR_EVENT_HANDLER(ActStopSound) {
    (void)player;
    const int32_t number = nU16(command, 2);
    for (int32_t i = 0; i < kEventSoundSlotNum; ++i) {
        if (!isSlotPlaying(kEventSoundSlot[i])) {
            s_anSoundNumber[i] = -1;
        } else if (s_anSoundNumber[i] == number) {
            // The entry is kept during the 200 ms fade, so ActWaitSE still waits for the sound
            // while its slot reports playing. A number running in several slots is stopped in
            // each.
            sndmgrStopSE(kEventSoundSlot[i], kStopFadeMs);
        }
    }
    return length;
}

QUOR_EVENT_HANDLER(ActChangeATSState) {
    (void)player;
    const int32_t state = nI32(command, 4);
    // Negative states become 0.
    sndmgrSetBgmStateId(state < 0 ? 0 : state);
    return length;
}

// ---- waits ----

QUOR_EVENT_HANDLER(ActWait) {
    (void)player;
    const int32_t time = nI32(command, 4);
    // The sign selects the kind of wait: below 0 the negated value goes to bFixWait, above 0 it
    // counts tenths of a second while frames are pumped, and 0 waits for a press.
    if (time < 0) {
        bFixWait(static_cast<uint32_t>(-time));
    } else if (time > 0) {
        const uint32_t start = uiOSGetTimeMs32();
        const uint32_t span = static_cast<uint32_t>(time) * kTenthMs;
        // An operand of 15 gives a span of 1500 ms. The unsigned difference stays right when the
        // millisecond clock wraps round during the wait.
        event_pump::PumpWhile([start, span] { return uiOSGetTimeMs32() - start <= span; }, kNoCap);
    } else if (!isZeroNinMode()) {
        // A press: the decide or cancel button or a key down, then all up again. The pad's input comes
        // with the frames here, so the wait pumps frames: on input alone it never saw a press and the
        // game stood still for good. A game the computer plays alone asks nobody to press: it goes on
        // at once, as its menus answer themselves.
        auto down = [] { return g_WindowSystem.isMouseDown() || g_WindowSystem.isKeyDown() != 0; };
        event_pump::PumpWhile([&down] { return !down(); }, kNoCap);
        // Waiting for the release keeps one long press from also ending the next wait of this
        // kind.
        event_pump::PumpWhile(down, kNoCap);
    }
    return length;
}

QUOR_EVENT_HANDLER(ActWaitStill) {
    (void)player;
    (void)command;
    // Effects are started before the wait, so that movement they cause can be seen by the
    // callback's test.
    if (CEventBGManager* bg = pBackground(); bg != nullptr) {
        bg->StartEffect();
    }
    // Pictures that never come to rest (a frame without the event's callback) end the wait at the
    // cap the end of an event waits with.
    if (const CEventCallback* callback = Event()->pGetCallback(); callback != nullptr) {
        event_pump::PumpWhile([callback] { return callback->IsStillMoving(); }, CEventManager::kMovingWaitMs);
    }
    return length;
}

QUOR_EVENT_HANDLER(ActWaitSE) {
    (void)player;
    const int32_t number = nU16(command, 2);
    // A number that no slot is playing ends the wait at once, without a frame. Asking again before
    // each frame also clears the entries of slots that have fallen idle.
    event_pump::PumpWhile([number] { return isSoundPlaying(number); }, kWaitSeCapMs);
    return length;
}

}  // namespace event_commands

#undef QUOR_EVENT_HANDLER
