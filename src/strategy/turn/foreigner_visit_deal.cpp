// The deals a foreign tribe makes with a force: the offer and the buyer's acceptance, the tribe's
// overcharge, the buyer's haggle, the payment with the deal's effect, and the friendship it costs.
#include <algorithm>
#include <cstdint>

#include "gamedata/adjust_param.h"
#include "gamedata/foreigner.h"
#include "gamedata/foreigner_district.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/record_table.h"
#include "rules/foreigner_util.h"
#include "rules/quorfunc.h"
#include "strategy/turn/foreigner_mission.h"
#include "strategy/turn/foreigner_report.h"
#include "strategy/turn/foreigner_visit.h"
#include "strategy/turn/turn_realm_report.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"

namespace {

// Runs a tribe's deal from offer to payment. Each of the four entry functions fills an SDeal with
// its form and its goods, target or army, lets bLookUpDeal find the parties, and hands it to
// nRunDeal. There the price passes through the offer, the overcharge and the haggle before gold
// moves, the effect is applied and friendship drops. Every refusal comes before the first change
// to gold, so a failed deal returns 0 with the treasuries, goods and friendship as they were. The
// player answers questions, while for other buyers a comparison with the payer's gold decides.
constexpr int32_t kDealDrawMax = 99;
// Caps both the gold of the tribe's treasury and the food of the paying district; what goes beyond
// it is lost.
constexpr int32_t kDealGoldMax = 10'000'000;
constexpr int32_t kDealSkillHaggle = 9;
constexpr int32_t kDealBandWidth = 20;
constexpr int32_t kDealBandLast = 5;
constexpr int32_t kDealFriendshipTop = 100;
// Bases of two parameter rows, each indexed by friendship band 0 to 5: 1102 to 1107 for an officer
// with the haggling skill, 1108 to 1113 for one without.
constexpr int32_t kParamOverchargeHaggler = 1102;
constexpr int32_t kParamOverchargeOther = 1108;
constexpr int32_t kMsgDealHaggleAsk = 11417;
constexpr int32_t kMsgDealHaggled = 11423;
constexpr int32_t kMsgDealHaggleAgreed = 11424;
constexpr int32_t kMsgDealRefused = 11418;
constexpr int32_t kSeDealBuyerPlayer = 22;
constexpr int32_t kSeDealBuyerOther = 21;

// The messages and the friendship loss of one deal kind.
struct SDealForm {
    // Selects the branch in SetDealArgs, ApplyDeal and CloseDeal, so a new kind has to be
    // considered in all three.
    int32_t nKind;
    int32_t nOffer;
    // Asked after the first offer and again after a raised one; only the leader's speech before it
    // differs.
    int32_t nQuestion;
    int32_t nRaised;
    int32_t nClosing;
    // Number of the tuning parameter that holds the loss, not the loss itself.
    int32_t nFriendshipParam;
};
// The values are matched to the fields by position, so a reordered or inserted field must be
// carried through all four forms.
constexpr SDealForm kDealAttack{kForeignerDealAttack, 11409, 11413, 11419, 11426, 824};
constexpr SDealForm kDealWithdraw{kForeignerDealWithdraw, 11410, 11414, 11420, 11425, 825};
constexpr SDealForm kDealEnlistment{kForeignerDealEnlistment, 11411, 11415, 11421, 11427, 826};
constexpr SDealForm kDealSale{kForeignerDealSale, 11412, 11416, 11422, 11428, 827};

// The parties of a deal; the deal is not made when any is missing.
struct SDeal {
    // Stays null when only the parties are needed, as in the overcharge draw and the farewell;
    // code reached from there must not read it.
    const SDealForm* pForm;
    CForeignerForce* pTribeForce;
    CForeigner* pTribe;
    CPerson* pOfficer;
    CForce* pBuyer;
    CPerson* pLeader;
    CForeignerDistrict* pTreasury;
    CDistrict* pPayer;
    CCity* pTarget;            // attack: the target city
    CForeignerGunzei* pArmy;   // withdrawal: the tribe's army
    int32_t nAmount;           // sale: food; enlistment: soldiers
    bool bPlayer;              // the buyer is the player's force
};

// Fills in the parties only; pForm, pTarget, pArmy and nAmount belong to the caller and are left
// alone. Each lookup that depends on an earlier one is skipped when that one failed, so a bad
// number ends in false and not in a null access.
bool bLookUpDeal(SDeal& deal, EForeignerForce ff, EPerson officer) {
    deal.pTribeForce = pcValid(cGetForeignerForceElement()->pcGetForeignerForce(ff));
    deal.pOfficer = pcValid(cGetPersonElement()->pcGetPerson(officer));
    // The buyer and the payer both follow from the officer: his force buys, but the gold comes
    // from the district he belongs to, not from the force as a whole.
    deal.pBuyer = deal.pOfficer != nullptr ? pcValid(cGetForceElement()->pcGetForce(deal.pOfficer->eGetForce())) : nullptr;
    deal.pTribe = deal.pTribeForce != nullptr ? foreigner_util::pcGetForeigner(ff) : nullptr;
    deal.pLeader =
        deal.pTribeForce != nullptr ? pcValid(cGetPersonElement()->pcGetPerson(deal.pTribeForce->eGetSovereign())) : nullptr;
    deal.pTreasury = deal.pTribeForce != nullptr ? pcBound(cGetForeignerDistrictElement()->pcGetForeignerDistrict(
                                                       deal.pTribeForce->eGetSovereignDistrict()))
                                                 : nullptr;
    deal.pPayer =
        deal.pOfficer != nullptr ? pcValid(cGetDistrictElement()->pcGetDistrict(deal.pOfficer->eGetDistrict())) : nullptr;
    const CForce* user = quorfunc::pGetUserForce();
    // Without a player's force this is false, and the deal runs without questions.
    deal.bPlayer = deal.pBuyer != nullptr && user != nullptr && user->eGetNumber() == deal.pBuyer->eGetNumber();
    return deal.pTribeForce != nullptr && deal.pOfficer != nullptr && deal.pBuyer != nullptr &&
           deal.pTribe != nullptr && deal.pLeader != nullptr && deal.pTreasury != nullptr && deal.pPayer != nullptr;
}

// The kind's record and number arguments on top of the persons already set; price is the price shown.
void SetDealArgs(CMsgArgs& args, const SDeal& deal, int32_t price, bool withGold) {
    // Read when the text is built, so the question shows the gold held before payment.
    const int32_t gold = deal.pPayer->nGetGold();
    switch (deal.pForm->nKind) {
    case kForeignerDealAttack:
        args.SetBase(0, deal.pTarget);
        args.SetNum(0, price);
        if (withGold) {
            args.SetNum(1, gold);
        }
        break;
    case kForeignerDealWithdraw:
        if (withGold) {
            args.SetBase(0, deal.pArmy);
        }
        args.SetNum(0, price);
        if (withGold) {
            args.SetNum(1, gold);
        }
        break;
    default:
        // The amount changes its slot with withGold. For a price of 500, 2,000 gold held and 300
        // food, the offer gets 500, 300 and the question gets 500, 2000, 300; the message texts
        // must match this order.
        args.SetNum(0, price);
        if (withGold) {
            args.SetNum(1, gold);
            args.SetNum(2, deal.nAmount);
        } else {
            args.SetNum(1, deal.nAmount);
        }
        break;
    }
}

void DealSpeak(int32_t message, CPerson* speaker, const CPerson* other) {
    CMsgArgs args(message);
    args.SetBase(0, speaker);
    args.SetBase(1, other);
    turn_realm::Speak(speaker, args);
}

// The leader's offer (or raised offer) at price and the player's yes/no; true for yes.
bool bPlayerAccepts(const SDeal& deal, int32_t message, int32_t price, bool pointOut) {
    CMsgArgs offer(message);
    offer.SetBase(0, deal.pLeader);
    offer.SetBase(1, deal.pOfficer);
    SetDealArgs(offer, deal, price, false);
    turn_realm::Speak(deal.pLeader, offer);
    // Comes between the speech and the question, so the player has been shown the city before he
    // answers.
    if (pointOut && deal.pTarget != nullptr) {
        foreigner_report::PointOutCity(deal.pTarget->eGetNumber());
    }
    CMsgArgs question(deal.pForm->nQuestion);
    SetDealArgs(question, deal, price, true);
    return bYesNoNarration(CreateMessage(question), nullptr);
}

// The deal's effect once paid.
void ApplyDeal(const SDeal& deal) {
    switch (deal.pForm->nKind) {
    case kForeignerDealAttack: {
        const ECity city = deal.pTarget->eGetNumber();
        foreigner_mission::Hire(*deal.pTribeForce, *deal.pTribe, deal.pBuyer->eGetNumber(), city);
        // The army's target is read back from the tribe's force, so Hire has to run first. A tribe
        // without an army in the field is hired all the same.
        if (CForeignerGunzei* army = foreigner_util::pcGetForeignerGunzei(deal.pTribeForce->eGetNumber());
            army != nullptr) {
            army->pGetRecord()->Set<SForeignerGunzeiSaveData::kTargetCity>(deal.pTribeForce->eGetMissionCity());
        }
        break;
    }
    case kForeignerDealEnlistment: {
        // The soldiers join the city where the buyer's sovereign stays, which need not be where
        // the officer is.
        const CPerson* sovereign = pcValid(cGetPersonElement()->pcGetPerson(deal.pBuyer->eGetSovereign()));
        CCity* city = sovereign != nullptr ? pcBound(cGetCityElement()->pcGetCity(sovereign->eGetLocationCity())) : nullptr;
        if (city != nullptr) {
            // Summed in 64 bits so that a large amount cannot overflow before the cap; a negative
            // amount counts as 0.
            city->SetSoldier(static_cast<int32_t>(
                std::min<int64_t>(CCity::kSoldierMax, int64_t{city->nGetSoldier()} + std::max(0, deal.nAmount))));
        }
        break;
    }
    case kForeignerDealSale:
        deal.pPayer->SetFood(static_cast<int32_t>(
            std::min<int64_t>(kDealGoldMax, int64_t{deal.pPayer->nGetFood()} + std::max(0, deal.nAmount))));
        break;
    default:
        break;
    }
}

void CloseDeal(const SDeal& deal, int32_t price) {
    turn_realm::PlaySE(deal.bPlayer ? kSeDealBuyerPlayer : kSeDealBuyerOther);
    CMsgArgs closing(deal.pForm->nClosing);
    closing.SetBase(0, deal.pOfficer);
    closing.SetBase(1, deal.pLeader);
    switch (deal.pForm->nKind) {
    case kForeignerDealAttack:
        closing.SetBase(0, deal.pTarget);
        closing.SetBase(0, deal.pTribeForce);
        break;
    case kForeignerDealWithdraw:
        closing.SetBase(0, deal.pArmy);
        break;
    default:
        closing.SetBase(0, deal.pTribeForce);
        closing.SetNum(0, price);
        closing.SetNum(1, deal.nAmount);
        break;
    }
    turn_realm::Narrate(closing);
}

// The course every deal runs; 1 when made.
int32_t nRunDeal(SDeal& deal, EForeignerForce ff, int32_t gold, bool pointOut) {
    int32_t price = gold;
    const EPerson officer = deal.pOfficer->eGetNumber();
    // The offer.
    if (deal.bPlayer ? !bPlayerAccepts(deal, deal.pForm->nOffer, price, pointOut) : deal.pPayer->nGetGold() < price) {
        return ForeignerVisitProcess_Visit_Failure_Greeting(ff, officer);
    }
    // The overcharge.
    const int32_t raised = foreigner_util::nCalcFukkakeRequestGold(price, ff, deal.pBuyer->eGetNumber());
    // The raised price is only tried here: on false the first price stands and the deal goes on.
    if (ForeignerVisitProcess_Visit_Fukkake(ff, officer, raised)) {
        price = raised;
        if (deal.bPlayer) {
            DealSpeak(kMsgDealHaggleAsk, deal.pOfficer, deal.pLeader);
            if (!bPlayerAccepts(deal, deal.pForm->nRaised, price, false)) {
                return ForeignerVisitProcess_Visit_Failure_Greeting(ff, officer);
            }
        } else if (deal.pPayer->nGetGold() < price) {
            return ForeignerVisitProcess_Visit_Failure_Greeting(ff, officer);
        }
    }
    // The haggle.
    const int32_t haggled = foreigner_util::nCalcNegiriRequestGold(price, deal.pOfficer);
    // The skill alone decides, without a draw at this point. The reduction starts from the current
    // price, so an overcharge accepted above is haggled down too.
    if (deal.pOfficer->IsGetSkills(static_cast<ESkill>(kDealSkillHaggle))) {
        price = haggled;
        if (deal.bPlayer) {
            // The officer names the lowered price and the leader then agrees to it, so speaker and
            // listener swap between the two messages.
            for (const int32_t message : {kMsgDealHaggled, kMsgDealHaggleAgreed}) {
                const bool officerSpeaks = message == kMsgDealHaggled;
                CMsgArgs args(message);
                args.SetBase(0, officerSpeaks ? deal.pOfficer : deal.pLeader);
                args.SetBase(1, officerSpeaks ? deal.pLeader : deal.pOfficer);
                args.SetNum(0, price);
                turn_realm::Speak(officerSpeaks ? deal.pOfficer : deal.pLeader, args);
            }
        }
    } else if (deal.bPlayer) {
        DealSpeak(kMsgDealHaggleAsk, deal.pOfficer, deal.pLeader);
    }
    // The payment: the treasury receives what the payer actually paid.
    const int32_t paid = std::clamp(price, 0, std::max(0, deal.pPayer->nGetGold()));
    // The payment is held between 0 and the gold at hand: with a price of 500 and 300 gold, 300
    // leaves the district and 300 reaches the treasury.
    deal.pPayer->SetGold(deal.pPayer->nGetGold() - paid);
    deal.pTreasury->SetGold(
        static_cast<int32_t>(std::min<int64_t>(kDealGoldMax, int64_t{deal.pTreasury->nGetGold()} + paid)));
    ApplyDeal(deal);
    CloseDeal(deal, price);
    const EForce buyer = deal.pBuyer->eGetNumber();
    // Lowered last, so the overcharge draw above still used the friendship from before this deal.
    // The result stops at 0: friendship 3 with a loss of 5 gives 0.
    deal.pTribe->SetFriendship(static_cast<uint32_t>(buyer),
                               std::max(0, deal.pTribe->nGetFriendship(buyer) - nAdjustParam(deal.pForm->nFriendshipParam)));
    return 1;
}

}  // namespace

int32_t ForeignerVisitProcess_Visit_Sale(EForeignerForce ff, EPerson officer, int32_t gold, int32_t food) {
    SDeal deal{};
    deal.pForm = &kDealSale;
    deal.nAmount = food;
    // A missing party gives 0 without a word; the farewell is spoken only when a deal that could
    // run is refused.
    return bLookUpDeal(deal, ff, officer) ? nRunDeal(deal, ff, gold, false) : 0;
}

int32_t ForeignerVisitProcess_Visit_Enlistment(EForeignerForce ff, EPerson officer, int32_t gold, int32_t soldiers) {
    SDeal deal{};
    deal.pForm = &kDealEnlistment;
    deal.nAmount = soldiers;
    return bLookUpDeal(deal, ff, officer) ? nRunDeal(deal, ff, gold, false) : 0;
}

int32_t ForeignerVisitProcess_Visit_Withdraw(EForeignerForce ff, EPerson officer, int32_t gold) {
    SDeal deal{};
    deal.pForm = &kDealWithdraw;
    deal.pArmy = foreigner_util::pcGetForeignerGunzei(ff);
    // A tribe with no army has nothing to withdraw, so the deal ends here before any offer.
    return bLookUpDeal(deal, ff, officer) && deal.pArmy != nullptr ? nRunDeal(deal, ff, gold, false) : 0;
}

int32_t ForeignerVisitProcess_Visit_Attack(EForeignerForce ff, EPerson officer, int32_t gold, ECity target,
                                           int32_t inNegotiation) {
    SDeal deal{};
    deal.pForm = &kDealAttack;
    deal.pTarget = pcBound(cGetCityElement()->pcGetCity(target));
    // The city is pointed out on a visit only; in a negotiation inNegotiation is nonzero and that
    // step is skipped.
    return bLookUpDeal(deal, ff, officer) && deal.pTarget != nullptr ? nRunDeal(deal, ff, gold, inNegotiation == 0)
                                                                     : 0;
}

// Takes the already raised price and looks the parties up anew, so it depends on nothing from the
// running deal.
bool ForeignerVisitProcess_Visit_Fukkake(EForeignerForce ff, EPerson officer, int32_t gold) {
    SDeal deal{};
    if (!bLookUpDeal(deal, ff, officer) || deal.pPayer->nGetGold() < gold) {
        return false;
    }
    const EForce buyer = deal.pBuyer->eGetNumber();
    const int32_t friendship = deal.pTribe->nGetFriendship(buyer);
    // Better friendship gives a lower band: 100 or more is band 0, 80 to 99 band 1, and below 20
    // band 5. Friendship 45 gives 5 - 45 / 20 = 3, so the chance is parameter 1105 with the skill
    // or 1111 without it.
    const int32_t band =
        friendship >= kDealFriendshipTop ? 0 : std::clamp(kDealBandLast - std::max(0, friendship) / kDealBandWidth, 1, kDealBandLast);
    const bool haggler = deal.pOfficer->IsGetSkills(static_cast<ESkill>(kDealSkillHaggle));
    const int32_t chance = nAdjustParam((haggler ? kParamOverchargeHaggler : kParamOverchargeOther) + band);
    // A chance of 0 returns before any number is drawn.
    return chance != 0 && chance > quorfunc::RandI(kDealDrawMax, ff, buyer, officer, 0);
}

// The constant 0 lets nRunDeal return this call directly as its own failure result. Only a
// player's officer speaks; for other buyers the refusal is silent.
int32_t ForeignerVisitProcess_Visit_Failure_Greeting(EForeignerForce ff, EPerson officer) {
    SDeal deal{};
    if (bLookUpDeal(deal, ff, officer) && deal.bPlayer) {
        DealSpeak(kMsgDealRefused, deal.pOfficer, deal.pLeader);
    }
    return 0;
}
