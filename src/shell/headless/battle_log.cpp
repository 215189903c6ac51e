// The battle log's lines.
#include "shell/headless/battle_log.h"

#include <cstdio>
#include <cstring>

#include "battle/ai/btl_algo_common.h"
#include "battle/ai/btl_algo_manager.h"
#include "battle/ai/btl_algo_map_info.h"
#include "battle/field/btl_arrow_manager.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/presentation/btl_direction_base.h"
#include "battle/scene/btl_command.h"
#include "battle/scene/btl_init_param.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/scene/campaign_config.h"
#include "modes/campaign/campaign_data.h"

namespace {

// Turns the state of a running battle into lines of text, and reads order lines back. The
// functions change nothing in the battle: they take the scene or plain values from the caller, and
// the units, arrows and strategies from the global managers, whose absence gives zeros or empty
// text. Lines come back with their newline, except the fragment from strOutcome, which is passed
// to strEnd to be placed before its newline. strOrder and bParseOrder share one field order, so a
// change to either format must be made in both.
constexpr uint32_t kStateRouted = 0x1;

// The units of each side whose state bits hold the bit.
std::string strCounts(uint32_t flag)
{
    // Both sides start at zero, so without a unit manager the answer is still the pair "0,0".
    int32_t counts[btl::kSideNum] = {};
    for (int32_t slot = 0; slot < btl::kUnitSlotNum; ++slot) {
        const CUnitFormation* unit = g_pUnitManager != nullptr ? g_pUnitManager->pcGetUnit(slot) : nullptr;
        if (unit != nullptr && (unit->dwGetState() & flag) != 0) {
            // Slots are laid out side by side: with n slots per side, 0 to n-1 divide to index 0
            // and n to 2n-1 to index 1. The two-entry result relies on that layout.
            ++counts[slot / btl::kUnitSlotsPerSide];
        }
    }
    return std::to_string(counts[0]) + "," + std::to_string(counts[1]);
}

std::string strPair(int32_t a, int32_t b) { return std::to_string(a) + "," + std::to_string(b); }

// The projectiles started since the battle began and those in flight now, then the same of the route
// arrows (none without the rings).
std::string strArrows()
{
    const CBtlArrowManager* arrows = g_pBtlArrowManager;
    // Started comes before active in each pair, so a ring with 7 started and 2 in flight reads
    // "7,2".
    const auto ring = [arrows](int32_t n) {
        return arrows != nullptr ? strPair(arrows->nGetStartedNum(n), arrows->nGetActiveNum(n)) : strPair(0, 0);
    };
    return ring(0) + " route " + ring(1);
}

}  // namespace

namespace battle_log {

// Without init parameters there is no stage or seed to print, so the line is a fixed "battle
// none".
std::string strHeader(const CBtlSceneManager& scene)
{
    const CBtlSceneManager::SInitParam* param = scene.pcGetInitParam();
    if (param == nullptr) {
        return "battle none\n";
    }
    // The campaign configuration is read only when the scene is a campaign; for other battles the
    // field is left out altogether instead of being printed as zero.
    return "battle stage=" + std::to_string(param->nStage) + " seed=" + strPair(param->sSeedHigh, param->sSeedLow) +
           " sources=" + strPair(param->nGetUnitSrcCount(0), param->nGetUnitSrcCount(1)) +
           " map_war=" + std::to_string(scene.isMapWarBattle() != 0 ? 1 : 0) +
           " player_side=" + std::to_string(CBtlSceneManager::eGetPlayerSide()) +
           (scene.isCampaign() != 0 ? " campaign=" + std::to_string(pcGetCampaignConfig()->nGetStage()) : "") + "\n";
}

// Covers only the armies of the second side, whose indices begin at kArmiesPerSide. Null
// parameters end the outer loop before anything is read through them, leaving the bare word.
std::string strPlacement(const CBtlSceneManager& scene)
{
    const CBtlSceneManager::SInitParam* param = scene.pcGetInitParam();
    std::string line = "placement";
    int32_t shown = 0;
    for (int32_t army = btl::kArmiesPerSide; param != nullptr && army < btl::kArmyNum; ++army) {
        // An army whose first source is invalid is skipped whole, even if later entries are valid.
        // The limit of ten runs across armies: one entered with shown at 8 adds at most two codes.
        for (int32_t k = 0; param->aUnitSrc[army][0].isValid() && k < btl::kUnitsPerArmy && shown < 10; ++k) {
            if (param->aUnitSrc[army][k].isValid()) {
                // Invalid sources leave no gap, so a code's place in the line does not tell which
                // unit index it belongs to.
                line += " " + std::to_string(param->anLocateCode[army][k]);
                ++shown;
            }
        }
    }
    return line + "\n";
}

std::string strTick(const CBtlSceneManager& scene)
{
    char hash[16];
    // The hash is padded to eight hex digits, so 0x1f prints as 0000001f and the field keeps its
    // width from tick to tick.
    std::snprintf(hash, sizeof(hash), "%08x", static_cast<unsigned>(scene.nGetHash()));
    // The totals, reserves and units in play are asked for by side, 0 and 1, but the points by
    // army: 0 and kArmiesPerSide are the first army of each side.
    return "tick " + std::to_string(scene.nGetTick()) + " step " + std::to_string(scene.nGetOrderStep()) + " hash " +
           hash + " total " + strPair(scene.nGetSideTotal(0), scene.nGetSideTotal(1)) + " reserve " +
           strPair(scene.nGetYobihei(0), scene.nGetYobihei(1)) + " points " +
           strPair(scene.nGetSaihaiPoint(0), scene.nGetSaihaiPoint(btl::kArmiesPerSide)) + " in_play " +
           strPair(scene.nGetInPlay(0), scene.nGetInPlay(1)) + " arrows " + strArrows() + "\n";
}

// Reads the units as they stand at the call, so it has to run while the unit manager still holds
// them. A unit with several of these bits is counted under each.
std::string strOutcome()
{
    return " routed " + strCounts(kStateRouted) + " captured " + strCounts(CUnitFormation::kStateCaptured) + " killed " +
           strCounts(CUnitFormation::kStateKilled) + " withdrawn " + strCounts(CUnitFormation::kStateWithdrawn);
}

// The outcome is joined on with no separator, which is why strOutcome begins with a space; an
// empty string simply ends the line after the ticks.
std::string strEnd(const CBtlSceneManager& scene, const std::string& outcome)
{
    return "end winner " + strPair(scene.nGetWinner(0), scene.nGetWinner(1)) + " reason " +
           std::to_string(scene.nGetEndReason()) + " ticks " + std::to_string(scene.nGetTick()) + outcome + "\n";
}

// A null record still prints a zero for every slot, so both lists keep the same number of entries.
std::string strCampaign(int32_t stage, const CCampaignData* record)
{
    std::string remaining;
    std::string wounded;
    for (int32_t slot = 0; slot < CCampaignData::kHeiryokuNum; ++slot) {
        const char* comma = slot == 0 ? "" : ",";
        remaining += comma + std::to_string(record != nullptr ? record->nGetHeiryoku(slot) : 0);
        wounded += comma + std::to_string(record != nullptr ? record->nGetFushouhei(slot) : 0);
    }
    return "campaign stage=" + std::to_string(stage) + " remaining=" + remaining + " wounded=" + wounded + "\n";
}

// The paused bit is masked out of the tick, so the printed number is the plain step and the line
// does not tell that the order was given while paused.
std::string strOrder(const CBtlCommand& order, int32_t side, char tag)
{
    char line[160];
    std::snprintf(line, sizeof(line), "order %d %d %c %d %d %d %d\n",
                  static_cast<int>(order.nTick & ~CBtlCommand::kPausedBit), static_cast<int>(side), tag,
                  static_cast<int>(order.eCommand), static_cast<int>(order.anParam[0]),
                  static_cast<int>(order.anParam[1]), static_cast<int>(order.anParam[2]));
    return line;
}

// The instant field may hold any nonzero value and is reduced to 1, so equal cut-ins give equal
// lines.
std::string strCutin(int32_t tick, const SBtlDirectionData& data, bool enabled)
{
    char line[160];
    std::snprintf(line, sizeof(line), "cutin %d %d %d,%d,%d instant %d enabled %d\n", static_cast<int>(tick),
                  static_cast<int>(data.eKind), static_cast<int>(data.anParam[0]), static_cast<int>(data.anParam[1]),
                  static_cast<int>(data.anParam[2]), data.nInstant != 0 ? 1 : 0, enabled ? 1 : 0);
    return line;
}

// The gauge is printed in decimal and the name colour as eight hex digits.
std::string strPlan(int32_t tick, int32_t side, uint32_t percent, uint32_t nameColour)
{
    char line[80];
    std::snprintf(line, sizeof(line), "plan %d side %d gauge %u name %08x\n", static_cast<int>(tick),
                  static_cast<int>(side), static_cast<unsigned>(percent), static_cast<unsigned>(nameColour));
    return line;
}

// slots must hold two entries and result three, in the order winner, loser, margin; the array
// sizes in the signature are not enforced by the language.
std::string strDuel(int32_t tick, const int32_t slots[2], const int32_t result[3], int32_t rounds, int32_t code)
{
    char line[200];
    std::snprintf(line, sizeof(line), "duel %d %d %d winner %d loser %d margin %d rounds %d code %d\n",
                  static_cast<int>(tick), static_cast<int>(slots[0]), static_cast<int>(slots[1]),
                  static_cast<int>(result[0]), static_cast<int>(result[1]), static_cast<int>(result[2]),
                  static_cast<int>(rounds), static_cast<int>(code));
    return line;
}

std::string strEvent(int32_t tick, int32_t list, int32_t event)
{
    char line[80];
    // List 0 has no prefix and any other list gets "end ", with its own space: event 5 at tick 30
    // reads "event 5 fired tick 30" or "event end 5 fired tick 30".
    std::snprintf(line, sizeof(line), "event %s%d fired tick %d\n", list == 0 ? "" : "end ", static_cast<int>(event),
                  static_cast<int>(tick));
    return line;
}

std::string strTutorial(int32_t tick, int32_t step)
{
    char line[64];
    // The step comes first and the tick last, unlike the lines that lead with the tick.
    std::snprintf(line, sizeof(line), "tutorial %d tick %d\n", static_cast<int>(step), static_cast<int>(tick));
    return line;
}

std::string strCouncil(int32_t side, int32_t plan, int32_t result)
{
    char line[64];
    std::snprintf(line, sizeof(line), "council side %d plan %d result %d\n", static_cast<int>(side),
                  static_cast<int>(plan), static_cast<int>(result));
    return line;
}

// Gives one line per existing unit, and an empty string without a unit manager. Empty slots are
// passed over, so units are told apart by the printed slot, not by line position.
std::string strUnits()
{
    std::string out;
    for (int32_t slot = 0; g_pUnitManager != nullptr && slot < btl::kUnitSlotNum; ++slot) {
        const CUnitFormation* unit = g_pUnitManager->pcGetUnit(slot);
        if (unit == nullptr) {
            continue;
        }
        char line[192];
        // The state is the decimal value of eGetState, while flags shows the raw bits that
        // strCounts tests.
        std::snprintf(line, sizeof(line), "unit %d state %d pos %d,%d troops %d wounded %d flags %08x\n",
                      static_cast<int>(slot), static_cast<int>(unit->eGetState()),
                      static_cast<int>(unit->ptGetHeadMilliMeterPos().x), static_cast<int>(unit->ptGetHeadMilliMeterPos().y),
                      static_cast<int>(unit->nGetHeiryoku()), static_cast<int>(unit->nGetShouhei()),
                      static_cast<unsigned>(unit->dwGetState()));
        out += line;
    }
    return out;
}

// Accepts exactly one order line without its newline. On false, the three outputs are left
// untouched.
bool bParseOrder(const std::string& line, CBtlCommand* order, int32_t* side, char* tag)
{
    int step = 0;
    int s = 0;
    char t = 0;
    int type = 0;
    int p[3] = {};
    int consumed = 0;
    // The %n count is not part of sscanf's result, so seven conversions mean a full match.
    // Comparing it with the length refuses trailing text: "order 12 0 i 3 1 2 0" consumes 20 of 20
    // characters, but with a newline 20 of 21 and fails. Only side and tag are checked for their
    // values.
    if (std::sscanf(line.c_str(), "order %d %d %c %d %d %d %d%n", &step, &s, &t, &type, &p[0], &p[1], &p[2], &consumed) != 7 ||
        static_cast<size_t>(consumed) != line.size() || (s != 0 && s != 1) || (t != 'i' && t != 'm')) {
        return false;
    }
    // The step goes in as read, without a paused bit, since strOrder never prints one.
    order->Set(static_cast<EBtlCommand>(type), step, p, 3);
    *side = s;
    *tag = t;
    return true;
}

// Without a manager the line is still written, with kAlgoNum as the strategy index and zeros for
// line, active and held.
std::string strAi(int32_t tick, int32_t side)
{
    const CBtlAlgoManager* manager = g_pBtlAlgoManager;
    const uint32_t index = manager != nullptr ? manager->uiGetAlgoIndex(side) : CBtlAlgoManager::kAlgoNum;
    const CBtlAlgoMapInfo* map = manager != nullptr ? manager->pcGetMapInfo() : nullptr;
    // Every strategy of the table stands on the frame.
    const auto* strategy = manager != nullptr ? static_cast<const CBtlAlgoCommon*>(manager->pcGetAlgo(index)) : nullptr;
    // Packs the points this side holds into a mask, bit i for point i: holding points 0 and 3
    // gives 1 + 8, printed as "held 9". The 32-bit mask needs kPointNum to be at most 32.
    uint32_t held = 0;
    const uint32_t bit = side == 0 ? SAlgoPoint::kHeld0 : SAlgoPoint::kHeld1;
    for (int32_t i = 0; i < CBtlAlgoMapInfo::kPointNum && map != nullptr; ++i) {
        const SAlgoPoint* point = map->psGetPoint(i);
        if (point != nullptr && (point->dwFlags & bit) != 0) {
            held |= 1u << i;
        }
    }
    char line[160];
    std::snprintf(line, sizeof(line), "ai %d side %d algo %u line %d active %d held %x\n", static_cast<int>(tick),
                  static_cast<int>(side), static_cast<unsigned>(index), map != nullptr ? static_cast<int>(map->nGetCurrentLine(side)) : 0,
                  strategy != nullptr ? static_cast<int>(strategy->nGetMovedNum()) : 0, static_cast<unsigned>(held));
    return line;
}

// The index being left is printed before the one taken up: "algo 40 side 1 2 5" is a change from 2
// to 5.
std::string strAlgoChange(int32_t tick, int32_t side, uint32_t before, uint32_t after)
{
    char line[80];
    std::snprintf(line, sizeof(line), "algo %d side %d %u %u\n", static_cast<int>(tick), static_cast<int>(side),
                  static_cast<unsigned>(before), static_cast<unsigned>(after));
    return line;
}

}  // namespace battle_log
