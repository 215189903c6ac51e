// The campaign's main loop: the record it hands the stage map and reads back, the loop's state and
// steps (the map, the sortie and its retry, the training, the configuration, the battle drills, the
// post-battle step), the campaign screens' UI parts and the map viewport's point conversion.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "gamedata/data_index.h"
#include "modes/campaign/campaign_hensei_cmd_ctrl.h"

namespace ovra {
class IMemoryAllocator;
}
class CCampaignMenuDialog;

// Between the loop and the stage map: the stage (in: the cursor's; out: the chosen step's), whether
// the battle just fought cleared it for the first time, the chosen step and the save request.
struct SCampaignMenuCmdParam {
    ECampaignStage eStage = static_cast<ECampaignStage>(0);
    int32_t bNewClear = 0;
    int32_t nCommand = 0;
    int32_t bSaveRequest = 0;
};

// The steps the map answers with.
enum ECampaignMenuCommand : int32_t {
    CAMPAIGN_CMD_SORTIE = 0,
    CAMPAIGN_CMD_IKUSEI = 1,
    CAMPAIGN_CMD_CONFIG = 2,
    CAMPAIGN_CMD_DRILL_FIRST = 3,
    CAMPAIGN_CMD_DRILL_LAST = 5,
};

// Loads UI parts groups 95 and 325; the unload releases 325, then 95 (the manager counts).
void LoadCampaignParts();
void UnLoadCampaignParts();

class CCampaignMenuCmdCtrl {
public:
    // The battle outcomes the loop reads from record 0 after a post-battle step.
    static constexpr int32_t kOutcomeWin = 1;
    static constexpr int32_t kOutcomeRetry = 3;
    static constexpr int32_t kOutcomeQuit = 4;
    // The music of the map, the formation and the battles, the training.
    static constexpr int32_t kBgmMap = 25;
    static constexpr int32_t kBgmHensei = 22;
    static constexpr int32_t kBgmIkusei = 29;
    static constexpr int32_t kBgmChangeMs = 2000;
    // The training explanation's tutorial flag.
    static constexpr int32_t kTutorialIkusei = 6;
    // The map viewport's top left on the screen.
    static constexpr int32_t kMaskX = 90;
    static constexpr int32_t kMaskY = 73;

    explicit CCampaignMenuCmdCtrl(ovra::IMemoryAllocator* heap) : m_pHeap(heap) {}
    virtual ~CCampaignMenuCmdCtrl();
    CCampaignMenuCmdCtrl(const CCampaignMenuCmdCtrl&) = delete;
    CCampaignMenuCmdCtrl& operator=(const CCampaignMenuCmdCtrl&) = delete;

    // Runs the campaign mode until the player leaves it; the campaign table is deleted on return.
    // Only the first allocator is used.
    static void DoCommand(ovra::IMemoryAllocator* heap, ovra::IMemoryAllocator* workHeap);
    // An absolute screen point in the map viewport's coordinates.
    static CNPOINT ptGetOnMaskPos(CNPOINT point) { return CNPOINT(point.x - kMaskX, point.y - kMaskY); }

    // The whole mode: entry, the passes, the end.
    void Run();

    // The loop's state, for its callers' checks.
    ECampaignStage eGetStage() const { return m_eStage; }
    bool IsRetry() const { return m_bRetry; }

protected:
    // The steps the loop dispatches to (the real screens and controls; tests script them).
    // Shows the map with param; its DoModal result (0: leave), param read back. The dialog stays
    // until DestroyMap.
    virtual int32_t nShowMap(SCampaignMenuCmdParam& param);
    virtual void DestroyMap();
    virtual bool bHensei(ECampaignStage stage, SStrategyCampaignHenseiCmdParam& param);
    virtual void PostProcess(SStrategyCampaignHenseiCmdParam& param);
    virtual bool bIkusei();
    virtual void Configuration();
    virtual void BattleDrill(int32_t type);
    // The formation controller's block for the length of a step (tag 40); null when refused.
    virtual void* pAllocController();
    void FreeController(void* block);

private:
    bool bEnter();
    // One pass; false when the mode ends.
    bool bPass();
    bool bRetryPass(SStrategyCampaignHenseiCmdParam& param);
    bool bMapPass(SStrategyCampaignHenseiCmdParam& param);
    // The post-battle step; false when the mode ends.
    bool bPostBattle(SStrategyCampaignHenseiCmdParam& param);
    void End();
    void DestroyBalloon();

    ovra::IMemoryAllocator* m_pHeap;
    CCampaignMenuDialog* m_pcDialog = nullptr;
    ECampaignStage m_eStage = static_cast<ECampaignStage>(0);
    int32_t m_bNewClear = 0;
    int32_t m_bSaveRequest = 0;
    bool m_bRetry = false;
    SStrategyCampaignHenseiCmdParam m_RetryParam;
};
