// The strategy AI manager's runs: the full run of a force's turn (every district through the 26 steps,
// the frame pump between decisions, the stop at a game end) and the run of a single decision.
#include "strategy/ai/strategy_algo_manager.h"

#include "core/lowlib/census.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "shell/game_system.h"
#include "shell/zero_nin_mode.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/screen/tac_main_base.h"

namespace {

// A frame is pumped between decisions once more than this many milliseconds passed since the last.
constexpr uint32_t kFrameIntervalMs = 33;

// The force's managed districts as they stand when the run starts.
struct SDistrictSnapshot {
    CDistrict* apDistrict[CForce::kManagingDistrictMax] = {};
    int32_t nCount = 0;
};

SDistrictSnapshot TakeDistricts(const CForce& force) {
    SDistrictSnapshot snapshot;
    int32_t count = 0;
    CDistrict* const* districts = force.pGetManagingDistrictsArray(&count);
    for (int32_t i = 0; districts != nullptr && i < count && snapshot.nCount < CForce::kManagingDistrictMax; ++i) {
        if (districts[i] != nullptr) {
            snapshot.apDistrict[snapshot.nCount++] = districts[i];
        }
    }
    return snapshot;
}

// A district still belongs to the force (a decision may have handed it over during the run).
bool bStillManaged(const CDistrict& district, const CForce& force) { return district.pGetForce() == &force; }

}  // namespace

const ECommandAlgo CStrategyAlgoManager::kaeStepOrder[kStepNum] = {
    COMMAND_ALGO_HORYO_SHOBATSU,  COMMAND_ALGO_HAIZOKU,        COMMAND_ALGO_HAIKA_SHOBATSU, COMMAND_ALGO_KANSHAKU,
    COMMAND_ALGO_TOUBATSU,        COMMAND_ALGO_TETTAI_YOUSEI,  COMMAND_ALGO_KANKOKU,        COMMAND_ALGO_SHUTSUJIN,
    COMMAND_ALGO_GIHOU_KENKYUU,   COMMAND_ALGO_DOUMEI,         COMMAND_ALGO_DOUMEI_ENCHOU,  COMMAND_ALGO_BUSSHI_KOUSHOU,
    COMMAND_ALGO_SHUUGEKI_YOUSEI, COMMAND_ALGO_BUSSHI_KOUNYUU, COMMAND_ALGO_IDOU,           COMMAND_ALGO_YUSOU,
    COMMAND_ALGO_TOUYOU_TANSAKU,  COMMAND_ALGO_SEIZOU,         COMMAND_ALGO_HAIZOKU,        COMMAND_ALGO_HISAKU_HATSUDOU,
    COMMAND_ALGO_KENSAKU,         COMMAND_ALGO_HOUBI,          COMMAND_ALGO_KAZOU,          COMMAND_ALGO_KENSETSU,
    COMMAND_ALGO_HAIZOKU,         COMMAND_ALGO_ZOUCHIKU,
};

void CStrategyAlgoManager::RunSlot(ECommandAlgo algo, CDistrict* district, CTacMainBase* screen) {
    CStrategyBaseAlgo* decision = pGetAlgo(algo);
    if (decision == nullptr) {
        return;
    }
    g_CommitJournal.SetDecision(algo, district->eGetNumber());
    decision->Update(district, screen, 1);
    g_CommitJournal.SetDecision(-1, -1);
}

void CStrategyAlgoManager::Update(const CForce* force, CTacMainBase* screen) {
    census::Updated("g_pStrategyAlgoManager");
    if (force == nullptr) {
        return;
    }
    const bool watching = isZeroNinMode() && screen != nullptr;
    if (watching) {
        screen->SetActive(1);
    }
    uint32_t lastFrame = uiOSGetTimeMs32();
    const SDistrictSnapshot districts = TakeDistricts(*force);
    for (int32_t i = 0; i < districts.nCount; ++i) {
        CDistrict* district = districts.apDistrict[i];
        if (!bStillManaged(*district, *force)) {
            continue;
        }
        UpdateEveryDistrictTempData(force);
        if (district->IsUserDistrict()) {
            continue;
        }
        for (const ECommandAlgo algo : kaeStepOrder) {
            RunSlot(algo, district, screen);
            // The difference of two readings survives the wrap of the 32-bit clock.
            if (uiOSGetTimeMs32() - lastFrame > kFrameIntervalMs) {
                DefaultRenderScene();
                lastFrame = uiOSGetTimeMs32();
            }
            if (pGetGame()->nGetGameEndState() != 0) {
                break;
            }
        }
    }
    if (watching) {
        screen->SetActive(0);
    }
}

void CStrategyAlgoManager::Update(const CForce* force, ECommandAlgo algo) {
    census::Updated("g_pStrategyAlgoManager");
    if (force == nullptr) {
        return;
    }
    const SDistrictSnapshot districts = TakeDistricts(*force);
    for (int32_t i = 0; i < districts.nCount; ++i) {
        CDistrict* district = districts.apDistrict[i];
        if (!bStillManaged(*district, *force)) {
            continue;
        }
        UpdateEveryDistrictTempData(force);
        RunSlot(algo, district, nullptr);
    }
}
