// Diplomacy evaluation: what a negotiated content is worth, whether a partner accepts a pact, how likely
// a proposal is to succeed, and how friendships move once it is settled. Force a proposes, b judges.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CForce;
class CPerson;

// The kind of one negotiated content; the amount that goes with it is given per kind.
enum EGaikouNaiyou : int32_t {
    GAIKOU_NAIYOU_NONE = 0,
    GAIKOU_NAIYOU_GOLD = 1,           // gold
    GAIKOU_NAIYOU_HYOUROU = 2,        // food
    GAIKOU_NAIYOU_MEIHIN = 3,         // an item (EItem)
    GAIKOU_NAIYOU_HORYO = 4,          // a prisoner (EPerson)
    GAIKOU_NAIYOU_GIHOU = 5,          // one level of a technology (ETechnology)
    GAIKOU_NAIYOU_HEIRYOKU = 6,       // soldiers
    GAIKOU_NAIYOU_HISAKU = 7,         // a secret plan (EHisaku)
    GAIKOU_NAIYOU_DOUMEI = 8,         // alliance
    GAIKOU_NAIYOU_YOUSEI = 9,         // request to attack a city (ECity)
    GAIKOU_NAIYOU_TEISEN = 10,        // ceasefire
    GAIKOU_NAIYOU_KANKOKU = 11,       // surrender advice
    GAIKOU_NAIYOU_DOUMEI_ENCHOU = 12, // alliance extension
    GAIKOU_NAIYOU_TEISEN_ENCHOU = 13, // ceasefire extension
    GAIKOU_NAIYOU_MITSUGIMONO = 14,   // tribute: a second content names what is paid
};

// Why a content is refused; 0 is no refusal.
enum EGaikouDenyReason : int32_t {
    GAIKOU_DENY_NONE = 0,
    GAIKOU_DENY_HATE_SOVEREIGN = 1,   // b's ruler hates a's ruler
    GAIKOU_DENY_NOT_PERMITTED = 2,    // the player may not yet talk to b
    GAIKOU_DENY_TERM = 3,             // alliance or truce terms in the way
    GAIKOU_DENY_NO_ENEMY = 4,         // b has no enemy to fear
    GAIKOU_DENY_MISSION_TARGET = 5,   // a mission already aims at the city in question
    GAIKOU_DENY_MISSION_CLIENT = 6,   // a force is on a mission given against the other side
    GAIKOU_DENY_UNION_TARGET_A = 7,   // a is the union's target and b a member
    GAIKOU_DENY_UNION_TARGET_B = 8,   // b is the union's target and a a member
    GAIKOU_DENY_FOOD = 9,             // b holds less than 10,000 food
    GAIKOU_DENY_OTHER_CLIENT = 10,    // b works on a mission for another force
    GAIKOU_DENY_CANNOT_ATTACK = 11,   // no alliance, or no city of b can attack
    GAIKOU_DENY_FAME = 12,            // a's fame does not exceed b's
    GAIKOU_DENY_WEAK = 13,            // a is too weak at the border, allied or in truce
    GAIKOU_DENY_CANNOT_GIVE = 14,     // b cannot give the content
    GAIKOU_DENY_HATE_ENVOY = 15,      // b's ruler hates the envoy
};

// The kind of success estimate asked of nCheckSeikouMikomi.
enum ESeikouMikomiType : int32_t {
    SEIKOU_MIKOMI_TYPE_REFUSAL = 0,   // the outright-refusal check only
    SEIKOU_MIKOMI_TYPE_LIST = 1,      // the offer against a list of acceptable offers
    SEIKOU_MIKOMI_TYPE_FULL = 2,      // the full estimate
};

// The success-prospect grade.
enum ESeikouMikomi : int32_t {
    SEIKOU_MIKOMI_NONE = 0,
    SEIKOU_MIKOMI_LOW = 1,
    SEIKOU_MIKOMI_SOMEWHAT_LOW = 2,
    SEIKOU_MIKOMI_EVEN = 3,
    SEIKOU_MIKOMI_SOMEWHAT_HIGH = 4,
    SEIKOU_MIKOMI_HIGH = 5,
    SEIKOU_MIKOMI_CERTAIN = 6,
};

namespace quorfunc {

// Room the receivable-plan and receivable-technology lists need.
inline constexpr int32_t kReceiveHisakuMax = 60;
inline constexpr int32_t kReceiveTechnologyMax = 22;
// Room GatherForceItem needs.
inline constexpr int32_t kForceItemMax = 300;

// The fame deviation of f among the valid forces, 25..75: 25 for a missing force, 0 when no force is
// valid, 50 when every valid force has the same fame.
int32_t CalcMeiseiHensachi(EForce f);
// The fame deviations of a and b (each as CalcMeiseiHensachi gives it) from one measure of the forces.
void CalcMeiseiHensachiPair(EForce a, EForce b, int32_t& fameA, int32_t& fameB);

// The pact tests: 1 when b accepts, else 0 with the reason written. A missing force (or city) accepts.
// Alliance (extension non-zero: extending the alliance b already has with a).
int32_t HanteiDoumei(EForce a, EForce b, EGaikouDenyReason& reason, int32_t extension);
// Ceasefire (extension non-zero: extending the truce).
int32_t HanteiTeisen(EForce a, EForce b, EGaikouDenyReason& reason, int32_t extension);
// a asks b to attack city.
int32_t HanteiYousei(EForce a, EForce b, ECity city, EGaikouDenyReason& reason);
// a advises b to surrender.
int32_t HanteiKankoku(EForce a, EForce b, EGaikouDenyReason& reason);
// b receives a's envoy: 0 with the reason unchanged when either ruler is missing; on success the
// reason becomes 0.
int32_t HanteiMenkai(CForce* a, CForce* b, EPerson envoy, EGaikouDenyReason& reason);

// The secret plans (room for kReceiveHisakuMax) and technologies (room for kReceiveTechnologyMax)
// that f could receive, written to out when it is not null; returns their number (0 for a null force).
int32_t nGatherReceiveHisaku(EHisaku* out, const CForce* f);
int32_t nGatherReceiveTechnology(ETechnology* out, const CForce* f);

// The value of one content; demand non-zero: a demands it of b, else a offers it to b. A tribute
// (kind 0 or 14 demanded) is valued by its content (tributeKind, tributeAmount).
int32_t CalcGaikouNaiyouHyoukaValue(EForce a, EForce b, EGaikouNaiyou kind, int32_t amount, EGaikouNaiyou tributeKind,
                                    int32_t tributeAmount, int32_t demand);
int32_t CalcYoukyuuNaiyouHyoukaValue(EForce a, EForce b, EGaikouNaiyou kind, int32_t amount,
                                     EGaikouNaiyou tributeKind, int32_t tributeAmount);
int32_t CalcTeijiNaiyouHyoukaValue(EForce a, EForce b, EGaikouNaiyou kind, int32_t amount, EGaikouNaiyou tributeKind,
                                   int32_t tributeAmount);

// How far the offer outweighs the demand, -100..100 (at least 1 without a demand); 0 for a missing force.
int32_t CalcKoushouHyoukachiSa(EForce a, EForce b, EGaikouNaiyou demandKind, int32_t demandValue, int32_t offerValue,
                               int32_t plain);

// The success rate of a negotiation, 0..100. fameA/fameB, when not null, stand for the fame
// deviations of a and b.
int32_t CalcKoushouSeihiRate(EForce a, EForce b, EPerson envoy, EGaikouNaiyou demandKind, int32_t demandAmount,
                             EGaikouNaiyou offerKind, int32_t offerAmount, const int32_t* fameA, const int32_t* fameB);
// 1 when the negotiation succeeds (the rate against a keyed random number 0..99).
int32_t HanteiKoushou(EForce a, EForce b, EPerson envoy, EGaikouNaiyou demandKind, int32_t demandAmount,
                      EGaikouNaiyou offerKind, int32_t offerAmount, int32_t key, const int32_t* fameA,
                      const int32_t* fameB);
// The surrender-advice rate: 0 or 100.
int32_t CalcKankokuSeihiRate(EPerson envoy, EForce b);

// The amount of an amount-valued kind (gold, food, soldiers) that has the given value; other kinds
// leave amount unchanged.
void CalcGaikouNaiyouHyoukaValueReverse(EForce a, EForce b, EGaikouNaiyou kind, int32_t& amount,
                                        EGaikouNaiyou tributeKind, int32_t tributeAmount, int32_t demand,
                                        int32_t value);
void CalcTeijiNaiyouHyoukaValueReverse(EForce a, EForce b, EGaikouNaiyou kind, int32_t& amount,
                                       EGaikouNaiyou tributeKind, int32_t tributeAmount, int32_t value);
// The smallest offer value (of offerKind's range) whose difference against the demand reaches wanted,
// by bisection; 0 for a kind without a range.
void CalcKoushouHyoukachiSaReverse(EForce a, EForce b, EGaikouNaiyou demandKind, int32_t demandValue,
                                   EGaikouNaiyou offerKind, int32_t& offerValue, int32_t wanted);

// The friendships of a toward b and of b toward a once a proposal has been settled; eloquence 1 when
// the envoy's skill earned the eloquence bonus; cleared is set to 0. Under a's friendship plan (7)
// b's friendship, eloquence and cleared stay as they were.
void CalcShinshouHendou(CForce* a, CForce* b, CPerson* envoy, EGaikouNaiyou demandKind, int32_t demandAmount,
                        EGaikouNaiyou offerKind, int32_t offerAmount, int32_t& friendshipA, int32_t& friendshipB,
                        int32_t& cleared, int32_t& eloquence);

// Whether b refuses a's content outright: possible 0 with the reason, else 1.
void DecideZettaiHiseiritsu(CForce* a, CForce* b, EGaikouNaiyou kind, int32_t amount, int32_t& possible,
                            EGaikouDenyReason& reason);

// The success estimate of the given type: -1 outright refusal, else 0..100. The reason is set to 0
// first.
int32_t nCheckSeikouMikomi(ESeikouMikomiType type, CForce* a, CForce* b, CPerson* envoy, EGaikouNaiyou demandKind,
                           EGaikouNaiyou referenceKind, EGaikouNaiyou offerKind, int32_t demandAmount,
                           int32_t referenceAmount, int32_t offerAmount, EGaikouNaiyou* listKinds, int32_t* listAmounts,
                           int32_t listCount, EGaikouDenyReason& reason);
// The grade of a success rate.
ESeikouMikomi eGetSeikouMikomi(int32_t rate);

// How many negotiations the envoy may hold on one visit: 0 for null, 2 with skill 9, else 1.
int32_t CalcSaidaiKousyouCount(const CPerson* envoy);
// The items 0..299 whose force field is f, in number order (room for kForceItemMax); their number.
int32_t GatherForceItem(EForce f, EItem* out);
// The cities both a and b can attack that have an owner and are not a's mission target, in a's order
// (room for 40, written when out is not null); their number, 0 for a missing a.
int32_t GatherCityEngunShutsugeki(EForce a, EForce b, ECity* out);
// The eloquence bonus on a value.
int32_t nGetBenzetsuBonus(int32_t value);

}  // namespace quorfunc
