// The top-level game object's least form: the extra-scenario flag and scenario availability.
#include "shell/game_system.h"
#include "core/lowlib/big_endian.h"

namespace {

constinit CGame s_Game;

}  // namespace

bool CGame::IsEnableScenario(EScenario n) const
{
    return static_cast<int32_t>(n) != kEtcScenario || nGetEtcScenarioFlag() != 0;
}

void CGame::SetEtcScenarioFlag(int32_t flag)
{
    uint8_t* p = m_SystemData.aby + CGameSystemData::kEtcScenarioFlagOffset;
    const uint32_t value = static_cast<uint32_t>(flag);
    p[0] = static_cast<uint8_t>(value >> 24);
    p[1] = static_cast<uint8_t>(value >> 16);
    p[2] = static_cast<uint8_t>(value >> 8);
    p[3] = static_cast<uint8_t>(value);
}

int32_t CGame::nGetEtcScenarioFlag() const
{
    const uint8_t* p = m_SystemData.aby + CGameSystemData::kEtcScenarioFlagOffset;
    return static_cast<int32_t>(uiReadBe32(p));
}

CGame* pGetGame() { return &s_Game; }
