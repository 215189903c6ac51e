// The dialogue commands of event scripts: an officer's speech, a monologue, a narration (or, in a
// result block, a line of the result window), a question with choices or a menu, and the text set
// into a script string; and the simple-event command, which ends the script's walk. The texts go through the environment's message hooks; the message window
// opens and closes around each command through the scene manager.
#include <cstring>

#include "core/lowlib/little_endian.h"
#include "core/lowlib/sjis_string.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "events/event_command_handlers.h"
#include "events/event_manager.h"
#include "events/event_presentation.h"
#include "shell/zero_nin_mode.h"
#include "sound/sound_manager.h"
#include "text/mes_win.h"
#include "text/msg_args.h"
#include "ui/widgets/sub_command_window.h"

namespace event_commands {

namespace {

constexpr int32_t kModeYesNo = 2;
constexpr int32_t kModeNoWait = 1;
constexpr int32_t kMenuTextMax = 255;
// The officer number that stands for no officer in a monologue.
constexpr EPerson kNoOfficer = static_cast<EPerson>(1350);
constexpr uint32_t kStopVoiceMs = 500;
constexpr uint32_t kMenuWidth = 72;
constexpr uint32_t kMenuStyle = 13;

EPerson ePersonOf(const uint8_t* command, uint32_t at) {
    return static_cast<EPerson>(EventEnvironment()->GetPersonIndex(static_cast<int32_t>(uiReadLe16(command + at))));
}

// The voice step: the voice number forgotten, the text expanded (the voice of a message it inserts
// remembered) and that voice played.
char* pszVoicedText(const char* source, EPerson speaker, EPerson listener) {
    CEventEnvironment* env = EventEnvironmentUpdatable();
    env->SetVoiceNumber(-1);
    char* text = env->NewExtractMessage(source, speaker, listener);
    CEventEnvironment::PlayEventVoice(env->nGetVoiceNumber());
    return text;
}

// The text at at and the offset of the one after it.
const char* pszText(const uint8_t* command, uint32_t& at) {
    const auto* text = reinterpret_cast<const char*>(command + at);
    at += static_cast<uint32_t>((std::strlen(text) + 1 + 3) & ~size_t{3});
    return text;
}

// The key guide, and the skip view offered again when it was shown.
void SkipViewStep(bool keyGuide) {
    CEventManager* manager = Event();
    if (keyGuide) {
        manager->DrawKeyGuide();
    }
    if (CEvSkipView* skip = manager->pGetSkipView(); skip != nullptr && skip->nGetShown() != 0) {
        skip->SetShown(1);
        skip->SetVisible(1);
    }
}

// The answer of a yes/no question as the player's result.
void Answer(CEventScriptPlayer& player, int32_t mode, bool yes) {
    if (mode == kModeYesNo) {
        player.SetResult(yes ? 1 : 0);
    }
}

// One speech: the message window opened, the text shown or asked, closed again.
void Speak(CEventScriptPlayer& player, int32_t mode, EPerson speaker, const char* text, bool keyGuide,
           const char* name) {
    SkipViewStep(keyGuide);
    CEventSceneManager* scene = EventSceneManager();
    CMesWin* window = pGetMesWin();
    scene->OpenMesWin();
    if (mode == kModeYesNo) {
        Answer(player, mode, window->bYesNoPersonMes(speaker, text));
    } else {
        window->EventPersonMes(speaker, text, mode != kModeNoWait ? 1 : 0, name);
    }
    scene->CloseMesWin();
}

// A speech of speaker to listener from the text at at: expanded, shown (the key guide drawn when
// keyGuide is set), released, and the voices stopped.
uint32_t Speech(CEventScriptPlayer& player, const uint8_t* command, uint32_t length, uint32_t at, EPerson speaker,
                EPerson listener, bool keyGuide) {
    char* text = pszVoicedText(pszText(command, at), speaker, listener);
    Speak(player, command[1], speaker, text, keyGuide, nullptr);
    EventEnvironmentUpdatable()->DestroyMessage(text);
    sndmgrStopAllVoiceSE(kStopVoiceMs);
    return length;
}

}  // namespace

uint32_t ActConverse(CEventScriptPlayer& player, const uint8_t* command, uint32_t length) {
    const EPerson speaker = ePersonOf(command, 2);
    if (CEventPersonStillManager* stills = Event()->pGetPersonStillManager(); stills != nullptr) {
        stills->SpeakPerson(&speaker, 1);
    }
    return Speech(player, command, length, 8, speaker, ePersonOf(command, 4), true);
}

uint32_t ActSoliloguy(CEventScriptPlayer& player, const uint8_t* command, uint32_t length) {
    uint32_t at = 4;
    char* text = pszVoicedText(pszText(command, at), kNoOfficer, kNoOfficer);
    SkipViewStep(false);
    CEventSceneManager* scene = EventSceneManager();
    CMesWin* window = pGetMesWin();
    const int32_t mode = command[1];
    scene->OpenMesWin();
    if (mode == kModeYesNo) {
        Answer(player, mode, window->bYesNoPersonMes(kNoOfficer, text));
    } else {
        window->PersonMes(kNoOfficer, text, mode != kModeNoWait ? 1 : 0, 0, BUSTUP_POS_CENTRE, 1, -1);
    }
    scene->CloseMesWin();
    EventEnvironmentUpdatable()->DestroyMessage(text);
    sndmgrStopAllVoiceSE(kStopVoiceMs);
    return length;
}

uint32_t ActNarration(CEventScriptPlayer& player, const uint8_t* command, uint32_t length) {
    CEventEnvironment* env = EventEnvironmentUpdatable();
    uint32_t at = 4;
    constexpr auto kNone = static_cast<EPerson>(-1);
    char* text = pszVoicedText(pszText(command, at), kNone, kNone);
    if (player.isResultMsg()) {
        Event()->SetResultMsg(text);
    } else {
        const int32_t mode = command[1];
        SkipViewStep(true);
        CEventSceneManager* scene = EventSceneManager();
        scene->OpenMesWin();
        if (mode == kModeYesNo) {
            Answer(player, mode, pGetMesWin()->bYesNoNarration(text, nullptr));
        } else {
            pGetMesWin()->EventPersonMes(kNone, text, mode != kModeNoWait ? 1 : 0, nullptr);
        }
        scene->CloseMesWin();
        sndmgrStopAllVoiceSE(kStopVoiceMs);
    }
    env->DestroyMessage(text);
    return length;
}

uint32_t ActMenu(CEventScriptPlayer& player, const uint8_t* command, uint32_t length) {
    const uint32_t count = command[1];
    if (count == 0) {
        return length;
    }
    CEventEnvironment* env = EventEnvironmentUpdatable();
    constexpr auto kNone = static_cast<EPerson>(-1);
    char* texts[kMenuTextMax] = {};
    uint32_t at = 4;
    for (uint32_t i = 0; i < count; ++i) {
        texts[i] = env->NewExtractMessage(pszText(command, at), kNone, kNone);
    }
    CEvSkipView* skip = Event()->pGetSkipView();
    const bool hidden = skip != nullptr && skip->isVisible() != 0;
    if (hidden) {
        skip->SetVisible(0);
        skip->SetEnable(0);
    }
    CEventSceneManager* scene = EventSceneManager();
    CMesWin* window = pGetMesWin();
    if (count == 1) {
        scene->OpenMesWin();
        window->Narration(texts[0], nullptr, 1, 0, 0);
        scene->CloseMesWin();
    } else if (isZeroNinMode()) {
        player.SetResult(1);
    } else if (count == 3) {
        // The choices are asked outside the message window's event mode, which is on after them.
        window->SetFastForwardEnabled(0);
        scene->OpenMesWin();
        player.SetResult(window->nSelectNarration(texts[0], texts[1], texts[2], nullptr) + 1);
        scene->CloseMesWin();
        window->SetFastForwardEnabled(1);
    } else {
        // The question stands at the event message place above a menu of the other texts.
        CREGION region;
        CMesWin::CalcEvMsgWinRegion(region);
        const CNPOINT place(region.x, region.y);
        window->SetFastForwardEnabled(0);
        window->Open(CMesWin::kPriorityFront, nullptr);
        window->Narration(texts[0], &place, 0, 0, 0);
        CMenuData menu;
        MakeNormalMenuData(menu, texts + 1, count - 1, kMenuWidth, nullptr, nullptr, nullptr, nullptr, nullptr,
                           nullptr, nullptr, kMenuStyle);
        player.SetResult(dwInpMenu(menu, 0, nullptr, nullptr) + 1);
        scene->CloseMesWin();
        window->SetFastForwardEnabled(1);
    }
    if (hidden) {
        skip->SetVisible(1);
        skip->SetEnable(1);
    }
    for (uint32_t i = 0; i < count; ++i) {
        env->DestroyMessage(texts[i]);
    }
    return length;
}

uint32_t ActCallMsg(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    const uint32_t slot = command[1];
    if (slot >= EV_STRING_NUM) {
        return length;
    }
    CMsgArgs args(uiReadLe16(command + 2));
    for (int32_t i = 0; i < 4; ++i) {
        const int32_t person = EventEnvironment()->GetPersonIndex(static_cast<int32_t>(uiReadLe16(command + 4 + 2 * i)));
        args.SetBase(i, person >= 0 ? cGetPersonElement()->pcGetPerson(static_cast<EPerson>(person)) : nullptr);
    }
    EventEnvironmentUpdatable()->SetString(static_cast<EEventScriptString>(slot), CreateMessage(args));
    return length;
}

void JoinShownName(char (&name)[kShownNameBytes], const char* first, const char* second) {
    szStrNCpy(name, first != nullptr ? first : "", kShownNameBytes - 1);
    const auto used = static_cast<uint32_t>(std::strlen(name));
    szStrNCpy(name + used, second != nullptr ? second : "", kShownNameBytes - 1 - used);
}

uint32_t ActMasked(CEventScriptPlayer& player, const uint8_t* command, uint32_t length) {
    const EPerson speaker = ePersonOf(command, 2);
    const EPerson listener = ePersonOf(command, 4);
    if (CEventPersonStillManager* stills = Event()->pGetPersonStillManager(); stills != nullptr) {
        stills->SpeakPerson(&speaker, 1);
    }
    uint32_t at = 8;
    const char* first = pszText(command, at);
    const char* second = pszText(command, at);
    char* speech = pszVoicedText(pszText(command, at), speaker, listener);
    CEventEnvironment* env = EventEnvironmentUpdatable();
    constexpr auto kNone = static_cast<EPerson>(-1);
    char name[kShownNameBytes];
    char* a = env->NewExtractMessage(first, kNone, kNone);
    char* b = env->NewExtractMessage(second, kNone, kNone);
    JoinShownName(name, a, b);
    env->DestroyMessage(a);
    env->DestroyMessage(b);
    Speak(player, command[1], speaker, speech, true, name);
    env->DestroyMessage(speech);
    return length;
}

uint32_t ActStringSet(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    const uint32_t slot = command[1];
    if (slot < EV_STRING_NUM) {
        CEventEnvironment* env = EventEnvironmentUpdatable();
        uint32_t at = 4;
        constexpr auto kNone = static_cast<EPerson>(-1);
        char* text = env->NewExtractMessage(pszText(command, at), kNone, kNone);
        env->SetString(static_cast<EEventScriptString>(slot), text);
        env->DestroyMessage(text);
    }
    return length;
}

uint32_t ActExecuteSimpleEvent(CEventScriptPlayer& /*player*/, const uint8_t* /*command*/, uint32_t length) {
    EventSceneManager()->SetFlag(EV_SCENE_FLAG_EXIT, 1);
    EventSceneManager()->SetFlag(EV_SCENE_FLAG_SIMPLE, 1);
    return length;
}

}  // namespace event_commands
