// The online mode's first-visit explanations: the kind and line tables, the dimming and the message
// window around the lines, and the seen-flags of the system data.
#include "online/scenes/online_tutorial.h"

#include "gamedata/game_data.h"
#include "gamedata/net_user.h"
#include "gamedata/person.h"
#include "shell/game_system.h"
#include "shell/game_system_save.h"
#include "sound/sound_manager.h"
#include "text/mes_win.h"
#include "text/msg_args.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite_screen.h"

namespace online_tutorial {
namespace {

// Plays the explanation of an online feature once per kind: the kind picks a range of lines, which
// are shown over a dimmed screen and then marked as seen. DoOnlineTutorial drives the rest, and
// StartOnlineTutorialCommon and EndOnlineTutorialCommon bracket the lines so that the dimming and
// the message window end together. The seen-flag is set only after the last line, so a run that
// does not reach its end is not recorded.
constexpr SLine kLines[] = {
    {6743, ONLINE_TUTOSTILL_NONE, 0}, {6714, ONLINE_TUTOSTILL_NONE, 0}, {6715, ONLINE_TUTOSTILL_NONE, 0},
    {6744, ONLINE_TUTOSTILL_NONE, 0}, {6746, ONLINE_TUTOSTILL_NONE, 0}, {6747, ONLINE_TUTOSTILL_NONE, 0},
    {6748, ONLINE_TUTOSTILL_NONE, 0}, {6743, ONLINE_TUTOSTILL_NONE, 0},
};
constexpr int32_t kLineNum = static_cast<int32_t>(sizeof(kLines) / sizeof(kLines[0]));

constexpr SKindLines kKinds[ONLINE_TUTORIAL_NUM] = {
    {0, 0}, {1, 1}, {2, 2}, {3, 3}, {0, 0}, {0, 0}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {0, 0}, {0, 0},
};

// The player's short name is 12 characters at most.
constexpr uint32_t kShortName = 12;

CQuorScreenEffect* pEffect()
{
    CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
    return screen != nullptr ? screen->pGetScreenEffect() : nullptr;
}

}  // namespace

SKindLines GetKindLines(EOnlineTutorial kind)
{
    if (kind < 0 || kind >= ONLINE_TUTORIAL_NUM) {
        // A last index below the first marks an empty range, which DoOnlineTutorial tests for
        // before it starts anything.
        return SKindLines{0, -1};
    }
    return kKinds[kind];
}

const SLine* pGetLine(int32_t line) { return line >= 0 && line < kLineNum ? &kLines[line] : nullptr; }

}  // namespace online_tutorial

void StartOnlineTutorialCommon()
{
    using namespace online_tutorial;
    // Without an active sprite screen there is no effect; the dimming is skipped and the message
    // window still opens.
    if (CQuorScreenEffect* effect = pEffect()) {
        effect->bBeginEffect(kDimPriority, kDimLevel, static_cast<EFFECT_TYPE>(0), 1, kDimInMs, 0);
    }
    pGetMesWin()->Open(kMesWinPriority, nullptr);
}

void EndOnlineTutorialCommon()
{
    using namespace online_tutorial;
    pGetMesWin()->Close();
    if (CQuorScreenEffect* effect = pEffect()) {
        effect->bEndEffect(kDimOutMs, 0, 0);
    }
}

void DoOnlineTutorialMes(const CPerson* speaker, COnlineTutoStill& still, const char* text, eONLINE_TUTOSTILL kind)
{
    CMesWin* window = pGetMesWin();
    // Stills 0 and 1 stand beside the portrait: the window is opened anew when none is shown.
    const bool beside = static_cast<uint32_t>(kind) < 2u;
    if (beside && !still.isShow()) {
        window->Close();
        window->Open(online_tutorial::kMesWinPriority, nullptr);
    }
    if (speaker == nullptr) {
        window->Narration(text, nullptr, 1, 0, 1);
        return;
    }
    // The portrait moves left to leave room for a still beside it, and otherwise stands in the
    // centre.
    window->PersonMes(speaker, text, 1, 0, beside ? BUSTUP_POS_LEFT : BUSTUP_POS_CENTRE, 1, -1);
}

void DoOnlineTutorial(EOnlineTutorial kind, void* /*unused*/)
{
    using namespace online_tutorial;
    CGame* game = pGetGame();
    const SKindLines lines = GetKindLines(kind);
    if (game == nullptr || lines.nLast < lines.nFirst || game->IsOnlineTutorialFlag(kind)) {
        return;
    }
    const CPerson* speaker = kind == ONLINE_TUTORIAL_NARRATION
                                 ? nullptr
                                 : cGetPersonElement()->pcGetPerson(static_cast<EPerson>(kSpeaker));
    sndmgrPlaySE(static_cast<eSE_ID>(kOpenSe), false, static_cast<eSE_CANCEL_TYPE>(3));
    // One still object serves all the lines, so a later line can see whether a still is already
    // shown.
    COnlineTutoStill still;
    StartOnlineTutorialCommon();
    for (int32_t i = lines.nFirst; i <= lines.nLast; ++i) {
        const SLine* line = pGetLine(i);
        // Text kind 0 is shown as it is and kind 1 takes the player's short name as argument 0; a
        // line of another kind is skipped.
        if (line == nullptr || (line->nTextKind != 0 && line->nTextKind != 1)) {
            continue;
        }
        CMsgArgs args(line->uiMessage);
        if (line->nTextKind == 1) {
            args.SetStr(0, g_GameData.pGetNetUser()->strGetNameShort(kShortName));
        }
        DoOnlineTutorialMes(speaker, still, CreateMessage(args), line->eStill);
    }
    EndOnlineTutorialCommon();
    // The flag has to be set before the save, or the save would not contain it.
    game->SetOnlineTutorialFlag(kind, 1);
    GameSystemSave(0);
}
