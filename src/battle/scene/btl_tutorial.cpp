// The battle tutorial's page sequences: the pages of each tutorial type (the camera-slide option
// choosing some wordings), shown between the darkening's start and end; nothing without a player
// officer offline.
#include "battle/scene/btl_tutorial.h"

#include <initializer_list>

#include "battle/scene/btl_scene_manager.h"
#include "gamedata/person.h"
#include "rules/cmd_ctrl_util.h"
#include "rules/realm_lookup.h"
#include "shell/game_system.h"
#include "shell/tuto_still.h"
#include "text/mes_win.h"
#include "text/msg_args.h"
#include "ui/framework/input_script.h"

namespace {

// One page: its message, still picture (-1 none) and whether it names the speaker alone.
struct STutorialPage {
    uint32_t uiMessage;
    int32_t nStill;
    bool bSpeakerOnly = false;
};

constexpr EPerson kOnlineSpeaker = static_cast<EPerson>(194);
constexpr int32_t kGameRuleNoForeignerPage = 1;
constexpr uint32_t kForeignerPage = 11391;

// Shows the pages of the speaker to the player's officer. Each page waits for the player to read it:
// where a player's input script plays beside the message window's reader, the reader, which reads on
// for nobody, leaves the pages to the script.
void ShowPages(const CPerson* speaker, const CPerson* player, std::initializer_list<STutorialPage> pages)
{
    const bool scripted = mes_win_reader::isActive() && !mes_win_reader::isPlayerless();
    if (scripted) {
        mes_win_reader::SetActive(false);
    }
    StartTutorialCommon();
    CTutoStill still;
    for (const STutorialPage& page : pages) {
        CMsgArgs args(page.uiMessage);
        args.SetBase(0, reinterpret_cast<const CObject*>(speaker));
        if (!page.bSpeakerOnly) {
            args.SetBase(1, reinterpret_cast<const CObject*>(player));
        }
        input_script::ReachPoint(input_script::kPointPage);
        DoTutorialMes(speaker, still, CreateMessage(args), static_cast<eTUTOSTILL>(page.nStill));
    }
    EndTutorialCommon(still);
    if (scripted) {
        mes_win_reader::SetActive(true);
    }
}

}  // namespace

void CBtlTutorial::DoTutorial()
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene == nullptr) {
        return;
    }
    const CPerson* speaker = m_nOnline != 0 ? realm_lookup::pcPerson(kOnlineSpeaker) : scene->pcGetTutorialAdviser();
    const CPerson* player = m_nOnline != 0 ? nullptr : scene->pcGetTutorialPlayer();
    if (m_nOnline == 0 && player == nullptr) {
        return;
    }
    const bool slide = scene->nGetCameraSlide() != 0;
    switch (scene->nGetTutorialType()) {
    case 0:
        ShowPages(speaker, player,
                  {m_nOnline != 0 ? STutorialPage{6922, -1, true} : STutorialPage{6921, -1}, {6923, 29}, {6924, -1}});
        break;
    case 1:
        ShowPages(speaker, player,
                  {{7042, -1}, {7043, 46}, {7044, 47}, {7045, -1}, {7046, 48}, {7047, 49}, {7048, 50}, {7049, 51},
                   {slide ? 7051u : 7050u, -1}});
        break;
    case 2:
        ShowPages(speaker, player,
                  {{7075, -1}, {7076, 62}, {7077, 63}, {7078, 64}, {7079, -1}, {slide ? 7081u : 7080u, -1}});
        break;
    default:
        break;
    }
}

void CBtlTutorial::DoTutorialUnitRelocate()
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene == nullptr || scene->nGetTutorialType() != 2 || scene->pcGetTutorialPlayer() == nullptr) {
        return;
    }
    const bool slide = scene->nGetCameraSlide() != 0;
    ShowPages(scene->pcGetTutorialAdviser(), scene->pcGetTutorialPlayer(),
              {{slide ? 7083u : 7082u, -1}, {7084, -1}, {slide ? 7086u : 7085u, -1}, {slide ? 7088u : 7087u, -1}});
}

void CBtlTutorial::DoTutorialForeignerBattle()
{
    CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene == nullptr || pGetGame()->nGetGameRule() == kGameRuleNoForeignerPage) {
        return;
    }
    scene->DecideTutorialPerson(0);
    if (scene->pcGetTutorialPlayer() != nullptr) {
        ShowPages(scene->pcGetTutorialAdviser(), scene->pcGetTutorialPlayer(), {{kForeignerPage, -1}});
    }
}
