// The battle tutorial on the scene: the 91 steps each run once as an advice page of the cut-in
// manager, the choice of the adviser and the player's officer, the opening sequence of each tutorial
// type and the sequences of the events the tutorial explains (grouping, tactics, delegation, gates,
// ambush, latent abilities, the battle's end).
#include <algorithm>

#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_soldier.h"
#include "battle/scene/btl_record.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "modes/campaign/campaign_data_util.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "shell/game_system.h"

namespace {

// The advice message of each step.
constexpr int16_t kStepMessage[CBtlSceneManager::kTutorialStepNum] = {
    6925, 6926, 6927, 6928, 6838, 6929, 6930, 6931, 6932, 6933,  // 0-9
    6934, 6935, 6936, 6937, 6938, 6940, 6939, 6941, 6942, 6943,  // 10-19
    6946, 6944, 6945, 6947, 7028, 7029, 7030, 7031, 7032, 7033,  // 20-29
    7034, 6954, 6956, 6957, 6958, 6959, 6960, 6961, 6962, 6963,  // 30-39
    6964, 7052, 7053, 7054, 7055, 7056, 7057, 7058, 7059, 7060,  // 40-49
    7061, 7062, 7063, 7064, 7065, 7066, 7067, 7068, 7069, 7070,  // 50-59
    7071, 7072, 7073, 7074, 7089, 7090, 7091, 7092, 7093, 7094,  // 60-69
    7095, 7096, 7097, 7098, 7099, 7100, 7101, 7102, 7103, 7104,  // 70-79
    7105, 7106, 7107, 7108, 7109, 7110, 7111, 7112, 7113, 7114,  // 80-89
    6915,                                                        // 90
};
// The step whose page the duel shows itself.
constexpr int32_t kStepDuel = 90;
// The officers: the online adviser, the adviser offline.
constexpr EPerson kOnlineAdviser = static_cast<EPerson>(194);
constexpr EPerson kAdviser = static_cast<EPerson>(1350);
// Force numbers run from 0 to 39 in the search for the player's force.
constexpr int32_t kForceNum = 40;
// Characters of officers who give no advice.
constexpr int32_t kNoAdviceCharacters[] = {15, 16, 2};
constexpr int32_t kParamAishouCap = 380;
constexpr int32_t kParamAishouDivisor = 381;
// The rank bonus is this base minus the rank number, so a lower number earns more: rank 10 adds
// 72, rank 80 adds 2.
constexpr int32_t kRankBase = 82;
// What the sequences queue: waits, chimes, camera moves, arrows.
constexpr int32_t kWaitMs = 200;
constexpr int32_t kLookMs = 1'000;
constexpr uint32_t kArrowMs = 2'000;
constexpr int32_t kChime = 21;
constexpr int32_t kChimeLatent = 30;
// Where the opening points at the total-information window's troop figures and at the command bar.
constexpr CNPOINT kTotalInfoDigits(24, 37);
constexpr CNPOINT kTotalInfoArrow(64, 32);
constexpr CNPOINT kBarArrow[2] = {CNPOINT(357, 43), CNPOINT(357, 100)};

// Null when the cut-in manager does not exist. Each helper below tests for that and then queues
// nothing, so the sequences can call them unconditionally.
CBtlDirectionManager* pTutoCutins() { return g_pBtlDirectionManager; }

void TutoWait(int32_t ms)
{
    if (CBtlDirectionManager* cutins = pTutoCutins()) {
        cutins->SetDirectionData(DIRECTION_WAIT, ms);
    }
}

void TutoChime(int32_t sound)
{
    if (CBtlDirectionManager* cutins = pTutoCutins()) {
        cutins->SetDirectionData(DIRECTION_SOUND, sound);
    }
}

void TutoResume()
{
    if (CBtlDirectionManager* cutins = pTutoCutins()) {
        cutins->SetDirectionData(DIRECTION_RESUMPTION);
    }
}

// The camera moves to the battle position's map-bitmap point.
void TutoLookAt(const CNPOINT& position)
{
    CBtlDirectionManager* cutins = pTutoCutins();
    if (cutins == nullptr) {
        return;
    }
    // The camera takes map-bitmap points while battle positions are in millimetres, so the
    // conversion has to come first.
    const CNPOINT map = CUnitManager::ptMilliMeterToMapPoint(position);
    cutins->SetDirectionData(DIRECTION_CAMERA_MOVE, map.x, map.y, kLookMs);
}

// The point is passed on unconverted. Callers give flag 1 with a point measured from a window's
// position and flag 0 with a battle position in millimetres.
void TutoArrowAt(const CNPOINT& point, int32_t screenFlags)
{
    if (CBtlDirectionManager* cutins = pTutoCutins()) {
        cutins->SetDirectionEffectArrow(point, screenFlags, 1, 0, kArrowMs);
    }
}

// Null for any side other than 0 and 1, and when the object manager does not exist.
const CBtlObjHeadQuarters* pcTutoHome(int32_t side)
{
    return g_pBtlObjManager != nullptr && (side == 0 || side == 1) ? g_pBtlObjManager->pcGetHeadQuartersBySide(side) : nullptr;
}

CNPOINT ptTutoApproach(const CBtlObjHeadQuarters& home)
{
    CNPOINT point;
    home.ptGetApproachMilliMeterPos(point);
    return point;
}

const CUnitFormation* pcTutoUnit(int32_t id) { return g_pUnitManager != nullptr ? g_pUnitManager->pcGetUnit(id) : nullptr; }

int32_t nTutoOpeMode() { return static_cast<int32_t>(pGetGame()->eGetBtlOpeMode()); }

// The officer who commands a unit of the battle, and whether the first such unit waits to reawake.
bool bTutoCommandsUnit(EPerson officer)
{
    const CFocusableObjList* all = g_pUnitManager != nullptr ? g_pUnitManager->pcGetListAll() : nullptr;
    for (const SFocusableObjNode* node = all != nullptr ? all->psGetNodeAt(0) : nullptr; node != nullptr; node = node->pNext) {
        if (node->pObj == nullptr || node->pObj->eGetObjType() != BTL_OBJ_UNIT) {
            continue;
        }
        // The type test above is what makes this cast valid, since the list can hold other kinds
        // of objects.
        const auto* unit = static_cast<const CUnitFormation*>(node->pObj);
        if (unit->pcGetSource() != nullptr && unit->pcGetSource()->ePerson == officer) {
            // The first unit with this officer settles the answer; a later unit of the same
            // officer is not looked at.
            return (unit->dwGetState() & CUnitFormation::kUnitReawake) == 0;
        }
    }
    // An officer without a unit gets the same answer as one whose unit waits to reawake.
    return false;
}

}  // namespace

bool CBtlSceneManager::isTutorialBattle() const { return m_nTutorial != 0 && m_nTutorialPage != 0 && !isOnlinePvP(0); }

// The flags are bits in two 64-bit words, so steps 0 to 127 can be asked about. Step 70 is bit 6
// of word 1 (70 >> 6 is 1, 70 & 63 is 6). The range test comes first because it guards the index;
// a step outside it reads as not run.
bool CBtlSceneManager::isTutorialFlag(int32_t step) const
{
    return step >= 0 && step < 128 && (m_aullTutorialSteps[step >> 6] >> (step & 63) & 1u) != 0;
}

int32_t CBtlSceneManager::nGetTutorialMessage(int32_t step)
{
    return step >= 0 && step < kTutorialStepNum ? kStepMessage[step] : -1;
}

// Runs a step at most once per battle and returns its message number, or -1 when the step is
// refused: out of range, no tutorial battle, or already run.
int32_t CBtlSceneManager::TriggerTutorial(int32_t step, int32_t still)
{
    // A step outside the table is refused, never used as an index.
    if (step < 0 || step >= kTutorialStepNum || !isTutorialBattle() || isTutorialFlag(step)) {
        return -1;
    }
    // Marked before the observer is called, so an observer that triggers the same step again gets
    // -1 instead of recursing.
    m_aullTutorialSteps[step >> 6] |= uint64_t{1} << (step & 63);
    const int32_t message = kStepMessage[step];
    if (m_pfnTutorialObserver != nullptr) {
        m_pfnTutorialObserver(m_pTutorialObserverContext, step);
    }
    // The duel's step is marked, reported to the observer and answered with its message like the
    // others, but no page is queued for it.
    if (step != kStepDuel && pTutoCutins() != nullptr) {
        pTutoCutins()->SetDirectionData(DIRECTION_ADVICE, message, 0, still);
    }
    return message;
}

// Picks the adviser and the player's officer. Online only the adviser is set and the player's
// officer keeps its value. A nonzero kind takes the campaign's officer; otherwise the ruler of the
// player's force is the officer and the best-scoring person of the ruler's district becomes the
// adviser.
void CBtlSceneManager::DecideTutorialPerson(int32_t battleOnly)
{
    if (isOnline(0)) {
        m_pTutorialAdviser = realm_lookup::pcPerson(kOnlineAdviser);
        return;
    }
    // This adviser stays whenever a later step returns early or no candidate scores above 0.
    m_pTutorialAdviser = realm_lookup::pcPerson(kAdviser);
    if (m_nTutorialKind != 0) {
        m_pTutorialPlayer = CAMPAIGN_DATA_UTIL::pcGetCampaignPerson();
        return;
    }
    m_pTutorialPlayer = nullptr;
    const CForce* force = nullptr;
    // The loop condition also tests the force, so the search stops at the first one that is the
    // player's.
    for (int32_t f = 0; f < kForceNum && force == nullptr; ++f) {
        const CForce* candidate = cGetForceElement()->pcGetForce(static_cast<EForce>(f));
        force = candidate != nullptr && candidate->IsPlayers() ? candidate : nullptr;
    }
    const EPerson rulerNumber = force != nullptr ? force->eGetSovereign() : static_cast<EPerson>(-1);
    const CPerson* ruler = rulerNumber != -1 ? realm_lookup::pcPerson(rulerNumber) : nullptr;
    if (ruler == nullptr) {
        return;
    }
    m_pTutorialPlayer = ruler;
    CDistrict* district = cGetDistrictElement()->pcGetDistrict(ruler->eGetDistrict());
    if (district == nullptr) {
        return;
    }
    // Static, so the large array stays off the stack. Only the first count entries belong to the
    // current call; the rest may be left from an earlier one.
    static EPerson s_aeCandidate[CPerson::kPersonNum];
    int32_t count = 0;
    quorfunc::GetDistrictPersonArray(district, s_aeCandidate, count, 0, 1);
    // At least 1, so a parameter that is missing or 0 cannot cause a division by zero.
    const int32_t divisor = std::max(nAdjustParam(kParamAishouDivisor), 1);
    const int32_t cap = nAdjustParam(kParamAishouCap);
    int64_t best = 0;
    for (int32_t i = 0; i < std::min(count, CPerson::kPersonNum); ++i) {
        const CPerson* c = realm_lookup::pcPerson(s_aeCandidate[i]);
        // The unit test applies only when battleOnly is set. The null test must stay first, since
        // the later tests dereference the candidate.
        if (c == nullptr || c == ruler || (battleOnly != 0 && !bTutoCommandsUnit(s_aeCandidate[i])) ||
            quorfunc::IsSuperiorForMsg(c, ruler) ||
            std::find(std::begin(kNoAdviceCharacters), std::end(kNoAdviceCharacters), c->nGetCharacter()) !=
                std::end(kNoAdviceCharacters)) {
            continue;
        }
        // The compatibility value is divided and capped, then taken off the intelligence. With
        // intelligence 80, value 30, divisor 2 and cap 20 this gives (80 - 15) * 1000 = 65000. The
        // factor of 1000 leaves room for the rank to decide between candidates who are otherwise
        // equal: rank 10 makes it 65072.
        int64_t score = (int64_t{c->nGetChiryoku()} - std::min(c->GetAishou(ruler) / divisor, cap)) * 1000;
        if (c->eGetRank() != -1) {
            score += kRankBase - c->eGetRank();
        }
        // Strictly greater, so among equal scores the candidate listed first is kept.
        if (score > best) {
            best = score;
            m_pTutorialAdviser = c;
        }
    }
}

// Queues the opening sequence of the tutorial type. Directions play from a queue, so the order of
// the calls here is the order the player sees.
void CBtlSceneManager::InitializeTutorial()
{
    DecideTutorialPerson(0);
    // Cleared before the first trigger; a flag left from an earlier battle would make its step be
    // refused.
    m_aullTutorialSteps[0] = 0;
    m_aullTutorialSteps[1] = 0;
    if (m_nTutorialType == 1) {
        TriggerTutorialGrouping();
        return;
    }
    if (m_nTutorialType == 2) {
        TutoWait(kWaitMs);
        TutoChime(kChime);
        for (int32_t step = 64; step <= 67; ++step) {
            TriggerTutorial(step);
        }
        TutoResume();
        return;
    }
    if (m_nTutorialType != 0) {
        return;
    }
    const bool online = isOnline(0);
    TutoWait(kWaitMs);
    TutoChime(kChime);
    TriggerTutorial(online ? 1 : 0);
    TriggerTutorial(2);
    // The two offsets add up to (88, 69) from the window's position: a window at (100, 10) gets
    // its arrow at (188, 79).
    TutoArrowAt(m_TotalInfoWindow.ptGetAreaPosAbs() + kTotalInfoDigits + kTotalInfoArrow, 1);
    TutoWait(kWaitMs);
    TriggerTutorial(online ? 4 : 3);
    if (CBtlDirectionManager* cutins = pTutoCutins()) {
        // One direction carries both bar points, x and y of each first, and the duration last. The
        // 8 passed below must match the number of values.
        const int32_t bar[] = {kBarArrow[0].x, kBarArrow[0].y, kBarArrow[1].x, kBarArrow[1].y, 3, 1, 0,
                               static_cast<int32_t>(kArrowMs)};
        cutins->SetDirectionData(DIRECTION_EFFECT_ARROW, bar, 8);
    }
    TutoWait(kWaitMs);
    TriggerTutorial(5);
    TutoResume();
    // Any answer other than 1 counts as side 0, so that player ^ 1 below is the opposing side, 0
    // or 1.
    const int32_t player = eGetPlayerSide() == 1 ? 1 : 0;
    // Without an enemy headquarters the camera move and arrow are left out, but step 6 still
    // follows.
    if (const CBtlObjHeadQuarters* enemy = pcTutoHome(player ^ 1)) {
        TutoLookAt(ptTutoApproach(*enemy));
        TutoWait(kWaitMs);
        TutoArrowAt(ptTutoApproach(*enemy), 0);
        TutoWait(kWaitMs);
    }
    TriggerTutorial(6);
    if (const CBtlObjHeadQuarters* own = pcTutoHome(player)) {
        TutoLookAt(ptTutoApproach(*own));
        TutoWait(kWaitMs);
    }
    // The control scheme's pair of steps, the first beside still 30.
    constexpr int32_t kSchemeSteps[3][2] = {{9, 10}, {11, 12}, {7, 8}};
    // The mode is the row of the table: mode 2 runs step 7 with still 30 and then step 8. A mode
    // outside 0 to 2 runs neither and must not index the table.
    const int32_t mode = nTutoOpeMode();
    if (mode >= 0 && mode <= 2) {
        TriggerTutorial(kSchemeSteps[mode][0], 30);
        TriggerTutorial(kSchemeSteps[mode][1]);
    }
    TutoWait(kWaitMs);
    CFocusableObjList* list = g_pUnitManager != nullptr ? g_pUnitManager->pcGetListSides(player) : nullptr;
    const SFocusableObjNode* first = list != nullptr ? list->psGetNodeAt(0) : nullptr;
    // Only the head of the player's unit list is considered; if it is not a unit or has no
    // commander, no arrow is queued.
    if (first != nullptr && first->pObj != nullptr && first->pObj->eGetObjType() == BTL_OBJ_UNIT) {
        const CUnitSoldier* commander = static_cast<const CUnitFormation*>(first->pObj)->pcGetCommander();
        if (commander != nullptr) {
            TutoArrowAt(commander->ptGetPrevMilliMeterPos(), 0);
        }
    }
    TutoWait(kWaitMs);
    TutoResume();
}

void CBtlSceneManager::TriggerTutorialGrouping()
{
    // Waits, chimes and resumptions have no once-only check of their own, so the first step's flag
    // guards the whole sequence. Without it a second call would chime and resume with no page
    // between. The sequences below use the same guard.
    if (!isTutorialBattle() || isTutorialFlag(41)) {
        return;
    }
    TutoWait(kWaitMs);
    TutoChime(kChime);
    for (int32_t step = 41; step <= 44; ++step) {
        TriggerTutorial(step);
    }
    TutoResume();
}

void CBtlSceneManager::TriggerTutorialTactics()
{
    if (!isTutorialBattle() || m_nTutorialType != 1 || isTutorialFlag(45)) {
        return;
    }
    TutoChime(kChime);
    TriggerTutorial(45);
    TriggerTutorial(46);
    // The second argument is the still shown beside the page.
    TriggerTutorial(47, 40);
    TriggerTutorial(48, 41);
    TriggerTutorial(49);
    TriggerTutorial(50);
    TutoResume();
}

void CBtlSceneManager::TriggerTutorialInin()
{
    // Not tied to a tutorial type, unlike the tactics sequence; the battle's end also calls this
    // for type 0.
    if (!isTutorialBattle() || isTutorialFlag(36)) {
        return;
    }
    TutoChime(kChime);
    TriggerTutorial(36);
    // One page per control scheme: mode 0 gives step 38, mode 1 step 39, and mode 2 step 37 with
    // still 39. Any other mode gets step 36 alone.
    switch (nTutoOpeMode()) {
    case 0:
        TriggerTutorial(38);
        break;
    case 1:
        TriggerTutorial(39);
        break;
    case 2:
        TriggerTutorial(37, 39);
        break;
    default:
        break;
    }
    TutoResume();
}

void CBtlSceneManager::TriggerTutorialGateDestruction(const CNPOINT& position)
{
    if (!isTutorialBattle() || m_nTutorialType != 1 || isTutorialFlag(59)) {
        return;
    }
    // Camera and arrow are queued ahead of the pages, so the gate is in view when they open.
    TutoLookAt(position);
    TutoArrowAt(position, 0);
    TutoWait(kWaitMs);
    TriggerTutorial(59);
    TriggerTutorial(60);
    TutoResume();
}

void CBtlSceneManager::TriggerTutorialAmbush(int32_t unit)
{
    const CUnitFormation* u = pcTutoUnit(unit);
    // An unknown unit or one without a commander leaves step 61 unmarked, so a later ambush can
    // still explain it.
    if (!isTutorialBattle() || m_nTutorialType != 1 || isTutorialFlag(61) || u == nullptr || u->pcGetCommander() == nullptr) {
        return;
    }
    // Read once, so the camera and the arrow get the same point even though the commander may
    // move.
    const CNPOINT at = u->pcGetCommander()->ptGetPrevMilliMeterPos();
    TutoChime(kChime);
    TutoLookAt(at);
    TutoArrowAt(at, 0);
    TutoWait(kWaitMs);
    TriggerTutorial(61);
    TutoResume();
}

void CBtlSceneManager::TriggerTutorialSenzai(int32_t unit)
{
    const CUnitFormation* u = pcTutoUnit(unit);
    if (!isTutorialBattle() || m_nTutorialType != 2 || isTutorialFlag(71) || u == nullptr || u->pcGetCommander() == nullptr) {
        return;
    }
    const CNPOINT at = u->pcGetCommander()->ptGetDisplayPos();
    TutoLookAt(at);
    TutoArrowAt(at, 0);
    // The chime is queued after the camera move and the arrow here, whereas the ambush sequence
    // starts with it.
    TutoChime(kChimeLatent);
    TutoWait(kWaitMs);
    TriggerTutorial(71);
    TriggerTutorial(72, 53);
    TriggerTutorial(73, 54);
    TriggerTutorial(74, 55);
    TriggerTutorial(75);
    TutoResume();
}

// Shows the closing pages of the tutorial type, or none when the record reports that all
// retreated.
void CBtlSceneManager::TriggerTutorialBattleEnd()
{
    if (!isTutorialBattle() || CBtlRecord::IsAllRetreat()) {
        return;
    }
    switch (m_nTutorialType) {
    case 0:
        // No outer guard is needed here: each step refuses a second run, and the delegation
        // sequence skips itself if it was already explained.
        TriggerTutorial(35);
        TriggerTutorialInin();
        TriggerTutorial(40);
        break;
    case 1:
        if (!isTutorialFlag(62)) {
            TriggerTutorial(62);
            TriggerTutorial(63);
        }
        break;
    case 2:
        if (!isTutorialFlag(78)) {
            TriggerTutorial(78);
            TriggerTutorial(79);
        }
        break;
    default:
        break;
    }
}

// The first two values must both be nonzero for isTutorialBattle to hold. The kind decides how
// DecideTutorialPerson finds the player's officer, so it has to be set before InitializeTutorial
// runs.
void CBtlSceneManager::SetTutorial(int32_t tutorial, int32_t page, int32_t kind)
{
    m_nTutorial = tutorial;
    m_nTutorialPage = page;
    m_nTutorialKind = kind;
}
