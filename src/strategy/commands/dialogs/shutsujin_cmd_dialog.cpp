// The sortie formation dialog: its record and limits, opening and closing, the buttons and panels it
// shows, the pad grid and shortcuts, the questions before a decision and the modal run.
#include "strategy/commands/dialogs/shutsujin_cmd_dialog.h"

#include <algorithm>
#include <cstdio>

#include "battle/field/btl_map_manager.h"
#include "battle/ui/btl_field_confirm.h"
#include "gamedata/adjust_param.h"
#include "gamedata/heika.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/gunzei.h"
#include "gamedata/realm/kingdom.h"
#include "rules/city_util.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_houshin.h"
#include "rules/realm_lookup.h"
#include "strategy/commands/dialogs/cmd_dialog_key_guide.h"
#include "strategy/commands/dialogs/facility_dialog_parts.h"
#include "strategy/commands/dialogs/shutsujin_heika_dialog.h"
#include "strategy/turn/tutorial_jogen.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/modal_state.h"
#include "ui/dialogs/param_view2.h"
#include "ui/dialogs/slider_dialog.h"
#include "ui/framework/input_script.h"
#include "ui/framework/window_system.h"
#include "ui/panes/balloon_beside.h"
#include "ui/panes/pane_parts.h"
#include "ui/panes/pane_sprite_loops.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace shutsujin_cmd_dialog_cpp {

// The values from here to kParamFoodMargin are indexes handed to nAdjustParam, not limits
// themselves: 53 is looked up for the number of units, 31 for the least force a unit may be given
// an officer with, 443 for the food that should remain.
constexpr int32_t kParamArmyUnits = 53;
constexpr int32_t kParamLeastSoldier = 31;
constexpr int32_t kParamFoodMargin = 443;
constexpr int32_t kUnitX = 24;
constexpr int32_t kUnitPitch = 118;
// Each unit is a column (its officer view): the commander's face button, then his soldiers and troop
// arm below it; the rows of the reserve and request buttons and of the key guides under them.
constexpr int32_t kOfficerY = 136;
// The rows are chained, so moving kOfficerY moves everything below it: the troop arms land at 136
// + 176 = 312, the reserve and request buttons at 360 and the key guides at 408.
constexpr int32_t kHeikaY = kOfficerY + 176;
constexpr int32_t kButtonHeight = 36;
constexpr int32_t kRowY = kHeikaY + 48;
constexpr int32_t kGuideY = kRowY + 48;
constexpr int32_t kSummaryX = 850;
// The figure panel's rows stand one under another in a column beside the unit table.
constexpr int32_t kSummaryY = 136;
// A pitch of 28 over a height of 26 leaves a gap of 2 between rows. Place 0 stands at y 136, place
// 3 at 220 and place 10 at 416.
constexpr int32_t kSummaryPitch = 28;
constexpr int32_t kSummaryWidth = 160;
constexpr int32_t kSummaryHeight = 26;
// The rows always shown (the source city, the soldiers and the food left); the arms page after them.
constexpr int32_t kSummaryFixed = 3;
constexpr int32_t kButtonPart = 315;
constexpr int32_t kFontSize = 20;
// A reserve limit of this size or more counts as no limit: Open announces the limit only when it
// is lower.
constexpr int32_t kYobiheiNoLimit = 500000;
// The background, drawn once at opening: the panels behind the header and the unit table (frame parts
// of group 65), the rule between the table and the figures (group 51), and the line image over the key
// guides (group 50); each group loaded only while it is drawn.
constexpr int32_t kPanelFirst = 640;
constexpr int32_t kPanelLast = 648;
constexpr int32_t kRuleFirst = 580;
constexpr int32_t kRuleLast = 582;
constexpr int32_t kLineFirst = 577;
constexpr int32_t kLineLast = 579;
constexpr int32_t kLineGroup = 50;
constexpr CREGION kHeaderPanel{16, 54, 992, 76};
constexpr CREGION kTablePanel{16, 130, 818, 224};
constexpr CREGION kRule{838, 136, 10, 284};
constexpr CREGION kLineImage{16, kGuideY - 10, 818, 10};
constexpr uint32_t kMsgNoSoldier = 5005;
constexpr uint32_t kMsgRequestedTarget = 10661;
constexpr uint32_t kMsgNoYousei = 10657;
constexpr uint32_t kMsgNoTargetForce = 10666;
constexpr uint32_t kMsgOfficerShort = 10669;
constexpr uint32_t kMsgNoOfficer = 10653;
constexpr uint32_t kMsgNotRequested = 10674;
constexpr uint32_t kMsgNoReserve = 10677;
constexpr uint32_t kMsgFood = 10678;
constexpr uint32_t kMsgAcceptRequest = 10680;
constexpr uint32_t kMsgGuardOfficer = 10681;
constexpr uint32_t kMsgGuardSoldier = 10682;
constexpr uint32_t kMsgYobiheiLimit = 10693;
constexpr uint32_t kMsgKeyGuideSortie = 7123;
constexpr uint32_t kMsgKeyGuideOther = 7175;

// The texts are Shift-JIS bytes written as escapes. The second byte here is 0x5c, the code of the
// backslash, so typed as a plain character it would start an escape of its own.
constexpr char kLabelYobihei[] = "\x97\x5c\x94\xf5\x95\xba";      // 予備兵
constexpr char kLabelEngun[] = "\x89\x87\x8c\x52";                  // 援軍
constexpr char kEngunRequest[] = "\x89\x87\x8c\x52\x97\x76\x90\xbf";  // 援軍要請
constexpr char kLabelEffect[] = "\x8e\x51\x8c\x52\x8c\xf8\x89\xca";  // 参軍効果
constexpr char kLabelTouchi[] = "\x93\x9d\x97\xa6";                 // 統率
constexpr char kLabelHeiryoku[] = "\x95\xba\x97\xcd";               // 兵力
constexpr char kArmyFormat[] = "%s\x8c\x52";                        // %s軍
constexpr char kArmyPlusFormat[] = "%s\x8c\x52\x81\x7b\x89\x87\x8c\x52";  // %s軍＋援軍
constexpr char kPairFormat[] = "%s\x81\x40%s";                       // %s　%s

// The position in this table is the row's index in m_apcSummary and its place on screen. The first
// kSummaryFixed entries stay in view and ApplyPages switches the others, so a new label that
// should always show has to go among the first ones.
constexpr const char* kSummaryLabels[CShutsujinCmdDialog::kSummaryNum] = {
    "\x8e\xc0\x8d\x73\x93\x73\x8e\x73",  // 実行都市
    "\x95\xba\x97\xcd\x8e\x63",          // 兵力残
    "\x95\xba\x97\xc6\x8e\x63",          // 兵糧残
    "\x8f\xd5\x8e\xd4\x8e\x63",          // 衝車残
    "\x93\x8a\x90\xce\x8e\x63",          // 投石残
    "\x8f\x64\x91\x95\x8e\x63",          // 重装残
    "\x91\xe5\x8f\x82\x8e\x63",          // 大盾残
    "\x8c\xd5\x8a\x5a\x8e\x63",          // 虎鎧残
    "\x90\xed\x8e\xd4\x8e\x63",          // 戦車残
    "\x98\x41\x9c\x57\x8e\x63",          // 連弩残
};

constexpr char kLabelTarget[] = "\x96\xda\x95\x57";    // 目標
constexpr char kLabelEnemy[] = "\x93\x47\x8c\x52";     // 敵軍
constexpr char kLabelMain[] = "\x8e\xe5\x8c\x52";      // 主軍
constexpr char kLabelUnits[] = "\x95\x94\x91\xe0\x90\x94";  // 部隊数

// The key guides: on an officer R's bulk officers and the right stick's clearing of his unit; on the
// soldiers R's bulk and ZR's maximum; the right stick's clearing of the request or the strategist;
// +'s information switch.
constexpr const char* kGuideTexts[4][2] = {
    {"\x87\x62\x95\x90\x8f\xab\x88\xea\x8a\x87", "\x87\x64\x89\xf0\x8f\x9c"},
    {"\x87\x62\x88\xea\x8a\x87", "\x87\x63\x8d\xc5\x91\xe5"},
    {"\x87\x64\x89\xf0\x8f\x9c", nullptr},
    {"\x87\x61\x8f\xee\x95\xf1\x90\xd8\x91\xd6", nullptr},
};

// The strategist-effect row: its value (the word) ends at x 180, where the append (the amount) begins.
constexpr int32_t kEffectValueWidth = 60;
// In the row of width 240 the value starts at 120 and is 60 wide, so it stops at 180; the append
// then takes 52 and ends at 232, which keeps the margin of 8 that the other rows have on the
// right.
constexpr CParamView2::SAppendLayoutParam kEffectAppend{180, 52, TEXT_LOCATE_LEFT, 0};

// Splits a row in half with a margin of 8 at each end. For the figure panel's width of 160 the
// caption runs from 8 to 80, aligned left, and the value from 80 to 152, aligned right.
CParamView2::SLayoutParam RowLayout(const CParamView2::SLayoutParamBase& region) {
    const int32_t caption = region.w / 2;
    return CParamView2::SLayoutParam{8, caption - 8, TEXT_LOCATE_LEFT, caption, region.w - caption - 8,
                                     TEXT_LOCATE_RIGHT, CParamView2::kStylePlate68};
}

// A header row holds one text (a caption, a city's name, or a label and a figure of eight places,
// "%8d"), lettered across the whole row: in the caption half of the row it lost the figure's last
// places.
CParamView2::SLayoutParam HeaderLayout(const CParamView2::SLayoutParamBase& region) {
    // Starting from RowLayout keeps the margin and the plate style the same as in the other rows.
    // For a width of 240 the caption becomes 224 wide and the value column is closed with 0.
    CParamView2::SLayoutParam layout = RowLayout(region);
    layout.nCaptionWidth = region.w - 16;
    layout.nValueWidth = 0;
    return layout;
}

// A negative arm means none and gives null, which the two helpers below accept. The upper end is
// not checked here; bChangeUnitHeika bounds it to 0 to 17 itself.
const CHeika* pcHeika(EHeika arm) { return arm >= 0 ? cGetHeikaElement()->pcGetHeika(arm) : nullptr; }

// A missing arm yields -1, so callers can compare the categories of two arms without testing
// either pointer first.
int32_t nCategoryOf(const CHeika* heika) {
    return heika != nullptr ? heika->pGetRecord()->nGet<SHeikaSaveData::kEquipType>() : -1;
}

int32_t nCodeOf(const CHeika* heika) { return heika != nullptr ? heika->pGetRecord()->nGet<SHeikaSaveData::kNumber>() : -1; }

const char* strForceName(const CForce* force) { return force != nullptr ? force->strGetName() : ""; }

// An army number counts only while its slot is in use: a negative number and a slot that is no
// longer used both give null, so the rest of the dialog has a single test for "no such army".
const CGunzei* pcUsedArmy(EGunzei g) {
    const CGunzei* army = g >= 0 ? pcBound(cGetGunzeiElement()->pcGetGunzei(g)) : nullptr;
    return army != nullptr && army->IsUsed() ? army : nullptr;
}

}  // namespace shutsujin_cmd_dialog_cpp

using namespace shutsujin_cmd_dialog_cpp;

// The units are reset one by one so that no row starts with a commander. The unit limit is clamped
// to 1 to kUnitNum, because LinkPad indexes the columns with n - 1 and wraps around on n.
CShutsujinCmdDialog::CShutsujinCmdDialog() {
    m_Record.bSpeech = 1;
    for (SShutsujinUnitParam& unit : m_Record.sUnit) {
        unit = SShutsujinUnitParam{};
    }
    m_nMaxUnit = std::clamp(nAdjustParam(kParamArmyUnits), 1, kUnitNum);
}

// Takes the same three steps as bRemoveFromManager, for a dialog that is destroyed without being
// removed first. They run here while pAllocator() and the members they work on still exist.
CShutsujinCmdDialog::~CShutsujinCmdDialog() {
    DeleteRows();
    DeleteButton();
    DropTerminated(m_pcLine, pAllocator());
}

const char* CShutsujinCmdDialog::strSummaryLabel(int32_t i) {
    return i >= 0 && i < kSummaryNum ? kSummaryLabels[i] : "";
}

// Gives an empty string, not null, for an index out of range and also for the guides that have no
// second text, so the result can be used as text directly.
const char* CShutsujinCmdDialog::strGuideText(int32_t i, int32_t line) {
    if (i < 0 || i >= 4 || line < 0 || line > 1) {
        return "";
    }
    return kGuideTexts[i][line] != nullptr ? kGuideTexts[i][line] : "";
}

// Gives the place of an army row in the figure column, or -1 when the type has no such row. Places
// from kSummaryFixed on are also those of the arms rows, which is why ApplyPages shows the two
// sets in turn. Within a group the place follows the order of the row constants, so reordering
// them reorders the screen.
int32_t CShutsujinCmdDialog::nArmyRowPlace(int32_t i, ETypeShutsuzin type) {
    const bool sortie = type == SHUTSUZIN_SHUTSUJIN;
    const bool interception = type == SHUTSUZIN_GEIGEKI;
    const bool reinforcement = type == SHUTSUZIN_ENGUN || type == SHUTSUZIN_GEIGEKI_ENGUN;
    switch (i) {
        case kRowTarget:
            return sortie || interception ? kSummaryFixed : -1;
        case kRowMain:
        case kRowMainReserve:
        case kRowMainUnits:
            return reinforcement ? kSummaryFixed + i - kRowMain : -1;
        case kRowEnemyReserve:
        case kRowEnemyUnits:
            if (interception) {
                // The extra 1 leaves place 3 to the enemy army's own row, so in an interception
                // its reserve comes at place 4.
                return kSummaryFixed + 1 + i - kRowEnemyReserve;
            }
            // In the reinforcement of an interception the main army already holds the places from
            // 3 on, so the enemy's rows go below the last arms row. There they cover nothing and
            // can stay in view on both pages.
            return type == SHUTSUZIN_GEIGEKI_ENGUN ? kSummaryNum + i - kRowEnemyReserve : -1;
        default:
            return -1;
    }
}

const char* CShutsujinCmdDialog::strArmyRowLabel(int32_t i, ETypeShutsuzin type) {
    // Asking for the place first makes a row foreign to the type blank and also rejects an unknown
    // index, so the default below is reached only by the two rows that count units.
    if (nArmyRowPlace(i, type) < 0) {
        return "";
    }
    switch (i) {
        case kRowTarget:
            return type == SHUTSUZIN_SHUTSUJIN ? kLabelTarget : kLabelEnemy;
        case kRowMain:
            return kLabelMain;
        case kRowMainReserve:
        case kRowEnemyReserve:
            return kLabelYobihei;
        default:
            return kLabelUnits;
    }
}

// ======== the record ========

void CShutsujinCmdDialog::SetParam(const SStrategyShutsujinCmdParam& record) {
    // The strategist, the reserve and the city asked for help are edited in members of their own,
    // while the units are edited inside m_Record. EnterDecideButton copies the separate ones back,
    // so between the two calls m_Record holds their old values.
    m_Record = record;
    m_eStrategist = record.eStrategist;
    m_nYobihei = record.nYobihei;
    ResolveRecords();
    SetYouseiCity(record.eYouseiCity);
}

// Hands out m_Record as it stands and reports success in every case. Unit edits are in it at once,
// even if the player cancels, so the caller has to go by the result of DoModal before using it.
bool CShutsujinCmdDialog::GetParam(SStrategyShutsujinCmdParam& record) const {
    record = m_Record;
    return true;
}

void CShutsujinCmdDialog::SetMaxUnitNum(int32_t n) {
    // The smallest of the request, the number of columns and the adjusted limit wins, and the
    // outer maximum then lifts zero or a negative request to 1. With a limit of 5, a request of 3
    // gives 3 and a request of 0 gives 1.
    m_nMaxUnit = std::max(1, std::min({n, kUnitNum, nAdjustParam(kParamArmyUnits)}));
}

// Turns the record's numbers into pointers. Each lookup depends on the one before, so a missing
// city leaves its district and force null too. The own force is read from the city, the target's
// through the target's district. Has to run again whenever the numbers in m_Record change.
void CShutsujinCmdDialog::ResolveRecords() {
    m_pcCity = realm_lookup::pcBoundCity(m_Record.eCity);
    m_pcForce = m_pcCity != nullptr ? realm_lookup::pcValidForce(m_pcCity->eGetForce()) : nullptr;
    m_pcDistrict = m_pcCity != nullptr ? realm_lookup::pcValidDistrict(m_pcCity->eGetDistrict()) : nullptr;
    m_pcTargetCity = realm_lookup::pcBoundCity(m_Record.eTargetCity);
    m_pcTargetDistrict =
        m_pcTargetCity != nullptr ? realm_lookup::pcValidDistrict(m_pcTargetCity->eGetDistrict()) : nullptr;
    m_pcTargetForce =
        m_pcTargetDistrict != nullptr ? realm_lookup::pcValidForce(m_pcTargetDistrict->eGetForce()) : nullptr;
    // A subjugation keeps this slot null whatever number the record carries, so the code that asks
    // for the target army finds none.
    m_apcGunzei[0] = bSubjugation() ? nullptr : pcUsedArmy(m_Record.eTargetGunzei);
    m_apcGunzei[1] = pcUsedArmy(m_Record.eMainGunzei);
    m_apcGunzei[2] = pcUsedArmy(m_Record.eEnemyEngunGunzei);
}

void CShutsujinCmdDialog::GatherCandidates() {
    // The buffer holds every officer there is, since the rule function gets no size to stop at.
    // Only the first kCandidateMax are then kept, and a negative count becomes 0.
    EPerson persons[CPerson::kPersonNum];
    const int32_t count = m_pcCity != nullptr
                              ? quorfunc::CalcShutsuzinKanouBushou(eCandidateType(), m_pcCity->eGetNumber(), persons)
                              : 0;
    m_nCandidate = std::clamp(count, 0, kCandidateMax);
    std::copy(persons, persons + m_nCandidate, m_aeCandidate);
}

EForce CShutsujinCmdDialog::eEnemyForce() const {
    // In the two interception types the enemy is the army on the march and not the owner of a
    // city, so the force comes from army 1. The result is -1 when there is no such army or no
    // target city.
    if (m_Record.eType == SHUTSUZIN_GEIGEKI || m_Record.eType == SHUTSUZIN_GEIGEKI_ENGUN) {
        const CGunzei* army = pcArmy(1);
        return army != nullptr ? army->eGetForce() : static_cast<EForce>(-1);
    }
    return m_pcTargetCity != nullptr ? m_pcTargetCity->eGetForce() : static_cast<EForce>(-1);
}

uint32_t CShutsujinCmdDialog::uiKeyGuideMessage() const {
    return m_Record.eType == SHUTSUZIN_SHUTSUJIN ? kMsgKeyGuideSortie : kMsgKeyGuideOther;
}

// ======== the troop arms ========

bool CShutsujinCmdDialog::IsEnableHeika(int32_t row, EHeika arm) const {
    // The tests run from the most to the least permissive, and their order matters: the arms
    // already allowed return before any stock is looked at. A unit without a commander may take
    // nothing, because the rules compare with the commander's own arm.
    if (!bRow(row) || m_Record.sUnit[row].pcPerson == nullptr) {
        return false;
    }
    const CHeika* candidate = pcHeika(arm);
    if (candidate == nullptr) {
        return false;
    }
    const CHeika* current = pcHeika(m_Record.sUnit[row].eHeika);
    const CHeika* own = pcHeika(m_Record.sUnit[row].pcPerson->eGetHeika());
    const int32_t code = nCodeOf(candidate);
    // The arm the unit has now and the commander's own arm are allowed even with no stock left, so
    // a choice can be kept or taken back. Arms are compared by their number field, not by pointer.
    if ((current != nullptr && code == nCodeOf(current)) || (own != nullptr && code == nCodeOf(own))) {
        return true;
    }
    const EHeisou heisou = candidate->eGetHeisou();
    // Arms of category 3 are open to every commander, whatever his own arm, as long as at least
    // one piece of their equipment is left; without an equipment kind they are refused.
    if (nCategoryOf(candidate) == 3) {
        return heisou >= 0 && nGetNokoriHeisou(heisou) > 0;
    }
    const int32_t ownCode = nCodeOf(own);
    // An arm numbered 12 to 17 can be had only as the current or own one, which has already
    // returned above. A commander whose own arm is in that range can in turn switch only to
    // category 3, his own arm or the current one.
    if ((code >= 12 && code <= 17) || (ownCode >= 12 && ownCode <= 17)) {
        return false;
    }
    if (nCategoryOf(candidate) != nCategoryOf(own)) {
        return false;
    }
    // Within the commander's own category an arm that needs no equipment is free. One that does
    // needs 1000 pieces left, the same number the soldier sliders use as their minimum.
    return heisou < 0 || nGetNokoriHeisou(heisou) >= 1000;
}

int32_t CShutsujinCmdDialog::nGetEnableHeikaNum(int32_t row) const {
    int32_t count = 0;
    for (int32_t arm = 0; arm < 18; ++arm) {
        count += IsEnableHeika(row, static_cast<EHeika>(arm)) ? 1 : 0;
    }
    return count;
}

// Returns true only when the arm really changed; picking the arm the unit already has is refused
// like a forbidden one. The soldiers may shrink with the change, so the figures on screen have to
// be refreshed afterwards.
bool CShutsujinCmdDialog::bChangeUnitHeika(int32_t row, EHeika arm) {
    if (!bRow(row) || arm < 0 || arm >= 18 || !IsEnableHeika(row, arm) || arm == m_Record.sUnit[row].eHeika) {
        return false;
    }
    SShutsujinUnitParam& unit = m_Record.sUnit[row];
    int32_t soldiers = unit.nHeiryoku;
    const CHeika* heika = pcHeika(arm);
    const EHeisou heisou = heika != nullptr ? heika->eGetHeisou() : static_cast<EHeisou>(-1);
    if (heisou >= 2 && heisou <= 6) {
        // The pieces left once this unit's own are given back.
        const CHeika* before = pcHeika(unit.eHeika);
        const int32_t mine = before != nullptr && before->eGetHeisou() == heisou ? unit.nHeiryoku : 0;
        // For example, a unit of 5000 moving to equipment with 3000 pieces left is cut to 3000. If
        // its old arm used the same equipment, its own 5000 come back first, 8000 are available
        // and it stays at 5000. A negative sum counts as 0.
        soldiers = std::min(soldiers, std::max(0, nGetNokoriHeisou(heisou) + mine));
    }
    // The arm is written last because the old one is still needed above to tell whether the unit
    // gives back pieces of the same equipment.
    unit.eHeika = arm;
    unit.nHeiryoku = soldiers;
    return true;
}

// ======== opening and closing ========

void CShutsujinCmdDialog::Open() {
    // The base comes first: the line, the rows and the buttons are all attached to the dialog view
    // and quietly create nothing when it is missing. Later steps fill these parts, so UpdateAll
    // has to wait until they exist.
    CreateBase();
    LoadDialogParts(282, 1);
    LoadDialogParts(293, 1);
    ResolveRecords();
    // EventHandle drops every event while this is 0, so nothing can reach a half-built dialog. It
    // is set again once the parts are filled and the tutorial's advice is over.
    m_bInputEnabled = 0;
    CreateLine();
    CreateRows();
    CreateButton();
    DrawBackground();
    GatherCandidates();
    if (m_pcStrategistBtn != nullptr) {
        EPerson candidates[kCandidateMax];
        m_pcStrategistBtn->SetPushable(GetStrategistCandidate(candidates) > 0 ? 1 : 0);
    }
    CQuorDialog::Open();
    UpdateAll();
    // The dialog is switched off around the tutorial's advice so that its buttons do not respond
    // meanwhile.
    SetEnable(0);
    if (m_pcForce != nullptr) {
        DoShutsujinTutorialJogen(m_pcForce->eGetNumber());
    }
    SetEnable(1);
    m_bInputEnabled = 1;
    RunStrategistAdvice();
    if (bAskRequestedTarget() && m_pcForce != nullptr) {
        const CForce* client = realm_lookup::pcValidForce(m_pcForce->eGetMissionClient());
        // The question comes up only when the city the client wants attacked is the very target of
        // this sortie; a mission against some other city passes without a word.
        if (client != nullptr && m_pcTargetCity != nullptr && m_pcForce->eGetMissionCity() == m_pcTargetCity->eGetNumber()) {
            CMsgArgs args(kMsgRequestedTarget);
            args.SetForce(0, client);
            args.SetCity(0, m_pcTargetCity);
            if (!bYesNoNarration(CreateMessage(args), nullptr)) {
                // Refusing ends the opening early: there is no reserve limit message, no key guide
                // and no pad links. DoModal sees m_bSkip, leaves out the event loop and returns 0.
                m_bSkip = true;
                return;
            }
            // Remembered for the decision, where EnterDecideButton asks whether the deed should
            // count as an answer to the request.
            m_bRequestAccepted = true;
        }
    }
    if (!bSubjugation() && (m_Record.eType == SHUTSUZIN_SHUTSUJIN || m_Record.eType == SHUTSUZIN_GEIGEKI)) {
        CCity* decides = nullptr;
        const int32_t limit = nGetMaxYobihei(&decides);
        if (limit < kYobiheiNoLimit) {
            CMsgArgs args(kMsgYobiheiLimit);
            // The city named depends on the type: a sortie names its target, an interception the
            // city that nGetMaxYobihei reports as setting the limit.
            args.SetCity(0, m_Record.eType == SHUTSUZIN_SHUTSUJIN ? m_pcTargetCity : decides);
            args.SetNum(0, limit);
            Narration(CreateMessage(args), nullptr, 0, 0);
        }
    }
    DrawKeyGuide(CreateMessage(CMsgArgs(uiKeyGuideMessage())));
    if (pcGetDecide() != nullptr) {
        LinkPad();
    }
    // The dialog takes the pad from here: a player's input script may wait for it, also when it opens
    // in the middle of a turn (a reinforcement or an interception his district answers).
    input_script::ReachPoint(input_script::kPointFormation);
}

void CShutsujinCmdDialog::Close() {
    // The balloon belongs to a manager and not to this dialog, so it would stay on screen if it
    // were not hidden here. The part groups are then released in the reverse of the order in which
    // Open loaded them.
    HideBalloon();
    ReleaseFocus();
    LoadDialogParts(293, 0);
    LoadDialogParts(282, 0);
    CQuorDialog::Close();
}

// Runs the dialog from opening to closing with the parent hidden and the modal state saved around
// it. Close, the parent's return and the restore happen on the skipped path too, since Open has
// already loaded and created everything by then.
int32_t CShutsujinCmdDialog::DoModal(CView* parent) {
    CModalState state;
    state.Save();
    if (parent != nullptr) {
        parent->SetVisible(0);
    }
    Open();
    if (!m_bSkip) {
        g_InpEvent.dwInpEvent(1);
    }
    Close();
    if (parent != nullptr) {
        parent->SetVisible(1);
    }
    state.Restore();
    return m_bSkip ? 0 : nGetResult();
}

// ======== the parts ========

void CShutsujinCmdDialog::CreateRows() {
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    const uint32_t priority = rGetParam().uiPriority + 2;
    // The rows take ids from 0x100 above the dialog's, and the buttons start from the dialog's id
    // itself. Inside the block the figures start at 0, the army rows at 0x10, the header at 0x20
    // and the effect at 0x40, so no group may grow past 16 rows into the next, or 32 for the
    // header.
    const uint32_t id = rGetParam().uiDialogId + 0x100;
    const auto make = [&](CParamView2*& row, uint32_t rowId, const CParamView2::SLayoutParamBase& region,
                          const char* label, int32_t valueWidth = 0, bool header = false) {
        row = pNewWidgetObject<CParamView2>(allocator);
        if (row != nullptr) {
            CParamView2::SLayoutParam layout = header ? HeaderLayout(region) : RowLayout(region);
            // A width of 0 means that the layout's own value width is kept; only the effect row
            // asks for another.
            layout.nValueWidth = valueWidth > 0 ? valueWidth : layout.nValueWidth;
            row->Create(rowId, priority, &region, &layout, view, allocator, kFontSize);
            row->set_left(label);
        }
    };
    const auto place = [](int32_t i) {
        return CParamView2::SLayoutParamBase{kSummaryX, kSummaryY + i * kSummaryPitch, kSummaryWidth, kSummaryHeight};
    };
    for (int32_t i = 0; i < kSummaryNum; ++i) {
        make(m_apcSummary[i], id + static_cast<uint32_t>(i), place(i), kSummaryLabels[i]);
    }
    for (int32_t i = 0; i < kArmyRowNum; ++i) {
        // Rows the type does not use are not created and their pointers stay null, which is why
        // the code that walks m_apcArmyRow tests each one.
        if (const int32_t at = nArmyRowPlace(i, m_Record.eType); at >= 0) {
            make(m_apcArmyRow[i], id + 0x10 + static_cast<uint32_t>(i), place(at), strArmyRowLabel(i, m_Record.eType));
        }
    }
    for (int32_t i = 0; i < kHeaderNum; ++i) {
        make(m_apcHeader[i], id + 0x20 + static_cast<uint32_t>(i),
             CParamView2::SLayoutParamBase{kUnitX + (i % 4) * 246, 60 + (i / 4) * 34, 240, 32}, "", 0, true);
    }
    // The effect's word in a narrower value, its amount in an append just after it.
    make(m_pcEffect, id + 0x40, CParamView2::SLayoutParamBase{600, kRowY, 240, 36}, kLabelEffect, kEffectValueWidth);
    if (m_pcEffect != nullptr) {
        m_pcEffect->CreateAppend(&kEffectAppend, 1, 0);
    }
}

void CShutsujinCmdDialog::CreateLine() {
    CView* view = pcGetDialogView();
    // The test for an existing line keeps a repeated call from creating a second sprite. It lies
    // one priority step above the dialog, below the rows, which use two.
    if (m_pcLine == nullptr && pAllocator() != nullptr && view != nullptr) {
        m_pcLine = pane_parts::pcPlateSprite(pAllocator(), view, kLineImage, rGetParam().uiPriority + 1, kLineFirst,
                                             kLineLast, kLineGroup);
    }
}

void CShutsujinCmdDialog::DrawBackground() {
    CQuorSurface* background = pcGetBackground();
    if (background == nullptr) {
        return;
    }
    const CREGION& base = rcGetBaseRegion();
    ovra::IMemoryAllocator* allocator = pAllocator();
    facility_dialog_parts::DrawPartsPanel(background, base, kPanelFirst, kPanelLast, kHeaderPanel, allocator);
    facility_dialog_parts::DrawPartsPanel(background, base, kPanelFirst, kPanelLast, kTablePanel, allocator);
    facility_dialog_parts::DrawPartsPanel(background, base, kRuleFirst, kRuleLast, kRule, allocator);
}

void CShutsujinCmdDialog::DeleteRows() {
    for (CParamView2*& row : m_apcSummary) {
        DropDialogChild(row, pAllocator());
    }
    for (CParamView2*& row : m_apcArmyRow) {
        DropDialogChild(row, pAllocator());
    }
    for (CParamView2*& row : m_apcHeader) {
        DropDialogChild(row, pAllocator());
    }
    DropDialogChild(m_pcEffect, pAllocator());
    // The guides are made in CreateButton but dropped here. CreateButton writes new pointers over
    // the old ones, so this has to run before the buttons are built a second time.
    for (CKeyGuideHelper*& guide : m_apcGuide) {
        DeleteWidgetObject(guide, pAllocator());
    }
}

void CShutsujinCmdDialog::CreateButton() {
    // The part images are held before the first button is made, and DeleteButton lets them go
    // after the last one is gone, so no button outlives its images.
    facility_dialog_parts::HoldButtonParts(m_nPartsLoaded, 1);
    CQuorDialog::CreateButton();
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    const uint32_t priority = rGetParam().uiPriority + 1;
    const uint32_t id = rGetParam().uiDialogId;
    const auto make = [&](CQuorStrNarButton*& button, uint32_t buttonId, const CREGION& region) {
        button = pNewWidgetObject<CQuorStrNarButton>(allocator);
        if (button == nullptr) {
            return;
        }
        button->Create(buttonId, priority, region, view, allocator);
        facility_dialog_parts::SetThreePartImages(*button, kButtonPart);
        button->SetFontType(FONT_TYPE_24);
        // The dash only fills the button until UpdateButton writes the real text.
        button->SetString("-", nullptr, TEXT_LOCATE_CENTER);
        view->AddView(button);
    };
    // Each unit is a column: the commander's face button, then his soldiers and troop arm below it; the
    // strategist's face last.
    for (int32_t row = 0; row < kUnitNum; ++row) {
        CShutsujinPersonView* person = m_apcPersonView[row] != nullptr ? m_apcPersonView[row] : pcNewPersonView(allocator);
        m_apcPersonView[row] = person;
        if (person == nullptr) {
            continue;
        }
        person->Create(CNPOINT(kUnitX + row * kUnitPitch, kOfficerY), id, priority, allocator, view, *this, row);
        // These three pointers are borrowed from the unit's view, which owns the buttons. They
        // give the focus and pad code quick access by row and are never deleted by themselves.
        m_apcOfficer[row] = person->pcGetFaceButton();
        m_apcSoldier[row] = person->pcGetSoldierButton();
        m_apcHeika[row] = person->pcGetHeikaButton();
    }
    // Only types that admit a strategist get the sixth column. Elsewhere m_pcStrategistBtn stays
    // null, and the pad links, the focus numbering and the balloon all take that as the sign that
    // there is none.
    if (IsAbleToSangun(m_Record.eType)) {
        if (m_pcStrategistView == nullptr) {
            m_pcStrategistView = pcNewStrategistView(allocator);
        }
        if (m_pcStrategistView != nullptr) {
            m_pcStrategistView->Create(CNPOINT(kUnitX + kUnitNum * kUnitPitch, kOfficerY), id, priority, allocator,
                                       view, *this);
            m_pcStrategistBtn = m_pcStrategistView->pcGetFaceButton();
        }
    }
    // Both buttons are made under the same condition, and LinkPad relies on that: it tests only
    // the reserve button before linking the pair.
    if (HasYouseiButtons(m_Record.eType)) {
        make(m_pcReserve, id + kIdReserve, CREGION(kUnitX, kRowY, 240, kButtonHeight));
        make(m_pcRequest, id + kIdRequest, CREGION(272, kRowY, 320, kButtonHeight));
    }
    for (int32_t i = 0; i < 4; ++i) {
        // The guide for clearing the request or the strategist is left out without the request
        // button. The position comes from i, so its place stays empty and the fourth guide does
        // not move up.
        if (i == 2 && !HasYouseiButtons(m_Record.eType)) {
            continue;
        }
        m_apcGuide[i] =
            cmd_dialog_key_guide::pcCreate(CREGION(kUnitX + i * 200, kGuideY, 190, 36), priority + 1, view, allocator);
        if (m_apcGuide[i] != nullptr) {
            m_apcGuide[i]->SetText(kGuideTexts[i][0], 90, kGuideTexts[i][1], kGuideTexts[i][1] != nullptr ? 90 : 0, 4);
        }
    }
}

void CShutsujinCmdDialog::DeleteButton() {
    ovra::IMemoryAllocator* allocator = pAllocator();
    const auto drop = [allocator](CQuorStrNarButton*& button) {
        if (button != nullptr) {
            DropDialogChild(button, allocator);
        }
    };
    for (int32_t row = 0; row < kUnitNum; ++row) {
        // Deleting the view takes its buttons with it, so the borrowed pointers are only set to
        // null. Dropping them here as well would free the same buttons twice.
        DeleteWidgetObject(m_apcPersonView[row], allocator);
        m_apcOfficer[row] = nullptr;
        m_apcSoldier[row] = nullptr;
        m_apcHeika[row] = nullptr;
    }
    DeleteWidgetObject(m_pcStrategistView, allocator);
    m_pcStrategistBtn = nullptr;
    drop(m_pcReserve);
    drop(m_pcRequest);
    CQuorDialog::DeleteButton();
    facility_dialog_parts::HoldButtonParts(m_nPartsLoaded, 0);
}

// ======== refreshing ========

void CShutsujinCmdDialog::UpdateAll() {
    // The order matters at the end: UpdatePersonView may take the strategist out of his post when
    // he has become a commander, so the effect row has to be filled after it.
    UpdateButton();
    UpdateDecideButton();
    UpdateCommonParam();
    MakeHeader();
    UpdatePersonView();
    UpdateStrategistEffect();
}

void CShutsujinCmdDialog::UpdateButton() {
    const int32_t available = nGetShutsujinEnableNokoriHeiryoku();
    if (m_pcReserve != nullptr) {
        std::snprintf(m_szReserve, sizeof(m_szReserve), "%d", m_nYobihei);
        m_pcReserve->SetString(m_szReserve, nullptr, TEXT_LOCATE_CENTER);
        // The current reserve is added back because it can still be lowered: with nothing
        // available and 3000 in reserve the button stays usable. The sum is formed in 64 bits so
        // that it cannot overflow.
        m_pcReserve->SetPushable(static_cast<int64_t>(available) + m_nYobihei >= 1 ? 1 : 0);
    }
    if (m_pcRequest == nullptr) {
        return;
    }
    const CCity* asked = realm_lookup::pcBoundCity(m_eYouseiCity);
    if (asked != nullptr) {
        std::snprintf(m_szRequest, sizeof(m_szRequest), kPairFormat, strForceName(m_pcYouseiForce), asked->strGetName());
    } else {
        std::snprintf(m_szRequest, sizeof(m_szRequest), "%s", kEngunRequest);
    }
    m_pcRequest->SetString(m_szRequest, nullptr, TEXT_LOCATE_CENTER);
    ECity candidates[40];
    const bool anyCandidate = nGetYouseiCandidates(candidates) > 0;
    // A sortie against a city without an owner is tested first, so the player gets that reason
    // even when no city could help either. A subjugation is exempt from it.
    if (m_Record.eType == SHUTSUZIN_SHUTSUJIN && !bSubjugation() && m_pcTargetForce == nullptr) {
        m_pcRequest->SetDisableMsg(CreateMessage(CMsgArgs(kMsgNoTargetForce)));
        m_pcRequest->SetPushable(0);
    } else if (!anyCandidate) {
        m_pcRequest->SetDisableMsg(CreateMessage(CMsgArgs(kMsgNoYousei)));
        m_pcRequest->SetPushable(0);
    } else {
        m_pcRequest->SetPushable(1);
    }
}

bool CShutsujinCmdDialog::bCanDecide() const {
    // At least one soldier must be in a unit and no stock may be overdrawn. The remaining figures
    // can be below zero when the units together take more than there is, and any such figure
    // blocks the decision.
    if (nGetUnitTotalHeiryoku() <= 0 || nGetNokoriHeiryoku() < 0 || nGetShutsujinEnableNokoriHeiryoku() < 0) {
        return false;
    }
    for (int32_t arm = 3; arm <= 4; ++arm) {
        if (nGetNokoriHeiki(static_cast<EHeika>(arm)) < 0) {
            return false;
        }
    }
    // The same equipment kinds, 2 to 6, that cap the soldiers in bChangeUnitHeika.
    for (int32_t s = 2; s <= 6; ++s) {
        if (nGetNokoriHeisou(static_cast<EHeisou>(s)) < 0) {
            return false;
        }
    }
    return true;
}

void CShutsujinCmdDialog::UpdateDecideButton() {
    CQuorStrNarButton* decide = pcGetDecide();
    if (decide == nullptr) {
        return;
    }
    if (bCanDecide()) {
        decide->SetPushable(1);
    } else {
        decide->SetDisableMsg(CreateMessage(CMsgArgs(kMsgNoSoldier)));
        decide->SetPushable(0);
    }
}

void CShutsujinCmdDialog::UpdatePersonView() {
    const int32_t available = nGetShutsujinEnableNokoriHeiryoku();
    const int32_t least = nAdjustParam(kParamLeastSoldier);
    for (int32_t row = 0; row < kUnitNum; ++row) {
        const SShutsujinUnitParam& unit = m_Record.sUnit[row];
        // One officer cannot lead a unit and advise the army: becoming a commander costs him the
        // strategist's post. This comes before the strategist's view is refreshed at the end, so
        // that it shows the vacant place.
        if (unit.pcPerson != nullptr && unit.pcPerson->eGetNumber() == m_eStrategist) {
            m_eStrategist = kNoPerson;
        }
        if (m_apcPersonView[row] != nullptr) {
            m_apcPersonView[row]->Update();
        }
        // The unit may take a commander while a row is left, the least force can still be sent and an
        // officer is free.
        if (m_apcOfficer[row] != nullptr) {
            CQuorStrNarButton& officer = *m_apcOfficer[row];
            if (row >= m_nMaxUnit) {
                // The unit's own soldiers count as available, since they would be free again if it
                // were formed anew. With 500 available and 2000 in the unit, 2500 is compared with
                // the least force.
                officer.SetPushable(0);
            } else if (static_cast<int64_t>(available) + unit.nHeiryoku < least) {
                CMsgArgs args(kMsgOfficerShort);
                args.SetNum(0, least);
                officer.SetDisableMsg(CreateMessage(args));
                // A lack of free officers blocks only an empty unit. One that has a commander can
                // still be opened to change him.
                officer.SetPushable(0);
            } else if (nGetNotSetKanouBushouNum() <= 0 && unit.pcPerson == nullptr) {
                officer.SetDisableMsg(CreateMessage(CMsgArgs(kMsgNoOfficer)));
                officer.SetPushable(0);
            } else {
                officer.SetPushable(1);
            }
        }
    }
    if (m_pcStrategistView != nullptr) {
        m_pcStrategistView->Update();
    }
}

void CShutsujinCmdDialog::UpdateStrategistEffect() {
    if (m_pcEffect == nullptr) {
        return;
    }
    // Without a strategist the effect is 0, and then both the word and the amount are blanked, so
    // the row keeps only its caption.
    const CPerson* strategist = realm_lookup::pcValidPerson(m_eStrategist);
    const int32_t effect = strategist != nullptr ? strategist->nGetStrategistEffect() : 0;
    char text[kTextBytes];
    if (effect > 0) {
        std::snprintf(text, sizeof(text), "+%d", effect);
    } else {
        text[0] = '\0';
    }
    m_pcEffect->set_right(effect > 0 ? kLabelTouchi : "");
    m_pcEffect->set_append(0, text);
}

void CShutsujinCmdDialog::SetHeader(int32_t i, const char* text) {
    if (i < 0 || i >= kHeaderNum) {
        return;
    }
    facility_dialog_parts::KeepRowText(m_apcHeader[i], m_aszHeader[i], kTextBytes, text, true);
}

void CShutsujinCmdDialog::MakeHeader() {
    // Slots 0 to 2 describe the own side and 4 to 6 the opponent, each as army, city and soldiers;
    // slot 7 holds the army line and slot 3 stays empty. Which slots are in view is decided in
    // ApplyPages and not here.
    char text[kTextBytes];
    std::snprintf(text, sizeof(text), kArmyFormat, strForceName(m_pcForce));
    SetHeader(0, m_pcForce != nullptr ? text : "");
    SetHeader(1, m_pcCity != nullptr ? m_pcCity->strGetName() : "");
    // The soldiers shown are those leaving: a city with 30000 of which 18000 remain shows 12000.
    // The figure therefore rises as units and reserve are filled.
    std::snprintf(text, sizeof(text), "%s %8d", kLabelHeiryoku,
                  m_pcCity != nullptr ? m_pcCity->nGetSoldier() - nGetNokoriHeiryoku() : 0);
    SetHeader(2, text);
    if (m_Record.eType == SHUTSUZIN_GEIGEKI || m_Record.eType == SHUTSUZIN_GEIGEKI_ENGUN) {
        const CGunzei* enemy = pcArmy(1);
        const CGunzei* more = pcArmy(3);
        // Both formats take exactly one name, so the same argument serves either. The longer one
        // is used when a second enemy army comes along, and its soldiers are added to the sum
        // below.
        std::snprintf(text, sizeof(text), more != nullptr ? kArmyPlusFormat : kArmyFormat,
                      strForceName(enemy != nullptr ? realm_lookup::pcValidForce(enemy->eGetForce()) : nullptr));
        SetHeader(4, text);
        SetHeader(5, "");
        std::snprintf(text, sizeof(text), "%s %8d", kLabelHeiryoku,
                      (enemy != nullptr ? enemy->nGetDepartureSoldier() : 0) +
                          (more != nullptr ? more->nGetDepartureSoldier() : 0));
        SetHeader(6, text);
    } else {
        std::snprintf(text, sizeof(text), kArmyFormat, strForceName(m_pcTargetForce));
        SetHeader(4, m_pcTargetForce != nullptr ? text : "");
        SetHeader(5, m_pcTargetCity != nullptr ? m_pcTargetCity->strGetName() : "");
        std::snprintf(text, sizeof(text), "%s %8d", kLabelHeiryoku,
                      m_pcTargetCity != nullptr ? m_pcTargetCity->nGetSoldier() : 0);
        SetHeader(6, text);
    }
    // The army line: the kingdom and the soldiers of the header's army.
    const CGunzei* army = pcHeaderArmy();
    if (army != nullptr) {
        const CForce* owner = realm_lookup::pcValidForce(army->eGetForce());
        const CKingdom* kingdom =
            owner != nullptr ? pcBound(cGetKingdomElement()->pcGetKingdom(owner->eGetKingdom())) : nullptr;
        std::snprintf(text, sizeof(text), "%s %8d",
                      kingdom != nullptr ? strGetRecordText(kingdom->pGetRecord()->pbyGet<SKingdomSaveData::kName>(),
                                                            SKingdomSaveData::kName.uiLength)
                                         : "",
                      army->nGetDepartureSoldier());
        SetHeader(7, text);
    } else {
        SetHeader(7, "");
    }
    SetHeader(3, "");
}

const CGunzei* CShutsujinCmdDialog::pcHeaderArmy() const {
    // In the reinforcement of an interception army 1 is the enemy, already named in slots 4 to 6,
    // so the army line turns to the main army being helped. The other types use army 1.
    return m_Record.eType == SHUTSUZIN_GEIGEKI_ENGUN ? pcArmy(2) : pcArmy(1);
}

void CShutsujinCmdDialog::ApplyPages() {
    const auto show = [](CParamView2* row, bool visible) {
        if (row != nullptr) {
            row->SetVisible(visible ? 1 : 0);
        }
    };
    // These rows stand on the same places as the army rows from place 3 on, so one set has to be
    // hidden whenever the other is shown.
    for (int32_t i = kSummaryFixed; i < kSummaryNum; ++i) {
        show(m_apcSummary[i], m_bArmsPage);
    }
    // Off the arms page: the target row or the main army's, and the enemy's (the reinforcement of an
    // interception keeps its enemy's rows on both pages).
    for (int32_t i = 0; i < kArmyRowNum; ++i) {
        const bool bothPages = i >= kRowEnemyReserve && m_Record.eType == SHUTSUZIN_GEIGEKI_ENGUN;
        show(m_apcArmyRow[i], !m_bArmsPage || bothPages);
    }
    // The header's target side (the target's army, city and soldiers) in a sortie and an interception,
    // its army line (the kingdom and soldiers of the army the header names) in the other types and the
    // interception.
    const bool target = m_Record.eType == SHUTSUZIN_SHUTSUJIN || m_Record.eType == SHUTSUZIN_GEIGEKI;
    for (int32_t i = 4; i < kHeaderNum - 1; ++i) {
        show(m_apcHeader[i], !m_bArmsPage && target);
    }
    show(m_apcHeader[kHeaderNum - 1], !m_bArmsPage && m_Record.eType != SHUTSUZIN_SHUTSUJIN);
}

void CShutsujinCmdDialog::SetVisible(int32_t visible) {
    const auto show = [visible](auto* item) {
        if (item != nullptr) {
            item->SetVisible(visible);
        }
    };
    for (CParamView2* row : m_apcSummary) {
        show(row);
    }
    for (CParamView2* row : m_apcArmyRow) {
        show(row);
    }
    for (CParamView2* row : m_apcHeader) {
        show(row);
    }
    show(m_pcEffect);
    show(m_pcLine);
    for (CKeyGuideHelper* guide : m_apcGuide) {
        show(guide);
    }
    for (CShutsujinPersonView* person : m_apcPersonView) {
        if (person != nullptr) {
            person->SetVisible(visible);
        }
    }
    if (m_pcStrategistView != nullptr) {
        m_pcStrategistView->SetVisible(visible);
    }
    show(m_pcReserve);
    show(m_pcRequest);
    CQuorDialog::SetVisible(visible);
    // Everything was shown above without regard to pages, so ApplyPages has to hide the rows of
    // the other page again. Without it, returning from a slider would leave both sets drawn over
    // each other.
    if (visible != 0) {
        ApplyPages();
    }
}

bool CShutsujinCmdDialog::bAddToManager() {
    // Only the base's result is returned; those of the parts are ignored. The reserve and request
    // buttons are absent from this list because CreateButton has already put them into the dialog
    // view.
    for (CParamView2* row : m_apcSummary) {
        if (row != nullptr) {
            row->bAddToManager();
        }
    }
    for (CParamView2* row : m_apcArmyRow) {
        if (row != nullptr) {
            row->bAddToManager();
        }
    }
    for (CParamView2* row : m_apcHeader) {
        if (row != nullptr) {
            row->bAddToManager();
        }
    }
    if (m_pcEffect != nullptr) {
        m_pcEffect->bAddToManager();
    }
    if (m_pcLine != nullptr) {
        m_pcLine->bAddToManager();
    }
    for (CShutsujinPersonView* person : m_apcPersonView) {
        if (person != nullptr) {
            person->bAddToManager();
        }
    }
    if (m_pcStrategistView != nullptr) {
        m_pcStrategistView->bAddToManager();
    }
    for (CKeyGuideHelper* guide : m_apcGuide) {
        if (guide != nullptr) {
            guide->bAddToManager();
        }
    }
    return CQuorDialog::bAddToManager();
}

bool CShutsujinCmdDialog::bRemoveFromManager() {
    DeleteRows();
    DeleteButton();
    DropTerminated(m_pcLine, pAllocator());
    return CQuorDialog::bRemoveFromManager();
}

// ======== the pad ========

void CShutsujinCmdDialog::SetPadInfoPersonView(CShutsujinPersonView* view) {
    if (view == nullptr) {
        return;
    }
    CView* officer = view->pcGetFaceButton();
    CView* heika = view->pcGetHeikaButton();
    // LinkPad leads from the decide button and the reserve button to the first column. This
    // redirects them to the column of the given view, so that going down to the buttons and back
    // up returns to the unit the player came from.
    if (S_PADINFO* decide = pcGetPadInfo(pcGetDecide())) {
        SetPadInfo(decide, PADINFODIR_UP, heika, 0);
        SetPadInfo(decide, PADINFODIR_DOWN, officer, 0);
    }
    if (S_PADINFO* reserve = m_pcReserve != nullptr ? pcGetPadInfo(m_pcReserve) : nullptr) {
        SetPadInfo(reserve, PADINFODIR_UP, heika, 0);
    }
}

void CShutsujinCmdDialog::LinkPad() {
    CView* decide = pcGetDecide();
    const int32_t n = m_nMaxUnit;
    CView* officers[kUnitNum + 1] = {};
    int32_t officerCount = 0;
    // Only the columns within the unit limit are linked, so the pad passes over the disabled ones.
    // The strategist joins the same ring as the last entry.
    for (int32_t i = 0; i < n; ++i) {
        officers[officerCount++] = m_apcOfficer[i];
    }
    if (m_pcStrategistBtn != nullptr) {
        officers[officerCount++] = m_pcStrategistBtn;
    }
    // What lies under the troop arms depends on the type: the reserve button where there is one,
    // otherwise the decide button.
    CView* below = m_pcReserve != nullptr ? static_cast<CView*>(m_pcReserve) : decide;
    // The focus list is given the addresses of these entries, so they have to outlive this call.
    // The array is shared by all dialogs of this class and filled anew each time; its last entry
    // is for the decide button.
    static LayoutHelper::SLayout s_Layouts[kFocusStrategist + 2];
    for (int32_t i = 0; i < n; ++i) {
        CView* left = i > 0 ? m_apcSoldier[i - 1] : m_apcSoldier[n - 1];
        CView* right = i + 1 < n ? m_apcSoldier[i + 1] : m_apcSoldier[0];
        // The face buttons form a ring that includes the strategist: with five units and a
        // strategist, left of column 0 is (0 + 6 - 1) % 6 = 5, the strategist. Soldiers and arms
        // wrap among the units only.
        AddPadInfo(officers[i], decide, m_apcSoldier[i], officers[(i + officerCount - 1) % officerCount],
                   officers[(i + 1) % officerCount], 0, 0, 0, 0, 0);
        AddPadInfo(m_apcSoldier[i], m_apcOfficer[i], m_apcHeika[i], left, right, 0, 0, 0, 0, 0);
        AddPadInfo(m_apcHeika[i], m_apcSoldier[i], below, i > 0 ? m_apcHeika[i - 1] : m_apcHeika[n - 1],
                   i + 1 < n ? m_apcHeika[i + 1] : m_apcHeika[0], 0, 0, 0, 0, 0);
    }
    if (m_pcStrategistBtn != nullptr) {
        AddPadInfo(m_pcStrategistBtn, decide, below, officers[n - 1], officers[0], 0, 0, 0, 0, 0);
    }
    if (m_pcReserve != nullptr) {
        AddPadInfo(m_pcReserve, m_apcHeika[0], m_pcRequest, nullptr, m_pcRequest, 0, 0, 0, 0, 0);
        AddPadInfo(m_pcRequest, m_pcReserve, decide, m_pcReserve, nullptr, 0, 0, 0, 0, 0);
    }
    AddPadInfo(decide, m_pcRequest != nullptr ? static_cast<CView*>(m_pcRequest) : m_apcHeika[0], m_apcOfficer[0],
               nullptr, pcGetCancel(), 0, 0, 0, 0, 0);
    const auto add = [this](CView* view, int32_t index) {
        if (view == nullptr) {
            return;
        }
        s_Layouts[index] = LayoutHelper::SLayout{view->rcGetArea().x, view->rcGetArea().y, view->rcGetArea().width,
                                                 view->rcGetArea().height};
        AddFocusList(view, &s_Layouts[index]);
    };
    // All columns are entered, also those above the unit limit, so that soldiers and arms keep
    // their fixed numbers. The order of these calls is the numbering nFocus relies on, and a null
    // button takes no number.
    for (int32_t i = 0; i < kUnitNum; ++i) {
        add(m_apcOfficer[i], i);
    }
    for (int32_t i = 0; i < kUnitNum; ++i) {
        add(m_apcSoldier[i], kFocusSoldier + i);
    }
    for (int32_t i = 0; i < kUnitNum; ++i) {
        add(m_apcHeika[i], kFocusHeika + i);
    }
    add(m_pcReserve, kFocusReserve);
    add(m_pcRequest, kFocusRequest);
    add(m_pcStrategistBtn, kFocusStrategist);
    add(decide, kFocusStrategist + 1);
    InitializeFocus(pcGetDialogView(), nullptr, 1);
    // The cursor starts on the first unit's officer. This has to follow the list's initialization,
    // and UpdateFocus then brings the display in line.
    g_WindowSystem.SetFocusView(m_apcOfficer[0], 0);
    UpdateFocus(1);
}

// Translates the position in the focus list into the fixed kFocus numbers. For a type with a
// strategist but no reserve and request buttons, list position kFocusReserve is the strategist,
// and adding 2 for the absent pair gives kFocusStrategist.
int32_t CShutsujinCmdDialog::nFocus() const {
    const int32_t index = nGetCursorFocusIndex();
    if (index < kFocusReserve) {
        return index;
    }
    // Without the reserve and request buttons the strategist (and decide) come straight after the arms.
    return m_pcReserve != nullptr ? index : index + 2 + (m_pcStrategistBtn != nullptr ? 0 : 1);
}

// ======== input ========

void CShutsujinCmdDialog::EventHandle(SEventRecord& record) {
    if (m_bInputEnabled == 0) {
        return;
    }
    if (record.nType == SEventRecord::kTypeFocus) {
        // An officer view taking the focus points the pad back into its column.
        for (CShutsujinPersonView* person : m_apcPersonView) {
            if (person != nullptr) {
                person->EventHandle(record);
            }
        }
        UpdateBalloon();
    } else if (record.nType == SEventRecord::kTypeKillFocus) {
        HideBalloon();
    }
    if (record.nType == SEventRecord::kTypePush) {
        const uint32_t id = rGetParam().uiDialogId;
        // The subtraction is unsigned: an id below the dialog's wraps to a very large number and
        // matches neither button.
        const uint32_t local = record.uiId - id;
        // The units' and the strategist's buttons are their views' to handle.
        for (CShutsujinPersonView* person : m_apcPersonView) {
            if (person != nullptr) {
                person->EventHandle(record);
            }
        }
        if (m_pcStrategistView != nullptr) {
            m_pcStrategistView->EventHandle(record);
        }
        if (local == kIdReserve) {
            // The slider changes only m_nYobihei. The refresh afterwards is needed because the
            // reserve is part of the soldiers left, which decide what the other buttons allow.
            CallSliderDialogYobihei();
            UpdateAll();
        } else if (local == kIdRequest) {
            EnterEngunButton();
        }
    }
    // The base sees every event that gets this far, including the ones already handled above.
    CQuorDialog::EventHandle(record);
}

// Shows the slider over the hidden dialog and writes to value only when the player decides; on
// cancel it stays as it was. The range must not be reversed, since std::clamp requires minimum to
// be no greater than maximum.
bool CShutsujinCmdDialog::bRunSlider(const char* label, int32_t minimum, int32_t maximum, int32_t& value) {
    SQuorDialogParam param;
    param.pAllocator = pAllocator();
    // The large step in priority puts the slider above all parts of this dialog, which lie within
    // a few steps of its own priority.
    param.uiPriority = rGetParam().uiPriority + 0x1000;
    param.rgRequest = CREGION(0, 0, CSliderDialog::kWidth, CSliderDialog::kHeight);
    CSliderDialog slider;
    slider.Initialize(param);
    int32_t large = 1;
    int32_t small = 1;
    CalcSliderSteps(maximum, large, small);
    slider.m_dwMin = static_cast<uint32_t>(std::max(0, minimum));
    slider.m_dwMax = static_cast<uint32_t>(std::max(0, maximum));
    slider.m_dwValue = static_cast<uint32_t>(std::clamp(value, minimum, maximum));
    slider.m_nBaseValueMax = large;
    slider.m_dwBaseValue = static_cast<uint32_t>(small);
    slider.m_pszCaption = label;
    slider.m_dwButtonFlags = kDecide | kCancel;
    SetVisible(0);
    const int32_t result = slider.DoModal();
    // Goes through this dialog's own SetVisible so that the page chosen before comes back as it
    // was.
    SetVisible(1);
    if (result != 1) {
        return false;
    }
    value = static_cast<int32_t>(slider.m_dwValue);
    return true;
}

void CShutsujinCmdDialog::CallSliderDialog(int32_t row) {
    // Does nothing without a commander, as soldiers belong to an officer here. Neither this method
    // nor the other sliders call UpdateAll; on_r1_up and EventHandle do so after the sliders they
    // open.
    if (!bRow(row) || m_Record.sUnit[row].pcPerson == nullptr) {
        return;
    }
    const int32_t maximum = nGetUnitSliderMax(row);
    // A maximum below the slider's minimum leaves nothing to choose: the slider is not opened.
    if (maximum < 1000) {
        PlayDialogSE(5);
        return;
    }
    int32_t value = m_Record.sUnit[row].nHeiryoku;
    if (bRunSlider(kLabelHeiryoku, 1000, maximum, value)) {
        SetUnitHeiryoku(row, value);
    }
}

void CShutsujinCmdDialog::CallSliderDialogYobihei() {
    int32_t value = m_nYobihei;
    // The minimum is 0, not 1000 as for units, because the reserve may be given up altogether.
    if (bRunSlider(kLabelYobihei, 0, nGetYobiheiSliderMax(), value)) {
        m_nYobihei = value;
    }
}

void CShutsujinCmdDialog::CallSliderDialogIkkatsu() {
    const int32_t maximum = nGetIkkatsuSliderMax();
    if (maximum < 1000) {
        PlayDialogSE(5);
        return;
    }
    // The bulk slider starts at the minimum since the units may hold different numbers. The chosen
    // figure is then meant for each unit and is not divided: 4000 gives 4000 to every row, subject
    // to what SetUnitHeiryoku accepts.
    int32_t value = 1000;
    if (bRunSlider(kLabelHeiryoku, 1000, maximum, value)) {
        for (int32_t row = 0; row < kUnitNum; ++row) {
            SetUnitHeiryoku(row, value);
        }
    }
}

void CShutsujinCmdDialog::CallHeikaDialog(int32_t row) {
    if (!bRow(row) || m_Record.sUnit[row].pcPerson == nullptr) {
        return;
    }
    SetVisible(0);
    const uint32_t priority = rGetParam().uiPriority + 0x1000;
    // A subjugation has its own arm dialog; both get this dialog and the row. A negative answer
    // means nothing was chosen, and any other is checked again in bChangeUnitHeika.
    const EHeika chosen = bSubjugation() ? CToubatsuHeikaDialog::eRun(*this, row, pAllocator(), priority)
                                         : CShutsujinHeikaDialog::eRun(*this, row, pAllocator(), priority);
    SetVisible(1);
    if (chosen >= 0) {
        bChangeUnitHeika(row, chosen);
    }
}

CShutsujinPersonView* CShutsujinCmdDialog::pcNewPersonView(ovra::IMemoryAllocator* allocator) const {
    return allocator != nullptr ? pNewWidgetObject<CShutsujinPersonView>(allocator) : nullptr;
}

CShutsujinStrategistView* CShutsujinCmdDialog::pcNewStrategistView(ovra::IMemoryAllocator* allocator) const {
    return allocator != nullptr ? pNewWidgetObject<CShutsujinStrategistView>(allocator) : nullptr;
}

void CShutsujinCmdDialog::GetBattlefield(ECity& attacking, ECity& defending, int32_t& attacker) const {
    // The own city attacking the target is the starting case and fits the sortie. A reinforcement
    // replaces the attacker by army 1's city. An interception has army 1's city attacking the own
    // city, and its reinforcement has it attacking the target city; in these two the player's side
    // defends, so attacker becomes 0.
    attacking = m_pcCity != nullptr ? m_pcCity->eGetNumber() : static_cast<ECity>(-1);
    defending = m_pcTargetCity != nullptr ? m_pcTargetCity->eGetNumber() : static_cast<ECity>(-1);
    attacker = 1;
    if (m_Record.eType == SHUTSUZIN_SHUTSUJIN) {
        return;
    }
    if (const CGunzei* army = pcArmy(1); army != nullptr) {
        attacking = army->eGetCity();
    }
    if (m_Record.eType == SHUTSUZIN_GEIGEKI) {
        defending = m_pcCity != nullptr ? m_pcCity->eGetNumber() : static_cast<ECity>(-1);
    }
    if (m_Record.eType == SHUTSUZIN_GEIGEKI || m_Record.eType == SHUTSUZIN_GEIGEKI_ENGUN) {
        attacker = 0;
    }
}

void CShutsujinCmdDialog::SenjouKakuninCommand() {
    ECity attacking = static_cast<ECity>(-1);
    ECity defending = static_cast<ECity>(-1);
    int32_t attacker = 1;
    GetBattlefield(attacking, defending, attacker);
    bDoBtlFieldConfirm(static_cast<int32_t>(CBtlMapManager::GetBtlFieldStageID(attacking, defending)), attacker,
                       pAllocator(), city_util::bIsRecievedHeihoujinKanpa(realm_lookup::pcBoundCity(defending)) ? 1 : 0);
}

void CShutsujinCmdDialog::ShowArmyRoster() {
    // The sound is played inside each case, so a sortie, which has no army to list, stays silent.
    // In the reinforcement of an interception the main army comes first and the enemy's armies
    // after it.
    switch (m_Record.eType) {
        case SHUTSUZIN_ENGUN:
            PlayDialogSE(1);
            EnterListButton(pcArmy(1), nullptr, nullptr);
            break;
        case SHUTSUZIN_GEIGEKI:
            PlayDialogSE(1);
            EnterListButton(pcArmy(1), pcArmy(3), nullptr);
            break;
        case SHUTSUZIN_GEIGEKI_ENGUN:
            PlayDialogSE(1);
            EnterListButton(pcArmy(2), pcArmy(1), pcArmy(3));
            break;
        default:
            break;
    }
}

int32_t CShutsujinCmdDialog::on_rl_up(EVENT_DATA* /*event*/) {
    AutoSet();
    UpdateAll();
    PlayDialogSE(1);
    return 1;
}

int32_t CShutsujinCmdDialog::on_st_up(EVENT_DATA* /*event*/) {
    m_bBalloon = !m_bBalloon;
    PlayDialogSE(2);
    UpdateBalloon();
    return 1;
}

int32_t CShutsujinCmdDialog::on_l1_up(EVENT_DATA* /*event*/) {
    PlayDialogSE(1);
    SenjouKakuninCommand();
    return 0;
}

int32_t CShutsujinCmdDialog::on_l2_up(EVENT_DATA* /*event*/) {
    ShowArmyRoster();
    return 0;
}

int32_t CShutsujinCmdDialog::on_l3_up(EVENT_DATA* /*event*/) {
    m_bArmsPage = !m_bArmsPage;
    PlayDialogSE(2);
    // The figures are brought up to date before the rows of the new page are shown, so no old
    // value appears.
    UpdateCommonParam();
    ApplyPages();
    return 0;
}

int32_t CShutsujinCmdDialog::on_r1_up(EVENT_DATA* /*event*/) {
    const int32_t focus = nFocus();
    if (focus >= 0 && focus < kUnitNum) {
        PlayDialogSE(1);
        EnterBulkPersonButton();
        UpdateBalloon();
        return 1;
    }
    // The bulk slider needs at least one commander: if the officers not yet set are as many as the
    // candidates, no unit has one and the button does nothing.
    if (focus >= kFocusSoldier && focus < kFocusHeika && nGetNotSetKanouBushouNum() < m_nCandidate) {
        PlayDialogSE(1);
        CallSliderDialogIkkatsu();
        UpdateAll();
        return 1;
    }
    return 0;
}

int32_t CShutsujinCmdDialog::on_r2_up(EVENT_DATA* /*event*/) {
    const int32_t focus = nFocus();
    if (focus >= kFocusSoldier && focus < kFocusHeika) {
        PlayDialogSE(1);
        HeiryokuMax();
    }
    return 1;
}

int32_t CShutsujinCmdDialog::on_r3_up(EVENT_DATA* /*event*/) {
    ClearUnitCommand();
    return 1;
}

// ======== the balloon ========

void CShutsujinCmdDialog::HideBalloon() {
    if (CBalloonInfo* balloon = CBalloonInfoManager::pGetBalloon(); balloon != nullptr) {
        balloon->Hide();
    }
}

void CShutsujinCmdDialog::UpdateBalloon() {
    // The view of the focused officer button (its unit's commander) or strategist button shows it.
    const CView* focused = g_WindowSystem.pGetFocusView();
    // The focus is compared by button and not by list index, so it works whatever buttons the type
    // has. The test for null matters, because a null focus would otherwise match a column whose
    // button was not created.
    for (int32_t row = 0; row < kUnitNum && focused != nullptr; ++row) {
        if (focused == m_apcOfficer[row] && m_apcPersonView[row] != nullptr) {
            m_apcPersonView[row]->UpdateBalloonInfo(m_bBalloon ? 1 : 0);
            return;
        }
    }
    if (focused != nullptr && focused == m_pcStrategistBtn && m_pcStrategistView != nullptr) {
        m_pcStrategistView->UpdateBalloonInfo(m_bBalloon ? 1 : 0);
        return;
    }
    HideBalloon();
}

// ======== the decision ========

int32_t CShutsujinCmdDialog::nCountUnrequestedAllies(const ECity* candidates, int32_t count) const {
    int32_t able = 0;
    for (int32_t i = 0; i < count; ++i) {
        // The reason a city cannot be asked is required by the call but not used; only the number
        // of cities that can be is wanted.
        int32_t reason = 0;
        able += bCanAskCity(candidates[i], reason) ? 1 : 0;
    }
    return able;
}

void CShutsujinCmdDialog::EnterDecideButton() {
    // Asks its questions one after another, and most refusals return to the open dialog. m_Record
    // is not written before step 6, so a refusal leaves it as it was.
    if (!bCanDecide()) {
        return;
    }
    const ETypeShutsuzin type = m_Record.eType;
    const bool interception = type == SHUTSUZIN_GEIGEKI || type == SHUTSUZIN_GEIGEKI_ENGUN;
    // 1. Food for a month of what goes.
    int64_t total = m_nYobihei;
    for (const SShutsujinUnitParam& unit : m_Record.sUnit) {
        if (unit.pcPerson == nullptr) {
            continue;
        }
        const int32_t location = unit.pcPerson->eGetLocation();
        // An officer whose location lies in this range and who has no action unit there is left
        // out of the food sum. With a reserve of 2000 and units of 5000 and 3000, the last led by
        // such an officer, 7000 are counted.
        if (location >= 256 && location <= 1555 && unit.pcPerson->pGetLocationActionUnit() == nullptr) {
            continue;
        }
        total += unit.nHeiryoku;
    }
    // The sum is kept in 64 bits and cut to the largest 32-bit number before the cast, so many
    // soldiers cannot turn into a negative figure.
    const int32_t eat = nGetEatFoodOneMonth(static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX)),
                                            m_pcDistrict != nullptr ? m_pcDistrict->eGetForce() : static_cast<EForce>(-1), 0,
                                            interception ? 1 : 0);
    const int32_t margin = nAdjustParam(kParamFoodMargin);
    // Compares what is left after a month with the margin: food of 9000 and 2500 eaten leave 6500,
    // which brings up the question if the margin is 7000. The subtraction is in 64 bits, and a
    // city without a district skips it.
    if (m_pcDistrict != nullptr && static_cast<int64_t>(m_pcDistrict->nGetFood()) - eat < margin) {
        CMsgArgs args(kMsgFood);
        args.SetNum(0, margin);
        if (!bYesNoNarration(CreateMessage(args), nullptr)) {
            return;
        }
    }
    // 2. Reinforcements not asked for while some could come.
    const bool hasButtons = HasYouseiButtons(type);
    // The same exception as in UpdateButton: a sortie against a city without an owner cannot ask
    // for help, so the player is not reminded of it. The value -1 means that no city has been
    // asked.
    if (hasButtons && (type != SHUTSUZIN_SHUTSUJIN || m_pcTargetForce != nullptr || bSubjugation()) &&
        m_eYouseiCity == -1) {
        ECity candidates[40];
        const int32_t count = nGetYouseiCandidates(candidates);
        if (count > 0 && nCountUnrequestedAllies(candidates, count) > 0 &&
            !bYesNoNarration(CreateMessage(CMsgArgs(kMsgNotRequested)), nullptr)) {
            return;
        }
    }
    // 3. No reserve.
    if (hasButtons && m_nYobihei == 0 && !bYesNoNarration(CreateMessage(CMsgArgs(kMsgNoReserve)), nullptr)) {
        return;
    }
    // 4. The force's requested target.
    int32_t accepted = 0;
    if (m_bRequestAccepted && m_pcForce != nullptr) {
        if (const CForce* client = realm_lookup::pcValidForce(m_pcForce->eGetMissionClient()); client != nullptr) {
            CMsgArgs args(kMsgAcceptRequest);
            args.SetForce(0, client);
            // Unlike the other questions, a refusal here does not stop the decision; it is only
            // noted in the record that the request was not taken up.
            accepted = bYesNoNarration(CreateMessage(args), nullptr) ? 1 : 0;
        }
    }
    // 5. The source city's guard against a de-facto enemy beside it.
    if (type == SHUTSUZIN_SHUTSUJIN && !bSubjugation() && m_pcCity != nullptr && m_pcForce != nullptr) {
        ECity nearby[CCity::kNearbyNum];
        const int32_t found = m_pcCity->GatherNearbyCities(nearby, static_cast<EForce>(-1));
        int32_t formed = 0;
        for (const SShutsujinUnitParam& unit : m_Record.sUnit) {
            formed += unit.pcPerson != nullptr ? 1 : 0;
        }
        for (int32_t i = 0; i < found && i < CCity::kNearbyNum; ++i) {
            const CCity* city = realm_lookup::pcBoundCity(nearby[i]);
            // Only neighbours held by a real enemy count. The target itself is left out, since the
            // army is marching on it, and so are cities without an owner.
            if (city == nullptr || city == m_pcTargetCity || city->eGetForce() < 0 ||
                !m_pcForce->IsJissitsuEnemy(city->eGetForce())) {
                continue;
            }
            bool asked = false;
            int32_t orderable = 0;
            quorfunc::GetEnableOrderPersonArray(const_cast<CCity*>(m_pcCity), nullptr, orderable, 1, 0, 0);
            // Officers who can take orders, less the commanders formed: with four of each, nobody
            // stays behind and the question is put.
            if (orderable - formed <= 0) {
                asked = true;
                CMsgArgs args(kMsgGuardOfficer);
                args.SetCity(0, m_pcCity);
                if (!bYesNoNarration(CreateMessage(args), nullptr)) {
                    return;
                }
            }
            if (nGetNokoriHeiryoku() < 1000) {
                asked = true;
                CMsgArgs args(kMsgGuardSoldier);
                args.SetCity(0, m_pcCity);
                if (!bYesNoNarration(CreateMessage(args), nullptr)) {
                    return;
                }
            }
            // The questions concern the source city and not the neighbour, so one enemy beside it
            // is enough. Going on would ask the same again for the next one.
            if (asked) {
                break;
            }
        }
    }
    // 6. The result.
    m_Record.bYouseiAccepted = accepted;
    // A type that does not admit a strategist stores kNoPerson, whatever m_eStrategist was set to
    // when the record came in.
    m_Record.eStrategist = m_pcStrategistBtn != nullptr || IsAbleToSangun(type) ? m_eStrategist : kNoPerson;
    m_Record.eYouseiCity = m_eYouseiCity;
    m_Record.nYobihei = m_nYobihei;
    for (SShutsujinUnitParam& unit : m_Record.sUnit) {
        unit.nWord = 0;
    }
    // The base's part comes last, when the record is complete, because GetParam hands out m_Record
    // without any further work.
    CQuorDialog::EnterDecideButton();
}

void CShutsujinCmdDialog::EnterCancelButton() { CQuorDialog::EnterCancelButton(); }
