// The corps dialog's common machinery and its new-corps mode: the views, buttons, sliders and guides;
// the temporary district that holds the live choice of cities; the governor, the targets and their
// fallbacks; the default division of the goods; decide, cancel and the restoration of the records when
// the dialog ends any other way; and the new-corps command's run.
#include "strategy/commands/dialogs/shinsetsu_cmd_dialog.h"

#include <cstdio>
#include <cstring>

#include "gamedata/data_kind.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "params/param_city.h"
#include "params/param_district.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_city_district.h"
#include "rules/realm_lookup.h"
#include "strategy/commands/dialogs/cmd_dialog_frame.h"
#include "strategy/commands/dialogs/cmd_dialog_key_guide.h"
#include "strategy/commands/dialogs/facility_dialog_parts.h"
#include "text/msg_args.h"
#include "text/str_enum_text.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/param_view2.h"
#include "ui/dialogs/slider_dialog.h"
#include "ui/dialogs/slider_view.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_manager.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace shinsetsu_cmd_dialog_cpp {

// Drives one dialog in two modes, founding a corps or changing the policies of existing ones, and
// works on the live realm records. In founding mode Open borrows a free district slot and the
// chosen cities really move into it, so that the governor, counts and columns can be read from it;
// deciding undoes this trial and then founds the corps. In policy mode SetForce copies the records
// first and edits go straight into the originals. RestoreUnlessDecided, called from cancel, Close
// and the destructor, is the common way back until m_bDecided is set.
constexpr int32_t kDialogHeight = 512;
constexpr int32_t kDecideY = 462;
constexpr EHelpId kHelpShinsetsu = static_cast<EHelpId>(230);
constexpr EHelpId kHelpHoushin = static_cast<EHelpId>(484);
constexpr int32_t kCaptionShinsetsu = 23;
constexpr int32_t kCaptionHoushin = 24;
constexpr uint32_t kDataKindCity = 28;
constexpr uint32_t kMsgKeyGuide = 7120;
constexpr uint32_t kMsgTransNoCity = 11017;
constexpr uint32_t kMsgNoPlanTarget = 11018;
constexpr uint32_t kMsgNoTransTarget = 11019;
constexpr uint32_t kMsgNoCity = 11020;
constexpr uint32_t kMsgNoGovernor = 11021;
constexpr uint32_t kMsgUnchanged = 11036;
constexpr uint32_t kMsgCancelQuestion = 11037;
constexpr int32_t kPortraitGroup = 95;
constexpr int32_t kEmptyPortrait = 1505;
constexpr int32_t kButtonParts[3] = {315, 327, 339};
// Lists open at the dialog's priority plus this, far above the 1 to 3 that the dialog adds for its
// own widgets.
constexpr int32_t kListPriority = 4096;

// The parameter views: the corps, the two plans, the three headings, the 13 permissions, the goods
// block and the six district columns.
enum : int32_t {
    // These values index kLabels, m_apcParam and m_aszValue alike, so moving one means moving its
    // label too. The ranges are 6 to 18 for the permissions, 19 to 24 for the goods block and 25
    // to 30 for the columns, 31 views in all.
    VIEW_CORPS = 0,
    VIEW_PLAN = 1,
    VIEW_TRANS = 2,
    VIEW_HEAD_SHISETSU = 3,
    VIEW_HEAD_SEIZOU = 4,
    VIEW_HEAD_NAISEI = 5,
    VIEW_PERMISSION = 6,
    VIEW_GOODS = 19,
    VIEW_COLUMN = 25,
};
// Maps a place on the screen to a plan number in the record; each of the 13 numbers appears once.
// Place 2 shows plan 4, and places 6 and 7, which open the second row, show plans 2 and 3.
constexpr int32_t kPermissionOrder[SDistrictSaveData::kNaiseiPlanNum] = {0, 1, 4, 5, 6, 7, 2, 3, 8, 9, 10, 11, 12};

// The texts are Shift-JIS bytes written as escapes, so they do not depend on the encoding in which
// the source is read.
const char kCity[] = "\x93\x73\x8e\x73";                  // 都市
const char kCorps[] = "\x8c\x52\x92\x63";                 // 軍団
const char kNewCorps[] = "\x90\x56\x8c\x52\x92\x63";      // 新軍団
const char kDelegated[] = "\x88\xcf\x94\x43\x8c\x52\x92\x63";  // 委任軍団
// Indexed by view, with founding mode's wording. In policy mode CreateParam replaces entries 0 and
// 21, and UpdateParam puts the corps' name over entry 24.
const char* const kLabels[CShinsetsuCmdDialog::kParamNum] = {
    kCity,
    "\x8d\x55\x97\xaa\x95\xfb\x90\x6a",  // 攻略方針
    "\x97\x41\x91\x97\x95\xfb\x90\x6a",  // 輸送方針
    "\x8e\x7b\x90\xdd",                  // 施設
    "\x90\xbb\x91\xa2",                  // 製造
    "\x93\xe0\x90\xad\x95\xfb\x90\x6a",  // 内政方針
    "\x8c\x9a\x91\xd6",                  // 建替
    "\x93\x6f\x97\x70",                  // 登用
    "\x95\xe5\x95\xba",                  // 募兵
    "\x8f\x84\x8e\x40",                  // 巡察
    "\x8b\xe0",                          // 金
    "\x95\xba\x97\xc6",                  // 兵糧
    "\x8f\xd5\x8e\xd4",                  // 衝車
    "\x93\x8a\x90\xce",                  // 投石
    "\x8f\x64\x91\x95",                  // 重装
    "\x91\xe5\x8f\x82",                  // 大盾
    "\x8c\xd5\x8a\x5a",                  // 虎鎧
    "\x90\xed\x8e\xd4",                  // 戦車
    "\x98\x41\x9c\x57",                  // 連弩
    "\x8c\x52\x92\x63\x95\xa8\x8e\x91",  // 軍団物資
    "\x8c\x4e\x8e\xe5\x8c\x52\x92\x63",  // 君主軍団
    kNewCorps,
    "\x8b\xe0",                          // 金
    "\x95\xba\x97\xc6",                  // 兵糧
    kNewCorps,
    "\x8c\xbb\x96\xf0",                  // 現役
    "\x91\x4f\x90\xfc",                  // 前線
    "\x95\xe5\x95\xba",                  // 募兵
    "\x8b\xe0\x8e\xfb\x8e\x78",          // 金収支
    "\x95\xba\x97\xc6\x8e\xfb\x93\xfc",  // 兵糧収入
    "\x95\xba\x97\xcd",                  // 兵力
};
// The district columns shown for the corps.
using PFN_COLUMN = const char* (*)(void*);
// Entry k fills view VIEW_COLUMN + k, so the order must match the last six labels. The functions
// take an untyped pointer, and UpdateParam passes them the CDistrict.
constexpr PFN_COLUMN kColumns[6] = {SParamDistrict::str_personnum, SParamDistrict::str_zensen,
                                    SParamDistrict::str_bohei,     SParamDistrict::str_money_balance,
                                    SParamDistrict::str_food_income, SParamDistrict::str_soldier};
const char kShisetsuButton[] = "\x8e\x7b\x90\xdd\x95\xcf\x8d\x58";  // 施設変更
const char kSeizouButton[] = "\x90\xbb\x91\xa2\x95\xcf\x8d\x58";    // 製造変更
const char kChooseShinsetsu[] = "\x90\xdd\x92\xe8";                 // 設定
const char kChooseHoushin[] = "\x95\xcf\x8d\x58";                   // 変更
const char kL1Start[] = "\x87\x5f\x8d\xc5\x8f\xac";                 // the L1 glyph, 最小
const char kR1Start[] = "\x87\x62\x8d\xc5\x91\xe5";                 // the R1 glyph, 最大
// UpdateSlider fills the number with the shown slider's base value and the string with kUnitGlyph.
const char kUnitFormat[] = "\x87\x60\x93\xfc\x97\xcd\x92\x50\x88\xca%7d%s";  // the glyph, 入力単位 and the step
const char kUnitGlyph[] = "\x87\x63";

// Where the pieces stand in the 1,024 x 512 dialog.
CParamView2::SLayoutParamBase ViewRegion(int32_t i) {
    // The cases run from single views to ranges, and whatever is left at the end is taken for a
    // district column, so a new view needs its own case before that point.
    if (i == VIEW_CORPS) {
        return {150, 20, 560, 36};
    }
    if (i == VIEW_PLAN || i == VIEW_TRANS) {
        return {24, 64 + (i - VIEW_PLAN) * 42, 290, 36};
    }
    if (i == VIEW_HEAD_NAISEI) {
        // As high as the rows under it: 28 cut the letters' feet.
        return {24, 150, 150, 32};
    }
    if (i == VIEW_HEAD_SHISETSU || i == VIEW_HEAD_SEIZOU) {
        return {24, 184 + (i - VIEW_HEAD_SHISETSU) * 40, 80, 32};
    }
    if (i >= VIEW_PERMISSION && i < VIEW_GOODS) {
        // Six permissions stand in the first row and seven in the second, 104 apart. View 6 (k =
        // 0) is at x 108, y 184; view 12 (k = 6) starts the second row at x 108, y 224; view 18 (k
        // = 12) ends it at x 732.
        const int32_t k = i - VIEW_PERMISSION;
        return k < 6 ? CParamView2::SLayoutParamBase{108 + k * 104, 184, 100, 32}
                     : CParamView2::SLayoutParamBase{108 + (k - 6) * 104, 224, 100, 32};
    }
    if (i >= VIEW_GOODS && i < VIEW_COLUMN) {
        // The first five are the heads of a small table whose numbers are drawn separately at
        // kGoodsText. The sixth is 480 wide and heads the three district columns below it.
        constexpr CParamView2::SLayoutParamBase kGoods[6] = {{24, 270, 150, 32},  {180, 270, 150, 32},
                                                             {336, 270, 150, 32}, {24, 306, 150, 32},
                                                             {24, 342, 150, 32},  {520, 270, 480, 32}};
        return kGoods[i - VIEW_GOODS];
    }
    // Three columns to a row, 160 apart across and 36 down: view 29 (k = 4) stands at x 680, y
    // 342.
    const int32_t k = i - VIEW_COLUMN;
    return {520 + (k % 3) * 160, 306 + (k / 3) * 36, 156, 32};
}
// The index is the one SetGoodsText takes: 0 and 1 are the sovereign corps' gold and food, 2 and 3
// the edited corps' gold and food, and 4 the governor's name just under the portrait.
constexpr CREGION kGoodsText[CShinsetsuCmdDialog::kGoodsTextNum] = {
    {180, 306, 146, 32}, {180, 342, 146, 32}, {336, 306, 146, 32}, {336, 342, 146, 32}, {870, 124, 130, 24}};
constexpr CREGION kPortrait{870, 16, 130, 104};
constexpr CREGION kChoose{24, 20, 120, 36};
constexpr CREGION kShisetsu{860, 182, 140, 36};
constexpr CREGION kSeizou{860, 222, 140, 36};
// Slider 0 divides the gold and slider 1 the food; SetCorpsShare, UpdateSlider and EventHandle
// rely on this order.
constexpr CREGION kSliders[CShinsetsuCmdDialog::kSliderNum] = {{24, 380, 470, 36}, {520, 380, 480, 36}};
// The step guides under the sliders: 36 high, so that the 20-dot line drawn 8 below a plate's top
// ends above its lower rim; their texts are laid out within the plate less its rims, so the key
// picture that leads a text stands clear of the left one.
constexpr CREGION kGuides[CShinsetsuCmdDialog::kGuideNum] = {
    {520, 420, 108, 36}, {24, 420, 108, 36}, {386, 420, 108, 36}, {138, 420, 244, 36}};
// Taken off at both sides: guide 1, 108 wide, leaves 92 for its text, and guide 3, 244 wide,
// leaves 228.
constexpr int32_t kGuideRim = 8;
constexpr int32_t nGuideTextWidth(int32_t guide) { return kGuides[guide].width - 2 * kGuideRim; }
// Both rows start at x 320. The transport row counts its buttons from kTransButtonFirst and lies
// 42 lower, level with the transport plan's view.
CREGION PlanRegion(int32_t button) {
    return button < CShinsetsuCmdDialog::kTransButtonFirst
               ? CREGION(320 + button * 130, 64, 126, 36)
               : CREGION(320 + (button - CShinsetsuCmdDialog::kTransButtonFirst) * 130, 106, 126, 36);
}

// A view without a value gives its caption the whole width less 8 on either side. Otherwise the
// caption ends at 110 in views at least 200 wide and at three fifths in narrower ones: a
// permission 100 wide splits at 60, which leaves 32 for the value.
CParamView2::SLayoutParam ViewLayout(const CParamView2::SLayoutParamBase& region, bool valued) {
    if (!valued) {
        return CParamView2::SLayoutParam{8, region.w - 16, TEXT_LOCATE_LEFT, 0, 0, TEXT_LOCATE_LEFT,
                                         CParamView2::kStylePlate68};
    }
    const int32_t caption = region.w >= 200 ? 110 : region.w * 3 / 5;
    return CParamView2::SLayoutParam{8, caption - 8, TEXT_LOCATE_LEFT, caption, region.w - caption - 8,
                                     TEXT_LOCATE_RIGHT, CParamView2::kStylePlate68};
}

// The headings and the goods block are captions alone; the numbers of the goods block are font
// sprites of their own.
bool isValued(int32_t view) {
    return view == VIEW_CORPS || view == VIEW_PLAN || view == VIEW_TRANS ||
           (view >= VIEW_PERMISSION && view < VIEW_GOODS) || view >= VIEW_COLUMN;
}

// The slider's step limit: the largest power of ten not above the maximum (1 below 10).
uint32_t uiStepLimit(uint32_t maximum) {
    // Comparing with a tenth of the maximum keeps the multiplication from overflowing. For 2,500
    // the limit grows 1, 10, 100, 1,000 and stops there, as 1,000 is above 250. A maximum of 0
    // gives 1.
    uint32_t limit = 1;
    while (limit <= maximum / 10) {
        limit *= 10;
    }
    return limit;
}

// UpdateParam passes plan targets through here unchecked, -1 for no target among them, so callers
// have to be ready for null.
CCity* pcCity(ECity c) { return realm_lookup::pcBoundCity(c); }

}  // namespace shinsetsu_cmd_dialog_cpp

using namespace shinsetsu_cmd_dialog_cpp;

// ======== the command's run ========

bool CShinsetsuCmdDialog::bRunCommand(EMode mode, ovra::IMemoryAllocator* allocator, EForce force,
                                      SStrategyShinsetsuCmdParam& record) {
    const bool founding = mode == MODE_SHINSETSU;
    SQuorDialogParam param = cmd_dialog_frame::MakeParam(
        allocator, kDialogHeight, kDecideY, static_cast<E_DLGCAPTION>(founding ? kCaptionShinsetsu : kCaptionHoushin));
    CShinsetsuCmdDialog dialog;
    // The mode has to be set before the run starts, because the setup callback calls SetForce,
    // which fills different lists for each mode.
    dialog.SetMode(mode);
    return cmd_dialog_frame::bRun(dialog, param, founding ? kHelpShinsetsu : kHelpHoushin,
                                  [force](CShinsetsuCmdDialog& d) { d.SetForce(force); }, record);
}

void CStrategyShinsetsuCmdCtrl::DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* /*allocator2*/,
                                          EForce force) {
    SStrategyShinsetsuCmdParam record;
    // By the time the run reports a decision, EnterDecideButton has already founded the corps; the
    // record just names the force, the governor and the sovereign for PostProcess.
    if (CShinsetsuCmdDialog::bRunCommand(CShinsetsuCmdDialog::MODE_SHINSETSU, allocator, force, record)) {
        PostProcess(record);
    }
}

// ======== the dialog: its records ========

CShinsetsuCmdDialog::CShinsetsuCmdDialog() {
    // -1 stands for "no remembered district". A plain 0 would pass the test in ReturnCityDistrict
    // and send a city to district 0.
    for (EDistrict& d : m_aeOrgDistrict) {
        d = static_cast<EDistrict>(-1);
    }
}

CShinsetsuCmdDialog::~CShinsetsuCmdDialog() {
    // Covers a dialog that ends without a decision, a cancel or a Close. After a cancel or a Close
    // both flags are already down and the call does nothing.
    RestoreUnlessDecided();
    DeleteText();
    DeleteSprite();
    DeleteParam();
}

ECity CShinsetsuCmdDialog::eGetCityRowCity(int32_t i) const {
    return i >= 0 && i < m_nCityRow ? m_aeCityRow[i] : static_cast<ECity>(-1);
}

bool CShinsetsuCmdDialog::GetParam(SStrategyShinsetsuCmdParam& record) const {
    // In founding mode the pointers in m_Record are filled by EnterDecideButton, so they mean
    // something only after a decision.
    record = m_Record;
    return true;
}

// Needs the mode to be set already. Founding mode lists the candidate cities; policy mode lists
// the force's other corps and copies their records. An unknown force leaves every list empty.
void CShinsetsuCmdDialog::SetForce(EForce number) {
    m_pcForce = realm_lookup::pcValidForce(number);
    m_nCityRow = 0;
    m_nCorpsRow = 0;
    m_nSnapshot = 0;
    if (m_pcForce == nullptr) {
        return;
    }
    const CPerson* sovereign = realm_lookup::pcValidPerson(m_pcForce->eGetSovereign());
    m_pcSovDistrict = sovereign != nullptr ? realm_lookup::pcValidDistrict(sovereign->eGetDistrict()) : nullptr;
    m_nSovGold = m_pcSovDistrict != nullptr ? m_pcSovDistrict->nGetGold() : 0;
    m_nSovFood = m_pcSovDistrict != nullptr ? m_pcSovDistrict->nGetFood() : 0;
    // For a new corps the sovereign corps' whole stock is the total to divide, and the new corps
    // starts at 0. From then on the two shares must add up to the total.
    m_nTotalGold = m_nSovGold;
    m_nTotalFood = m_nSovFood;
    m_nGold = 0;
    m_nFood = 0;
    if (m_eMode == MODE_SHINSETSU) {
        ECity cities[kCityNum];
        m_nCityRow = CStrategyShinsetsuCmdCtrl::nGatherCandidateCities(*m_pcForce, cities);
        for (int32_t i = 0; i < m_nCityRow; ++i) {
            // Row i of the list and m_aeCityRow[i] stand for the same city; UpdateCityShinsetsu
            // and EnterDecideButton read the player's selection through this index.
            m_aeCityRow[i] = cities[i];
            m_aCityRows[i] = CSelData(pcCity(cities[i]), 1, 0);
        }
        return;
    }
    int32_t count = 0;
    CDistrict* const* districts = m_pcForce->pGetManagingDistrictsArray(&count);
    // The bound is one short of kSnapshotMax because the last slot is kept for the sovereign's own
    // district, which the loop skips.
    for (int32_t i = 0; i < count && m_nSnapshot < kSnapshotMax - 1; ++i) {
        CDistrict* district = districts[i];
        if (district == nullptr || district == m_pcSovDistrict) {
            continue;
        }
        // The first corps listed starts out selected, so the dialog has a corps to show before the
        // player chooses one.
        m_aCorpsRows[m_nCorpsRow] = CSelData(district, 1, m_nCorpsRow == 0 ? 1 : 0);
        ++m_nCorpsRow;
        // The record is copied by value, so later edits of the live district do not reach the
        // copy. The number beside it tells which district it belongs to.
        m_aSnapshot[m_nSnapshot] = *district->pGetRecord();
        m_aeSnapshot[m_nSnapshot++] = district->eGetNumber();
    }
    if (m_pcSovDistrict != nullptr) {
        m_aSnapshot[kSnapshotMax - 1] = *m_pcSovDistrict->pGetRecord();
        m_aeSnapshot[kSnapshotMax - 1] = m_pcSovDistrict->eGetNumber();
    } else {
        // -1 marks the reserved slot as holding no record.
        m_aeSnapshot[kSnapshotMax - 1] = static_cast<EDistrict>(-1);
    }
    // From here on RestoreUnlessDecided puts the copies back, so the flag goes up only after all
    // of them have been taken and before the refresh below.
    m_bSnapshot = true;
    UpdateDistrict();
    UpdateCity();
}

// ======== the temporary district ========

bool CShinsetsuCmdDialog::CreateShinsetsuDistrict() {
    for (int32_t i = 0; i < m_nCityRow; ++i) {
        const CCity* city = pcCity(m_aeCityRow[i]);
        // Remembered for every candidate before any city moves, and indexed by city number rather
        // than by row. ReturnCityDistrict depends on it.
        m_aeOrgDistrict[m_aeCityRow[i]] = city != nullptr ? city->eGetDistrict() : static_cast<EDistrict>(-1);
    }
    const EDistrict slot = CStrategyShinsetsuCmdCtrl::eFindFreeDistrict();
    CDistrict* district = realm_lookup::pcBoundDistrict(slot);
    // Without a slot m_bTemporary stays false. UpdateCityShinsetsu then chooses no city, and
    // UpdateButton keeps Decide disabled.
    if (district == nullptr || m_pcForce == nullptr) {
        return false;
    }
    // The slot's former record is kept so that DeleteShinsetsuDistrict can put it back.
    m_TemporaryOrg = *district->pGetRecord();
    // The trial corps starts with plan 0, transport forbidden (2), no governor and no targets
    // (-1), and all 13 permissions set to 1. Its gold and food stay 0 in the record, because the
    // shares live in m_nGold and m_nFood until the player decides.
    SDistrictSaveData fresh{};
    fresh.Set<SDistrictSaveData::kNumber>(slot);
    fresh.Set<SDistrictSaveData::kForce>(m_pcForce->eGetNumber());
    fresh.Set<SDistrictSaveData::kRuler>(-1);
    fresh.Set<SDistrictSaveData::kGold>(0);
    fresh.Set<SDistrictSaveData::kFood>(0);
    fresh.Set<SDistrictSaveData::kPlan>(0);
    fresh.Set<SDistrictSaveData::kPlanTarget>(-1);
    fresh.Set<SDistrictSaveData::kTransPlan>(2);
    fresh.Set<SDistrictSaveData::kTransTarget>(-1);
    for (uint32_t k = 0; k < SDistrictSaveData::kNaiseiPlanNum; ++k) {
        fresh.SetAt<SDistrictSaveData::kNaiseiPlan>(k, 1);
    }
    district->SetSaveData(fresh);
    // The city and prisoner lists are emptied as well, so that nothing from the slot's earlier use
    // is counted for the new corps.
    district->ResetAllManagingCities();
    district->ResetAllPrisoners();
    m_pcDistrict = district;
    // Marks the slot as borrowed. UpdateCityShinsetsu and the restoration test this flag before
    // they touch it.
    m_bTemporary = true;
    return true;
}

// Gives the slot back with its old record but belonging to no force and with no cities or
// prisoners. It does not change the cities' own district numbers, so ReturnCityDistrict has to run
// first.
void CShinsetsuCmdDialog::DeleteShinsetsuDistrict() {
    if (m_pcDistrict != nullptr && m_bTemporary) {
        *m_pcDistrict->pGetRecord() = m_TemporaryOrg;
        m_pcDistrict->pGetRecord()->Set<SDistrictSaveData::kForce>(-1);
        m_pcDistrict->ResetAllManagingCities();
        m_pcDistrict->ResetAllPrisoners();
    }
    m_bTemporary = false;
}

// Keeps both sides of the link in step: the district number in the city and the city list in the
// district. The removal must come before SetDistrict, since the old district is found through the
// city's current number.
void CShinsetsuCmdDialog::ChangeCityDistrict(ECity number, EDistrict to) {
    CCity* city = pcCity(number);
    if (city == nullptr) {
        return;
    }
    if (CDistrict* from = realm_lookup::pcBoundDistrict(city->eGetDistrict()); from != nullptr) {
        from->RemoveManagingCities(number);
    }
    city->SetDistrict(to);
    if (CDistrict* into = realm_lookup::pcBoundDistrict(to); into != nullptr) {
        into->AddManagingCities(number);
    }
}

void CShinsetsuCmdDialog::ReturnCityDistrict(ECity city) {
    // The range test guards the array index, and a city whose remembered district is -1 stays
    // where it is.
    if (city >= 0 && city < kCityNum && m_aeOrgDistrict[city] >= 0) {
        ChangeCityDistrict(city, m_aeOrgDistrict[city]);
    }
}

void CShinsetsuCmdDialog::ReturnCityDistrict() {
    // Goes through all candidates rather than the chosen cities and moves just those that are away
    // from their remembered district, so a second call changes nothing.
    for (int32_t i = 0; i < m_nCityRow; ++i) {
        const CCity* city = pcCity(m_aeCityRow[i]);
        if (city != nullptr && city->eGetDistrict() != m_aeOrgDistrict[m_aeCityRow[i]]) {
            ReturnCityDistrict(m_aeCityRow[i]);
        }
    }
}

void CShinsetsuCmdDialog::RestoreUnlessDecided() {
    // A decision makes the live records final. Otherwise each part runs under its own flag and
    // lowers it, so repeated calls are harmless.
    if (m_bDecided) {
        return;
    }
    if (m_bTemporary) {
        // The cities go home first: dropping the district empties its city list but leaves the
        // cities' numbers pointing at it.
        ReturnCityDistrict();
        DeleteShinsetsuDistrict();
    }
    if (m_bSnapshot) {
        ReturnDistrictData();
        // Lowered once the records are back, so that a later Close or the destructor does not
        // write them a second time.
        m_bSnapshot = false;
    }
}

// ======== the cities, the governor and the targets ========

void CShinsetsuCmdDialog::UpdateCity() {
    if (m_eMode == MODE_SHINSETSU) {
        UpdateCityShinsetsu();
    } else {
        UpdateCityHoushin();
    }
}

// Rebuilds the trial corps from the row selection. The cities of the last round go home, the
// selected ones move in, and the target rows, the governor and the plans follow from the result.
// Starting from nothing each time lets a deselected city drop out without any comparison.
void CShinsetsuCmdDialog::UpdateCityShinsetsu() {
    for (int32_t i = 0; i < m_nChosen; ++i) {
        ReturnCityDistrict(m_aeChosen[i]);
    }
    m_nChosen = 0;
    m_nPlanRow = 0;
    m_nTransRow = 0;
    // The candidate flags and row counts are cleared before the early return, so without a trial
    // district the target lists are empty rather than stale.
    std::memset(m_abPlanCandidate, 0, sizeof(m_abPlanCandidate));
    std::memset(m_abOwn, 0, sizeof(m_abOwn));
    if (m_pcDistrict == nullptr || !m_bTemporary || m_pcForce == nullptr) {
        return;
    }
    for (int32_t i = 0; i < m_nCityRow; ++i) {
        const CCity* city = pcCity(m_aeCityRow[i]);
        if (city == nullptr || !m_aCityRows[i].isSelected()) {
            continue;
        }
        // This is a real move in the realm data. The sovereign's district loses the city at the
        // same moment if it held it, which is what SetDefaultBusshi needs in order to compare the
        // two.
        ChangeCityDistrict(m_aeCityRow[i], m_pcDistrict->eGetNumber());
        m_aeChosen[m_nChosen++] = m_aeCityRow[i];
    }
    // Has to precede FallBackPlans, which checks the current targets against the flags set here.
    BuildTargetRows(m_aeChosen, m_nChosen);
    // The governor: the leader among the mayors of the corps' cities.
    EPerson mayors[kCityNum];
    // Cities without a valid mayor add no name. If none is left, the ruler becomes -1 and
    // UpdateButton refuses Decide for want of a governor.
    int32_t count = 0;
    for (int32_t i = 0; i < m_nChosen; ++i) {
        const CCity* city = pcCity(m_aeChosen[i]);
        if (city != nullptr && realm_lookup::pcValidPerson(city->eGetTaishu()) != nullptr) {
            mayors[count++] = city->eGetTaishu();
        }
    }
    m_pcDistrict->SetRuler(count > 0 ? static_cast<EPerson>(quorfunc::SelectLeader(mayors, count, 0))
                                     : static_cast<EPerson>(-1));
    // Runs last, when the candidates of the new choice are known, so that a target out of reach
    // does not stay in the record.
    FallBackPlans();
}

// Appends to the rows and sets flags without clearing them, so the caller must have reset both.
// Conquest targets are neighbours of the given cities; transport targets are cities of the force
// that the given cities can reach.
void CShinsetsuCmdDialog::BuildTargetRows(const ECity* cities, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        const CCity* city = pcCity(cities[i]);
        ECity near[6];
        const int32_t n = city != nullptr ? city->GatherNearbyCities(near, static_cast<EForce>(-1)) : 0;
        for (int32_t k = 0; k < n; ++k) {
            const CCity* neighbour = pcCity(near[k]);
            const EForce owner = neighbour != nullptr ? neighbour->eGetForce() : static_cast<EForce>(-1);
            // A city without an owner counts as a target just like an enemy's. The owner is tested
            // first, so IsTeki is never asked about a negative force number.
            if (neighbour != nullptr && (owner < 0 || m_pcForce->IsTeki(owner))) {
                m_abPlanCandidate[near[k]] = true;
            }
        }
    }
    for (int32_t c = 0; c < kCityNum; ++c) {
        const CCity* city = pcCity(static_cast<ECity>(c));
        // Marks the cities of the whole force, not just those of the corps, since goods may go to
        // another corps.
        m_abOwn[c] = city != nullptr && city->eGetForce() == m_pcForce->eGetNumber();
    }
    const CDistrict* d = m_pcDistrict;
    // The rows are built from the flags in a second pass. A city next to two cities of the corps
    // is therefore listed once, and the rows come out in order of city number.
    for (int32_t c = 0; c < kCityNum; ++c) {
        if (!m_abPlanCandidate[c]) {
            continue;
        }
        // The target in force starts out selected in its list, but only while the plan is 1, the
        // one that names a target.
        const bool chosen = d != nullptr && d->eGetPlan() == 1 && d->eGetPlanTarget() == c;
        m_aePlanRow[m_nPlanRow] = static_cast<ECity>(c);
        m_aPlanRows[m_nPlanRow++] = CSelData(pcCity(static_cast<ECity>(c)), 1, chosen ? 1 : 0);
    }
    for (int32_t c = 0; c < kCityNum; ++c) {
        bool reached = false;
        // One given city with a cost above 0 is enough to make the target reachable. The search
        // stops at the first hit and does not start for a city outside the force.
        for (int32_t i = 0; i < count && m_abOwn[c] && !reached; ++i) {
            const CCity* city = pcCity(cities[i]);
            reached = city != nullptr && city->GetCityCostData().anCost[c] > 0;
        }
        if (!reached) {
            continue;
        }
        const bool chosen = d != nullptr && d->eGetTransPlan() == 1 && d->eGetTransTarget() == c;
        m_aeTransRow[m_nTransRow] = static_cast<ECity>(c);
        m_aTransRows[m_nTransRow++] = CSelData(pcCity(static_cast<ECity>(c)), 1, chosen ? 1 : 0);
    }
}

// A named conquest target needs a candidate. Free and named transport both need a reachable city
// and, in founding mode, a chosen one. Every other button is available at any time, so plan 0 and
// forbidden transport are there to fall back on.
bool CShinsetsuCmdDialog::isPlanButtonEnabled(int32_t button) const {
    if (button == 1) {
        return m_nPlanRow > 0;
    }
    if (button == kTransButtonFirst || button == kTransButtonFirst + 1) {
        return (m_eMode != MODE_SHINSETSU || m_nChosen > 0) && m_nTransRow > 0;
    }
    return true;
}

// New-corps mode: a designated target that is no longer a candidate gives way to the free plan (or
// the forbidding one when the free plan cannot be chosen).
void CShinsetsuCmdDialog::FallBackPlans() {
    CDistrict* d = m_pcDistrict;
    if (d == nullptr) {
        return;
    }
    if (d->eGetPlan() == 1) {
        const ECity target = d->eGetPlanTarget();
        // The target may be -1, so the range is tested before it is used as an index.
        if (target < 0 || target >= kCityNum || !m_abPlanCandidate[target]) {
            // Button 0 is enabled in every state, so a lost conquest target leads to plan 0.
            // Transport below differs: its free plan needs a reachable city and otherwise gives
            // way to 2.
            SetPlan(isPlanButtonEnabled(0) ? 0 : 2, static_cast<ECity>(-1));
        }
    }
    if (d->eGetTransPlan() == 1) {
        const ECity target = d->eGetTransTarget();
        if (target < 0 || target >= kCityNum || !m_abOwn[target]) {
            SetTransPlan(isPlanButtonEnabled(kTransButtonFirst) ? 0 : 2, static_cast<ECity>(-1));
        }
    }
}

// Writes the plan and its target together to keep the rule that a target exists only with plan 1;
// with any other plan -1 is stored, whatever was passed. The change goes into the live district
// record.
void CShinsetsuCmdDialog::SetPlan(int32_t plan, ECity target) {
    if (m_pcDistrict != nullptr) {
        m_pcDistrict->SetPlan(static_cast<EDistrictPlan>(plan));
        m_pcDistrict->SetPlanTarget(plan == 1 ? target : static_cast<ECity>(-1));
    }
}

// Keeps the same rule for the transport plan and its target.
void CShinsetsuCmdDialog::SetTransPlan(int32_t plan, ECity target) {
    if (m_pcDistrict != nullptr) {
        m_pcDistrict->SetTransPlan(static_cast<ETransPlan>(plan));
        m_pcDistrict->SetTransTarget(plan == 1 ? target : static_cast<ECity>(-1));
    }
}

const CCity* CShinsetsuCmdDialog::pcGetUserSovCity() const {
    // Follows the sovereign's present location, which may be no city, so the result can be null.
    // Open uses it for the map target of the lists.
    const CPerson* sovereign = m_pcForce != nullptr ? realm_lookup::pcValidPerson(m_pcForce->eGetSovereign()) : nullptr;
    return sovereign != nullptr ? sovereign->pGetLocationCity() : nullptr;
}

// ======== the goods ========

bool CShinsetsuCmdDialog::bDefaultShare(int32_t totalGold, int32_t corpsCities, int32_t sovCities, int32_t totalFood,
                                        int32_t corpsSoldiers, int32_t sovSoldiers, int32_t& gold, int32_t& food) {
    // Gold is shared by number of cities and food by number of soldiers. With 10,000 gold and 2
    // cities against 3, the corps gets 4,000; with 9,000 food and 3,000 soldiers against 9,000, it
    // gets 2,250. Without any city the outputs stay untouched and the result is false.
    if (corpsCities + sovCities <= 0) {
        return false;
    }
    gold = static_cast<int32_t>(static_cast<uint32_t>(totalGold) * static_cast<uint32_t>(corpsCities) /
                                static_cast<uint32_t>(corpsCities + sovCities));
    // Food times soldiers can pass 32 bits (1,000,000 times 100,000 is already 10 to the 11th), so
    // this part is worked in 64. With no soldiers on either side the corps gets no food.
    const int64_t soldiers = static_cast<int64_t>(corpsSoldiers) + sovSoldiers;
    food = soldiers > 0 ? static_cast<int32_t>(static_cast<int64_t>(totalFood) * corpsSoldiers / soldiers) : 0;
    return true;
}

// Reads the live city and soldier counts, so it must run after the chosen cities have moved. It
// replaces whatever shares the sliders held before.
void CShinsetsuCmdDialog::SetDefaultBusshi() {
    if (m_pcDistrict == nullptr || m_pcSovDistrict == nullptr) {
        return;
    }
    int32_t gold = m_nGold;
    int32_t food = m_nFood;
    if (!bDefaultShare(m_nTotalGold, m_pcDistrict->nGetManagingCityNum(), m_pcSovDistrict->nGetManagingCityNum(),
                       m_nTotalFood, m_pcDistrict->CalcTotalSoldier(), m_pcSovDistrict->CalcTotalSoldier(), gold,
                       food)) {
        return;
    }
    // The division rounds down, and the sovereign's part is the total less the corps' share, so
    // what rounding cuts off stays with him and the sum is exact.
    m_nGold = gold;
    m_nSovGold = m_nTotalGold - gold;
    m_nFood = food;
    m_nSovFood = m_nTotalFood - food;
}

// The corps must take at least what the sovereign's corps has no room for. If kGoodsMax were 100,
// a total of 130 would give the range 30 to 100: at 30 the sovereign holds 100, at 100 he holds
// 30.
int32_t CShinsetsuCmdDialog::nSliderMin(int32_t total) { return total > kGoodsMax ? total - kGoodsMax : 0; }

int32_t CShinsetsuCmdDialog::nSliderMax(int32_t total) {
    // A negative total counts as 0, so the conversion to unsigned in UpdateSlider cannot turn it
    // into a huge maximum.
    return total < 0 ? 0 : (total > kGoodsMax ? kGoodsMax : total);
}

// Slider 0 sets the gold and any other number the food. The value is held within the range that
// keeps both corps under the limit, and the sovereign gets the rest.
void CShinsetsuCmdDialog::SetCorpsShare(int32_t slider, int32_t value) {
    const int32_t total = slider == 0 ? m_nTotalGold : m_nTotalFood;
    const int32_t lo = nSliderMin(total);
    const int32_t hi = nSliderMax(total);
    const int32_t share = value < lo ? lo : (value > hi ? hi : value);
    (slider == 0 ? m_nGold : m_nFood) = share;
    (slider == 0 ? m_nSovGold : m_nSovFood) = total - share;
    // In policy mode the new shares are written out at once; in founding mode they wait in the
    // members until EnterDecideButton.
    if (m_eMode == MODE_HOUSHIN) {
        WriteGoods();
    }
}

void CShinsetsuCmdDialog::UpdateSlider() {
    const int32_t values[kSliderNum] = {m_nGold, m_nFood};
    const int32_t totals[kSliderNum] = {m_nTotalGold, m_nTotalFood};
    for (int32_t i = 0; i < kSliderNum; ++i) {
        CSliderView* slider = m_apcSlider[i];
        if (slider == nullptr) {
            continue;
        }
        const uint32_t hi = static_cast<uint32_t>(nSliderMax(totals[i]));
        // The step may not exceed the largest power of ten within the maximum, so the limit
        // changes whenever the total does.
        const uint32_t limit = uiStepLimit(hi);
        slider->SetBaseValueMinMax(1, limit);
        if (slider->dwGetBaseValue() < 1 || slider->dwGetBaseValue() > limit) {
            // A step outside the new limit is replaced by the power of ten below that limit: a
            // maximum of 25,000 gives the limit 10,000 and the step 1,000. With a limit of 10 or 1
            // the step is 1.
            slider->m_dwBaseValue = limit > 10 ? limit / 10 : 1;
        }
        // Setting the value here is no player's change: the slider keeps it to itself.
        const uint32_t flags = slider->m_dwFlags;
        slider->m_dwFlags |= CSliderView::kFlagNoReport;
        slider->SetValue(static_cast<uint32_t>(values[i]), static_cast<uint32_t>(nSliderMin(totals[i])), hi);
        // The whole flag word is put back instead of clearing the one bit, so a slider that was
        // already silent stays silent.
        slider->m_dwFlags = flags;
    }
    CSliderView* focused = nullptr;
    for (CSliderView* slider : m_apcSlider) {
        focused = slider != nullptr && g_WindowSystem.pGetFocusView() == slider ? slider : focused;
    }
    // The two sliders share one set of guides, which describe the slider that has the focus, or
    // the gold slider when neither has it.
    CSliderView* shown = focused != nullptr ? focused : m_apcSlider[0];
    if (shown != nullptr && m_apcGuide[1] != nullptr && m_apcGuide[2] != nullptr && m_apcGuide[3] != nullptr) {
        m_apcGuide[1]->SetText(shown->strGetL1Guide(), nGuideTextWidth(1), nullptr, 0, 0);
        m_apcGuide[2]->SetText(shown->strGetR1Guide(), nGuideTextWidth(2), nullptr, 0, 0);
        char unit[64];
        std::snprintf(unit, sizeof(unit), kUnitFormat, static_cast<int32_t>(shown->dwGetBaseValue()), kUnitGlyph);
        m_apcGuide[3]->SetText(unit, nGuideTextWidth(3), nullptr, 0, 0);
    }
}

// ======== refresh ========

void CShinsetsuCmdDialog::UpdateAll() {
    // In founding mode the governor follows from the chosen cities, so the cities come first; in
    // policy mode the chosen corps comes first.
    if (m_eMode == MODE_SHINSETSU) {
        UpdateCity();
        UpdateDistrict();
    } else {
        UpdateDistrict();
        UpdateCity();
    }
    // Comes before UpdateParam because it may replace a plan that is no longer possible, and the
    // views print the plans.
    UpdateButton();
    UpdateSlider();
    UpdateParam();
}

void CShinsetsuCmdDialog::UpdateDistrict() {
    // The corps has to be brought up to date before its governor is read below.
    if (m_eMode == MODE_HOUSHIN) {
        UpdateDistrictHoushin();
    }
    const CPerson* governor = m_pcDistrict != nullptr ? realm_lookup::pcValidPerson(m_pcDistrict->eGetRuler()) : nullptr;
    if (m_pcPortrait != nullptr && m_pcPortrait->pGetOwnSurface() != nullptr) {
        CQuorSurface* surface = m_pcPortrait->pGetOwnSurface();
        // The surface is reused for every governor, so the previous picture is wiped before the
        // new one is drawn.
        surface->DrawFillClear(0);
        const CREGION whole(0, 0, surface->nGetWidth(), surface->nGetHeight());
        if (governor != nullptr) {
            LayoutHelper::CopyKaoSurface(surface, governor->nGetFace(), static_cast<enDiffSize>(0), whole);
        } else {
            // The parts for the empty portrait are held just for this one drawing.
            LoadDialogParts(kPortraitGroup, 1);
            CQuorSurface* target = surface;
            LayoutHelper::bCreateFromParts(DialogPart(kEmptyPortrait), DialogPart(kEmptyPortrait), target, whole, 1,
                                           pAllocator(), static_cast<DRAW_TYPE>(2), 0);
            LoadDialogParts(kPortraitGroup, 0);
        }
    }
    // Without a governor an empty string is passed, not null: null would make SetGoodsText draw
    // the number 0.
    SetGoodsText(4, governor != nullptr ? governor->strGetFullName() : "", 0);
}

void CShinsetsuCmdDialog::UpdateButton() {
    CDistrict* d = m_pcDistrict;
    if (CQuorStrNarButton* decide = pcGetDecide(); decide != nullptr) {
        const char* why = nullptr;
        if (m_eMode == MODE_SHINSETSU) {
            // Gives the first reason that applies: no city chosen, then no valid governor. Policy
            // mode instead refuses while the records are unchanged.
            why = m_nChosen == 0 ? strDialogMessage(kMsgNoCity)
                                 : (d == nullptr || realm_lookup::pcValidPerson(d->eGetRuler()) == nullptr
                                        ? strDialogMessage(kMsgNoGovernor)
                                        : nullptr);
        } else if (IsEqualDistrictData()) {
            why = strDialogMessage(kMsgUnchanged);
        }
        // The text doubles as the state: no reason means that the button can be pushed.
        decide->SetPushable(why == nullptr ? 1 : 0);
        decide->SetDisableMsg(why);
    }
    if (d == nullptr) {
        return;
    }
    // Plans that have lost their conditions are corrected in the record before the buttons are
    // drawn. Free transport needs a reachable city too, so without one anything but 2 becomes 2.
    if (!isPlanButtonEnabled(1) && d->eGetPlan() == 1) {
        SetPlan(0, static_cast<ECity>(-1));
    }
    if (!isPlanButtonEnabled(kTransButtonFirst) && d->eGetTransPlan() != 2) {
        SetTransPlan(2, static_cast<ECity>(-1));
    }
    for (int32_t b = 0; b < kPlanButtonNum; ++b) {
        CQuorStrNarButton* button = m_apcPlan[b];
        if (button == nullptr) {
            continue;
        }
        const bool enabled = isPlanButtonEnabled(b);
        const char* why = nullptr;
        if (!enabled) {
            why = b == 1 ? strDialogMessage(kMsgNoPlanTarget)
                         : strDialogMessage(m_eMode == MODE_SHINSETSU && m_nChosen == 0 ? kMsgTransNoCity
                                                                                        : kMsgNoTransTarget);
        }
        button->SetPushable(enabled ? 1 : 0);
        button->SetNarrationMsg(nullptr, why);
        // A button's number gives its plan: directly in the conquest row, less kTransButtonFirst
        // in the transport row.
        button->SetString(b < kTransButtonFirst ? str::strGetDistrictPlan(static_cast<EDistrictPlan>(b))
                                                : str::strGetTransPlan(static_cast<ETransPlan>(b - kTransButtonFirst)),
                          nullptr, TEXT_LOCATE_CENTER);
    }
}

void CShinsetsuCmdDialog::UpdateParam() {
    CDistrict* d = m_pcDistrict;
    // In founding mode the trial district exists even with no city in it, so the columns stay
    // blank until at least one is chosen.
    const bool chosen = m_eMode == MODE_SHINSETSU ? m_nChosen > 0 : d != nullptr;
    if (m_eMode == MODE_SHINSETSU) {
        const CCity* first = m_nChosen > 0 ? pcCity(m_aeChosen[0]) : nullptr;
        const char* name = first != nullptr ? first->strGetName() : "";
        // Several cities appear as the first one's name and the number of the others: for three
        // chosen cities, 2 is passed.
        SetParamValue(VIEW_CORPS, m_nChosen > 1 ? str::strGetCitySonotaNum4(name, m_nChosen - 1) : name);
    } else {
        SetParamValue(VIEW_CORPS, d != nullptr ? d->strGetName() : "");
        // In policy mode the goods block's corps column is headed by the corps' name.
        if (m_apcParam[VIEW_GOODS + 5] != nullptr) {
            m_apcParam[VIEW_GOODS + 5]->set_left(d != nullptr ? d->strGetName() : "");
        }
    }
    char text[kValueBytes];
    if (d != nullptr) {
        const CCity* target = pcCity(d->eGetPlanTarget());
        // The wording with the city's name needs both plan 1 and a city that can be found;
        // otherwise the plan's general name is shown.
        if (d->eGetPlan() == 1 && target != nullptr) {
            std::snprintf(text, sizeof(text), "%s\x82\xf0\x8d\x55\x97\xaa", target->strGetName());  // を攻略
            SetParamValue(VIEW_PLAN, text);
        } else {
            SetParamValue(VIEW_PLAN, str::strGetDistrictPlan(d->eGetPlan()));
        }
        const CCity* trans = pcCity(d->eGetTransTarget());
        if (d->eGetTransPlan() == 1 && trans != nullptr) {
            std::snprintf(text, sizeof(text), "%s\x82\xd6\x97\x41\x91\x97", trans->strGetName());  // へ輸送
            SetParamValue(VIEW_TRANS, text);
        } else {
            SetParamValue(VIEW_TRANS, str::strGetTransPlan(d->eGetTransPlan()));
        }
        for (int32_t k = 0; k < SDistrictSaveData::kNaiseiPlanNum; ++k) {
            SetParamValue(VIEW_PERMISSION + k, str::strGetExist(d->IsGetNaiseiPlan(static_cast<uint32_t>(kPermissionOrder[k]))));
        }
    }
    for (int32_t k = 0; k < 6; ++k) {
        // Read from the district itself, so in founding mode they describe the trial corps with
        // its cities already moved in.
        SetParamValue(VIEW_COLUMN + k, chosen && d != nullptr ? kColumns[k](d) : "");
    }
    SetGoodsText(0, nullptr, m_nSovGold);
    SetGoodsText(1, nullptr, m_nSovFood);
    SetGoodsText(2, nullptr, m_nGold);
    SetGoodsText(3, nullptr, m_nFood);
}

void CShinsetsuCmdDialog::SetParamValue(int32_t i, const char* text) {
    if (i < 0 || i >= kParamNum) {
        return;
    }
    // The text is kept in the dialog's own buffer before the view gets it, because UpdateParam
    // reuses one local buffer for several values. Null becomes an empty text, and a longer one is
    // cut to fit.
    std::snprintf(m_aszValue[i], kValueBytes, "%s", text != nullptr ? text : "");
    if (m_apcParam[i] != nullptr) {
        m_apcParam[i]->set_right(m_aszValue[i]);
    }
}

void CShinsetsuCmdDialog::SetGoodsText(int32_t i, const char* text, int32_t value) {
    CFontSprite* sprite = i >= 0 && i < kGoodsTextNum ? m_apcGoods[i] : nullptr;
    if (sprite == nullptr) {
        return;
    }
    // The four amounts are right-aligned so that their digits line up; the governor's name is
    // centred under the portrait.
    LayoutHelper::STextSpriteInfo info{nullptr, i < 4 ? TEXT_LOCATE_RIGHT : TEXT_LOCATE_CENTER,
                                       static_cast<EFontColor>(21), 0};
    // A null text asks for the number; any other text, even an empty one, is drawn in its place.
    if (text != nullptr) {
        LayoutHelper::SetTextSpriteInfo(sprite, info, text, FONT_TYPE_20);
    } else {
        LayoutHelper::SetTextSpriteInfo(sprite, info, value, FONT_TYPE_20);
    }
}

// ======== input ========

void CShinsetsuCmdDialog::OpenChooseList() {
    PlayDialogSE(1);
    int32_t result = -1;
    if (m_eMode == MODE_SHINSETSU) {
        if (m_nCityRow <= 0) {
            return;
        }
        // The list writes the player's selection into m_aCityRows, which UpdateCity then reads.
        // Any number of cities may be chosen, from none to all.
        result = m_ChooseList.nOpen(LISTTYPE_NORMAL, static_cast<EDataKind>(kDataKindCity), m_aCityRows,
                                    static_cast<uint32_t>(m_nCityRow), 0, m_nCityRow, LBMODE_MULTI, this,
                                    SParamCity::pUseTemplateTab(SParamCity::kTemplateShinsetsu1),
                                    rGetParam().uiPriority + kListPriority, CANCEL_CLOSE, pAllocator(), nullptr, -1,
                                    -1, nullptr, -1);
        if (result >= 0) {
            // The cities move first, because the governor, the default shares and the plans all
            // follow from them. SetDefaultBusshi before UpdateCity would divide the goods by the
            // previous choice.
            UpdateCity();
            UpdateDistrict();
            SetDefaultBusshi();
            UpdateButton();
            UpdateSlider();
            UpdateParam();
            PointPadAtPlans();
        }
        return;
    }
    if (m_nCorpsRow <= 0) {
        return;
    }
    result = m_ChooseList.nOpen(LISTTYPE_NORMAL, static_cast<EDataKind>(35), m_aCorpsRows,
                                static_cast<uint32_t>(m_nCorpsRow), 1, 1, LBMODE_NORMAL, this,
                                SParamDistrict::pUseNewDistrictTabs(),
                                rGetParam().uiPriority + kListPriority, CANCEL_CLOSE, pAllocator(), nullptr, -1, -1,
                                nullptr, -1);
    // A negative result leaves everything as it was. No default shares are set here, since an
    // existing corps already has goods of its own.
    if (result >= 0) {
        UpdateDistrict();
        UpdateCity();
        UpdateButton();
        UpdateSlider();
        UpdateParam();
        PointPadAtPlans();
    }
}

// Has three outcomes: -1 when the list ends without a confirmation, the selected row, or count
// when it was confirmed with nothing selected. With 4 rows, 4 therefore means that the player
// cleared the target, and callers must test for it before using the result as an index.
int32_t CShinsetsuCmdDialog::nOpenTargetList(CSelData* rows, int32_t count, int32_t tabTemplate) {
    PlayDialogSE(1);
    const int32_t result = m_TargetList.nOpen(LISTTYPE_NORMAL, static_cast<EDataKind>(kDataKindCity), rows,
                                              static_cast<uint32_t>(count), 0, 1, LBMODE_MULTI, this,
                                              SParamCity::pUseTemplateTab(tabTemplate),
                                              rGetParam().uiPriority + kListPriority, CANCEL_CLOSE, pAllocator(),
                                              nullptr, -1, -1, nullptr, -1);
    if (result < 0) {
        return -1;
    }
    for (int32_t i = 0; i < count; ++i) {
        if (rows[i].isSelected()) {
            return i;
        }
    }
    return count;
}

void CShinsetsuCmdDialog::PushPlan(int32_t button) {
    CDistrict* d = m_pcDistrict;
    if (d == nullptr || button < 0 || button >= kPlanButtonNum) {
        return;
    }
    // The conditions are checked again at the push; a refused one just brings the buttons and
    // views up to date.
    if (!isPlanButtonEnabled(button)) {
        UpdateButton();
        UpdateParam();
        return;
    }
    if (button == 1) {
        const int32_t row = nOpenTargetList(m_aPlanRows, m_nPlanRow, SParamCity::kTemplateShinsetsu2);
        if (row >= 0 && row < m_nPlanRow) {
            // The plan and target are written only after a row has been confirmed, so backing out
            // of the list keeps the old plan.
            SetPlan(1, m_aePlanRow[row]);
        } else if (row == m_nPlanRow && d->eGetPlan() == 1) {
            // Clearing the target ends plan 1 in favour of plan 0. Under any other plan an empty
            // confirmation changes nothing.
            SetPlan(0, static_cast<ECity>(-1));
        }
    } else if (button == kTransButtonFirst + 1) {
        const int32_t row = nOpenTargetList(m_aTransRows, m_nTransRow, SParamCity::kTemplateShinsetsu3);
        if (row >= 0 && row < m_nTransRow) {
            SetTransPlan(1, m_aeTransRow[row]);
        } else if (row == m_nTransRow && d->eGetTransPlan() == 1) {
            SetTransPlan(0, static_cast<ECity>(-1));
        }
    } else if (button < kTransButtonFirst) {
        // The remaining buttons stand for plans without a target, so the button number is the plan
        // and the old target is dropped.
        SetPlan(button, static_cast<ECity>(-1));
    } else {
        SetTransPlan(button - kTransButtonFirst, static_cast<ECity>(-1));
    }
    UpdateButton();
    UpdateParam();
    PointPadAtPlans();
}

// Lets the pad enter each plan row at the button of the plan in force instead of the row's first.
// It runs after a plan change and also once in Open before the pad entries are added, which is why
// each entry is tested for null.
void CShinsetsuCmdDialog::PointPadAtPlans() {
    if (m_pcDistrict == nullptr) {
        return;
    }
    const int32_t plan = m_pcDistrict->eGetPlan();
    const int32_t trans = m_pcDistrict->eGetTransPlan();
    // A plan number outside the row falls back to the row's first button.
    m_apcPlanCursor[0] = plan >= 0 && plan < kTransButtonFirst ? m_apcPlan[plan] : m_apcPlan[0];
    m_apcPlanCursor[1] = trans >= 0 && trans < 3 ? m_apcPlan[kTransButtonFirst + trans] : m_apcPlan[kTransButtonFirst];
    if (S_PADINFO* info = pcGetPadInfo(m_pcChoose); info != nullptr) {
        SetPadInfo(info, PADINFODIR_DOWN, m_apcPlanCursor[0], 0);
    }
    // Every conquest button leads down to the current transport plan, and the loop after this one
    // leads back up to the current conquest plan.
    for (int32_t b = 0; b < kTransButtonFirst; ++b) {
        if (S_PADINFO* info = pcGetPadInfo(m_apcPlan[b]); info != nullptr) {
            SetPadInfo(info, PADINFODIR_DOWN, m_apcPlanCursor[1], 0);
        }
    }
    for (int32_t b = kTransButtonFirst; b < kPlanButtonNum; ++b) {
        if (S_PADINFO* info = pcGetPadInfo(m_apcPlan[b]); info != nullptr) {
            SetPadInfo(info, PADINFODIR_UP, m_apcPlanCursor[0], 0);
        }
    }
    if (S_PADINFO* info = pcGetPadInfo(m_pcShisetsu); info != nullptr) {
        SetPadInfo(info, PADINFODIR_UP, m_apcPlanCursor[1], 0);
    }
}

void CShinsetsuCmdDialog::EventHandle(SEventRecord& record) {
    // The dialog's own widgets are recognised by their distance from this id, the same offsets
    // with which they were created.
    const uint32_t id = rGetParam().uiDialogId;
    if (record.nType == SEventRecord::kTypePush) {
        if (record.uiId == id + kChooseIdOffset) {
            OpenChooseList();
        } else if (record.uiId == id + kShisetsuIdOffset) {
            DoCommandShisetsuHoushin();
            // The policy screens work on the same district, so everything is read again
            // afterwards.
            UpdateAll();
        } else if (record.uiId == id + kSeizouIdOffset) {
            DoCommandSeizouHoushin();
            UpdateAll();
        } else if (record.uiId >= id + kPlanIdOffset && record.uiId < id + kPlanIdOffset + kPlanButtonNum) {
            PushPlan(static_cast<int32_t>(record.uiId - id - kPlanIdOffset));
        } else if (record.uiId >= id + kSliderIdOffset && record.uiId < id + kSliderIdOffset + kSliderNum) {
            const int32_t i = static_cast<int32_t>(record.uiId - id - kSliderIdOffset);
            if (m_apcSlider[i] != nullptr) {
                // The value passes through SetCorpsShare, which may limit it. UpdateSlider then
                // writes the share back with reporting switched off, so the correction raises no
                // new event.
                SetCorpsShare(i, static_cast<int32_t>(m_apcSlider[i]->dwGetValue()));
            }
            UpdateSlider();
            UpdateButton();
            UpdateParam();
            // Slider events end here, whereas pushes of the other buttons also go on to the base
            // class.
            return;
        }
    } else if (record.nType == 11 && record.uiId >= id + kSliderIdOffset &&
               record.uiId < id + kSliderIdOffset + kSliderNum) {
        // This event changes no share; it refreshes the guides and the texts.
        UpdateSlider();
        UpdateParam();
        return;
    }
    CQuorDialog::EventHandle(record);
}

void CShinsetsuCmdDialog::EnterDecideButton() {
    if (m_eMode == MODE_HOUSHIN) {
        // The policy edits already stand in the live records, so only the goods remain to be
        // written. Setting the flag before the base class ends the dialog keeps Close from
        // restoring the old records.
        WriteGoods();
        m_bDecided = true;
        CQuorDialog::EnterDecideButton();
        return;
    }
    if (m_pcDistrict == nullptr || m_pcForce == nullptr || m_pcSovDistrict == nullptr) {
        return;
    }
    // The governor, plans and permissions exist only in the trial record, so they are copied
    // before it is torn down. The shares are added now because the record has carried 0 for both.
    SDistrictSaveData copy = *m_pcDistrict->pGetRecord();
    copy.Set<SDistrictSaveData::kGold>(m_nGold);
    copy.Set<SDistrictSaveData::kFood>(m_nFood);
    const EPerson governor = static_cast<EPerson>(copy.nGet<SDistrictSaveData::kRuler>());
    // The trial is undone completely before the real founding, so CreateDistrictData starts from
    // cities in their original districts and the borrowed slot is given back.
    ReturnCityDistrict();
    DeleteShinsetsuDistrict();
    ECity cities[kCityNum];
    int32_t count = 0;
    for (int32_t i = 0; i < m_nCityRow; ++i) {
        // The selection is kept in the rows, not in the district, so it outlasts the return of the
        // cities.
        if (m_aCityRows[i].isSelected()) {
            cities[count++] = m_aeCityRow[i];
        }
    }
    const EDistrict made = quorfunc::CreateDistrictData(governor, m_pcForce->eGetNumber(), cities, count);
    CDistrict* corps = realm_lookup::pcValidDistrict(made);
    if (corps == nullptr) {
        // The realm changed under the dialog: nothing was founded; the dialog ends as cancelled.
        m_bDecided = true;
        // The trial corps is already gone, so the raised flag skips no needed work, and outside
        // policy mode the cancel asks no question.
        EnterCancelButton();
        return;
    }
    // Brings the copied policies and the goods into the new corps; the sovereign's district number
    // and his remaining shares go along so that both sides of the division are settled together.
    corps->UpdateDistrictData(copy, m_pcSovDistrict->eGetNumber(), m_nSovGold, m_nSovFood);
    m_Record.pForce = m_pcForce;
    m_Record.pPerson = realm_lookup::pcValidPerson(corps->eGetRuler());
    m_Record.pSovereign = realm_lookup::pcValidPerson(m_pcForce->eGetSovereign());
    // Raised before the base class is called, because Close would otherwise run the restoration.
    m_bDecided = true;
    CQuorDialog::EnterDecideButton();
}

void CShinsetsuCmdDialog::EnterCancelButton() {
    if (m_eMode == MODE_HOUSHIN && !m_bDecided) {
        // The shares are written first so that the comparison with the copies covers the sliders
        // as well as the policies.
        WriteGoods();
        // The question comes up only if something differs from the copies. A "no" keeps the dialog
        // open with the edits in place.
        if (!IsEqualDistrictData() && !bYesNoNarration(CreateMessage(CMsgArgs(kMsgCancelQuestion)), nullptr)) {
            return;
        }
    }
    RestoreUnlessDecided();
    CQuorDialog::EnterCancelButton();
}

// ======== open and close ========

void CShinsetsuCmdDialog::Open() {
    CreateBase();
    if (m_eMode == MODE_SHINSETSU) {
        // The slot has to exist before UpdateAll, since UpdateCityShinsetsu does nothing without
        // it.
        CreateShinsetsuDistrict();
    }
    CreateButton();
    CreateParam();
    CreateSlider();
    CreateText();
    CreateSprite();
    CQuorDialog::Open();
    // Fills the widgets made above, so it must follow all the create calls.
    UpdateAll();
    DrawKeyGuide(strDialogMessage(kMsgKeyGuide));
    // Sets m_apcPlanCursor, which the grid below uses as neighbours of the choose, plan, facility
    // and slider entries.
    PointPadAtPlans();
    // The grid: the choose button, the two plan rows, the policy buttons, the sliders, decide.
    CView* decide = pcGetDecide();
    CView* cancel = pcGetCancel();
    // The neighbours are given in the order up, down, left, right. The choose button's "up" is
    // Decide and Decide's "down" is the choose button, so the grid wraps round.
    AddPadInfo(m_pcChoose, decide, m_apcPlanCursor[0], nullptr, nullptr, 0, 0, 0, 0, 0);
    for (int32_t b = 0; b < kPlanButtonNum; ++b) {
        const bool conquest = b < kTransButtonFirst;
        // The first and last button of the row bound the sideways links, so left and right do not
        // run from one plan row into the other.
        const int32_t first = conquest ? 0 : kTransButtonFirst;
        const int32_t last = conquest ? kTransButtonFirst - 1 : kPlanButtonNum - 1;
        AddPadInfo(m_apcPlan[b], conquest ? m_pcChoose : m_apcPlanCursor[0],
                   conquest ? m_apcPlanCursor[1] : m_pcShisetsu, b > first ? m_apcPlan[b - 1] : nullptr,
                   b < last ? m_apcPlan[b + 1] : nullptr, 0, 0, 0, 0, 0);
    }
    AddPadInfo(m_pcShisetsu, m_apcPlanCursor[1], m_pcSeizou, nullptr, nullptr, 0, 0, 0, 0, 0);
    AddPadInfo(m_pcSeizou, m_pcShisetsu, m_apcSlider[0], nullptr, nullptr, 0, 0, 0, 0, 0);
    AddPadInfo(m_apcSlider[0], m_pcSeizou, decide, nullptr, m_apcSlider[1], 0, 0, 0, 0, 0);
    AddPadInfo(m_apcSlider[1], m_pcSeizou, decide, m_apcSlider[0], nullptr, 0, 0, 0, 0, 0);
    AddPadInfo(decide, m_apcSlider[0], m_pcChoose, nullptr, cancel, 0, 0, 0, 0, 0);
    InitializeFocus(pcGetDialogView(), nullptr, 1);
    g_WindowSystem.SetFocusView(m_pcChoose, 0);
    UpdateFocus(1);
    const CCity* seat = pcGetUserSovCity();
    // The map target is shared by the lists, not owned by this dialog; Close sets it back to none.
    CListManager::SetMiddleMapTarget(const_cast<CCity*>(seat), static_cast<EDataKind>(kDataKindCity));
}

void CShinsetsuCmdDialog::Close() {
    CListManager::SetMiddleMapTarget(nullptr, static_cast<EDataKind>(kDataKindCity));
    // A dialog closed by neither Decide nor Cancel gives the realm its old records back here.
    RestoreUnlessDecided();
    ReleaseFocus();
    CQuorDialog::Close();
}

void CShinsetsuCmdDialog::CreateButton() {
    // The button parts are taken before the base class makes its buttons and given up in
    // DeleteButton after the base class has dropped them.
    facility_dialog_parts::HoldButtonParts(m_nPartsLoaded, 1);
    CQuorDialog::CreateButton();
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    // An existing choose button means that the dialog's buttons were already made, so a second
    // call adds none.
    if (allocator == nullptr || view == nullptr || m_pcChoose != nullptr) {
        return;
    }
    const uint32_t id = rGetParam().uiDialogId;
    const uint32_t priority = rGetParam().uiPriority + 1;
    // The offset becomes part of the widget's id, by which EventHandle tells the buttons apart. If
    // the allocation fails the pointer is null, and the users of these members test for that.
    const auto make = [&](uint32_t offset, const CREGION& region, int32_t part, const char* label) {
        CQuorStrNarButton* button = pNewWidgetObject<CQuorStrNarButton>(allocator);
        if (button == nullptr) {
            return button;
        }
        button->Create(id + offset, priority, region, view, allocator);
        facility_dialog_parts::SetThreePartImages(*button, part);
        button->SetFontType(FONT_TYPE_20);
        button->SetString(label, nullptr, TEXT_LOCATE_CENTER);
        view->AddView(button);
        return button;
    };
    m_pcChoose = make(kChooseIdOffset, kChoose, kButtonParts[1],
                      m_eMode == MODE_SHINSETSU ? kChooseShinsetsu : kChooseHoushin);
    m_pcShisetsu = make(kShisetsuIdOffset, kShisetsu, kButtonParts[1], kShisetsuButton);
    m_pcSeizou = make(kSeizouIdOffset, kSeizou, kButtonParts[1], kSeizouButton);
    for (int32_t b = 0; b < kPlanButtonNum; ++b) {
        const bool conquest = b < kTransButtonFirst;
        const int32_t index = conquest ? b : b - kTransButtonFirst;
        const int32_t last = conquest ? kTransButtonFirst - 1 : 2;
        // The two ends of a plan row have images of their own, and the buttons between them share
        // the middle one with the stand-alone buttons. Index 2 ends the transport row.
        const int32_t part = index == 0 ? kButtonParts[0] : (index == last ? kButtonParts[2] : kButtonParts[1]);
        m_apcPlan[b] = make(kPlanIdOffset + static_cast<uint32_t>(b), PlanRegion(b), part,
                            conquest ? str::strGetDistrictPlan(static_cast<EDistrictPlan>(index))
                                     : str::strGetTransPlan(static_cast<ETransPlan>(index)));
    }
}

void CShinsetsuCmdDialog::DeleteButton() {
    for (CSliderView*& slider : m_apcSlider) {
        if (slider != nullptr && g_WindowSystem.pGetFocusView() == slider) {
            // The focus is taken off a slider before it is deleted, or the window system would
            // keep a pointer to a view that no longer exists.
            g_WindowSystem.SetFocusView(nullptr, 1);
        }
        DropDialogChild(slider, pAllocator());
    }
    for (CQuorStrNarButton*& button : m_apcPlan) {
        DropDialogChild(button, pAllocator());
    }
    DropDialogChild(m_pcChoose, pAllocator());
    DropDialogChild(m_pcShisetsu, pAllocator());
    DropDialogChild(m_pcSeizou, pAllocator());
    // The cursors merely point at buttons of m_apcPlan, so they must not outlive them.
    m_apcPlanCursor[0] = nullptr;
    m_apcPlanCursor[1] = nullptr;
    CQuorDialog::DeleteButton();
    facility_dialog_parts::HoldButtonParts(m_nPartsLoaded, 0);
}

void CShinsetsuCmdDialog::CreateParam() {
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    for (int32_t i = 0; i < kParamNum; ++i) {
        // A view that already exists is kept, so a repeated call fills just the gaps.
        if (m_apcParam[i] != nullptr) {
            continue;
        }
        m_apcParam[i] = pNewWidgetObject<CParamView2>(allocator);
        if (m_apcParam[i] == nullptr) {
            continue;
        }
        const CParamView2::SLayoutParamBase region = ViewRegion(i);
        const CParamView2::SLayoutParam layout = ViewLayout(region, isValued(i));
        m_apcParam[i]->Create(rGetParam().uiDialogId + 0x100 + static_cast<uint32_t>(i), rGetParam().uiPriority + 2,
                              &region, &layout, view, allocator, 20);
        const char* label = kLabels[i];
        if (m_eMode == MODE_HOUSHIN) {
            // Policy mode speaks of a corps instead of a city, and of a delegated corps instead of
            // a new one; the other labels serve both modes.
            label = i == VIEW_CORPS ? kCorps : (i == VIEW_GOODS + 2 ? kDelegated : label);
        }
        m_apcParam[i]->set_left(label);
        // The kept text starts empty and gets its first real value from UpdateParam.
        m_aszValue[i][0] = '\0';
    }
}

void CShinsetsuCmdDialog::CreateSlider() {
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    for (int32_t i = 0; i < kSliderNum; ++i) {
        if (m_apcSlider[i] != nullptr) {
            continue;
        }
        m_apcSlider[i] = pNewWidgetObject<CSliderView>(allocator);
        if (m_apcSlider[i] == nullptr) {
            continue;
        }
        // The id tells EventHandle which share was moved: offset 0 is gold, 1 is food.
        m_apcSlider[i]->Create(rGetParam().uiDialogId + kSliderIdOffset + static_cast<uint32_t>(i),
                               rGetParam().uiPriority + 2, kSliders[i], view, allocator);
        m_apcSlider[i]->m_dwFlags |= CSliderView::kFlagStepKeys;
        view->AddView(m_apcSlider[i]);
    }
}

void CShinsetsuCmdDialog::CreateText() {
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    for (int32_t i = 0; i < kGoodsTextNum; ++i) {
        const CREGION& area = kGoodsText[i];
        if (m_apcGoods[i] != nullptr) {
            continue;
        }
        m_apcGoods[i] = pNewWidgetObject<CFontSprite>(allocator);
        if (m_apcGoods[i] != nullptr &&
            !m_apcGoods[i]->bInitialize(CNPOINT(area.x, area.y), rGetParam().uiPriority + 3,
                                        CNPOINT(area.width, area.height), view, allocator)) {
            // A sprite that could not be initialised is deleted at once instead of being kept half
            // made.
            DeleteWidgetObject(m_apcGoods[i], allocator);
        }
    }
}

void CShinsetsuCmdDialog::CreateSprite() {
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    for (int32_t i = 0; i < kGuideNum; ++i) {
        if (m_apcGuide[i] != nullptr) {
            continue;
        }
        m_apcGuide[i] =
            cmd_dialog_key_guide::pcCreate(kGuides[i], rGetParam().uiPriority + 2, view, allocator);
    }
    if (m_apcGuide[1] != nullptr && m_apcGuide[2] != nullptr) {
        // These stand until UpdateSlider replaces them with the guides of the slider it shows.
        m_apcGuide[1]->SetText(kL1Start, nGuideTextWidth(1), nullptr, 0, 0);
        m_apcGuide[2]->SetText(kR1Start, nGuideTextWidth(2), nullptr, 0, 0);
    }
    if (m_pcPortrait == nullptr) {
        m_pcPortrait = pNewWidgetObject<CImageSprite>(allocator);
        // As with the goods texts, a portrait that fails to initialise is deleted at once;
        // UpdateDistrict skips a missing portrait.
        if (m_pcPortrait != nullptr &&
            !m_pcPortrait->bInitialize(CNPOINT(kPortrait.x, kPortrait.y), rGetParam().uiPriority + 2,
                                       CNPOINT(kPortrait.width, kPortrait.height), view, nullptr, nullptr, nullptr, 0,
                                       0, allocator, 1)) {
            DeleteWidgetObject(m_pcPortrait, allocator);
        }
    }
}

void CShinsetsuCmdDialog::DeleteParam() {
    for (CParamView2*& view : m_apcParam) {
        DropDialogChild(view, pAllocator());
    }
}

void CShinsetsuCmdDialog::DeleteText() {
    for (CFontSprite*& text : m_apcGoods) {
        DeleteWidgetObject(text, pAllocator());
    }
}

void CShinsetsuCmdDialog::DeleteSprite() {
    for (CKeyGuideHelper*& guide : m_apcGuide) {
        DeleteWidgetObject(guide, pAllocator());
    }
    DeleteWidgetObject(m_pcPortrait, pAllocator());
}

// ======== showing and the sprite manager ========

void CShinsetsuCmdDialog::SetVisible(int32_t visible) {
    const auto show = [visible](auto& item) { item.SetVisible(visible); };
    ForEachMade(m_apcParam, show);
    ForEachMade(m_apcGuide, show);
    ForEachMade(m_apcGoods, show);
    ForEachMade(m_apcPlan, show);
    ForEachMade(m_apcSlider, show);
    // The three single buttons are handled as plain views so that one loop with one null test
    // serves them all.
    for (CView* button : {static_cast<CView*>(m_pcChoose), static_cast<CView*>(m_pcShisetsu),
                          static_cast<CView*>(m_pcSeizou)}) {
        if (button != nullptr) {
            button->SetVisible(visible);
        }
    }
    if (m_pcPortrait != nullptr) {
        m_pcPortrait->SetVisible(visible);
    }
    CQuorDialog::SetVisible(visible);
}

bool CShinsetsuCmdDialog::bAddToManager() {
    const auto enter = [](auto& item) { item.bAddToManager(); };
    ForEachMade(m_apcParam, enter);
    ForEachMade(m_apcGuide, enter);
    ForEachMade(m_apcGoods, enter);
    ForEachMade(m_apcPlan, enter);
    ForEachMade(m_apcSlider, enter);
    for (CView* button : {static_cast<CView*>(m_pcChoose), static_cast<CView*>(m_pcShisetsu),
                          static_cast<CView*>(m_pcSeizou)}) {
        if (button != nullptr) {
            button->bAddToManager();
        }
    }
    if (m_pcPortrait != nullptr) {
        m_pcPortrait->bAddToManager();
    }
    // Only the base class's result is reported; what the dialog's own widgets return is dropped.
    return CQuorDialog::bAddToManager();
}

bool CShinsetsuCmdDialog::bRemoveFromManager() {
    // Leaving the manager also destroys the dialog's widgets, so showing it again means creating
    // them anew. DeleteButton also takes the focus off a slider that is about to go.
    DeleteText();
    DeleteSprite();
    DeleteButton();
    DeleteParam();
    return CQuorDialog::bRemoveFromManager();
}
