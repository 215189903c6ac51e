// The after-battle settlement: the fixed order of its steps over one fought battle, what passes
// between them, and its early end when the game ended during the army step.
#include <algorithm>
#include <cstdint>

#include "gamedata/foreigner_force.h"
#include "gamedata/person.h"
#include "rules/quorfunc_recruit.h"
#include "shell/game_system.h"
#include "sound/sound_manager.h"
#include "strategy/screen/tac_main_base.h"
#include "strategy/turn/turn_after_battle.h"
#include "strategy/turn/turn_after_battle_accounts.h"
#include "strategy/turn/turn_after_battle_foreigner.h"
#include "strategy/turn/turn_after_battle_growth.h"
#include "strategy/turn/turn_after_battle_gunzei.h"
#include "strategy/turn/turn_after_battle_jingle.h"
#include "strategy/turn/turn_after_battle_sovereign.h"
#include "strategy/turn/turn_battle.h"
#include "strategy/turn/turn_battle_lookup.h"
#include "strategy/turn/turn_fallen_city.h"

namespace {

// Settles one fought battle by running the steps of the other after-battle files in a fixed order.
// AfterBattle first looks up both sides and takes down what later steps would find changed: the
// winner, the retreat city and the unit slots. The result step then moves troops, prisoners and
// rations and fills the ruler, captor and loss data. The city blinks, the armies are dealt with,
// and only if the game goes on do the lasting effects on forces, city and prisoners follow.
constexpr int32_t kAfterBattleFadeMs = 2000;
constexpr int32_t kAfterBattleBlinkCount = 5;

// The sides and forces of one battle, looked up once before any step runs.
struct SAfterBattleSides {
    CGunzei* pAttacker;
    CDistrict* pAttackerDistrict;
    CForce* pAttackerForce;
    CForeignerForce* pAttackerForeign;
    CGunzei* pDefender;
    CForce* pDefenderForce;
    CGunzei* pSecond;
    CForce* pSecondForce;
};

SAfterBattleSides LookUpAfterBattleSides(EGunzei* armies) {
    SAfterBattleSides sides{};
    sides.pAttacker = pcBtlArmyAt(armies, kBattleAttackerMain);
    sides.pAttackerDistrict = pcBtlArmyDistrict(sides.pAttacker);
    sides.pAttackerForce = pcBtlArmyForce(sides.pAttacker);
    // The member call needs an army, hence the null test here. A battle of foreigners may have
    // this set while pAttackerForce is null.
    sides.pAttackerForeign = sides.pAttacker != nullptr ? sides.pAttacker->pGetForeignerForce() : nullptr;
    sides.pDefender = pcBtlArmyAt(armies, kBattleDefenderMain);
    sides.pDefenderForce = pcBtlArmyForce(sides.pDefender);
    sides.pSecond = pcBtlArmyAt(armies, kBattleDefenderSecond);
    sides.pSecondForce = pcBtlArmyForce(sides.pSecond);
    return sides;
}

// The taken city blinks in the attacking force's banner colours.
void BlinkTakenCity(CTacMainBase& screen, const CCity& city, const CForce& force) {
    screen.UpdateUI();
    SCityColor colours[CTacMainBase::kCityNum] = {};
    const int32_t c = city.eGetNumber();
    // A city number outside the table leaves all the colours at their zero default; otherwise only
    // the taken city's entry is set.
    if (c >= 0 && c < CTacMainBase::kCityNum) {
        colours[c] = GetForceCityColour(force.eGetNumber());
    }
    screen.BlinkCities2(colours, kAfterBattleBlinkCount, 0, 0);
}

}  // namespace

void AfterBattle(EGunzei* armies, CCity* city, EAvanBattleResult result, CTacMainBase*& screen,
                 ovra::IMemoryAllocator* allocator, int32_t foreignBattle) {
    // The city must be the very entry its number leads to in the city table; a copy carrying the
    // same number is turned away before anything changes.
    if (allocator == nullptr || armies == nullptr || city == nullptr || pcBtlCity(city->eGetNumber()) != city) {
        return;
    }
    const SAfterBattleSides sides = LookUpAfterBattleSides(armies);
    // Either kind of attacker will do, but the defender needs both an army and a force. The second
    // defender is optional, so its pointers may be null in the steps below.
    if ((sides.pAttackerForce == nullptr && sides.pAttackerForeign == nullptr) || sides.pDefender == nullptr ||
        sides.pDefenderForce == nullptr) {
        return;
    }
    const bool foreign = foreignBattle != 0;

    const EBTL_SIDE winner = eGetBattleWinnerSide(sides.pAttacker);
    const bool attackerWon = winner == kBattleSideAttacker;
    // Picked before the result step dissolves armies left without units, so a record freed there
    // cannot be the one chosen.
    CGunzei* freeArmy = pcGetEmptyGunzei();
    EPerson capturedRulers[kBattleArmyListNum];
    EPerson captors[kBattleArmyListNum];
    // Both lists run parallel to the army list: entry i names the ruler captured from army i and
    // the leader who took him. kNoPerson means no capture, and the result step writes only the
    // entries it needs.
    std::fill(std::begin(capturedRulers), std::end(capturedRulers), kNoPerson);
    std::fill(std::begin(captors), std::end(captors), kNoPerson);
    EPerson capturedInCityList[CPerson::kPersonNum];
    int32_t capturedInCity = 0;
    const ECity retreat = AffterBattle_GetTaikyakuCity(city);
    TBattleUnitRow unitTable[kBattleUnitTableRows];
    // Must come before the result step, which removes captured and killed units from their armies;
    // AfterBattle_ProcessSovereign still needs the slots as they were.
    FillBattleUnitTable(unitTable);

    ProcessHeisou(armies);
    AffterBattle_UsedHisaku(sides.pAttacker, sides.pDefender);
    // When this is skipped, capturedInCityList stays unfilled and its count 0, so the list may
    // only be read up to the count.
    if (!foreign && attackerWon) {
        AfterBattle_ProcessCityPerson(retreat, city, sides.pAttackerForce, armies, 1, 0, capturedInCityList,
                                      &capturedInCity, capturedRulers, captors);
    }
    int32_t lostSide0 = 0;
    int32_t lostSide1 = 0;
    // Needed even when nothing is shown: the last argument only switches the display, while the
    // sharing, captures and booking run regardless. The losses are summed per side from departure
    // soldiers less standing and wounded, before any sharing: 1000 departed, 600 standing and 150
    // wounded count as 250 lost.
    AfterBattle_ResultDisplay(capturedRulers, captors, city, armies, winner, capturedInCityList, capturedInCity,
                              lostSide0, lostSide1, allocator, result == kAvanBattleShown ? 1 : 0);
    if (screen != nullptr) {
        screen->BlinkCity(city->eGetNumber(), 1, 1);
    }
    // A foreigner attacker without a force has no banner colour to blink in, so the city then gets
    // only the plain blink above.
    if (sides.pAttackerForce != nullptr && screen != nullptr && attackerWon) {
        BlinkTakenCity(*screen, *city, *sides.pAttackerForce);
    }
    if (foreign) {
        AfterBattle_JingleMsg_for_ForeignerBattle(city, sides.pAttackerForce, sides.pDefenderForce, winner);
    } else {
        AfterBattle_JingleMsg(city, sides.pAttackerForce, sides.pDefenderForce, winner, retreat);
    }
    AfterBattle_ChangeMeisei(armies, winner);
    if (foreign) {
        AfterBattle_ProcessGunzei_for_ForeignerBattle(armies, freeArmy, sides.pAttacker, sides.pDefender, sides.pSecond,
                                                      retreat, city, winner, screen);
    } else {
        AfterBattle_ProcessGunzei(armies, freeArmy, sides.pAttacker, sides.pDefender, retreat, city, winner, screen);
    }
    // The army step can end the game. The steps below are then dropped, but the music still fades,
    // which is why the fade stands on both ways out.
    if (pGetGame()->nGetGameEndState() != 0) {
        sndmgrFadeOutBGM(kAfterBattleFadeMs);
        return;
    }

    AfterBattle_ProcessFriendship(sides.pAttackerForce, sides.pDefenderForce, sides.pSecondForce);
    // Judged by the attacking army's district, not its force; an attacker without a district
    // counts as not the player's.
    const bool playerRuled = sides.pAttackerDistrict != nullptr && sides.pAttackerDistrict->IsUserDistrict();
    AfterBattle_HouseBroken(city, playerRuled ? 1 : 0);
    AfterBattle_ProcessSovereign(armies, capturedRulers, captors, unitTable);
    if (foreign && attackerWon) {
        AfterBattle_ProcessPrisoner(city, sides.pAttackerForeign);
    }
    // Has to follow the result step, which places the officers captured by the attacking main army
    // in this city.
    if (attackerWon) {
        quorfunc::TouyouHoryoAll(city);
    }
    AfterBattle_MedicalCity(lostSide0, lostSide1, city);
    sndmgrFadeOutBGM(kAfterBattleFadeMs);
}
