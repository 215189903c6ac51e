// The settings block's defaults and the bit flags of its flag fields.
#include "gamedata/game_system_data.h"

#include <cstring>

namespace {

// One default: the field and its value.
struct SDefault {
    SRawField field;
    int32_t nValue;
};

// Every field whose default is not 0; the one table of the defaults, for the game and the system data.
constexpr SDefault kDefaults[] = {
    {CGameSystemData::kSpeedScroll, 1},
    {CGameSystemData::kReserved28.At(0), 1},
    {CGameSystemData::kReserved28.At(1), 1},
    {CGameSystemData::kReserved28.At(2), 1},
    {CGameSystemData::kBGMVol, 100},
    {CGameSystemData::kSEVol, 100},
    {CGameSystemData::kVoiceVol, 100},
    {CGameSystemData::kDeathInBattleMode, 1},
    {CGameSystemData::kReserved114.At(0), 1},
    {CGameSystemData::kReserved114.At(1), 1},
    {CGameSystemData::kSentouKaisetsuFlag, 1},
    {CGameSystemData::kOutputRatio, 100},
    {CGameSystemData::kBossFlag, 1},
    {CGameSystemData::kBtlOpeMode, 1},
};
static_assert([] {
    for (const SDefault& d : kDefaults) {
        if (d.field.uiGetEnd() > CGameSystemData::kBytes) {
            return false;
        }
    }
    return true;
}());

// The word of flag n of field, or false when n lies outside it.
bool bFlagWord(const SRawArray& field, uint32_t n, SRawField& word)
{
    if (n / 32u >= field.uiCount || field.uiGetEnd() > CGameSystemData::kBytes) {
        return false;
    }
    word = field.At(n / 32u);
    return true;
}

}  // namespace

void CGameSystemData::Reset()
{
    std::memset(aby, 0, sizeof(aby));
    for (const SDefault& d : kDefaults) {
        SetRawField(aby, d.field, d.nValue);
    }
}

bool CGameSystemData::isFlag(const SRawArray& field, uint32_t n) const
{
    SRawField word{};
    if (!bFlagWord(field, n, word)) {
        return false;
    }
    return ((static_cast<uint32_t>(nGetRawField(aby, word)) >> (n % 32u)) & 1u) != 0;
}

void CGameSystemData::SetFlag(const SRawArray& field, uint32_t n, int32_t on)
{
    SRawField word{};
    if (!bFlagWord(field, n, word)) {
        return;
    }
    const uint32_t bit = 1u << (n % 32u);
    const uint32_t value = static_cast<uint32_t>(nGetRawField(aby, word));
    SetRawField(aby, word, static_cast<int32_t>(on != 0 ? value | bit : value & ~bit));
}
