// The chronicle of a computer-only game: a readable UTF-8 account, month by month, written only from
// what the game shows or records (the message transcript, the commit journal, the marches' battle
// notes and the realm's records), never from wall-clock time or addresses, so that the same game
// gives the same chronicle byte for byte.
//
// A month's block: its header (the month of play, the month counter and the calendar), every message
// shown, the promoted officer's lines (a game with a player's force), every commit of the AI, every battle and capture, the realm's changes between the month's
// start and its end (cities changing hands, forces destroyed or new, officers appearing, dying,
// entered out of play (a promoted officer's record, written dead until he comes into play), joining or
// leaving a force) and one summary line per force.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/data_index.h"
#include "strategy/diplomacy/gaikou_koushou_notes.h"
#include "strategy/turn/turn_battle_notes.h"

namespace chronicle {

// The month of play of the current pass: the month counter + 1 (see headless_run.h).
int32_t nPlayMonth();

// What the chronicle compares from one month to the next.
struct SRealmPicture {
    static constexpr int32_t kCityNum = 40;
    static constexpr int32_t kForceNum = 40;
    static constexpr int32_t kOfficerNum = 1500;

    int32_t anCityForce[kCityNum];
    bool abForce[kForceNum];
    std::string astrForceName[kForceNum];  // UTF-8, as the force was named when the picture was taken
    bool abOfficer[kOfficerNum];           // the slot holds an officer
    int32_t anMibun[kOfficerNum];
    int32_t anServing[kOfficerNum];  // the force a serving officer serves; -1 otherwise
};
SRealmPicture TakeRealmPicture();

// Names as the chronicle writes them: "officer 12 <name>", "city 3 <name>", "force 2 <name>" (the
// name from the game data, in UTF-8); "no city" and "no force" for -1.
std::string strOfficer(int32_t officer);
std::string strCity(int32_t city);
std::string strForce(int32_t force, const SRealmPicture* fallback = nullptr);

// The line that opens the chronicle of a new game the player made on the menus: the scenario (number
// and title), its start and the player's force.
std::string strNewGameLine();

class CChronicle final : public ITurnBattleListener, public IGaikouKoushouListener {
public:
    CChronicle() = default;
    ~CChronicle() override;
    CChronicle(const CChronicle&) = delete;
    CChronicle& operator=(const CChronicle&) = delete;

    // Starts listening to the marches' battles, takes the realm as it stands as the start of the next
    // month and forgets the transcript and the commit journal.
    void Begin();
    // Stops listening.
    void End();

    // The line of a loaded game's first pass with what the pass showed and did (it plays the saved
    // month from the player's turn on); then the realm taken and the journals forgotten as by Begin.
    std::string strLoadedPass(int32_t slot);
    // The block of the month that has just passed; then the realm taken and the journals forgotten.
    std::string strMonthPassed();
    // What the month the run was stopped in had shown and done by then, as its block lists it under
    // "== so far in <month> ==" with the forces' lines as they stand (a loaded game's first pass under
    // its loaded line, marked so far, without them); empty when it showed and did nothing. Then the
    // journals forgotten.
    std::string strMonthSoFar(int32_t loadedSlot);
    // What the game showed after the last month's block, once the loop has returned (a game clear's
    // narrations, its event and its reminiscence): the messages and the events, as a month's block
    // lists them, without a header; then the journals forgotten.
    std::string strAfterLastMonth();

    void OnTurnBattle(const STurnBattleNote& note) override;
    // The battles since the last call that left a side more soldiers, reserves and wounded than they
    // found (no battle may make soldiers), one line each.
    std::vector<std::string> TakeBattleProblems();
    void OnGaikouKoushou(const SGaikouKoushouNote& note) override;

private:
    void Restart();
    // What the pass since the last block showed, committed and fought, and how the realm changed;
    // the realm as the pass left it.
    SRealmPicture AppendPassRecord(std::string& out);
    static void HearBatteki(void* context, const char* line);

    SRealmPicture m_Start{};
    std::vector<STurnBattleNote> m_Battles;
    std::vector<SGaikouKoushouNote> m_Negotiations;
    std::vector<std::string> m_BattleProblems;
    std::vector<std::string> m_Batteki;  // the promoted officer's lines of the month, in order
    bool m_bListening = false;
};

}  // namespace chronicle
