// The strategy screens' life as the force turns and the command loop handle it.
#include "strategy/turn/tacs_screen.h"

#include <new>

#include "shell/game_system.h"
#include "shell/zero_nin_mode.h"
#include "strategy/screen/force_map.h"
#include "strategy/screen/tac_domain_city.h"
#include "strategy/turn/tacs_allocator.h"
#include "text/msg_args.h"
#include "text/one_narration_view_manager.h"

namespace {

// Makes, sets up and tears down the strategy screens, and tests the game-end state. A screen that
// passes Create is noted in CTacMainBase's list of heap screens and handed to the caller, who owns
// it. It goes away through DeleteTacsScreen, called directly or by the sweep over whatever the
// list still holds.
constexpr int32_t kTacsKeyGuideWatch = 7136;
constexpr int32_t kTacsKeyGuideComputer = 7135;

}  // namespace

CTacMainBase* pCreateTacsScreen(int32_t kind, ECity city, int32_t userTurn) {
    CTacMainBase* screen = nullptr;
    if (kind == CTacMainBase::kScreenKindCity) {
        screen = new (std::nothrow) CTacDomainCity();
    } else {
        screen = new (std::nothrow) CForceMap();
    }
    if (screen == nullptr) {
        return nullptr;
    }
    if (!screen->Create(city, userTurn, pGetTacsAllocator())) {
        delete screen;
        return nullptr;
    }
    // Noted only once Create has succeeded, so a failed screen, deleted above, never enters the
    // list that DeleteTacsScreensLeftUp walks.
    CTacMainBase::NoteHeapScreen(screen);
    return screen;
}

void DeleteTacsScreen(CTacMainBase*& screen) {
    if (screen == nullptr) {
        return;
    }
    screen->Close();
    screen->Destroy();
    delete screen;
    screen = nullptr;
}

void DeleteTacsScreensLeftUp() {
    // The first screen is asked for afresh each round, so the loop relies on a deletion taking its
    // screen off the list. Only this local pointer is nulled; copies held elsewhere are left
    // dangling.
    while (CTacMainBase* screen = CTacMainBase::pFirstHeapScreen()) {
        DeleteTacsScreen(screen);
    }
}

void SetTacsWatchScreen(CTacMainBase* screen, bool setActive) {
    const bool watching = isZeroNinMode();
    if (screen != nullptr) {
        if (setActive) {
            screen->SetActive(watching ? 1 : 0);
        }
        if (watching) {
            screen->SetUIVisible(1, 0, 1, 0, 1);
        } else {
            screen->SetUIVisible(1, 0, 0, 0, 0);
        }
    }
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager()) {
        bar->SetKeyGuide(CreateMessage(CMsgArgs(watching ? kTacsKeyGuideWatch : kTacsKeyGuideComputer)));
    }
}

bool isTacsGameOverOrClear() {
    const int32_t state = pGetGame()->nGetGameEndState();
    return state == CGame::kGameEndOver || state == CGame::kGameEndClear;
}

bool isTacsGameEnded() { return pGetGame()->nGetGameEndState() != CGame::kGameEndNone; }
