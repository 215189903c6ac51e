// Secret plans: the plan texts, guard points, online card entries and the save-stream load with the
// conversion of the first save format.
#include "gamedata/hisaku.h"

#include <cstring>

#include "core/lowlib/int_math.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/net_config_value.h"
#include "gamedata/realm/city_kinds.h"
#include "gamedata/table_io.h"

namespace {

// The online configuration entry base + the plan's number, the number held to the 60 plans.
int32_t nGetPlanNetConfigValue(const SHisakuSaveData* record, int32_t base)
{
    // The clamp keeps the two blocks of entries apart. Values take entries 197..256 and types
    // 257..316, so a number of 60 would otherwise read plan 0's type as a value. Plan 22 gives
    // entries 219 and 279, and a negative number falls back to the base.
    const int32_t entry = FuncMinMax(base, base + record->nGet<SHisakuSaveData::kNumber>(), base + CHisaku::kHisakuNum - 1);
    return nGetNetConfigValue(entry);
}

}  // namespace

const char* CHisaku::strGetName() const
{
    return strGetRecordText(m_pRecord->pbyGet<SHisakuSaveData::kName>(), SHisakuSaveData::kName.uiLength);
}

const char* CHisaku::strGetRuby() const
{
    return strGetRecordText(m_pRecord->pbyGet<SHisakuSaveData::kRuby>(), SHisakuSaveData::kRuby.uiLength);
}

const char* CHisaku::strGetExplain() const
{
    return strGetRecordText(m_pRecord->pbyGet<SHisakuSaveData::kExplain>(), SHisakuSaveData::kExplain.uiLength);
}

int32_t CHisaku::nCalcGuardHisakuPoint() const
{
    const int32_t points = nGetPoint();
    const int32_t rate = nGetAdjustParam(static_cast<EAdjustParam>(kGuardRateParam));
    // The unsigned compare rejects both ends at once: a guard plan of -1 becomes 4294967295 and
    // fails like 60 does.
    if (static_cast<uint32_t>(eGetGuardHisaku()) >= static_cast<uint32_t>(kHisakuNum)) {
        return 0;
    }
    return static_cast<int32_t>(uiRmul(static_cast<uint32_t>(points), static_cast<uint32_t>(rate)));
}

int32_t CHisaku::nGetget_value() const { return nGetPlanNetConfigValue(m_pRecord, kNetValueEntry); }

int32_t CHisaku::nGetget_type() const { return nGetPlanNetConfigValue(m_pRecord, kNetTypeEntry); }

bool CHisakuElement::Load(CSaveDataFile& file)
{
    // The version is read from the global game block, so that block must already hold the loaded
    // game's data when this runs.
    return bLoadFormat(file, g_GameData.pGetGameBlock()->nGet<SGameBlock::kVersion>());
}

bool CHisakuElement::bLoadFormat(CSaveDataFile& file, int32_t version)
{
    if (version > kFormat0) {
        return Base::Load(file);
    }
    if (version < kFormat0) {
        return false;
    }
    // Room for the whole table of old records, whatever the count (which never exceeds it).
    static constexpr uint32_t kFormat0Bytes = kCapacity * sizeof(SHisakuFormat0SaveData);
    uint8_t old[kFormat0Bytes];
    std::memset(old, 0, sizeof(old));
    // Reads just the loaded count, since the save holds no more: 60 plans take 60 * 116 = 6960
    // bytes, and reading further would eat into whatever follows in the stream.
    const uint32_t bytes = static_cast<uint32_t>(nGetLoadedCount()) * sizeof(SHisakuFormat0SaveData);
    if (!bReadSaveDataPiece(file, old, bytes)) {
        return false;
    }
    return bTakeOverFormat0(old, bytes);
}

bool CHisakuElement::bTakeOverFormat0(const uint8_t* data, uint32_t bytes)
{
    const uint32_t count = static_cast<uint32_t>(nGetLoadedCount());
    // Counts whole records by division: for 60 plans, 6960 bytes pass, while 6959 give 59 and are
    // refused before any record is touched.
    if (data == nullptr || bytes / sizeof(SHisakuFormat0SaveData) < count) {
        return false;
    }
    for (uint32_t i = 0; i < count; ++i) {
        SHisakuFormat0SaveData old;
        std::memcpy(old.aby, data + i * sizeof(old), sizeof(old));
        // The term is 20 bits wide in both formats but sits at another offset and bit position, so
        // it goes through the field accessors. Names, points and the rest stay as the scenario
        // loaded them, which therefore has to come first.
        m_aRecord[i].Set<SHisakuSaveData::kTerm>(old.nGet<SHisakuFormat0SaveData::kTerm>());
    }
    return true;
}
