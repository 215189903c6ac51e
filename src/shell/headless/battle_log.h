// The per-tick log of a battle: written only from what the battle scene holds (never from clocks or
// addresses), so that the same battle gives the same log byte for byte. A header line (stage, seed,
// unit sources per side, map war, the player's side, a campaign battle's stage), a line per tick
// (tick, order step, state hash, side totals, reserves, the main armies' command points, the units in
// play) and an end line (winners, end reason, ticks, the units routed, captured, killed and withdrawn
// per side), after which a campaign battle's line of the troops its units kept; a line per
// executed order (its step, side, queue, type and parameters) and, on request, a line per unit in use
// every tenth tick (slot, state, head position, troops, wounded, flags), on request the battle
// AI's line per side at each AI step, a line per cut-in started, in play order, a line per duel, and
// a line per change of a side's secret-plan button (its gauge or its name's colour).
// Order lines read back give the orders to replay.
#pragma once

#include <cstdint>
#include <string>

class CBtlCommand;
class CCampaignData;
struct SBtlDirectionData;
class CBtlSceneManager;

namespace battle_log {

std::string strHeader(const CBtlSceneManager& scene);
// The placement of side 1's units as the battle starts: "placement" and the deployment codes of its
// first ten units in army and slot order (1 the headquarters, 2..7 forts 0..5).
std::string strPlacement(const CBtlSceneManager& scene);
// A tick: its step, the state hash, the sides' totals, reserves, command points and units in play, the
// arrows started and in flight, and the route arrows started and in flight.
std::string strTick(const CBtlSceneManager& scene);
// The end line with the units' outcome as strOutcome took it (at the battle's last tick, while the
// units still exist).
std::string strEnd(const CBtlSceneManager& scene, const std::string& outcome);
// " routed <a>,<b> captured <a>,<b> killed <a>,<b> withdrawn <a>,<b>" of the units in use now.
std::string strOutcome();
// A campaign battle's last line: "campaign stage=<s> remaining=<24 values> wounded=<24 values>", the
// troops each unit slot of the campaign record kept and its wounded (the values joined by commas; 0
// without a record).
std::string strCampaign(int32_t stage, const CCampaignData* record);
// "order <step> <side> <i|m> <type> <p0> <p1> <p2>" (the step without the paused mark).
std::string strOrder(const CBtlCommand& order, int32_t side, char tag);
// The battle AI's line of an AI step for a side: "ai <tick> side <s> algo <index> line <current line>
// active <n> held <hex mask of the points side s holds>".
std::string strAi(int32_t tick, int32_t side);
// The battle AI's line of a side's change of strategy: "algo <tick> side <s> <old index> <new index>".
std::string strAlgoChange(int32_t tick, int32_t side, uint32_t before, uint32_t after);
// A started cut-in's line: "cutin <tick> <kind> <p1>,<p2>,<p3> instant <0|1> enabled <0|1>".
std::string strCutin(int32_t tick, const SBtlDirectionData& data, bool enabled);
// A side's secret-plan button as its command bar shows it: "plan <tick> side <s> gauge <percent> name
// <the plan name's colour, hex>".
std::string strPlan(int32_t tick, int32_t side, uint32_t percent, uint32_t nameColour);
// A duel's line: "duel <tick> <slot A> <slot B> winner <w> loser <l> margin <m> rounds <n> code <c>"
// (the two slots of the pair by side, -1 for none; the result's words; the duel rules' code).
std::string strDuel(int32_t tick, const int32_t slots[2], const int32_t result[3], int32_t rounds, int32_t code);
// A scripted event's line: "event <e> fired tick <t>" for a battle event, "event end <e> fired tick
// <t>" for an end-of-battle event.
std::string strEvent(int32_t tick, int32_t list, int32_t event);
// A tutorial step's line: "tutorial <step> tick <t>".
std::string strTutorial(int32_t tick, int32_t step);
// The war council's end: the player's side, the plan chosen (-1 none) and the council's result (1
// decided, 0 quit).
std::string strCouncil(int32_t side, int32_t plan, int32_t result);
// The units' lines, slot order.
std::string strUnits();
// An order line read back: its order (the step in nTick), side and queue tag; false for any other
// line.
bool bParseOrder(const std::string& line, CBtlCommand* order, int32_t* side, char* tag);

}  // namespace battle_log
