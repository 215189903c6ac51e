// The corps dialog's policy mode: the corps chosen for editing, the goods written back as the choice
// changes, the snapshots that decide the decide button and undo a cancel, the permission dialogs of
// both modes and the corps-policy command's run.
#include <cstring>

#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "rules/realm_lookup.h"
#include "strategy/commands/dialogs/gundan_houshin_cmd_dialog.h"
#include "strategy/commands/dialogs/shinsetsu_cmd_dialog.h"
#include "strategy/commands/strategy_houshin_cmd_ctrl.h"

namespace shinsetsu_cmd_dialog_houshin_cpp {

// Edits corps goods and permission flags on the district objects themselves while the dialog is
// open. Choosing another corps writes the previous corps' gold and food back, loads the new one's
// beside those of m_pcSovDistrict, and the target rows are built from the cities it manages.
// Because edits reach the districts before the dialog ends, undo rests on snapshots:
// IsEqualDistrictData compares the districts with them and ReturnDistrictData copies them back.
// Both permission dialogs go through one helper that writes only on decide.
constexpr EHelpId kHelpShinsetsu = static_cast<EHelpId>(230);
constexpr EHelpId kHelpHoushin = static_cast<EHelpId>(484);

// Holds a value within 0..kGoodsMax, so -50 becomes 0 and anything above the maximum becomes the
// maximum.
int32_t nClampGoods(int32_t value) {
    return value < 0 ? 0 : (value > CShinsetsuCmdDialog::kGoodsMax ? CShinsetsuCmdDialog::kGoodsMax : value);
}

}  // namespace shinsetsu_cmd_dialog_houshin_cpp

using namespace shinsetsu_cmd_dialog_houshin_cpp;

void CStrategyHoushinCmdCtrl::DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* /*allocator2*/,
                                        EForce force) {
    // Nothing is read from the record after the run; this mode's edits go into the districts.
    SStrategyShinsetsuCmdParam record;
    CShinsetsuCmdDialog::bRunCommand(CShinsetsuCmdDialog::MODE_HOUSHIN, allocator, force, record);
}

void CShinsetsuCmdDialog::UpdateDistrictHoushin() {
    CDistrict* selected = nullptr;
    // The search ends at the first selected row, so a second selected row would be ignored.
    for (int32_t i = 0; i < m_nCorpsRow && selected == nullptr; ++i) {
        if (m_aCorpsRows[i].isSelected()) {
            selected = static_cast<CDistrict*>(m_aCorpsRows[i].pGetData());
        }
    }
    // Stopping on the same corps matters: reloading it would overwrite gold and food edited here
    // but not yet written back.
    if (selected == nullptr || selected == m_pcDistrict) {
        return;
    }
    // Must come before m_pcDistrict changes, or the old corps' goods would be written into the new
    // one. It also stores the m_pcSovDistrict amounts that are read again below.
    if (m_pcDistrict != nullptr) {
        WriteGoods();
    }
    m_pcDistrict = selected;
    m_nGold = selected->nGetGold();
    m_nFood = selected->nGetFood();
    m_nSovGold = m_pcSovDistrict != nullptr ? m_pcSovDistrict->nGetGold() : 0;
    m_nSovFood = m_pcSovDistrict != nullptr ? m_pcSovDistrict->nGetFood() : 0;
    // The totals are the two shares together: 3000 gold here and 5000 in m_pcSovDistrict give
    // 8000.
    m_nTotalGold = m_nGold + m_nSovGold;
    m_nTotalFood = m_nFood + m_nSovFood;
}

void CShinsetsuCmdDialog::UpdateCityHoushin() {
    // Cleared before the null check, so without a corps or force the dialog is left with empty
    // rows, not those of the previous corps.
    m_nPlanRow = 0;
    m_nTransRow = 0;
    std::memset(m_abPlanCandidate, 0, sizeof(m_abPlanCandidate));
    std::memset(m_abOwn, 0, sizeof(m_abOwn));
    if (m_pcDistrict == nullptr || m_pcForce == nullptr) {
        return;
    }
    ECity cities[kCityNum];
    int32_t count = 0;
    // Null cities are skipped without leaving a gap, and the limit on count keeps the writes
    // inside cities.
    for (int32_t i = 0; i < m_pcDistrict->nGetManagingCityNum() && count < kCityNum; ++i) {
        if (const CCity* city = m_pcDistrict->pcGetManagingCity(i); city != nullptr) {
            cities[count++] = city->eGetNumber();
        }
    }
    // A designated target that is no longer valid stays in the record in this mode.
    BuildTargetRows(cities, count);
}

void CShinsetsuCmdDialog::WriteGoods() {
    if (m_eMode != MODE_HOUSHIN) {
        return;
    }
    if (m_pcDistrict != nullptr) {
        m_pcDistrict->SetGold(nClampGoods(m_nGold));
        m_pcDistrict->SetFood(nClampGoods(m_nFood));
    }
    if (m_pcSovDistrict != nullptr) {
        m_pcSovDistrict->SetGold(nClampGoods(m_nSovGold));
        m_pcSovDistrict->SetFood(nClampGoods(m_nSovFood));
    }
}

bool CShinsetsuCmdDialog::IsEqualDistrictData() const {
    for (int32_t i = 0; i < kSnapshotMax; ++i) {
        // The slots in use are the first m_nSnapshot and, whatever that count, the last one. With
        // m_nSnapshot at 3, slots 0, 1, 2 and kSnapshotMax - 1 are compared.
        if (i >= m_nSnapshot && i != kSnapshotMax - 1) {
            continue;
        }
        const CDistrict* district = realm_lookup::pcBoundDistrict(m_aeSnapshot[i]);
        // A slot whose district can't be found counts as unchanged. The comparison is byte by byte
        // over the whole save record.
        if (district != nullptr &&
            std::memcmp(district->pGetRecord(), &m_aSnapshot[i], sizeof(SDistrictSaveData)) != 0) {
            return false;
        }
    }
    return true;
}

void CShinsetsuCmdDialog::ReturnDistrictData() {
    // Visits the same slots as IsEqualDistrictData; the two conditions must stay alike, or a
    // change could be detected but not undone.
    for (int32_t i = 0; i < kSnapshotMax; ++i) {
        if (i >= m_nSnapshot && i != kSnapshotMax - 1) {
            continue;
        }
        if (CDistrict* district = realm_lookup::pcBoundDistrict(m_aeSnapshot[i]); district != nullptr) {
            district->SetSaveData(m_aSnapshot[i]);
        }
    }
}

namespace shinsetsu_cmd_dialog_houshin_cpp {

// Runs a permission dialog over the edited district with the main dialog hidden; decide writes every
// flag of the family back.
void RunPermissionDialog(CGundanHoushinCmdDialog& dialog, CShinsetsuCmdDialog& owner, CDistrict* district,
                         ovra::IMemoryAllocator* allocator, EHelpId help) {
    if (district == nullptr) {
        return;
    }
    SQuorDialogParam param = CGundanHoushinCmdDialog::MakeParam(allocator);
    dialog.Initialize(param);
    // Added after Initialize with |=, so the flags already set there are kept.
    dialog.m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
    dialog.ReadFrom(*district);
    dialog.m_eHelpId = help;
    owner.SetVisible(0);
    // On a zero result the flags edited in the dialog are dropped and the district stays as it
    // was.
    if (dialog.DoModal() != 0) {
        dialog.WriteTo(*district);
    }
    owner.SetVisible(1);
}

}  // namespace shinsetsu_cmd_dialog_houshin_cpp

void CShinsetsuCmdDialog::DoCommandShisetsuHoushin() {
    CGundanShisetsuHoushinCmdDialog dialog;
    // With no corps chosen the helper returns before opening anything. The mode only selects the
    // help page.
    RunPermissionDialog(dialog, *this, m_pcDistrict, pAllocator(),
                        m_eMode == MODE_SHINSETSU ? kHelpShinsetsu : kHelpHoushin);
}

void CShinsetsuCmdDialog::DoCommandSeizouHoushin() {
    CGundanSeizouHoushinCmdDialog dialog;
    RunPermissionDialog(dialog, *this, m_pcDistrict, pAllocator(),
                        m_eMode == MODE_SHINSETSU ? kHelpShinsetsu : kHelpHoushin);
}
