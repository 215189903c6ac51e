// The matching's entry: the matching screen run modally, then on a match the battle's start record
// filled from it; on every other way out the room left while the player reads why.
#include "online/scenes/online_btl_matching.h"

#include "online/core/online_error.h"
#include "online/core/online_manager.h"
#include "online/scenes/connect_anime.h"
#include "online/scenes/online_btl_matching_ui.h"
#include "online/scenes/online_main_manager.h"
#include "online/scenes/online_match_answer.h"
#include "online/scenes/set_init_param.h"
#include "shell/frame_pump.h"
#include "sound/sound_manager.h"
#include "text/msg_args.h"
#include "text/narration.h"

namespace online_btl_matching_cpp {

COnlineState* pState() { return COnlineManager::GetInstance()->pGetState(); }

void Narrate(uint32_t message, int32_t wait, uint32_t ms) { Narration(CreateMessage(CMsgArgs(message)), nullptr, wait, ms); }

}  // namespace online_btl_matching_cpp

using namespace online_btl_matching_cpp;

void AwaitRoomLeft()
{
    while (!pState()->bFinishedLeaveRoom()) {
        DefaultRenderScene();
    }
}

bool doMatching(CBtlSceneManager::SInitParam* param, int32_t* side, _SNetEntryHistory* history,
                ovra::IMemoryAllocator* heap)
{
    // The shell loop's tests answer the matching from the scenes' script.
    if (const int32_t answer = online_match_answer::nGetMatchAnswer(); answer >= 0) {
        if (side != nullptr) {
            *side = 0;
        }
        return answer != 0;
    }
    using namespace online_matching_text;
    COnlineBtlMatchingUI screen;
    SOnlineBtlMatchingUiInitParam init;
    init.pAllocator = heap;
    screen.Initialize(init);
    screen.DoModal();

    if (screen.nGetMatchingResult() == 1 && !screen.bTimedOut()) {
        Narrate(kMsgMatched, 0, kMatchedMs);
        if (bSetInitParam(param, side, history)) {
            return true;
        }
        pState()->RequestLeaveRoom();
        AwaitRoomLeft();
        return false;
    }

    pState()->RequestLeaveRoom();
    if (screen.bStopped()) {
        Narrate(kMsgCancelled, 1, 0);
    } else {
        sndmgrPlaySE(static_cast<eSE_ID>(kSeFailed), false, static_cast<eSE_CANCEL_TYPE>(3));
        Narrate(kMsgFailed, 1, 0);
    }
    OpenConnectAnime(COnlineBtlMatchingUI::IndicatorParam(heap));
    AwaitRoomLeft();
    CloseConnectAnime();
    COnlineError::ResetAppError();
    return false;
}
