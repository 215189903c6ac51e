// The online configuration: the global table, its reading from the configuration file, the in-memory
// and delivered tables, and the readers of named entries.
#include "gamedata/net_config.h"

#include <cstring>

#include "core/lowlib/func_min_max.h"
#include "gamedata/scenario_file.h"
#include "gamedata/table_io.h"

// Holds the one global table of configuration entries and answers numbered and named lookups from
// it. Initialize binds the handles and fills the entries from the configuration file. The two
// memory loads overwrite records, one the whole table and the other selected ranges, but bind
// nothing, so lookups give 0 until Initialize has opened the file once. The named readers of
// CNetConfig fetch their entry on each call, so a later load changes their answers at once.
constinit CNetConfigElement g_NetConfigElement;

namespace {

// The entries of a table in memory of size bytes after its 24-byte header; 0 when it is shorter than
// the header.
uint32_t uiEntriesAfterHeader(uint32_t size)
{
    // The size is tested first because the unsigned subtraction would wrap for a table shorter
    // than its header. A delivered table of 2,088 bytes gives (2088 - 24) / 8 = 258.
    return size < CNetConfigElement::kHeaderBytes ? 0 : (size - CNetConfigElement::kHeaderBytes) / 8;
}

constexpr bool isDeliveredRangesValid()
{
    uint32_t next = 0;
    for (const SNetConfigDeliveredRange& r : kNetConfigDeliveredRanges) {
        // Each range must start where the one before it ended, so a gap, an overlap or a changed
        // order in the delivered entries stops the build.
        if (r.uiFrom != next || r.uiTo + r.uiCount > CNetConfigElement::kCapacity) {
            return false;
        }
        next = r.uiFrom + r.uiCount;
    }
    return next == CNetConfigElement::kDeliveredEntries;
}
static_assert(isDeliveredRangesValid(), "the delivered ranges cover the delivered table once, inside the entries");

uint32_t uiValue(int32_t n) { return static_cast<uint32_t>(g_NetConfigElement.nGetValue(n)); }

}  // namespace

CNetConfigElement::~CNetConfigElement() = default;

void CNetConfigElement::Initialize()
{
    CScenarioFile file;
    if (!file.bOpenNetConfig()) {
        return;
    }
    // Values are cleared before the read because a short link fills only its part, and the entries
    // behind it would otherwise keep earlier values. Binding the handles here is what lets
    // pcGetNetConfig return them.
    for (uint32_t i = 0; i < kCapacity; ++i) {
        m_aRecord[i].Set<SNetConfigSaveData::kValue>(0);
        m_aHandle[i].Initialize(SNetConfigInit{&m_aRecord[i]});
    }
    (void)LoadScenario(file);
    file.Close();
}

bool CNetConfigElement::LoadScenario(CScenarioFile& file)
{
    uint32_t linkBytes = 0;
    return bReadScenarioKind(file, DATA_KIND_NET_CONFIG, m_aRecord, sizeof(m_aRecord), EScenarioLink::CAPPED, linkBytes);
}

bool CNetConfigElement::Save(CSaveDataFile& /*file*/) const { return true; }

bool CNetConfigElement::Load(CSaveDataFile& /*file*/) { return true; }

CNetConfig* CNetConfigElement::pcGetNetConfig(int32_t n)
{
    // The cast turns a negative n into a very large number, so the single comparison rejects both
    // ends.
    const uint32_t i = static_cast<uint32_t>(n);
    return i < kCapacity && m_aHandle[i].pGetRecord() != nullptr ? &m_aHandle[i] : nullptr;
}

const CNetConfig* CNetConfigElement::pcGetNetConfig(int32_t n) const
{
    const uint32_t i = static_cast<uint32_t>(n);
    return i < kCapacity && m_aHandle[i].pGetRecord() != nullptr ? &m_aHandle[i] : nullptr;
}

int32_t CNetConfigElement::nGetValue(int32_t n) const
{
    const CNetConfig* entry = pcGetNetConfig(n);
    return entry != nullptr ? entry->nGetValue() : 0;
}

bool CNetConfigElement::LoadFromMemory(const void* data, uint32_t size)
{
    // The exact count has to be checked before the copy, which takes the full 9,736 bytes of
    // entries whatever size says.
    if (data == nullptr || uiEntriesAfterHeader(size) != kCapacity) {
        return false;
    }
    std::memmove(m_aRecord, static_cast<const uint8_t*>(data) + kHeaderBytes, sizeof(m_aRecord));
    m_nCount = static_cast<int32_t>(kCapacity);
    return true;
}

bool CNetConfigElement::LoadFromBossNetConfigForWiiU(const void* data, uint32_t size)
{
    if (data == nullptr || uiEntriesAfterHeader(size) != kDeliveredEntries) {
        return false;
    }
    const uint8_t* entries = static_cast<const uint8_t*>(data) + kHeaderBytes;
    // Delivered entry 130 lies in the range {124, 162, 16} and lands on entry 168. Entries between
    // the target ranges, such as 108..126, keep their values. The last range covers 317..394 and
    // with it the gainable-card bits that start at 362.
    for (const SNetConfigDeliveredRange& r : kNetConfigDeliveredRanges) {
        std::memmove(&m_aRecord[r.uiTo], entries + r.uiFrom * sizeof(SNetConfigSaveData),
                     r.uiCount * sizeof(SNetConfigSaveData));
    }
    return true;
}

CNetConfigElement* cGetNetConfigElement() { return &g_NetConfigElement; }

uint32_t CNetConfig::uGetMatchingNormalCostParam() { return uiValue(1); }
uint32_t CNetConfig::uGetMatchingPlaypointCostParam() { return uiValue(3); }
uint32_t CNetConfig::uGetIntervalWinBonusParam() { return uiValue(5); }

uint32_t CNetConfig::uGetTrainingExpTable(int32_t rarity, int32_t materialRarity)
{
    // Rarity 2 with material rarity 3 reads entry 17. Only the sum is held to the range, so a
    // material rarity of 4 reads the next rarity's row: (0, 4) and (1, 0) both give entry 10.
    return uiValue(FuncMinMax(6, 6 + 4 * rarity + materialRarity, 21));
}

uint32_t CNetConfig::uGetMatchingBraveRangeParam() { return uiValue(72); }
uint32_t CNetConfig::uGetMatchingValueParam() { return uiValue(85); }
uint32_t CNetConfig::uGetTrainingParam1() { return uiValue(22); }
uint32_t CNetConfig::uGetTrainingParam2() { return uiValue(23); }

uint32_t CNetConfig::uGetLevelUpExperience(int32_t i) { return uiValue(FuncMinMax(24, 24 + i, 31)); }

int32_t CNetConfig::nGetLevel(uint32_t experience)
{
    int32_t level = 1;
    // The walk stops at the first threshold above the experience, so the thresholds must ascend;
    // an equal one counts as reached. With thresholds 100, 300 and 600, an experience of 300 gives
    // level 3. If all entries read 0, every experience gives level 9.
    for (int32_t i = 0; i < 8; ++i) {
        if (uGetLevelUpExperience(i) > experience) {
            break;
        }
        ++level;
    }
    return level;
}
