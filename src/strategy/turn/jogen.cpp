// The adviser's overview at the first month of a game, the monthly advice that tries the topics in
// order until one speaks, and the pieces the topics share.
#include "strategy/turn/jogen.h"

#include "gamedata/adjust_param.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/person.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_houshin.h"
#include "rules/quorfunc_kaisou.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "shell/game_system.h"
#include "sound/sound_manager.h"
#include "strategy/turn/jogen_detail.h"
#include "text/mes_win.h"
#include "text/yes_no_narration.h"

namespace jogen_overview {

constexpr int32_t kOverviewForces = 40;
constexpr int32_t kOverviewCities = 40;

// The question and the overview's messages.
constexpr uint32_t kMsgAsk = 11053;
constexpr uint32_t kMsgMoneyLow = 11054;
constexpr uint32_t kMsgMoneyDeficit = 11055;
constexpr uint32_t kMsgRankNoble = 11056;
constexpr uint32_t kMsgRankTop = 11057;
constexpr uint32_t kMsgRankNone = 11058;
constexpr uint32_t kMsgRankEmperor = 11059;
constexpr uint32_t kMsgThreats = 11060;
constexpr uint32_t kMsgUnion = 11061;
constexpr uint32_t kMsgLeading = 11062;
constexpr uint32_t kMsgMiddle = 11063;
constexpr uint32_t kMsgSmall = 11064;
constexpr uint32_t kMsgNoGreatForce = 11065;

// The balance below which the money is spoken of.
constexpr int32_t kParamMoneyWarning = 378;
// The kingdom under which an emperor makes the rank message the emperor's.
constexpr int32_t kEmperorKingdom = 36;
// Ranks with a message: 1..56 the noble ranks, 69 the highest.
constexpr int32_t kRankNobleLast = 56;
constexpr int32_t kRankTop = 69;
// The largest force counts as great from this many cities; the player's standing from half of it.
constexpr int32_t kGreatForceCities = 8;
// Compared with the player's own city count as a fixed number, not as half of the actual largest
// count: with a largest force of 20 cities, a player with 5 still gets the middle message.
constexpr int32_t kMiddleForceCities = 4;

constexpr int32_t kOverviewSe = 21;
constexpr int32_t kOverviewSeCancel = 3;

// One message of the overview in the opened window.
void SayOverview(const CPerson* adviser, const CMsgArgs& args) {
    // The window is opened again for each message and not closed here; DoJogenGameBeginning closes
    // it once after the last one.
    CMesWin* window = pGetMesWin();
    window->Open(CMesWin::kPriorityFront, nullptr);
    window->PersonMes(adviser, CreateMessage(args), 1, 0, BUSTUP_POS_CENTRE, 1, -1);
}

int32_t nScenarioNumber() {
    const CGame* game = pGetGame();
    return game != nullptr ? static_cast<int32_t>(game->byGetScenario()) : 0;
}

// The forces that threaten f: enemies next to it that aim at it or at one of its cities.
int32_t nGatherThreats(const CForce& f, EForce (&out)[kOverviewForces]) {
    int32_t n = 0;
    // Each force number adds at most one entry, so out cannot overflow as long as its size and
    // this bound are the same constant. The threats come out in order of force number, not of
    // strength.
    for (int32_t g = 0; g < kOverviewForces; ++g) {
        const CForce* other = jogen_detail::pcJogenForce(g);
        if (other == nullptr || other == &f || !f.IsEnemy(static_cast<EForce>(g)) ||
            !quorfunc::IsRinsetsu(f.eGetNumber(), static_cast<EForce>(g))) {
            continue;
        }
        if (other->eGetAimingForce() == f.eGetNumber() || other->IsForceAimingCity(f.eGetNumber())) {
            out[n++] = static_cast<EForce>(g);
        }
    }
    return n;
}

}  // namespace jogen_overview

namespace jogen_detail {

CCity* pcJogenCity(int32_t c) { return pcValid(cGetCityElement()->pcGetCity(static_cast<ECity>(c))); }
CForce* pcJogenForce(int32_t f) { return realm_lookup::pcValidForce(static_cast<EForce>(f)); }
CPerson* pcJogenPerson(int32_t p) { return realm_lookup::pcValidPerson(static_cast<EPerson>(p)); }

bool bBeginTopic(EForce force, const CPerson* adviser, STopic& topic) {
    // Cleared first, so a failed call leaves null pointers and nothing from an earlier topic.
    topic = STopic{};
    if (adviser == nullptr) {
        return false;
    }
    topic.pAdviser = adviser;
    topic.pForce = pcJogenForce(force);
    topic.pRuler = topic.pForce != nullptr ? pcJogenPerson(topic.pForce->eGetSovereign()) : nullptr;
    topic.pDistrict = topic.pRuler != nullptr ? realm_lookup::pcValidDistrict(topic.pRuler->eGetDistrict()) : nullptr;
    // Each link above is null when the one before it is, so a valid district proves the force and
    // the ruler valid too. Topics may use all four pointers after a true result without testing
    // them again.
    return topic.pDistrict != nullptr;
}

void ShuffleByFame(int32_t* list, int32_t n, const CForce& force) {
    const int32_t fame = force.CalcMeisei();
    for (int32_t k = 0; k < n; ++k) {
        // The partner is drawn from the whole list, not from the rest after k, so an entry can
        // move more than once. With {5, 7, 9} and draws 2, 1, 0 the list becomes {9, 7, 5}, stays
        // so, then returns to {5, 7, 9}. Only swaps are made, so no entry is lost or doubled.
        const int32_t j = quorfunc::RandI(n - 1, fame, k, 0, 0);
        if (j >= 0 && j < n) {
            const int32_t t = list[k];
            list[k] = list[j];
            list[j] = t;
        }
    }
}

}  // namespace jogen_detail

void DoJogenGameBeginning(EForce force) {
    using namespace jogen_overview;
    using turn_realm::MakeSpeechArgs;
    // Money, rank, alliances and union are read from the player's force, while the threats, the
    // kingdom and the own city count come from the force argument. The messages describe one force
    // only when the argument is the player's.
    CForce* user = pcValid(quorfunc::pGetUserForce());
    CForce* f = jogen_detail::pcJogenForce(force);
    const CPerson* ruler = user != nullptr ? jogen_detail::pcJogenPerson(user->eGetSovereign()) : nullptr;
    // Month 0 belongs to this overview and DoJogenTurnBeginning returns in it, so the two do not
    // speak in the same month. A valid ruler also proves user valid, which the code below relies
    // on.
    if (jogen_detail::nGetMonthCounter() != 0 || f == nullptr || ruler == nullptr) {
        return;
    }
    sndmgrPlaySE(static_cast<eSE_ID>(kOverviewSe), false, static_cast<eSE_CANCEL_TYPE>(kOverviewSeCancel));
    const CPerson* adviser = jogen_detail::pcJogenPerson(quorfunc::eGetAdviserPerson(force));
    if (!bYesNoPersonMes(adviser, CreateMessage(MakeSpeechArgs(kMsgAsk, adviser, ruler)))) {
        return;
    }

    // The forces' city counts (kept as their sort value), the largest and the player's allies.
    int32_t own = 0;
    int32_t largest = 0;
    EForce largestForce = static_cast<EForce>(-1);
    EForce allies[kOverviewForces] = {};
    int32_t allyNum = 0;
    for (int32_t g = 0; g < kOverviewForces; ++g) {
        const CForce* other = jogen_detail::pcJogenForce(g);
        if (other == nullptr) {
            continue;
        }
        ECity cities[kOverviewCities] = {};
        const int32_t count = quorfunc::GatherForceManagingCity(static_cast<EForce>(g), cities);
        // Stored for every valid force before the sort below, because the allies are ordered by
        // this value.
        sort_func::SetForceTmpData(static_cast<EForce>(g), count);
        if (other == f) {
            own = count;
        }
        // The strict comparison leaves a tie with the lower force number: counts of 3, 9 and 9 for
        // forces 0, 1 and 2 make force 1 the largest.
        if (count > largest) {
            largest = count;
            largestForce = static_cast<EForce>(g);
        }
        if (user->nGetAliance(g) > 0) {
            allies[allyNum++] = static_cast<EForce>(g);
        }
    }
    // No force holds a city, so largestForce is still -1. No message window has been opened by
    // then, so there is none to close.
    if (largest == 0) {
        return;
    }
    // City count descending, then force number ascending, so allies[0] is the ally with the most
    // cities and equal counts go to the lower number.
    static constexpr E_FORCESORT kAllyKeys[] = {FORCESORT_TMP_DATA, FORCESORT_NUMBER};
    static constexpr int32_t kAllyAscending[] = {0, 1};
    sort_func::bForceSort(allies, static_cast<uint32_t>(allyNum), kAllyKeys, kAllyAscending, 2,
                          static_cast<EForce>(-1));

    const int32_t balance = user->CalcTotalMoneyBalance();
    if (balance < nAdjustParam(kParamMoneyWarning)) {
        CMsgArgs args = MakeSpeechArgs(balance >= 0 ? kMsgMoneyLow : kMsgMoneyDeficit, adviser, ruler);
        // The message takes the amount without its sign: a balance of -300 gives the deficit
        // message with 300, and a balance of 0 gives the low-money message with 0.
        args.SetNum(0, balance >= 0 ? balance : -balance);
        SayOverview(adviser, args);
    }

    const int32_t rank = ruler->eGetRank();
    const SGameBlock* block = g_GameData.pGetGameBlock();
    if (rank != 0) {
        uint32_t message = 0;
        // Tested before the rank ranges, so it replaces whatever message the rank itself would
        // give. Below it, ranks 57 to 68 match no branch and nothing is said; rank 0 was already
        // left out above.
        if (f->eGetKingdom() == kEmperorKingdom && block->nGet<SGameBlock::kEmperor>() != -1) {
            message = kMsgRankEmperor;
        } else if (rank >= 1 && rank <= kRankNobleLast) {
            message = kMsgRankNoble;
        } else if (rank == kRankTop) {
            message = kMsgRankTop;
        } else if (rank == -1) {
            message = kMsgRankNone;
        }
        if (message != 0) {
            SayOverview(adviser, MakeSpeechArgs(message, adviser, ruler));
        }
    }

    EForce threats[kOverviewForces] = {};
    const int32_t threatNum = nGatherThreats(*f, threats);
    if (threatNum > 0) {
        CMsgArgs args = MakeSpeechArgs(kMsgThreats, adviser, ruler);
        args.SetBase(0, jogen_detail::pcJogenForce(threats[0]));
        // A single threat fills both slots. The array is zero-filled, so reading threats[1] then
        // would name force 0.
        args.SetBase(1, jogen_detail::pcJogenForce(threats[threatNum > 1 ? 1 : 0]));
        args.SetNum(0, nScenarioNumber());
        args.SetNum(1, threatNum);
        SayOverview(adviser, args);
    }

    const int32_t unionForce = block->nGet<SGameBlock::kUnionField>();
    // Membership replaces the comparison of forces: either the union message or one standing
    // message is spoken, so the window is open when Close is reached.
    if (user->IsUnionMember() || user->eGetNumber() == unionForce) {
        CMsgArgs args = MakeSpeechArgs(kMsgUnion, adviser, ruler);
        args.SetBase(0, jogen_detail::pcJogenForce(unionForce));
        args.SetNum(0, nScenarioNumber());
        SayOverview(adviser, args);
    } else {
        uint32_t message = kMsgNoGreatForce;
        if (largest >= kGreatForceCities) {
            // With a largest force of 12 cities, 12 own cities give the leading message, 5 the
            // middle one and 3 the small one. A tie for the largest counts as leading. Below 8
            // cities for the largest force, the own count does not matter.
            message = own >= largest ? kMsgLeading : own >= kMiddleForceCities ? kMsgMiddle : kMsgSmall;
        }
        CMsgArgs args = MakeSpeechArgs(message, adviser, ruler);
        // Without allies the slot is null; allies[0] would be the zero fill and name force 0.
        args.SetBase(0, allyNum > 0 ? jogen_detail::pcJogenForce(allies[0]) : nullptr);
        args.SetBase(1, jogen_detail::pcJogenForce(largestForce));
        args.SetNum(0, nScenarioNumber());
        args.SetNum(1, allyNum);
        SayOverview(adviser, args);
    }
    pGetMesWin()->Close();
}

int32_t DoJogenTurnBeginning(EForce force) {
    const CForce* user = pcValid(quorfunc::pGetUserForce());
    if (jogen_detail::nGetMonthCounter() == 0 || user == nullptr || user->eGetNumber() != force) {
        return 0;
    }
    const CPerson* adviser = jogen_detail::pcJogenPerson(quorfunc::eGetAdviserPerson(force));
    using TTopic = int32_t (*)(EForce, const CPerson*);
    // The order is the priority: a topic is reached only when all those before it returned 0.
    static constexpr TTopic kTopics[] = {
        DoJogenTurnBeginning_keikai,       DoJogenTurnBeginning_kinshuushi,     DoJogenTurnBeginning_hyouroubusoku,
        DoJogenTurnBeginning_bushoubusoku, DoJogenTurnBeginning_heiryokubusoku, DoJogenTurnBeginning_kankoku,
        DoJogenTurnBeginning_shutsujin,    DoJogenTurnBeginning_kazou,          DoJogenTurnBeginning_touyou,
        DoJogenTurnBeginning_hisaku,       DoJogenTurnBeginning_gihou,          DoJogenTurnBeginning_tansaku,
        DoJogenTurnBeginning_item,         DoJogenTurnBeginning_gundan,
    };
    for (const TTopic topic : kTopics) {
        // Calling a topic both tests it and makes it speak, so the loop must stop at the first
        // non-zero result or the player would hear several pieces of advice in one month.
        if (const int32_t spoke = topic(force, adviser); spoke != 0) {
            return spoke;
        }
    }
    return 0;
}
