// The battle's set-up record: its construction, clearing and release, and the guarded access to its
// unit sources, deployment codes and army names.
#include "battle/scene/btl_init_param.h"

#include <cstdio>
#include <cstring>

#include "core/file/err_log_file.h"
#include "core/lowlib/sjis_string.h"
#include "gamedata/stand_in_journal.h"

namespace {

// Fills, clears and reads the battle's set-up record, whose unit slots are addressed by army and
// by place within the army. Both constructors zero the whole record first and differ in what they
// set afterwards. The writable accessors share one range check, which logs a bad slot and makes
// them return null, so callers test the pointer before writing.
bool bUnitSlot(int32_t army, int32_t k)
{
    if (btl::bArmy(army) && k >= 0 && k < btl::kUnitsPerArmy) {
        return true;
    }
    char line[128];
    std::snprintf(line, sizeof(line), "battle set-up: army %d unit %d lies outside the record and is left out\n",
                  static_cast<int>(army), static_cast<int>(k));
    g_ErrLogFile.Write(line);
    return false;
}

}  // namespace

CBtlSceneManager::SInitParam::SInitParam()
{
    // Clear comes first because it zeroes every byte, the unit sources included; run later, it
    // would wipe the default sources and the -1 values set below.
    Clear();
    for (auto& army : aUnitSrc) {
        for (CUnitSrc& source : army) {
            source = CUnitSrc();
        }
    }
    for (int32_t side = 0; side < btl::kSideNum; ++side) {
        aeHisaku[side] = static_cast<EHisaku>(-1);
        aeCommander[side] = static_cast<EPerson>(-1);
        aeStrategist[side] = static_cast<EPerson>(-1);
    }
    nTutorialType = -1;
    g_StandInJournal.Record("CBtlSceneManager::SInitParam::SInitParam");
}

// Leaves the record all zero: the fields the default constructor sets to -1 hold 0 here.
CBtlSceneManager::SInitParam::SInitParam(EClearedTag)
{
    Clear();
    g_StandInJournal.Record("CBtlSceneManager::SInitParam::SInitParam");
}

void CBtlSceneManager::SInitParam::Clear() { std::memset(static_cast<void*>(this), 0, sizeof(*this)); }

void CBtlSceneManager::SInitParam::SetOnlineTechnologies()
{
    constexpr int32_t kTechnologies[] = {2, 5, 8};
    constexpr int32_t kLevel = 2;
    for (auto& side : anTechnologyLevel) {
        for (const int32_t t : kTechnologies) {
            side[t] = kLevel;
        }
    }
}

// Only the unit sources return to their default state; codes, names and technology levels stay.
void CBtlSceneManager::SInitParam::ReleaseUnitSource()
{
    for (auto& army : aUnitSrc) {
        for (CUnitSrc& source : army) {
            source = CUnitSrc();
        }
    }
    g_StandInJournal.Record("CBtlSceneManager::SInitParam::ReleaseUnitSource");
}

CUnitSrc* CBtlSceneManager::SInitParam::psGetUnitSrc(int32_t army, int32_t k)
{
    return bUnitSlot(army, k) ? &aUnitSrc[army][k] : nullptr;
}

// Makes the same range check as psGetUnitSrc but writes no log line, so a reader may probe slots
// freely.
const CUnitSrc* CBtlSceneManager::SInitParam::pcGetUnitSrc(int32_t army, int32_t k) const
{
    return btl::bArmy(army) && k >= 0 && k < btl::kUnitsPerArmy ? &aUnitSrc[army][k] : nullptr;
}

int32_t* CBtlSceneManager::SInitParam::pnGetLocateCode(int32_t army, int32_t k)
{
    return bUnitSlot(army, k) ? &anLocateCode[army][k] : nullptr;
}

void CBtlSceneManager::SInitParam::SetGunzeiName(int32_t army, const char* text)
{
    if (!btl::bArmy(army)) {
        return;
    }
    char* name = aszGunzeiName[army];
    // Zeroing the whole field and copying with a limit one byte short keeps the last byte 0. A
    // null text leaves the name empty.
    std::memset(name, 0, kGunzeiNameBytes);
    if (text != nullptr) {
        szStrNCpy_s(name, kGunzeiNameBytes - 1u, text, kGunzeiNameBytes - 1u);
    }
}

int32_t CBtlSceneManager::SInitParam::nGetUnitSrcCount(int32_t side) const
{
    int32_t count = 0;
    // A side's armies lie together: side 1 starts at kArmiesPerSide and stops before twice that.
    // An invalid side fails the loop's first test and counts 0.
    for (int32_t army = side * btl::kArmiesPerSide; btl::bSide(side) && army < (side + 1) * btl::kArmiesPerSide;
         ++army) {
        for (const CUnitSrc& source : aUnitSrc[army]) {
            count += source.isValid() ? 1 : 0;
        }
    }
    return count;
}
