// The top-level game object's records: the extra-scenario flag, scenario availability, the game-end
// state and the records the system data keeps across games.
#include "shell/game_system.h"

#include "core/lowlib/big_endian.h"
#include "gamedata/game_data.h"
#include "rules/quorfunc_kaisou.h"

namespace {

constinit CGame s_Game;

// The game flag that is set once the computer has run the player's force in this game.
constexpr uint32_t kGameFlagZeroNin = 0x4000;

void WriteBe32(uint8_t* p, uint32_t value)
{
    p[0] = static_cast<uint8_t>(value >> 24);
    p[1] = static_cast<uint8_t>(value >> 16);
    p[2] = static_cast<uint8_t>(value >> 8);
    p[3] = static_cast<uint8_t>(value);
}

}  // namespace

bool CGame::IsEnableScenario(EScenario n) const
{
    return static_cast<int32_t>(n) != kEtcScenario || nGetEtcScenarioFlag() != 0;
}

void CGame::SetEtcScenarioFlag(int32_t flag)
{
    WriteBe32(m_SystemData.aby + CGameSystemData::kEtcScenarioFlagOffset, static_cast<uint32_t>(flag));
}

int32_t CGame::nGetEtcScenarioFlag() const
{
    const uint8_t* p = m_SystemData.aby + CGameSystemData::kEtcScenarioFlagOffset;
    return static_cast<int32_t>(uiReadBe32(p));
}

void CGame::GameOver(int32_t kind)
{
    static_cast<void>(kind);
    m_nGameEnd = kGameEndOver;
}

void CGame::GameEnding(int32_t kind, EPerson officer)
{
    m_eEndingPerson = officer;
    m_nClearKind = kind;
    m_nGameEnd = kGameEndClear;
    if (kind == kClearKindTouitsu &&
        (g_GameData.pGetGameBlock()->uiGet<SGameBlock::kGameFlags>() & kGameFlagZeroNin) == 0) {
        SetFlagTouitsu(g_GameData.pGetScenarioHeader()->nGet<SScenarioHeader::kScenario>(), 1);
    }
    m_nTouitsuFlag = 1;
}

void CGame::SetFlagTouitsu(int32_t scenario, int32_t on)
{
    if (static_cast<uint32_t>(scenario) >= static_cast<uint32_t>(CGameSystemData::kFlagTouitsuNum)) {
        return;
    }
    uint8_t* p = m_SystemData.aby + CGameSystemData::kFlagTouitsuOffset + 4 * (scenario / 32);
    const uint32_t bit = 1u << (scenario % 32);
    const uint32_t word = uiReadBe32(p);
    WriteBe32(p, on != 0 ? word | bit : word & ~bit);
}

bool CGame::IsFlagTouitsu(int32_t scenario) const
{
    if (static_cast<uint32_t>(scenario) >= static_cast<uint32_t>(CGameSystemData::kFlagTouitsuNum)) {
        return false;
    }
    const uint8_t* p = m_SystemData.aby + CGameSystemData::kFlagTouitsuOffset + 4 * (scenario / 32);
    return ((uiReadBe32(p) >> (scenario % 32)) & 1u) != 0;
}

int32_t CGame::GetCntHisaku(EHisaku h) const
{
    if (static_cast<uint32_t>(h) >= static_cast<uint32_t>(CGameSystemData::kCntHisakuNum)) {
        return 0;
    }
    return m_SystemData.aby[CGameSystemData::kCntHisakuOffset + static_cast<uint32_t>(h)];
}

void CGame::SetCntHisaku(EHisaku h, int32_t count)
{
    if (static_cast<uint32_t>(h) < static_cast<uint32_t>(CGameSystemData::kCntHisakuNum)) {
        m_SystemData.aby[CGameSystemData::kCntHisakuOffset + static_cast<uint32_t>(h)] = static_cast<uint8_t>(count);
    }
}

uint32_t CGame::GetCntHisakuTotal() const
{
    return uiReadBe32(m_SystemData.aby + CGameSystemData::kCntHisakuTotalOffset);
}

void CGame::SetCntHisakuTotal(uint32_t total)
{
    WriteBe32(m_SystemData.aby + CGameSystemData::kCntHisakuTotalOffset, total);
}

bool CGame::IsSystemFlag(uint32_t offset, uint32_t n) const
{
    return ((uiReadBe32(m_SystemData.aby + offset + 4 * (n / 32)) >> (n % 32)) & 1u) != 0;
}

void CGame::SetSystemFlag(uint32_t offset, uint32_t n, int32_t on)
{
    uint8_t* p = m_SystemData.aby + offset + 4 * (n / 32);
    const uint32_t bit = 1u << (n % 32);
    const uint32_t word = uiReadBe32(p);
    WriteBe32(p, on != 0 ? word | bit : word & ~bit);
}

bool CGame::bFlagBushouPlace(EPerson p, uint32_t& offset, uint32_t& n)
{
    const int32_t number = p;
    if (number >= 0 && number < 608) {
        offset = CGameSystemData::kFlagBushouOffset;
        n = static_cast<uint32_t>(number);
    } else if (number >= 608 && number < 800) {
        offset = CGameSystemData::kFlagBushou608Offset;
        n = static_cast<uint32_t>(number - 608);
    } else if (number >= 800 && number < 864) {
        offset = CGameSystemData::kFlagBushou800Offset;
        n = static_cast<uint32_t>(number - 800);
    } else if (number >= 864 && number < 900) {
        offset = CGameSystemData::kFlagBushou864Offset;
        n = static_cast<uint32_t>(number - 864);
    } else if (isMeikanInishieBushou(p)) {
        offset = CGameSystemData::kFlagBushouInishieOffset;
        n = static_cast<uint32_t>(number - 1150);
    } else {
        return false;
    }
    return true;
}

bool CGame::IsFlagBushou(EPerson p) const
{
    const int32_t number = p;
    if (number == 143 || number == 521 || number == 524 || number == 531 || number == 547 ||
        (number >= 1300 && number < 1350)) {
        return true;
    }
    uint32_t offset = 0;
    uint32_t n = 0;
    return bFlagBushouPlace(p, offset, n) && IsSystemFlag(offset, n);
}

void CGame::SetFlagBushou(EPerson p, int32_t on)
{
    uint32_t offset = 0;
    uint32_t n = 0;
    if (on != 0 && bFlagBushouPlace(p, offset, n)) {
        SetSystemFlag(offset, n, 1);
    }
}

bool CGame::IsFlagInishie(EPerson p) const
{
    const int32_t number = p;
    if (number >= 1150 && number <= 1231) {
        return IsSystemFlag(CGameSystemData::kFlagInishieOffset, static_cast<uint32_t>(number - 1150));
    }
    return number < 1232 || number > 1259;
}

void CGame::SetFlagInishie(EPerson p, int32_t on)
{
    const int32_t number = p;
    if (number >= 1150 && number <= 1231) {
        SetSystemFlag(CGameSystemData::kFlagInishieOffset, static_cast<uint32_t>(number - 1150), on);
    }
}

CGame* pGetGame() { return &s_Game; }
