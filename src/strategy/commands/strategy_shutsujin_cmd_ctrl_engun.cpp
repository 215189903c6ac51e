// The sorties that answer the moves of other armies: the reinforcement of an attack, the interception
// of an enemy army and the reinforcement of an interception, each with its sending city chosen and
// its army formed by the rules or, for the player's cities, in his formation dialog with his choice of
// the sending city when an ally asks him.
#include <algorithm>
#include <cstdint>

#include "gamedata/adjust_param.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/gunzei.h"
#include "gamedata/stand_in_journal.h"
#include "params/param_city.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "text/yes_no_narration.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "strategy/commands/strategy_shutsujin_cmd_ctrl.h"

namespace {

// Each command first resolves its ids to live objects and returns without touching the result if a
// needed one is missing. It then fills a parameter record, settles which city sends, and gets
// units either from the installed player form or from the automatic formation, whose soldier
// budget comes from the city's garrison, its district's food and the strength involved. A formed
// record goes to PostProcess, which receives the caller's army id to fill. The reinforcement
// commands leave the last steps to their _Hensei methods, whose return codes tell the caller
// whether to stop or ask the player again. The player form and the two scripted answers are shared
// file state.
constexpr int32_t kEngunParamLeastSoldier = 31;
constexpr int32_t kEngunParamAllUnits = 52;
constexpr int32_t kEngunParamArmyUnits = 53;
constexpr int32_t kEngunParamUnitSoldier = 96;
constexpr int32_t kEngunParamEnemyMargin = 106;
constexpr int32_t kEngunParamEnemyRate = 107;
constexpr int32_t kEngunParamFoodDivisor = 108;
constexpr int32_t kEngunParamInterceptionRate = 431;
// Sizes the arrays of candidate cities and bounds the loops over them. A buffer passed as out to
// the gathering methods needs room for this many entries.
constexpr int32_t kEngunNearbyMax = 6;
// Serves as the ceiling when 64-bit sums are narrowed to int32_t, and as the room argument when an
// interception sets no limit of its own on the number of units.
constexpr int32_t kEngunNoLimit = 0x7fffffff;
// Results of the _Hensei methods. Done and GaveUp end the player's city list, while Cancelled
// opens it again so that another city can be picked.
constexpr int32_t kEngunHenseiDone = 0;
constexpr int32_t kEngunHenseiCancelled = 1;
constexpr int32_t kEngunHenseiGaveUp = 2;
constexpr int32_t kEngunParamRefusal = 308;
constexpr uint32_t kEngunMsgFreeUnits = 10708;
constexpr uint32_t kEngunMsgDelegated = 10709;
constexpr uint32_t kEngunMsgRefuse = 10710;
constexpr uint32_t kEngunMsgRefuseGeigeki = 11011;
constexpr uint32_t kEngunMsgGiveUp = 10683;
constexpr int32_t kEngunCaptionEngun = 6;
constexpr int32_t kEngunCaptionGeigeki = 5;
constexpr int32_t kEngunCancelOwn = 3;
constexpr int32_t kEngunCancelAlly = 0;
constexpr int32_t kEngunDecideOnly = -1;

// While this is null, the player's branches cannot form an army: the commands record the call in
// the journal and return, and the _Hensei methods give up.
shutsujin_player_form::PFN_FORM s_pfnPlayerForm = nullptr;

bool bAsk(uint32_t message) { return bYesNoNarration(CreateMessage(CMsgArgs(message)), nullptr); }


// The armies the tests script as sent, and whether a script is set.
struct SEngunScript {
    // Kept apart from eArmy because -1 is itself a valid script: it means that the command was
    // answered but no army was sent.
    bool bSet = false;
    EGunzei eArmy = static_cast<EGunzei>(-1);
};
SEngunScript s_ScriptedEngun;
SEngunScript s_ScriptedGeigekiEngun;

// A scripted answer, taken once: true when one was set (out holds it).
bool bTakeEngunScript(SEngunScript& script, EGunzei& out) {
    if (!script.bSet) {
        return false;
    }
    // Cleared on use, so one script answers one call and the next call runs the real rules again.
    script.bSet = false;
    // A scripted -1 still counts as an answer, but out keeps the value the caller gave it.
    if (script.eArmy != -1) {
        out = script.eArmy;
    }
    return true;
}

// Resolves an id to an army that is in use. A slot that exists but is not in use gives null, so
// callers treat it like a missing army.
CGunzei* pcEngunArmy(EGunzei g) {
    CGunzei* army = pcBound(cGetGunzeiElement()->pcGetGunzei(g));
    return army != nullptr && army->IsUsed() ? army : nullptr;
}

// A missing army counts as 0 units, which leaves the whole unit allowance free for the
// reinforcement.
int32_t nEngunUnitsOf(const CGunzei* army) { return army != nullptr ? army->CalcButaiNum() : 0; }

// A record of the answering sorties: every unit empty, the counters 0, the report asked for.
SStrategyShutsujinCmdParam MakeEngunParam(ETypeShutsuzin type) {
    SStrategyShutsujinCmdParam param;
    param.eType = type;
    param.bSpeech = 1;
    return param;
}

// Whether candidate can reinforce a sortie against enemy force (the sortie test of a reinforcement).
bool bEngunCanGo(ECity candidate, int32_t enemy) {
    // The reason is required by the test but dropped here, since a city that cannot go is just
    // left out of the candidates. The enemy comes as a plain int32_t to fit the PEngunCanGo
    // callback and may be -1 when the target city is unknown.
    int32_t reason = 0;
    return quorfunc::IsAtackable(candidate, reason, static_cast<EForce>(enemy), SHUTSUZIN_ENGUN, -1);
}

// The enemy's strength: the enemy army's total soldiers and those of its reinforcements.
int32_t nEngunEnemyStrength(const CGunzei* enemy, const EGunzei* reinforcements, int32_t count) {
    // Summed in 64 bits because the reinforcement total may already sit at the int32_t ceiling;
    // adding the main army to it in 32 bits could overflow.
    const int64_t total = static_cast<int64_t>(enemy != nullptr ? enemy->nGetDepartureSoldier() : 0) +
                          CStrategyShutsujinCmdCtrl::CalcKougekiEngunTotalHeiryoku(reinforcements, count);
    return static_cast<int32_t>(std::min<int64_t>(total, kEngunNoLimit));
}

}  // namespace

// Converts a district's food into the number of soldiers it can feed for a month, from the
// consumption per hundred soldiers. With 5000 food and a rate of 20 the limit is 5000 * 100 / 20 =
// 25000. Negative food counts as 0, a rate below 1 is raised to 1 to keep the division valid, and
// the product is taken in 64 bits before it is capped.
int32_t CStrategyShutsujinCmdCtrl::nCalcFoodLimit(const CDistrict& district, bool interception) {
    const int32_t rate = std::max(1, nGetEatFoodOneMonthPerHundred(district.eGetForce(), interception ? 1 : 0, 0));
    const int64_t limit = static_cast<int64_t>(std::max(0, district.nGetFood())) * 100 / rate;
    return static_cast<int32_t>(std::min<int64_t>(limit, kEngunNoLimit));
}

// Sets the soldiers for reinforcing an interception. The wish is the largest of a share of the
// food limit, one unit's soldiers and a scaled enemy strength; it is then cut to what garrison and
// food allow after keeping the least soldiers back. With least 1000, garrison 12000, food limit
// 9000 and a wish of 6000, the result is min(11000, 8000, 6000) = 6000. Results under the least
// are raised to it.
int32_t CStrategyShutsujinCmdCtrl::nCalcGeigekiEngunBudget(const CCity& city, const CDistrict& district,
                                                           int32_t enemy) {
    const int32_t least = nAdjustParam(kEngunParamLeastSoldier);
    const int32_t food = nCalcFoodLimit(district, true);
    const int64_t byEnemy = static_cast<int64_t>(enemy) * nAdjustParam(kEngunParamEnemyRate) /
                            std::max(1, nAdjustParam(kEngunParamInterceptionRate));
    const int64_t wanted = std::max<int64_t>({food / std::max(1, nAdjustParam(kEngunParamFoodDivisor)),
                                              nAdjustParam(kEngunParamUnitSoldier), byEnemy});
    const int64_t budget = std::min<int64_t>({static_cast<int64_t>(city.nGetSoldier()) - least,
                                              static_cast<int64_t>(food) - least, wanted});
    return static_cast<int32_t>(std::max<int64_t>(least, budget));
}

// Sets the soldiers for reinforcing an attack. Unlike the interception budgets it ignores the
// enemy's strength and takes the smaller of garrison and food limit, less the least soldiers, with
// that least as the floor.
int32_t CStrategyShutsujinCmdCtrl::nCalcEngunBudget(const CCity& city, const CDistrict& district,
                                                    const CGunzei* army) {
    const int32_t least = nAdjustParam(kEngunParamLeastSoldier);
    int64_t budget = std::min<int64_t>(static_cast<int64_t>(city.nGetSoldier()) - least,
                                       static_cast<int64_t>(nCalcFoodLimit(district, false)) - least);
    const CDistrict* armyDistrict = army != nullptr ? realm_lookup::pcValidDistrict(army->eGetDistrict()) : nullptr;
    // An army from a user district is not outgrown by its helpers: with 14000 soldiers available
    // and 6000 in that army, the budget becomes 6000. The floor below still applies afterwards.
    if (armyDistrict != nullptr && armyDistrict->IsUserDistrict()) {
        budget = std::min<int64_t>(budget, army->nGetDepartureSoldier());
    }
    return static_cast<int32_t>(std::max<int64_t>(budget, least));
}

// Sets the soldiers for the interception itself. Nothing is kept back for the city here, and there
// is no lower floor. The wish is the largest of a food share, the enemy plus a fixed margin and
// the enemy scaled by a rate. With an enemy of 7000, a margin of 2000 and smaller other terms the
// wish is 9000, but a garrison of 8000 cuts it to 8000.
int32_t CStrategyShutsujinCmdCtrl::nCalcGeigekiBudget(const CCity& city, const CDistrict& district, int32_t enemy) {
    const int32_t food = nCalcFoodLimit(district, true);
    const int64_t wanted =
        std::max<int64_t>({food / std::max(1, nAdjustParam(kEngunParamFoodDivisor)),
                           static_cast<int64_t>(enemy) + nAdjustParam(kEngunParamEnemyMargin),
                           static_cast<int64_t>(enemy) * nAdjustParam(kEngunParamEnemyRate) /
                               std::max(1, nAdjustParam(kEngunParamInterceptionRate))});
    return static_cast<int32_t>(std::min<int64_t>({city.nGetSoldier(), food, wanted}));
}

// Forms an army by the rules and returns the number of units filled, where 0 tells the caller to
// send nothing. It picks the persons able to go from the city, works out how many units to ask
// for, lets ExecuteHensei assign them, then copies the result into the unit slots. Reserve and
// strategist are handed on to ExecuteHensei.
int32_t CStrategyShutsujinCmdCtrl::nFormAutomatically(
    const CCity& city, const CCity* target, ETypeShutsuzin type, CStrategyAlgoUtil::ESituation situation,
    int32_t room, int32_t budget, const CGunzei* opposed,
    SShutsujinUnitParam (&units)[SStrategyShutsujinCmdParam::kUnitNum], int32_t& reserve, EPerson& strategist) {
    // The slots are emptied first because the copy at the end writes just the filled ones;
    // leftovers would otherwise pass for units.
    for (SShutsujinUnitParam& unit : units) {
        unit = SShutsujinUnitParam{};
    }
    EPerson persons[CPerson::kPersonNum];
    const int32_t candidates = quorfunc::CalcShutsuzinKanouBushou(type, city.eGetNumber(), persons);
    const int32_t byBudget = budget / std::max(1, nAdjustParam(kEngunParamUnitSoldier));
    // The tightest limit wins. With 8 candidates, room for 5, an army limit of 4 and a budget of
    // 9000 at 3000 per unit, the request is min(8, 5, 4, 3) = 3. A budget smaller than one unit's
    // soldiers still counts as one unit.
    int32_t formed = std::min({candidates, room, nAdjustParam(kEngunParamArmyUnits), std::max(1, byBudget)});
    formed = std::clamp(formed, 1, SStrategyShutsujinCmdParam::kUnitNum);
    EHeika heika[SStrategyShutsujinCmdParam::kUnitNum];
    int32_t soldiers[SStrategyShutsujinCmdParam::kUnitNum] = {};
    std::fill(std::begin(heika), std::end(heika), static_cast<EHeika>(-1));
    EHisaku plan = static_cast<EHisaku>(-1);
    int32_t points = 0;
    reserve = 0;
    CStrategyAlgoUtil::ExecuteHensei(&city, target, persons, candidates, situation, formed, budget, heika, soldiers,
                                     reserve, strategist, plan, points, 0, opposed, 0);
    // Bounded again because it now indexes the fixed arrays heika and soldiers.
    formed = std::clamp(formed, 0, SStrategyShutsujinCmdParam::kUnitNum);
    int32_t filled = 0;
    for (int32_t i = 0; i < formed; ++i) {
        // Persons, troop types and soldiers belong together by index i, while filled advances on
        // its own. A person that does not resolve is skipped, and the remaining units stay packed
        // from slot 0 without gaps.
        if (CPerson* person = realm_lookup::pcValidPerson(persons[i]); person != nullptr) {
            units[filled++] = SShutsujinUnitParam{person, heika[i], soldiers[i], 0};
        }
    }
    return filled;
}

// Picks the sending city in one pass from the last candidate to the first. Normally a city must
// have strictly more soldiers than the best so far, so on a tie the one later in the list stays,
// and a city with 0 soldiers is not taken. A null list or no usable candidate gives -1.
ECity CStrategyShutsujinCmdCtrl::eChooseEngunCity(const ECity* candidates, int32_t count, bool preferUncut) {
    ECity taken = static_cast<ECity>(-1);
    int32_t most = 0;
    for (int32_t i = count - 1; candidates != nullptr && i >= 0; --i) {
        const CCity* city = realm_lookup::pcBoundCity(candidates[i]);
        if (city == nullptr) {
            continue;
        }
        // The first city met for which bZetsudouKouka is false takes the lead whatever its
        // soldiers, and the flag is cleared so that the rest compete by soldiers alone. With A
        // (5000, false) before B (9000, true), B is taken first and then A replaces it.
        if (preferUncut && !city->bZetsudouKouka()) {
            preferUncut = false;
        } else if (city->nGetSoldier() <= most) {
            continue;
        }
        taken = city->eGetNumber();
        most = city->nGetSoldier();
    }
    return taken;
}

// Decides who sends the reinforcement and whether the player has to answer. There are three cases:
// the asked city belongs to the asking force, it belongs to another force run by a player, or it
// belongs to another force that the rules decide for. In the last case the city comes from those
// of that force near the fight, not necessarily the one asked.
CStrategyShutsujinCmdCtrl::SEngunSender CStrategyShutsujinCmdCtrl::ChooseEngunSender(
    const CCity& asked, const CDistrict& askedDistrict, const CForce& askedForce, EForce askingForce,
    const CCity* fight, bool preferUncut, PEngunCanGo canGo, int32_t enemy) {
    SEngunSender sender;
    if (askedForce.eGetNumber() == askingForce) {
        sender.bOwnForce = true;
        sender.bPlayer = askedDistrict.IsUserDistrict();
        // For the player's own district the city stays -1 and bPlayer tells the caller to use the
        // asked city with the form; otherwise the asked city itself sends.
        sender.eCity = sender.bPlayer ? static_cast<ECity>(-1) : asked.eGetNumber();
        return sender;
    }
    if (askedForce.IsPlayers()) {
        sender.bPlayer = true;
        return sender;
    }
    ECity candidates[kEngunNearbyMax];
    const int32_t count = nGatherEngunCandidates(fight, askedForce.eGetNumber(), enemy, canGo, candidates);
    // With no candidates this gives -1, which the callers read as nobody coming.
    sender.eCity = eChooseEngunCity(candidates, count, preferUncut);
    return sender;
}

int32_t CStrategyShutsujinCmdCtrl::CalcKougekiEngunTotalHeiryoku(const EGunzei* list, int32_t count) {
    int32_t total = 0;
    for (int32_t i = 0; list != nullptr && i < count; ++i) {
        if (const CGunzei* army = pcEngunArmy(list[i]); army != nullptr) {
            // Capped at every addition, so the running total stays within int32_t however many
            // armies the list names.
            total = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(total) + army->nGetDepartureSoldier(),
                                                           kEngunNoLimit));
        }
    }
    return total;
}

// Collects the cities that an intercepting city may ask for help, in the order in which
// GetYouseiEnableCity lists them. The caller sorts them afterwards. A missing district or a null
// out gives 0.
int32_t CStrategyShutsujinCmdCtrl::GatherGeigekiEngunYouseiCity(int32_t budget, const CCity* city, EForce enemy,
                                                                 ECity* out) {
    const CDistrict* district = city != nullptr ? realm_lookup::pcValidDistrict(city->eGetDistrict()) : nullptr;
    if (district == nullptr || out == nullptr) {
        return 0;
    }
    ECity candidates[kEngunNearbyMax];
    int32_t found = 0;
    city->GetYouseiEnableCity(city->eGetNumber(), 1, candidates, found);
    const int32_t rate = std::max(1, nGetEatFoodOneMonthPerHundred(district->eGetForce(), 1, 0));
    // Food needed to feed the interceptors plus one more unit's soldiers. With a budget of 8000, a
    // unit of 3000 and a rate of 20 this is 11000 * 20 / 100 = 2200.
    const int64_t needed =
        (static_cast<int64_t>(budget) + nAdjustParam(kEngunParamUnitSoldier)) * rate / 100;
    int32_t count = 0;
    for (int32_t i = 0; i < found && i < kEngunNearbyMax; ++i) {
        const CCity* candidate = realm_lookup::pcBoundCity(candidates[i]);
        int32_t reason = 0;
        if (candidate == nullptr ||
            !quorfunc::IsAtackable(candidates[i], reason, enemy, SHUTSUZIN_GEIGEKI_ENGUN, city->eGetForce())) {
            continue;
        }
        // A candidate in the home city's district draws on the same food, so it is dropped unless
        // that stock covers both. Candidates in other districts are not held to this amount.
        if (candidate->eGetDistrict() == district->eGetNumber() && district->nGetFood() < needed) {
            continue;
        }
        out[count++] = candidates[i];
    }
    return count;
}

// ---- the player's answers ----

void CStrategyShutsujinCmdCtrl::ChooseEngunCityByPlayer(ovra::IMemoryAllocator* allocator, const ECity* candidates,
                                                        int32_t count, const CCity* centre, uint32_t refusal,
                                                        EGunzei& out, PEngunForm form, void* context) {
    count = std::clamp(count, 0, kEngunNearbyMax);
    CSelData rows[kEngunNearbyMax];
    for (int32_t i = 0; i < count; ++i) {
        rows[i] = CSelData(realm_lookup::pcBoundCity(candidates[i]), 1, 0);
    }
    CListCtrl list;
    for (;;) {
        for (int32_t i = 0; i < count; ++i) {
            // The rows are reused on each pass, so the selection left by the previous one is
            // cleared before the list opens again.
            rows[i].SetSelected(false);
        }
        CListManager::AddCaption(static_cast<E_DLGCAPTION>(kEngunCaptionEngun));
        CListManager::SetMiddleMapTarget(const_cast<CCity*>(centre), static_cast<EDataKind>(28));
        const int32_t result =
            list.nOpen(LISTTYPE_MIDDLEMAP, static_cast<EDataKind>(28), rows, static_cast<uint32_t>(count), 0, 1,
                       LBMODE_NORMAL, nullptr, SParamCity::pUseTemplateTab(SParamCity::kTemplateEngun), 0x58000, static_cast<ECancel>(2), allocator, nullptr, 0, 0,
                       nullptr, 0);
        // Caption and map target are undone right after the list closes, before any question or
        // form appears. Every path back to the top of the loop would otherwise add a further
        // caption.
        CListManager::RemoveCaption(static_cast<E_DLGCAPTION>(kEngunCaptionEngun));
        CListManager::SetMiddleMapTarget(nullptr, kListDataNone);
        if (result < 0) {
            CMsgArgs args(refusal);
            const int32_t fame = nAdjustParam(kEngunParamRefusal);
            // The text is given the amount without its sign, so a parameter of -5 is shown as 5.
            args.SetNum(0, fame < 0 ? -fame : fame);
            if (bYesNoNarration(CreateMessage(args), nullptr)) {
                out = static_cast<EGunzei>(-1);
                return;
            }
            continue;
        }
        // The result is used as a row index and checked against count before use. The cast back is
        // valid because the rows were built from CCity pointers.
        const CCity* chosen = result < count ? static_cast<const CCity*>(rows[result].pGetData()) : nullptr;
        if (chosen == nullptr) {
            continue;
        }
        const CDistrict* district = realm_lookup::pcValidDistrict(chosen->eGetDistrict());
        // A city outside the user districts will have its army formed by the rules, not in the
        // player's form, so the player confirms this first. Saying no returns to the list.
        if (district == nullptr || !district->IsUserDistrict()) {
            CMsgArgs args(kEngunMsgDelegated);
            args.SetCity(0, chosen);
            if (!bYesNoNarration(CreateMessage(args), nullptr)) {
                continue;
            }
        }
        const int32_t formed = form(context, chosen->eGetNumber());
        if (formed == kEngunHenseiDone || formed == kEngunHenseiGaveUp) {
            return;
        }
    }
}

void CStrategyShutsujinCmdCtrl::NarrateEngunFreeUnits(int32_t free) {
    CMsgArgs args(kEngunMsgFreeUnits);
    args.SetNum(0, free);
    Narration(CreateMessage(args), nullptr, 0, 0);
}

// Lists the cities of the given force near the target that pass canGo, keeping their order. Both
// the automatic choice and the player's list use it, so both draw on the same candidates.
int32_t CStrategyShutsujinCmdCtrl::nGatherEngunCandidates(const CCity* target, EForce force, int32_t enemy,
                                                          PEngunCanGo canGo, ECity* out) {
    if (target == nullptr || out == nullptr) {
        return 0;
    }
    ECity nearby[kEngunNearbyMax];
    const int32_t found = target->GatherNearbyCities(nearby, force);
    int32_t count = 0;
    for (int32_t i = 0; i < found && i < kEngunNearbyMax; ++i) {
        if (canGo(nearby[i], enemy)) {
            out[count++] = nearby[i];
        }
    }
    return count;
}

// ---- the reinforcement ----

void CStrategyShutsujinCmdCtrl::DoCommandEngun(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* system,
                                               EGunzei& out, EForce force, ECity city, EGunzei army, ECity target) {
    // The player's branches (and a test's script) record the call.
    const auto record = [&] {
        g_StandInJournal.Record("CStrategyShutsujinCmdCtrl::DoCommandEngun", force, city, army, target);
    };
    if (bTakeEngunScript(s_ScriptedEngun, out)) {
        record();
        return;
    }
    const CGunzei* asking = pcEngunArmy(army);
    const CCity* asked = realm_lookup::pcBoundCity(city);
    const CForce* askedForce = asked != nullptr ? realm_lookup::pcValidForce(asked->eGetForce()) : nullptr;
    const CDistrict* askedDistrict = asked != nullptr ? realm_lookup::pcValidDistrict(asked->eGetDistrict()) : nullptr;
    if (askedForce == nullptr || askedDistrict == nullptr) {
        return;
    }
    // The reinforcement is limited by the size of one army and by what the asking army leaves of
    // the total allowance. With limits of 5 and 10 and an asking army of 7 units, min(5, 3) = 3
    // are free; at 10 units nothing is free and the command ends.
    const int32_t free = std::min(nAdjustParam(kEngunParamArmyUnits),
                                  nAdjustParam(kEngunParamAllUnits) - nEngunUnitsOf(asking));
    if (free < 1) {
        return;
    }
    const CCity* targetCity = realm_lookup::pcBoundCity(target);
    const int32_t enemy = targetCity != nullptr ? targetCity->eGetForce() : -1;
    const SEngunSender sender =
        ChooseEngunSender(*asked, *askedDistrict, *askedForce, force, targetCity, true, bEngunCanGo, enemy);
    SStrategyShutsujinCmdParam param = MakeEngunParam(SHUTSUZIN_ENGUN);
    param.eTargetCity = target;
    // Starts as the city of the asking army, which suits help from another force. Where the asked
    // city belongs to the asking force, it is replaced by that asked city below.
    param.eYouseiCity = asking != nullptr ? asking->eGetCity() : static_cast<ECity>(-1);
    param.eTargetGunzei = army;
    if (sender.bPlayer) {
        if (s_pfnPlayerForm == nullptr) {
            record();
            return;
        }
        NarrateEngunFreeUnits(free);
        if (sender.bOwnForce) {
            param.eCity = city;
            param.eYouseiCity = city;
            DoCommandEngun_Hensei(allocator, system, out, param, asking, 1);
            return;
        }
        ECity candidates[kEngunNearbyMax];
        const int32_t count = nGatherEngunCandidates(targetCity, askedForce->eGetNumber(), enemy, bEngunCanGo, candidates);
        // The callback changes eCity in the shared record and passes the record by value, so a
        // cancelled attempt leaves no units behind for the next city. The last argument 0 makes a
        // cancelled form return to the city list.
        ChooseEngunCityByPlayer(allocator, candidates, count, targetCity, kEngunMsgRefuse, out, [&](ECity from) {
            param.eCity = from;
            return DoCommandEngun_Hensei(allocator, system, out, param, asking, 0);
        });
        return;
    }
    if (sender.eCity == -1) {
        return;
    }
    param.eCity = sender.eCity;
    if (sender.bOwnForce) {
        param.eYouseiCity = city;
    }
    DoCommandEngun_Hensei(allocator, system, out, param, asking, sender.bOwnForce ? 1 : 0);
}

// Forms the reinforcement of an attack for the city in the record and posts it. The city's
// district decides between player form and rules, so a player's choice of a delegated city ends in
// the automatic formation. The record is a copy, and out is handed on just when an army was
// formed.
int32_t CStrategyShutsujinCmdCtrl::DoCommandEngun_Hensei(ovra::IMemoryAllocator* allocator,
                                                         ovra::IMemoryAllocator* /*system*/, EGunzei& out,
                                                         SStrategyShutsujinCmdParam param, const CGunzei* army,
                                                         int32_t ownForce) {
    const CCity* city = realm_lookup::pcBoundCity(param.eCity);
    const CDistrict* district = city != nullptr ? realm_lookup::pcValidDistrict(city->eGetDistrict()) : nullptr;
    if (district == nullptr) {
        return kEngunHenseiGaveUp;
    }
    const int32_t room = nAdjustParam(kEngunParamAllUnits) - nEngunUnitsOf(army);
    if (district->IsUserDistrict()) {
        if (s_pfnPlayerForm == nullptr) {
            return kEngunHenseiGaveUp;
        }
        for (;;) {
            // Each opening of the form starts from a fresh copy, so entries from a cancelled
            // attempt are dropped.
            SStrategyShutsujinCmdParam formed = param;
            if (s_pfnPlayerForm(allocator, formed, room, ownForce != 0 ? kEngunCancelOwn : kEngunCancelAlly,
                                kEngunCaptionEngun) != 0) {
                PostProcess(formed, &out);
                return kEngunHenseiDone;
            }
            // An ally's cancel goes back to the city list held by the caller. For the own force
            // there is no list to return to, so the question is asked here, and a no opens the
            // form again.
            if (ownForce == 0) {
                return kEngunHenseiCancelled;
            }
            if (bAsk(kEngunMsgGiveUp)) {
                return kEngunHenseiGaveUp;
            }
        }
    }
    const int32_t budget = nCalcEngunBudget(*city, *district, army);
    if (nFormAutomatically(*city, realm_lookup::pcBoundCity(param.eTargetCity), SHUTSUZIN_ENGUN,
                           CStrategyAlgoUtil::SITUATION_ENGUN, room, budget, nullptr, param.sUnit, param.nYobihei,
                           param.eStrategist) == 0) {
        return kEngunHenseiGaveUp;
    }
    PostProcess(param, &out);
    return kEngunHenseiDone;
}

// ---- the interception ----

void CStrategyShutsujinCmdCtrl::DoCommandGeigeki(ovra::IMemoryAllocator* allocator,
                                                 ovra::IMemoryAllocator* /*system*/, EGunzei& out, EForce /*force*/,
                                                 EGunzei enemy, ECity city, const EGunzei* enemyReinforcements,
                                                 int32_t count) {
    const CCity* home = realm_lookup::pcBoundCity(city);
    const CDistrict* district = home != nullptr ? realm_lookup::pcValidDistrict(home->eGetDistrict()) : nullptr;
    const CForce* own = home != nullptr ? realm_lookup::pcValidForce(home->eGetForce()) : nullptr;
    const CGunzei* enemyArmy = pcEngunArmy(enemy);
    const CForce* enemyForce = enemyArmy != nullptr ? realm_lookup::pcValidForce(enemyArmy->eGetForce()) : nullptr;
    if (district == nullptr || own == nullptr || enemyForce == nullptr) {
        return;
    }
    SStrategyShutsujinCmdParam param = MakeEngunParam(SHUTSUZIN_GEIGEKI);
    param.eCity = city;
    param.eTargetGunzei = enemy;
    // Just the first enemy reinforcement goes into the record, while the strength used for the
    // budget counts the whole list.
    param.eEnemyEngunGunzei =
        enemyReinforcements != nullptr && count > 0 ? enemyReinforcements[0] : static_cast<EGunzei>(-1);
    param.eTargetForce = enemyForce->eGetNumber();
    if (district->IsUserDistrict()) {
        if (s_pfnPlayerForm == nullptr) {
            g_StandInJournal.Record("CStrategyShutsujinCmdCtrl::DoCommandGeigeki", enemy, city, count);
            return;
        }
        if (s_pfnPlayerForm(allocator, param, SStrategyShutsujinCmdParam::kUnitNum, kEngunDecideOnly,
                            kEngunCaptionGeigeki) != 0) {
            PostProcess(param, &out);
        }
        return;
    }
    const int32_t strength = nEngunEnemyStrength(enemyArmy, enemyReinforcements, count);
    const int32_t budget = nCalcGeigekiBudget(*home, *district, strength);
    // The home city is both source and target. Room is unlimited here, so the number of units
    // depends on the candidates, the army limit and the budget.
    if (nFormAutomatically(*home, home, SHUTSUZIN_GEIGEKI, CStrategyAlgoUtil::SITUATION_GEIGEKI, kEngunNoLimit,
                           budget, enemyArmy, param.sUnit, param.nYobihei, param.eStrategist) == 0) {
        return;
    }
    ECity asked[kEngunNearbyMax];
    const int32_t askable = GatherGeigekiEngunYouseiCity(budget, home, enemyForce->eGetNumber(), asked);
    // The keys and the flags are read as pairs and their number is passed as 5, so a change to one
    // array needs the same change to the other and to that count. Earlier keys weigh more, and the
    // city number comes last to settle ties.
    static constexpr E_CITYSORT kKeys[] = {CITYSORT_SOLDIER_OVER_10000, CITYSORT_IS_PLAYERS, CITYSORT_SAME_FORCE_AS_REF,
                                           CITYSORT_SOLDIER, CITYSORT_NUMBER};
    static constexpr int32_t kAscending[] = {0, 0, 0, 0, 1};
    sort_func::bCitySort(asked, static_cast<uint32_t>(askable), kKeys, kAscending, 5, city);
    // After the sort the first entry is the preferred helper; -1 means that no city is asked.
    param.eYouseiCity = askable > 0 ? asked[0] : static_cast<ECity>(-1);
    PostProcess(param, &out);
}

// ---- the reinforcement of an interception ----

void CStrategyShutsujinCmdCtrl::DoCommandGeigekiEngun(ovra::IMemoryAllocator* allocator,
                                                      ovra::IMemoryAllocator* heap, EGunzei& out, EForce /*force*/,
                                                      ECity city, EGunzei enemy, EGunzei interceptor, ECity target,
                                                      const EGunzei* enemyReinforcements, int32_t count) {
    // The player's branches (and a test's script) record the call.
    const auto record = [&] {
        g_StandInJournal.Record("CStrategyShutsujinCmdCtrl::DoCommandGeigekiEngun", city, enemy, interceptor, target);
    };
    if (bTakeEngunScript(s_ScriptedGeigekiEngun, out)) {
        record();
        return;
    }
    const CGunzei* intercepting = pcEngunArmy(interceptor);
    const CForce* interceptingForce =
        intercepting != nullptr ? realm_lookup::pcValidForce(intercepting->eGetForce()) : nullptr;
    const CCity* asked = realm_lookup::pcBoundCity(city);
    const CForce* askedForce = asked != nullptr ? realm_lookup::pcValidForce(asked->eGetForce()) : nullptr;
    const CDistrict* askedDistrict = asked != nullptr ? realm_lookup::pcValidDistrict(asked->eGetDistrict()) : nullptr;
    const CGunzei* enemyArmy = pcEngunArmy(enemy);
    if (interceptingForce == nullptr || askedForce == nullptr || askedDistrict == nullptr || enemyArmy == nullptr) {
        return;
    }
    SStrategyShutsujinCmdParam param = MakeEngunParam(SHUTSUZIN_GEIGEKI_ENGUN);
    param.eTargetCity = target;
    param.eTargetGunzei = enemy;
    param.eMainGunzei = interceptor;
    param.eEnemyEngunGunzei =
        enemyReinforcements != nullptr && count > 0 ? enemyReinforcements[0] : static_cast<EGunzei>(-1);
    param.eTargetForce = enemyArmy->eGetForce();
    const CCity* battle = realm_lookup::pcBoundCity(target);
    const SEngunSender sender =
        ChooseEngunSender(*asked, *askedDistrict, *askedForce, interceptingForce->eGetNumber(), battle,
                          battle != nullptr && !battle->bZetsudouKouka(), bEngunCanGo, enemyArmy->eGetForce());
    if (sender.bPlayer && s_pfnPlayerForm == nullptr) {
        record();
        return;
    }
    if (sender.bPlayer && sender.bOwnForce) {
        NarrateEngunFreeUnits(std::min(nAdjustParam(kEngunParamArmyUnits),
                                  nAdjustParam(kEngunParamAllUnits) - nEngunUnitsOf(intercepting)));
        param.eCity = city;
        for (;;) {
            const int32_t formed = DoCommandGeigekiEngun_Hensei(allocator, heap, out, param, intercepting, enemyArmy,
                                                                enemyReinforcements, count);
            // Here the question about giving up is asked by the caller, because the _Hensei method
            // returns GaveUp at once when the form is cancelled for the own force. A no runs the
            // forming again.
            if (formed == kEngunHenseiDone || (formed == kEngunHenseiGaveUp && bAsk(kEngunMsgGiveUp))) {
                return;
            }
        }
    }
    if (sender.bPlayer) {
        NarrateEngunFreeUnits(std::min(nAdjustParam(kEngunParamArmyUnits),
                                  nAdjustParam(kEngunParamAllUnits) - nEngunUnitsOf(intercepting)));
        ECity candidates[kEngunNearbyMax];
        const int32_t found =
            nGatherEngunCandidates(battle, askedForce->eGetNumber(), enemyArmy->eGetForce(), bEngunCanGo, candidates);
        ChooseEngunCityByPlayer(allocator, candidates, found, battle, kEngunMsgRefuseGeigeki, out,
                                [&](ECity from) {
                                    param.eCity = from;
                                    return DoCommandGeigekiEngun_Hensei(allocator, heap, out, param, intercepting,
                                                                        enemyArmy, enemyReinforcements, count);
                                });
        return;
    }
    if (sender.eCity != -1) {
        param.eCity = sender.eCity;
        DoCommandGeigekiEngun_Hensei(allocator, heap, out, param, intercepting, enemyArmy, enemyReinforcements, count);
    }
}

// Forms the reinforcement of an interception and posts it. It opens the player's form a single
// time and leaves any repetition to the caller: GaveUp leads to the question for the own force,
// Cancelled leads back to the city list for an ally.
int32_t CStrategyShutsujinCmdCtrl::DoCommandGeigekiEngun_Hensei(ovra::IMemoryAllocator* allocator,
                                                                ovra::IMemoryAllocator* /*heap*/, EGunzei& out,
                                                                SStrategyShutsujinCmdParam param,
                                                                const CGunzei* interceptor, const CGunzei* enemy,
                                                                const EGunzei* enemyReinforcements, int32_t count) {
    const CCity* city = realm_lookup::pcBoundCity(param.eCity);
    const CDistrict* district = city != nullptr ? realm_lookup::pcValidDistrict(city->eGetDistrict()) : nullptr;
    if (district == nullptr || realm_lookup::pcValidForce(city->eGetForce()) == nullptr) {
        return kEngunHenseiGaveUp;
    }
    if (district->IsUserDistrict()) {
        if (s_pfnPlayerForm == nullptr) {
            return kEngunHenseiGaveUp;
        }
        // Ownership is worked out from the interceptor's force and the sending city's force, since
        // this method gets no ownForce argument. It selects both the cancel mode of the form and
        // the result of a cancel.
        const bool own = interceptor != nullptr && interceptor->eGetForce() == city->eGetForce();
        const int32_t room = nAdjustParam(kEngunParamAllUnits) - nEngunUnitsOf(interceptor);
        SStrategyShutsujinCmdParam formed = param;
        if (s_pfnPlayerForm(allocator, formed, room, own ? kEngunCancelOwn : kEngunCancelAlly, kEngunCaptionEngun) != 0) {
            PostProcess(formed, &out);
            return kEngunHenseiDone;
        }
        return own ? kEngunHenseiGaveUp : kEngunHenseiCancelled;
    }
    const int32_t strength = nEngunEnemyStrength(enemy, enemyReinforcements, count);
    const int32_t budget = nCalcGeigekiEngunBudget(*city, *district, strength);
    // Room counts the units the interceptor already uses: with an allowance of 10 and an
    // interceptor of 4, up to 6 remain, before the limits inside the formation apply.
    const int32_t room = nAdjustParam(kEngunParamAllUnits) - nEngunUnitsOf(interceptor);
    if (nFormAutomatically(*city, realm_lookup::pcBoundCity(param.eTargetCity), SHUTSUZIN_GEIGEKI_ENGUN,
                           CStrategyAlgoUtil::SITUATION_GEIGEKI_ENGUN, room, budget, nullptr, param.sUnit,
                           param.nYobihei, param.eStrategist) == 0) {
        return kEngunHenseiGaveUp;
    }
    PostProcess(param, &out);
    return kEngunHenseiDone;
}

namespace shutsujin_player_form {

// Replaces the form used by all player branches here. Passing null removes it, after which those
// branches no longer form armies.
void Install(PFN_FORM form) { s_pfnPlayerForm = form; }

PFN_FORM pfnGet() { return s_pfnPlayerForm; }

}  // namespace shutsujin_player_form

namespace shutsujin_cmd_script {

// Prepares the answer for the next DoCommandEngun call, which takes it before looking at any
// argument. Setting it again before that call replaces the earlier answer.
void SetEngunResult(EGunzei army) { s_ScriptedEngun = SEngunScript{true, army}; }

void SetGeigekiEngunResult(EGunzei army) { s_ScriptedGeigekiEngun = SEngunScript{true, army}; }

// Drops answers that no call has taken, so that they do not reach a later command. The installed
// player form is not affected.
void Clear() {
    s_ScriptedEngun = SEngunScript{};
    s_ScriptedGeigekiEngun = SEngunScript{};
}

}  // namespace shutsujin_cmd_script
