// The search action (code 7): an officer at a talent facility looks every turn for an undiscovered
// officer in his city, for gold, for an unowned item and for an officer willing to be recruited. Its
// search steps serve the recruitment action as well.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "rules/quorfunc_search.h"
#include "strategy/turn/cmd_action_base.h"
#include "strategy/turn/cmd_params.h"

class CCity;
class CDistrict;
class CHouse;
class CPerson;

// What one turn's search steps (officer, gold, item, gold again) found.
struct STansakuOutcome {
    CPerson* pFound = nullptr;  // the officer discovered (or approached by a recruitment)
    ECity aeCity[quorfunc::kTansakuTargetCityMax] = {static_cast<ECity>(kNoIndex)};
    int32_t nCityCount = 0;
    int32_t nRecruited = 0;  // the officer discovered joined the force
    int32_t nHidden = 0;     // undiscovered officers in the target cities
    int32_t nBushou = 0;     // an officer was discovered
    int32_t nGoldFound = 0;
    int32_t nGold = 0;  // the amount found
    int32_t nItemFound = 0;
    EItem eItem = static_cast<EItem>(kNoIndex);
    int32_t nListed = 0;  // unowned items in the city
};

class CStraegyTansakuCmdAction : public CCmdActionBase {
public:
    ~CStraegyTansakuCmdAction() override = default;
    // One turn of search: the search steps, then, with nothing found, a recruitment among the
    // city's candidates, the yearly appointment notice, and the facility's result record. 1 after a
    // run; 3 when the unit is null, when the officer's home city, its district or force is missing
    // (the unit stays), or when the officer or his facility is missing (the unit is cancelled).
    int32_t Action(CActionUnit* unit, CTacMainBase* main) override;
    // Code 7, the officer at his facility, target -1, counter 0. Null when no unit is free or the
    // officer is missing.
    static CActionUnit* ExecuteCommand(const SStrategyTansakuCmdParam& param);

    // Looks for an undiscovered officer in the target cities of home (home alone); one discovered
    // becomes free there and, when he would serve and the force takes him, joins the searcher's
    // district (recruited 1). In the player's directly ruled district the player decides; one the
    // player or the computer passes over refuses the searcher's force. 1 when an officer was
    // discovered (found), else 0; hidden receives the undiscovered officers counted.
    static int32_t Action_SearchBushou(const CPerson* searcher, const CCity* home, const CHouse* facility,
                                       ECity* cities, int32_t& cityCount, int32_t& recruited, int32_t& hidden,
                                       CPerson*& found, CTacMainBase* main);
    // Gold, when chance beats the searcher's draw: parameter 343 plus a draw of 0..300 into amount,
    // added to the district's gold (at most 10,000,000). 1 when found.
    static int32_t Action_SearchGold(const CActionUnit* unit, const CPerson* searcher, CDistrict* district,
                                     int32_t& amount, int32_t chance);
    // An unowned item lying in home, for a searcher with skill 5: the first of the shuffled list whose
    // discovery chance beats the draw goes to the unit's force. 1 (item set) only for the player's
    // force: a computer force keeps the item, yet the search goes on as if nothing was found. listed
    // receives the unowned items counted.
    static int32_t Action_SearchItem(const CActionUnit* unit, const CPerson* searcher, const CCity* home, EItem& item,
                                     int32_t& listed);

    // The search steps in their order, shared with the recruitment action: the officer; with nothing,
    // gold at parameter 342 (skill 5); with nothing still, the item, and without one gold at
    // parameter 375 (skill 5).
    static void SearchSteps(CActionUnit* unit, CPerson* searcher, const CCity* home, const CHouse* facility,
                            CDistrict* district, STansakuOutcome& outcome, CTacMainBase* main);
};
