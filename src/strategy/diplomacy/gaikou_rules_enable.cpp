// The content buttons' enable rules.
#include "strategy/diplomacy/gaikou_rules_enable.h"

#include <array>

#include "gamedata/adjust_param.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "rules/quorfunc_gaikou_terms.h"
#include "rules/realm_lookup.h"
#include "strategy/diplomacy/gaikou_rules_busshi.h"

namespace gaikou_rules_enable {

// Decides which content buttons of a negotiation are disabled and with which message. The parties
// are looked up once from the target force and the envoy, and the result is then passed in for
// each button along with the kind already demanded. A button's conditions are listed in order of
// priority and the first that fails supplies the message; message 0 means that none failed. The
// second number is -1 except when an extension is over its limit, where it carries that limit.
constexpr int32_t kParamDoumeiEnchouMax = 546;
constexpr int32_t kParamTeisenEnchouMax = 547;
constexpr int32_t kHoryoRoom = 1500;

struct SCheck {
    bool bFails;
    int32_t nMessage;
};

// The order of the list decides which message wins. All conditions are evaluated while the list is
// built, before this runs, so an earlier check cannot guard a later one against a null pointer or
// a costly call.
SGaikouDisable First(std::initializer_list<SCheck> checks) {
    for (const SCheck& c : checks) {
        if (c.bFails) {
            return {c.nMessage, -1};
        }
    }
    return {0, -1};
}

// Only the count matters and the gathered numbers are dropped. GatherHoryo is not told the array's
// size, so the room must cover all it can write.
bool bHoldsHoryo(const CForce* holder, const CForce* of) {
    std::array<EPerson, kHoryoRoom> prisoners{};
    return holder->GatherHoryo(prisoners.data(), of->eGetNumber()) > 0;
}

bool bOwnsItem(const CForce* force) {
    std::array<EItem, quorfunc::kForceItemMax> items{};
    return quorfunc::GatherForceItem(force->eGetNumber(), items.data()) > 0;
}

// The forces are passed in the same order for both directions; reversed is 1 when the envoy
// demands a technology and 0 when it offers one.
bool bAnyTechnology(const CForce* envoy, const CForce* target, int32_t reversed) {
    std::array<ETechnology, quorfunc::kGaikouDemandTechnologyRoom> technologies{};
    return quorfunc::GatherYoukyuKanouTecnology(envoy->eGetNumber(), target->eGetNumber(), reversed,
                                                technologies.data()) > 0;
}

bool bIsAlliance(EGaikouNaiyou kind) {
    return kind == GAIKOU_NAIYOU_DOUMEI || kind == GAIKOU_NAIYOU_DOUMEI_ENCHOU;
}

}  // namespace gaikou_rules_enable

bool bLookUpGaikouParties(CForce* target, CPerson* envoy, SGaikouParties& out) {
    // Clearing first keeps pointers of an earlier lookup from surviving. After a failure the
    // parties found so far stay set and the rest are null, so the return value tells whether the
    // record is complete.
    out = {};
    if (target == nullptr || envoy == nullptr) {
        return false;
    }
    out.pTargetDistrict = realm_lookup::pcValidDistrict(target->eGetSovereignDistrict());
    if (out.pTargetDistrict == nullptr) {
        return false;
    }
    out.pTargetRuler = realm_lookup::pcValidPerson(target->eGetSovereign());
    if (out.pTargetRuler == nullptr) {
        return false;
    }
    out.pTargetCity = realm_lookup::pcBoundCity(out.pTargetRuler->eGetLocationCity());
    if (out.pTargetCity == nullptr) {
        return false;
    }
    out.pEnvoyForce = realm_lookup::pcValidForce(envoy->eGetForce());
    if (out.pEnvoyForce == nullptr) {
        return false;
    }
    // The envoy's own district supplies and receives gold and food, while the target side uses its
    // force's sovereign district.
    out.pEnvoyDistrict = realm_lookup::pcValidDistrict(envoy->eGetDistrict());
    if (out.pEnvoyDistrict == nullptr) {
        return false;
    }
    out.pEnvoyRuler = realm_lookup::pcValidPerson(out.pEnvoyForce->eGetSovereign());
    if (out.pEnvoyRuler == nullptr) {
        return false;
    }
    // Soldiers come from the city of the envoy force's ruler, not from the envoy's own location.
    out.pEnvoyCity = realm_lookup::pcBoundCity(out.pEnvoyRuler->eGetLocationCity());
    return out.pEnvoyCity != nullptr;
}

SGaikouDisable CalcGaikouMarkerDisable(E_MARKERBTN button, CForce* target, const SGaikouParties& p,
                                       EGaikouNaiyou demandKind) {
    using namespace gaikou_rules_enable;
    if (target == nullptr || p.pTargetDistrict == nullptr || p.pTargetCity == nullptr || p.pEnvoyForce == nullptr ||
        p.pEnvoyDistrict == nullptr || p.pEnvoyCity == nullptr) {
        // Missing parties give the same result as a button whose checks all pass, so a caller must
        // test the lookup's return value to tell them apart.
        return {0, -1};
    }
    const CForce* envoy = p.pEnvoyForce;
    const EForce envoyNumber = envoy->eGetNumber();
    const int32_t alliance = envoy->nGetAliance(target->eGetNumber());
    const int32_t truce = envoy->nGetNoWarfare(target->eGetNumber());
    const bool allied = alliance > 0;
    switch (button) {
    case MARKERBTN_YOUKYUU_GOLD:
        return First({{p.pTargetDistrict->nGetGold() <= 0, 10897},
                      {p.pEnvoyDistrict->nGetGold() >= kGaikouStockLimitGoods, 10898}});
    case MARKERBTN_YOUKYUU_FOOD:
        return First({{p.pTargetDistrict->nGetFood() <= 0, 10899},
                      {p.pEnvoyDistrict->nGetFood() >= kGaikouStockLimitGoods, 10900}});
    case MARKERBTN_YOUKYUU_ITEM:
        return First({{!bOwnsItem(target), 10901}});
    case MARKERBTN_YOUKYUU_HORYO:
        // The holder comes first: a demand asks for the envoy force's people held by the target,
        // and the tribute case swaps the two. Prisoners are also ruled out while the demand is an
        // alliance or its extension.
        return First({{!bHoldsHoryo(target, envoy), 10902}, {bIsAlliance(demandKind), 10903}});
    case MARKERBTN_YOUKYUU_TECH:
        return First({{!bAnyTechnology(envoy, target, 1), 10904}});
    case MARKERBTN_YOUKYUU_SOLDIER:
        return First({{p.pTargetCity->nGetSoldier() <= 0, 10905},
                      {p.pEnvoyCity->nGetSoldier() >= kGaikouStockLimitSoldier, 10906}});
    case MARKERBTN_YOUKYUU_DOUMEI:
        return First({{allied, 10911}});
    case MARKERBTN_YOUKYUU_YOUSEI:
        return First({{!allied, 10912},
                      {quorfunc::GatherCityEngunShutsugeki(envoyNumber, target->eGetNumber(), nullptr) <= 0, 10913},
                      {target->eGetMissionClient() == envoyNumber && target->nGetMissionCounter() > 0, 10914}});
    case MARKERBTN_YOUKYUU_TEISEN:
    case MARKERBTN_YOUKYUU_KANKOKU:
        return First({{allied, 10911}, {truce > 0, 10915}});
    case MARKERBTN_YOUKYUU_DOUMEIENCHOU: {
        if (!allied) {
            return {10912, -1};
        }
        const int32_t most = nAdjustParam(kParamDoumeiEnchouMax);
        // A remaining alliance equal to the limit can still be extended: with a limit of 12, 12
        // passes and 13 returns message 10948 with 12 as its number.
        return alliance > most ? SGaikouDisable{10948, most} : SGaikouDisable{0, -1};
    }
    case MARKERBTN_YOUKYUU_TEISENENCHOU: {
        if (truce <= 0) {
            return {10949, -1};
        }
        const int32_t most = nAdjustParam(kParamTeisenEnchouMax);
        return truce > most ? SGaikouDisable{10950, most} : SGaikouDisable{0, -1};
    }
    case MARKERBTN_TEIJI_GOLD:
        // Goods of the kind being demanded cannot also be offered; this comes before the stock
        // checks, so its message wins even when the envoy's district has no gold.
        return First({{demandKind == GAIKOU_NAIYOU_GOLD, 10934},
                      {p.pEnvoyDistrict->nGetGold() <= 0, 10925},
                      {p.pTargetDistrict->nGetGold() >= kGaikouStockLimitGoods, 10926}});
    case MARKERBTN_TEIJI_FOOD:
        return First({{demandKind == GAIKOU_NAIYOU_HYOUROU, 10935},
                      {p.pEnvoyDistrict->nGetFood() <= 0, 10927},
                      {p.pTargetDistrict->nGetFood() >= kGaikouStockLimitGoods, 10928}});
    case MARKERBTN_TEIJI_ITEM:
        return First({{!bOwnsItem(envoy), 10929}});
    case MARKERBTN_TEIJI_HORYO:
        return First({{!bHoldsHoryo(envoy, target), 10902}, {bIsAlliance(demandKind), 10903}});
    case MARKERBTN_TEIJI_TECH:
        return First({{!bAnyTechnology(envoy, target, 0), 10930}});
    case MARKERBTN_TEIJI_SOLDIER:
        return First({{demandKind == GAIKOU_NAIYOU_HEIRYOKU, 10936},
                      {p.pEnvoyCity->nGetSoldier() <= 0, 10905},
                      {p.pTargetCity->nGetSoldier() >= kGaikouStockLimitSoldier, 10906}});
    case MARKERBTN_TEIJI_NONE:
        // Offering nothing needs a demand, otherwise both sides of the proposal would be empty.
        return First({{demandKind == GAIKOU_NAIYOU_NONE, 10939}});
    default:
        return {0, -1};
    }
}
