// The online mode's scene manager: the screens of the card-battle mode, from which the player
// chooses a battle or leaves the online mode.
#pragma once

#include <cstdint>

#include "battle/scene/btl_scene_manager.h"

struct _SNetEntryHistory;

namespace ovra {
class IMemoryAllocator;
}

// The scene the manager opens with.
enum EONLINE_SCENE_START_TYPE : int32_t {
    ONLINE_SCENE_START_FIRST = 0,         // the first run of the online mode
    ONLINE_SCENE_START_AFTER_BATTLE = 1,  // after an online battle, with its match record
    ONLINE_SCENE_START_BACK = 2,          // back to the scenes
    ONLINE_SCENE_START_TUTORIAL = 3,      // after the battle tutorial
    ONLINE_SCENE_START_GAIN_BATTLE = 4,   // after a gain battle against a deck was booked
};

// What the player chose in the scenes.
enum EONLINE_SCENE_RESULT : int32_t {
    ONLINE_SCENE_RESULT_LEAVE = 0,
    ONLINE_SCENE_RESULT_BATTLE = 1,
    ONLINE_SCENE_RESULT_MIMIC_0 = 2,
    ONLINE_SCENE_RESULT_MIMIC_1 = 3,
    ONLINE_SCENE_RESULT_TUTORIAL = 4,
};

// Least form until the online scenes are built: no screen is shown. The first run (start type 0)
// starts the card mode (the card data made ready with the connecting indicator up; leave when it
// fails); DoModal then takes the next scripted scene result (leave without one) and records the run ("COnlineMainManager::DoModal": start type,
// whether a match record was handed over, the gain-battle-ended field, the result).
class COnlineMainManager {
public:
    COnlineMainManager() = default;
    COnlineMainManager(const COnlineMainManager&) = delete;
    COnlineMainManager& operator=(const COnlineMainManager&) = delete;

    // Makes the manager as a start-up base dialog of width x height on heap. Recorded
    // ("COnlineMainManager::Initialize": width, height).
    void Initialize(ovra::IMemoryAllocator* heap, int32_t width, int32_t height);
    void SetStartType(EONLINE_SCENE_START_TYPE type) { m_eStartType = type; }
    // The match record the after-battle scene shows.
    void SetAfterBattleParam(_SNetEntryHistory* history) { m_pHistory = history; }
    // Tells the scenes that the gain battle against a deck has ended.
    void SetGainBattleEnded(int32_t ended) { m_nGainBattleEnded = ended; }
    int32_t nGetGainBattleEnded() const { return m_nGainBattleEnded; }
    // Runs the scenes until the player chooses; answers 1.
    int32_t DoModal();
    // What the player chose.
    int32_t nGetSceneResult() const { return m_nResult; }
    // Releases what Initialize made. Recorded ("COnlineMainManager::Destroy").
    void Destroy();
    // The card mode's start-up of the first run; false when the card data is not ready.
    bool OnlineInitialize();

private:
    EONLINE_SCENE_START_TYPE m_eStartType = ONLINE_SCENE_START_FIRST;
    _SNetEntryHistory* m_pHistory = nullptr;
    int32_t m_nGainBattleEnded = 0;
    int32_t m_nResult = ONLINE_SCENE_RESULT_LEAVE;
};


// ---- the scenes' script, for tests ----

namespace online_scene_script {

// The result of a later run of the scenes; results are used in order.
void PushSceneResult(int32_t result);
// Called at every run of the scenes, before its result is taken (null: none): tests look at what
// holds while the scenes run.
using ModalHook = void (*)(void* context);
void SetModalHook(ModalHook hook, void* context);
// The matching's answer without the matching screen (1 a match, 0 none); -1 runs the screen (the
// default). The shell loop's tests take their matches from it.
void SetMatchAnswer(int32_t answer);
int32_t nGetMatchAnswer();
void Clear();

}  // namespace online_scene_script
