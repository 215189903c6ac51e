// The proposal command's test and its proposers' offers: the record prepared for a city, the
// refusals, and the line each affordable proposer speaks before the proposals are shown.
#include <cstdint>

#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_kensaku.h"
#include "rules/realm_lookup.h"
#include "strategy/commands/strategy_kensaku_cmd_ctrl.h"
#include "strategy/turn/turn_realm_report.h"
#include "text/msg_args.h"

// Prepares a force's proposals for one city and then lets the proposers speak. IsDoCommand stores
// the city, its force and the proposers' parallel arrays in this shared object, and
// DisplayKensakuDialog reads them back without arguments, so the test has to run first. Each entry
// index selects one proposer with his kind and point cost. The offer's message depends on that
// kind and, for the plan kind, on the force's active plan.
CStrategyKensakuCmdCtrl g_StrategyKensakuCmdCtrl;

namespace {

constexpr uint32_t kKensakuIsDoMsgNoMonthsLeft = 10225;
constexpr uint32_t kKensakuIsDoMsgAlreadyProposed = 10224;
constexpr uint32_t kKensakuIsDoMsgSealed = 10229;
constexpr int32_t kKensakuSeedMax = 65535;

// The offer of a kind-0 proposal by the active plan's number; 0 for a plan without one.
uint32_t uiHisakuOfferMsg(int32_t plan) {
    if (plan == 0) {
        return 10326;
    }
    if (plan == 1) {
        return 10332;
    }
    // These messages lie six apart: plan 2 gives 10338, plan 3 gives 10344 and plan 9 gives 10380.
    if (plan >= 2 && plan <= 9) {
        return static_cast<uint32_t>(10338 + 6 * (plan - 2));
    }
    // Here the messages are consecutive, from 10383 for plan 20 to 10387 for plan 24.
    if (plan >= 20 && plan <= 24) {
        return static_cast<uint32_t>(10383 + (plan - 20));
    }
    // Plans 10 to 19, negative numbers and those above 24 end here; the caller takes 0 as no offer
    // and skips the entry.
    return 0;
}

constexpr uint32_t kKensakuIsDoMsgOfferLonger = 10391;
constexpr uint32_t kKensakuIsDoMsgOfferStronger = 10397;

}  // namespace

// The null pointers make DisplayKensakuDialog return at once until IsDoCommand has found a city
// and its force.
CStrategyKensakuCmdCtrl::CStrategyKensakuCmdCtrl() : m_pCity(nullptr), m_pForce(nullptr) {
    m_cParam.eCity = static_cast<ECity>(-1);
    m_cParam.init();
}

bool CStrategyKensakuCmdCtrl::IsDoCommand(const CForce* force, ECity city) {
    m_cParam.init();
    if (force == nullptr) {
        return false;
    }
    // The seed is kept in the record because GetAbleToKensaku takes it below to fill the
    // proposers.
    m_cParam.nSeed = quorfunc::RandI(kKensakuSeedMax, force->nGetHisakuPoint(), 0, 0, 0);
    m_cParam.eCity = city;
    m_pCity = realm_lookup::pcBoundCity(city);
    m_pForce = m_pCity != nullptr ? realm_lookup::pcValidForce(m_pCity->eGetForce()) : nullptr;
    // The force is looked up from the city's owner and must have the caller's number, so a city of
    // another force or of none ends the test without a refusal message.
    if (m_pForce == nullptr || m_pForce->eGetNumber() != force->eGetNumber()) {
        return false;
    }
    uint32_t refusal = 0;
    // The first matching reason wins: a force with no months left that has also proposed already
    // gets only the message 10225.
    if (force->nGetHisakuCounter() < 1) {
        refusal = kKensakuIsDoMsgNoMonthsLeft;
    } else if (force->IsHisakuSearched()) {
        refusal = kKensakuIsDoMsgAlreadyProposed;
    } else if (force->bFuuinKouka(nullptr)) {
        refusal = kKensakuIsDoMsgSealed;
    }
    if (refusal != 0) {
        SetDisableMsg(CreateMessage(CMsgArgs(refusal)));
        return false;
    }
    // Fills the count and the parallel arrays; index i means the same proposal in each of them.
    cmdctrl_util::GetAbleToKensaku(m_pCity->eGetDistrict(), m_cParam.nSeed, m_cParam.nNum, m_cParam.aePerson,
                                   m_cParam.aeKind, m_cParam.anProb, m_cParam.anPoint, m_cParam.anPower,
                                   static_cast<EHisaku>(-1));
    // Having no proposer also answers false, but sets no disable message here.
    return m_cParam.nNum > 0;
}

void CStrategyKensakuCmdCtrl::DisplayKensakuDialog() {
    if (m_pCity == nullptr || m_pForce == nullptr) {
        return;
    }
    const CHisaku* plan = pcValid(cGetHisakuElement()->pcGetHisaku(m_pForce->eGetHisakuActive()));
    const CPerson* ruler = realm_lookup::pcValidPerson(m_pForce->eGetSovereign());
    if (plan == nullptr || ruler == nullptr) {
        return;
    }
    const int32_t planNumber = plan->eGetIndex();
    // The second bound keeps the index inside the fixed arrays even if the count were larger.
    for (int32_t i = 0; i < m_cParam.nNum && i < SStrategyKensakuCmdParam::kEntryNum; ++i) {
        const CPerson* proposer = realm_lookup::pcValidPerson(m_cParam.aePerson[i]);
        // A cost equal to the force's points is still affordable: with 30 points a proposal of 30
        // is spoken and one of 31 is skipped.
        if (proposer == nullptr || m_cParam.anPoint[i] > m_pForce->nGetHisakuPoint()) {
            continue;
        }
        CMsgArgs args;
        bool withCost = true;
        switch (m_cParam.aeKind[i]) {
        case KENSAKU_KIND_HISAKU: {
            const uint32_t message = uiHisakuOfferMsg(planNumber);
            if (message == 0) {
                // Inside the switch, continue moves on to the next proposer, so nothing is spoken
                // for this one.
                continue;
            }
            args = turn_realm::MakeSpeechArgs(message, proposer, ruler);
            if (planNumber == 0) {
                // Without the officer the search would find, or his city, the offers end here.
                const CPerson* found = realm_lookup::pcValidPerson(cmdctrl_util::eGetEnakakuTansakuPerson(m_pForce));
                const CCity* foundCity = found != nullptr ? pcBound(found->pGetLocationCity()) : nullptr;
                if (foundCity == nullptr) {
                    return;
                }
                args.SetCity(0, foundCity);
            } else if (planNumber == 1) {
                const CPerson* target = realm_lookup::pcValidPerson(cmdctrl_util::eGetTeigiriTouyouPerson(m_pForce));
                // A missing target drops this offer alone, while plan 0 above ends the whole loop.
                if (target == nullptr) {
                    continue;
                }
                args.SetBase(2, target);
            }
            // Plans 20 to 24 leave number argument 0 unset; the lower plans and the other two
            // kinds fill it with the point cost.
            withCost = planNumber < 20;
            break;
        }
        case KENSAKU_KIND_NORMAL:
            args = turn_realm::MakeSpeechArgs(kKensakuIsDoMsgOfferLonger, proposer, ruler);
            break;
        case KENSAKU_KIND_EXTRA:
            args = turn_realm::MakeSpeechArgs(kKensakuIsDoMsgOfferStronger, proposer, ruler);
            break;
        default:
            continue;
        }
        if (withCost) {
            args.SetNum(0, m_cParam.anPoint[i]);
        }
        turn_realm::Speak(proposer, args);
    }
}
