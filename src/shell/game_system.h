// The top-level game object's settings block and scenario availability (a least form until the
// top-level game object exists): what the game data and the system data ask of it.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

// The game's 1,352 bytes of settings as the system data stores them (after its 16-byte identifier),
// big-endian.
class CGameSystemData {
public:
    static constexpr uint32_t kBytes = 1352;
    // Where the extra-scenario flag lies in the block (a big-endian word).
    static constexpr uint32_t kEtcScenarioFlagOffset = 188;

    uint8_t aby[kBytes];
};
static_assert(sizeof(CGameSystemData) == CGameSystemData::kBytes);

class CGame {
public:
    // The scenario that needs the extra-scenario flag (set when a scenario is first won by unification).
    static constexpr int32_t kEtcScenario = 8;

    constexpr CGame() : m_SystemData{} {}

    // True for every scenario but scenario 8, which is true only once the extra-scenario flag is set.
    bool IsEnableScenario(EScenario n) const;
    void SetEtcScenarioFlag(int32_t flag);
    int32_t nGetEtcScenarioFlag() const;

    CGameSystemData* pGetSystemData() { return &m_SystemData; }

private:
    CGameSystemData m_SystemData;
};

// The one top-level game object (its settings start cleared).
CGame* pGetGame();
