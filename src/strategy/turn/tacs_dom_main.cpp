// The player's command loop: the wait for a request on the screen, and the change of screen each
// request asks for.
#include "strategy/turn/tacs_dom_main.h"

#include "battle/scene/btl_entry.h"
#include "battle/scene/btl_record.h"
#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/record_table.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "shell/frame_pump.h"
#include "shell/game_system.h"
#include "strategy/screen/tac_main_base.h"
#include "strategy/turn/hisaku_effect.h"
#include "strategy/turn/tacs_bgm.h"
#include "strategy/turn/tacs_fade.h"
#include "strategy/turn/tacs_parts.h"
#include "strategy/turn/tacs_screen.h"
#include "strategy/turn/tutorial_jogen.h"
#include "text/one_narration_view_manager.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/mouse_cursor_manager.h"

namespace {

// The game over a tutorial battle asks for when the player quit the game from it.
constexpr int32_t kDomTutorialGameOverKind = 2;

// What the screen asked for when it was left, read before the screen goes.
struct SDomRequest {
    int32_t nKind;  // the screen kind that asked
    int32_t bProceedTurn;
    int32_t bSystemRequest;
    int32_t nSystemRequest;
    int32_t anHisaku[CTacMainBase::HISAKU_REQUEST_NUM];
};

SDomRequest TakeDomRequest(const CTacMainBase& screen) {
    SDomRequest request{};
    request.nKind = screen.nGetScreenKind();
    request.bProceedTurn = screen.isProceedTurn();
    request.bSystemRequest = screen.isSystemRequest();
    request.nSystemRequest = screen.nGetSystemRequest();
    for (int32_t i = 0; i < CTacMainBase::HISAKU_REQUEST_NUM; ++i) {
        request.anHisaku[i] = screen.nGetHisakuRequest(i);
    }
    return request;
}

// Frames until the screen posts a request; the screen's city is then the one the player's screen
// showed last, and city and previous move on.
void WaitDomRequest(CTacMainBase& screen, ECity& city, ECity& previous) {
    screen.SetActive(1);
    for (;;) {
        screen.Update();
        if (screen.isLeave() != 0) {
            g_GameData.pGetGameBlock()->Set<SGameBlock::kCurrentCity>(screen.eGetCity());
            previous = city;
            city = screen.eGetRequestCity();
            DefaultRenderScene();
            return;
        }
        DefaultRenderScene();
    }
}

// The end of the turn: a force map on the city shown before, not taking the player's input.
void EndDomTurn(CTacMainBase*& screen, const SDomRequest& request, ECity previous) {
    if (request.nKind != CTacMainBase::kScreenKindForceMap) {
        FadeOut();
    }
    DeleteTacsScreen(screen);
    screen = pCreateTacsScreen(CTacMainBase::kScreenKindForceMap, previous, 0);
    if (screen == nullptr) {
        return;
    }
    screen->EnableCityButtons(0);
    SetTacsWatchScreen(screen, true);
    screen->Open();
}

// A tutorial battle without the strategy screens' resources, then a screen of the kind that asked;
// false when the player quit the game from the battle (the game is over and no screen is made).
bool bRunDomTutorialBattle(CTacMainBase*& screen, const SDomRequest& request, ECity city) {
    DeleteTacsScreen(screen);
    UnloadTacsParts();
    FadeIn();
    CBtlRecord::Initialize();
    doBattleTutorial(request.nSystemRequest, 0, 0);
    LoadTacsParts();
    if (isBtlQuitGame()) {
        pGetGame()->GameOver(kDomTutorialGameOverKind);
        return false;
    }
    if (!isTacsGameEnded()) {
        const int32_t kind = request.nKind == CTacMainBase::kScreenKindCity ? CTacMainBase::kScreenKindCity
                                                                             : CTacMainBase::kScreenKindForceMap;
        screen = pCreateTacsScreen(kind, city, 1);
        if (screen != nullptr) {
            screen->Open();
        }
        ChangeCityBGM(city);
    }
    return true;
}

// The other view of the same city, or a force map for a secret plan's opening effect, which then
// plays and may leave a screen of the kind that asked.
void SwitchDomView(CTacMainBase*& screen, const SDomRequest& request, ECity city) {
    const int32_t plan = request.anHisaku[CTacMainBase::HISAKU_REQUEST_PLAN];
    const bool hisaku = plan != -1;
    const bool fromCity = request.nKind == CTacMainBase::kScreenKindCity;
    DeleteTacsScreen(screen);
    int32_t kind = CTacMainBase::kScreenKindForceMap;
    if (!hisaku && !fromCity) {
        kind = CTacMainBase::kScreenKindCity;
        ChangeCityBGM(city);
    }
    screen = pCreateTacsScreen(kind, city, 1);
    if (screen == nullptr) {
        return;
    }
    screen->Open();
    screen->SetUIVisible(1, 0, 0, 0, 0);
    if (!hisaku) {
        return;
    }
    const int32_t active = screen->SetActive(0);
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager()) {
        bar->SetOneNarration("");
        bar->SetKeyGuide("");
    }
    FadeIn();
    const CForce* user = quorfunc::pGetUserForce();
    const CForce* target = realm_lookup::pcValidForce(
        static_cast<EForce>(request.anHisaku[CTacMainBase::HISAKU_REQUEST_FORCE]));
    const CPerson* person1 = realm_lookup::pcValidPerson(
        static_cast<EPerson>(request.anHisaku[CTacMainBase::HISAKU_REQUEST_PERSON1]));
    const CPerson* person2 = realm_lookup::pcValidPerson(
        static_cast<EPerson>(request.anHisaku[CTacMainBase::HISAKU_REQUEST_PERSON2]));
    doHisakuBiginningEffect(static_cast<EHisaku>(plan), screen, city, user, target, person1, person2,
                            request.anHisaku[CTacMainBase::HISAKU_REQUEST_FLAG1],
                            request.anHisaku[CTacMainBase::HISAKU_REQUEST_FLAG2], fromCity ? 1 : 0);
    if (screen != nullptr) {
        screen->SetUIVisible(1, 0, 0, 0, 0);
    }
    DoKensakuTutorialJogen(user != nullptr ? user->eGetNumber() : static_cast<EForce>(-1));
    if (screen != nullptr) {
        screen->SetActive(active);
    }
}

// The new screen made ready for the player's input.
void SettleDomScreen(CTacMainBase& screen) {
    const int32_t active = screen.SetActive(0);
    screen.SetUIVisible(1, 0, 0, 0, 0);
    screen.UpdateMarkerPos();
    FadeIn();
    if (screen.nGetScreenKind() == CTacMainBase::kScreenKindCity) {
        const CCity* city = pcValid(cGetCityElement()->pcGetCity(screen.eGetCity()));
        const CDistrict* district =
            city != nullptr ? pcValid(cGetDistrictElement()->pcGetDistrict(city->eGetDistrict())) : nullptr;
        if (district != nullptr && district->IsUserDistrict()) {
            DoCityViewTutorialJogen(city->eGetForce());
        }
    }
    screen.ReflectMode();
    screen.SetActive(active);
    screen.UpdateUI();
}

}  // namespace

void doDomMain(CTacMainBase*& screen, ECity city) {
    if (city == -1 || screen == nullptr) {
        return;
    }
    CMouseCursorManager* cursor = pGetMouseCursorManager();
    if (!cursor->isShown()) {
        cursor->InitializeMouseCursor(nullptr, nullptr);
    }
    cursor->SetCmdLoop(1);
    if (CWindowSystem* windows = g_SystemManager.pGetWindowSystem()) {
        windows->SetFocusView(screen, 0);
    }
    screen->ReflectMode();
    ECity previous = city;
    while (screen != nullptr) {
        WaitDomRequest(*screen, city, previous);
        screen->SetActive(0);
        screen->SetUIVisible(0, 0, 0, 0, 0);
        const SDomRequest request = TakeDomRequest(*screen);
        if (request.bProceedTurn != 0) {
            EndDomTurn(screen, request, previous);
            break;
        }
        FadeOut();
        if (request.bSystemRequest != 0) {
            if (!bRunDomTutorialBattle(screen, request, city)) {
                break;
            }
        } else if (city == previous || request.anHisaku[CTacMainBase::HISAKU_REQUEST_PLAN] != -1) {
            SwitchDomView(screen, request, city);
        } else {
            DeleteTacsScreen(screen);
            screen = pCreateTacsScreen(CTacMainBase::kScreenKindCity, city, 1);
            if (screen != nullptr) {
                screen->Open();
            }
            ChangeCityBGM(city);
        }
        if (screen != nullptr && !isTacsGameEnded()) {
            SettleDomScreen(*screen);
        }
    }
    if (!isTacsGameEnded()) {
        FadeIn();
    }
    cursor->SetCmdLoop(0);
    if (cursor->isShown()) {
        cursor->ReleaseMouseCursor();
    }
    cursor->SetOtherLoop(0);
}
