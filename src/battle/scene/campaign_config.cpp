// The campaign stage configuration: loading a stage's records from resources 1707..1709 with their
// sizes checked, the start points, the entries by army and unit, and the one global.
#include "battle/scene/campaign_config.h"

#include <cstring>

#include "battle/field/btl_types.h"
#include "core/file/resource_piece.h"

namespace {

// One metre of the battle grid: a square is 50 of them, a position counts 1,024ths.
constexpr int32_t kSquarePosition = 50 * 1024;

// Reads the record at index of resource id into record; false when the resource cannot be opened or
// does not hold the whole record (record then keeps its bytes).
bool bReadRecord(uint32_t id, int32_t index, uint8_t* record, uint32_t bytes)
{
    // The index is checked while still signed: cast to uint32_t, the stage -1 set by Reset would
    // become 4,294,967,295 and ask for an offset far outside the resource.
    if (index < 0) {
        return false;
    }
    // Records lie back to back, so the offset is index times size, widened to 64 bits before the
    // product can wrap. Stage 3's unit record of 24 x 48 = 1,152 bytes starts at 3,456.
    const uint64_t offset = uint64_t{static_cast<uint32_t>(index)} * bytes;
    // Sized for the largest of the three records, the unit block. Reading goes here first, so a
    // failed read leaves the caller's record untouched.
    uint8_t buffer[CCampaignConfig::kStageUnitBytes];
    const bool read = bytes <= sizeof buffer && bReadResourcePiece(id, offset, buffer, bytes);
    if (read) {
        std::memcpy(record, buffer, bytes);
    }
    return read;
}

}  // namespace

// bInit reads 1,152 bytes starting at entry 0 and running across the array; any padding in the
// struct would shift the later entries.
static_assert(sizeof(SCampaignUnitEntry) == SCampaignUnitEntry::kBytes, "the entries are read as one block");

CCampaignConfig::CCampaignConfig() { Reset(); }

void CCampaignConfig::Reset()
{
    m_nStage = -1;
    for (SCampaignUnitEntry& entry : m_aEntry) {
        // Zero would be a valid officer number, so the cleared entry still needs its officer set
        // to -1 to count as open.
        entry = SCampaignUnitEntry{};
        entry.Set<SCampaignUnitEntry::kOfficer>(-1);
    }
    m_Setting = SCamStageConfig{};
    m_Setting.Set<SCampaignBattleSetting::kAttackAlgo>(-1);
    m_Setting.Set<SCampaignBattleSetting::kDefenceAlgo>(-1);
    m_Setting.Set<SCampaignBattleSetting::kEnemyStrategist>(-1);
    m_Setting.Set<SCampaignBattleSetting::kDuelPerson>(-1);
    for (uint32_t n = 0; n < kHisakuNum; ++n) {
        m_Setting.SetAt<SCampaignBattleSetting::kHisaku>(n, -1);
    }
    // Six kinds of four bytes fill the 24-byte deployment record, so this loop resets all of it.
    for (uint32_t n = 0; n < kFortNum; ++n) {
        m_Deployment.SetAt<SCampaignDeployment::kFortKind>(n, -1);
    }
    // Runs after the entries are cleared: with column 0 everywhere, each point goes to (0, 0) but
    // still gets its side and index.
    MakeStartPoints();
    for (int32_t& mission : m_anMission) {
        mission = 0;
    }
}

bool CCampaignConfig::bInit(int32_t stage)
{
    m_nStage = stage;
    // The order matters: nGetBattlefield() reads the settings just loaded, so the deployment
    // record must come last. A failed read stops the chain, leaving the new stage number set and
    // the start points and missions as they were.
    if (!bReadRecord(kUnitResource, stage, m_aEntry[0].aby, kStageUnitBytes) ||
        !bReadRecord(kSettingResource, stage, m_Setting.aby, SCampaignBattleSetting::kBytes) ||
        !bReadRecord(kDeploymentResource, nGetBattlefield(), m_Deployment.aby, SCampaignDeployment::kBytes)) {
        return false;
    }
    MakeStartPoints();
    for (int32_t& mission : m_anMission) {
        mission = 0;
    }
    return true;
}

void CCampaignConfig::MakeStartPoints()
{
    for (int32_t e = 0; e < kEntryNum; ++e) {
        CBtlObjPoint& point = m_aStartPoint[e];
        // Two groups of six make a side: entry 11 gives 11 / 6 / 2 = 0, entry 12 gives 1.
        point.SetBattleSide(static_cast<EBTL_SIDE>(e / kUnitsPerGroup / 2));
        point.SetIndex(e);
        // The column alone decides whether the entry has a start square. Column 3, row 2 becomes
        // (153,600, 102,400); with column 0 the row is ignored.
        const int32_t column = nGetStartColumn(e);
        // Positions wrap like every 32-bit figure of the battle; a square is never that far.
        point.SetMilliMeterPos(column > 0 ? CNPOINT(column * kSquarePosition, nGetStartRow(e) * kSquarePosition)
                                          : CNPOINT(0, 0));
    }
}

int32_t CCampaignConfig::nEntryOfArmy(int32_t army, int32_t u)
{
    if (!btl::bArmy(army)) {
        return -1;
    }
    // The main army of side 1 is group 2, so its unit 4 is entry 16; another army of that side
    // gives group 3 and entry 22. nEntryOf turns a unit outside 0..5 into -1.
    return nEntryOf(btl::nSideOfArmy(army) * 2 + (btl::bMainArmy(army) ? 0 : 1), u);
}

EPerson CCampaignConfig::eGetOfficer(int32_t e) const
{
    // An entry number out of range gives the same -1 as an open slot, so callers cannot tell the
    // two apart.
    return static_cast<EPerson>(nGetEntryField<SCampaignUnitEntry::kOfficer>(e, -1));
}

int32_t CCampaignConfig::nGetHeika(int32_t e) const { return nGetEntryField<SCampaignUnitEntry::kHeika>(e, 0); }

int32_t CCampaignConfig::nGetTroops(int32_t e) const { return nGetEntryField<SCampaignUnitEntry::kTroops>(e, 0); }

int32_t CCampaignConfig::nGetStartColumn(int32_t e) const { return nGetEntryField<SCampaignUnitEntry::kStartColumn>(e, 0); }

int32_t CCampaignConfig::nGetStartRow(int32_t e) const { return nGetEntryField<SCampaignUnitEntry::kStartRow>(e, 0); }

int32_t CCampaignConfig::nGetHeldBack(int32_t e) const { return nGetEntryField<SCampaignUnitEntry::kHeldBack>(e, 0); }

const CBtlObjPoint* CCampaignConfig::pcGetStartPoint(int32_t e) const
{
    return e >= 0 && e < kEntryNum ? &m_aStartPoint[e] : nullptr;
}

int32_t CCampaignConfig::nGetYobihei(int32_t side) const
{
    // The record holds two values, so side must be 0 or 1.
    return m_Setting.nGetAt<SCampaignBattleSetting::kYobihei>(static_cast<uint32_t>(side));
}

int32_t CCampaignConfig::nGetHisaku(int32_t n) const
{
    return n >= 0 && n < kHisakuNum ? m_Setting.nGetAt<SCampaignBattleSetting::kHisaku>(static_cast<uint32_t>(n))
                                    : -1;
}

EPerson CCampaignConfig::eGetEnemyStrategist() const
{
    return static_cast<EPerson>(m_Setting.nGet<SCampaignBattleSetting::kEnemyStrategist>());
}

EPerson CCampaignConfig::eGetDuelPerson() const
{
    return static_cast<EPerson>(m_Setting.nGet<SCampaignBattleSetting::kDuelPerson>());
}

int32_t CCampaignConfig::nGetFortKind(int32_t n) const
{
    // A bad slot becomes -1 first, then the kind read from the resource is checked too: 10 passes,
    // 11 comes back as -1.
    const int32_t kind =
        n >= 0 && n < kFortNum ? m_Deployment.nGetAt<SCampaignDeployment::kFortKind>(static_cast<uint32_t>(n)) : -1;
    return kind >= -1 && kind <= kFortKindMax ? kind : -1;
}

int32_t CCampaignConfig::nGetMission(int32_t m) const { return m >= 0 && m < kMissionNum ? m_anMission[m] : 0; }

void CCampaignConfig::SetMission(int32_t m, int32_t value)
{
    // A mission number outside 0..2 is dropped, matching nGetMission, which answers 0 for it.
    if (m >= 0 && m < kMissionNum) {
        m_anMission[m] = value;
    }
}

CCampaignConfig* pcGetCampaignConfig()
{
    // Built on first use and destroyed at exit.
    static CCampaignConfig s_Config;
    // The constructor has run Reset by now, so a caller that comes before bInit sees stage -1 and
    // open slots.
    return &s_Config;
}
