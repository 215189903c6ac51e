// The secret-plan commit's interface: the state given back, the guard question, the gate movie.
#include "strategy/commands/hisaku_presentation.h"

#include "core/system/cafe_system.h"
#include "for_cafe/video/movie_manager.h"
#include "for_cafe/video/movie_window.h"
#include "sound/sound_manager.h"
#include "strategy/screen/tac_main_base.h"
#include "strategy/turn/tacs_bgm.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/modal_state.h"
#include "ui/framework/window_system.h"

namespace hisaku_presentation {

namespace {
constexpr int32_t kSeGate = 132;
constexpr int32_t kFadeMs = 2000;
}  // namespace

// The screen may be null, and then only the interface state is handled. It is not owned and must
// outlive the scope.
CCommitScope::CCommitScope(CTacMainBase* screen) : m_pScreen(screen), m_pState(std::make_unique<CModalState>()) {
    if (m_pScreen != nullptr) {
        m_pScreen->SetHisakuEffectFlag(1);
    }
    m_pState->Save();
}

// Undoes the constructor in reverse: the state returns while the flag is still raised.
CCommitScope::~CCommitScope() {
    m_pState->Restore();
    if (m_pScreen != nullptr) {
        m_pScreen->SetHisakuEffectFlag(0);
    }
}

bool bAsk(const CMsgArgs& question) { return bYesNoNarration(CreateMessage(question), nullptr); }

void PlayGateMovie(EHisaku plan, const char* forceName) {
    // Noted before the focus is cleared, because the last line hands it back whether or not a
    // movie ran.
    CView* focus = g_WindowSystem.pGetFocusView();
    g_WindowSystem.SetFocusView(nullptr, 0);
    sndmgrFadeOutBGM(kFadeMs);
    sndmgrPlaySE(static_cast<eSE_ID>(kSeGate), false, static_cast<eSE_CANCEL_TYPE>(3));
    ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
    // Without a manager or system the movie is skipped, but the fade, the sound, the map's music
    // and the focus are still handled.
    if (CMovieManager::GetInstance() != nullptr && system != nullptr) {
        CMovieHisakuGateWindow window(plan, forceName, 0, 1, 0);
        window.Initialize(SMovieWindowParam{system->pGetAllocator(), CMovieWindow::kDefaultPriority});
        // Blocks until the movie window finishes, which keeps the map's music from starting over
        // it.
        window.DoModal();
    }
    ChangeMainBGM();
    g_WindowSystem.SetFocusView(focus, 0);
}

}  // namespace hisaku_presentation
