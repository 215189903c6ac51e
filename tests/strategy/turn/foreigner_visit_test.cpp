// The foreign tribes' visits and deals: the visit's gating and the choice of the tribe and the
// request, each deal kind (the offer and the answer, the overcharge, the haggle, the payment, the
// effect, the friendship lost), a computer buyer, and the payment never creating money.
#include "strategy/turn/foreigner_visit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foreigner_month_support.h"
#include "gamedata/person.h"
#include "rules/foreigner_util.h"
#include "rules/quorfunc.h"
#include "support/blank_person.h"
#include "support/content_messages.h"

namespace foreigner_visit_test {

using namespace foreigner_month_support;

inline constexpr int32_t kPrice = 1000;
inline constexpr int32_t kAmount = 5000;
inline constexpr int32_t kGold = 10'000;
inline constexpr int32_t kFood = 20'000;
inline constexpr int32_t kFriendship = 70;  // band 2 of the overcharge chances

class CForeignerVisitTest : public CForeignerMonthTest {
protected:
    void SetUp() override {
        CForeignerMonthTest::SetUp();
        for (int32_t d : {kPlayerDistrict, kCompDistrict}) {
            pcDistrict(d)->SetGold(kGold);
            pcDistrict(d)->SetFood(kFood);
        }
        pcOwnTribe()->SetFriendship(kPlayerForce, kFriendship);
        pcOwnTribe()->SetFriendship(kCompForce, kFriendship);
        for (int32_t band = 0; band < 6; ++band) {
            SetParam(1102 + band, 0);
            SetParam(1108 + band, 0);
        }
        for (int32_t i = 0; i < 4; ++i) {
            SetParam(756 + i, 150);  // the overcharge: half as much again
            SetParam(760 + i, 800);  // the haggle: a fifth off
        }
        for (int32_t p = 824; p <= 827; ++p) {
            SetParam(p, p - 820);  // friendship lost: 4 attack, 5 withdrawal, 6 enlistment, 7 sale
        }
        SetParam(1021, 6);
    }
    static EForeignerForce Ff() { return static_cast<EForeignerForce>(kTribe); }
    static EPerson Player() { return static_cast<EPerson>(kPlayerSovereign); }
    static EPerson Computer() { return static_cast<EPerson>(kCompSovereign); }
};

// A deal of each kind the player accepts: the price paid, the effect, the friendship lost and the
// messages; refused, nothing changes.
TEST_F(CForeignerVisitTest, EachDealKindTheOfferTheAnswerAndTheEffect) {
    struct SCase {
        const char* pszName;
        int32_t nLoss;
        std::vector<std::string> lines;  // accepted: offer, question, no haggle, closing
    };
    const SCase cases[] = {
        {"sale", 7, {"P1200 11412", "Q 11416", "P10 11417", "N 11428"}},
        {"enlistment", 6, {"P1200 11411", "Q 11415", "P10 11417", "N 11427"}},
        {"withdrawal", 5, {"P1200 11410", "Q 11414", "P10 11417", "N 11425"}},
        {"attack", 4, {"P1200 11409", "Q 11413", "P10 11417", "N 11426"}},
    };
    for (const bool yes : {true, false}) {
        for (const SCase& c : cases) {
            SCOPED_TRACE(std::string(c.pszName) + (yes ? " accepted" : " refused"));
            Renew();
            TribeArmy(kEnemySeat, {{kTribeLeader, 2000}});
            const int32_t soldiers = pcCity(kPlayerSeat)->nGetSoldier();
            yes_no_script::PushAnswer(yes);
            const std::string kind = c.pszName;
            int32_t made = 0;
            if (kind == "sale") {
                made = ForeignerVisitProcess_Visit_Sale(Ff(), Player(), kPrice, kAmount);
            } else if (kind == "enlistment") {
                made = ForeignerVisitProcess_Visit_Enlistment(Ff(), Player(), kPrice, kAmount);
            } else if (kind == "withdrawal") {
                made = ForeignerVisitProcess_Visit_Withdraw(Ff(), Player(), kPrice);
            } else {
                made = ForeignerVisitProcess_Visit_Attack(Ff(), Player(), kPrice, static_cast<ECity>(kCompSeat), 0);
            }
            EXPECT_EQ(made, yes ? 1 : 0);
            EXPECT_EQ(pcDistrict(kPlayerDistrict)->nGetGold(), yes ? kGold - kPrice : kGold);
            EXPECT_EQ(pcTreasury()->nGetGold(), yes ? kTreasuryGold + kPrice : kTreasuryGold);
            EXPECT_EQ(pcOwnTribe()->nGetFriendship(kPlayerForce), yes ? kFriendship - c.nLoss : kFriendship);
            EXPECT_EQ(pcDistrict(kPlayerDistrict)->nGetFood(), yes && kind == "sale" ? kFood + kAmount : kFood);
            EXPECT_EQ(pcCity(kPlayerSeat)->nGetSoldier(), yes && kind == "enlistment" ? soldiers + kAmount : soldiers);
            const bool hired = yes && kind == "attack";
            EXPECT_EQ(pcOwnTribe()->IsMission(), hired);
            EXPECT_EQ(pcTribeForce()->eGetMissionClient(), hired ? kPlayerForce : -1);
            EXPECT_EQ(pcTribeForce()->eGetMissionCity(), hired ? kCompSeat : -1);
            EXPECT_EQ(pcTribeArmy()->eGetTargetCity(), hired ? kCompSeat : -1);
            const std::vector<std::string> refused = {c.lines[0], c.lines[1], "P10 11418"};
            EXPECT_EQ(ShownLines(), yes ? c.lines : refused);
            if (yes) {
                EXPECT_EQ(Sounds(), std::vector<int32_t>{22});
            }
        }
    }
    // Withdrawal without an army out: no deal.
    Renew();
    yes_no_script::PushAnswer(true);
    EXPECT_EQ(ForeignerVisitProcess_Visit_Withdraw(Ff(), Player(), kPrice), 0);
    EXPECT_TRUE(ShownLines().empty());
}

// The overcharge by the friendship band's chance, accepted or refused; the haggle of an officer with
// skill 9; a computer buyer accepting what it can pay.
TEST_F(CForeignerVisitTest, OverchargeHaggleAndTheComputersAcceptance) {
    const int32_t raised = foreigner_util::nCalcFukkakeRequestGold(kPrice, Ff(), static_cast<EForce>(kPlayerForce));
    ASSERT_EQ(raised, 1500);
    SetParam(1108 + 2, 100);
    yes_no_script::PushAnswer(true);
    yes_no_script::PushAnswer(true);
    EXPECT_EQ(ForeignerVisitProcess_Visit_Sale(Ff(), Player(), kPrice, kAmount), 1);
    EXPECT_EQ(pcDistrict(kPlayerDistrict)->nGetGold(), kGold - raised);
    EXPECT_EQ(pcTreasury()->nGetGold(), kTreasuryGold + raised);
    EXPECT_EQ(ShownLines(), (std::vector<std::string>{"P1200 11412", "Q 11416", "P10 11417", "P1200 11422", "Q 11416",
                                                       "P10 11417", "N 11428"}));
    // The raised price refused: nothing paid.
    Renew();
    SetParam(1108 + 2, 100);
    yes_no_script::PushAnswer(true);
    yes_no_script::PushAnswer(false);
    EXPECT_EQ(ForeignerVisitProcess_Visit_Sale(Ff(), Player(), kPrice, kAmount), 0);
    EXPECT_EQ(pcDistrict(kPlayerDistrict)->nGetGold(), kGold);
    EXPECT_EQ(pcOwnTribe()->nGetFriendship(kPlayerForce), kFriendship);
    EXPECT_EQ(ShownLines().back(), "P10 11418");

    // The haggle: a fifth off, with both haggling messages.
    Renew();
    Person(kPlayerSovereign).Skill(9, 1);
    yes_no_script::PushAnswer(true);
    EXPECT_EQ(ForeignerVisitProcess_Visit_Sale(Ff(), Player(), kPrice, kAmount), 1);
    const int32_t haggled = foreigner_util::nCalcNegiriRequestGold(kPrice, pcPerson(kPlayerSovereign));
    EXPECT_EQ(haggled, 800);
    EXPECT_EQ(pcDistrict(kPlayerDistrict)->nGetGold(), kGold - haggled);
    EXPECT_EQ(ShownLines(), (std::vector<std::string>{"P1200 11412", "Q 11416", "P10 11423", "P1200 11424", "N 11428"}));

    // A computer buyer: no question; it refuses a price above its gold and keeps its friendship.
    Renew();
    EXPECT_EQ(ForeignerVisitProcess_Visit_Sale(Ff(), Computer(), kGold + 1, kAmount), 0);
    EXPECT_EQ(pcDistrict(kCompDistrict)->nGetGold(), kGold);
    EXPECT_EQ(pcOwnTribe()->nGetFriendship(kCompForce), kFriendship);
    EXPECT_EQ(ForeignerVisitProcess_Visit_Sale(Ff(), Computer(), kPrice, kAmount), 1);
    EXPECT_EQ(pcDistrict(kCompDistrict)->nGetGold(), kGold - kPrice);
    EXPECT_EQ(ShownLines(), std::vector<std::string>{"N 11428"});
    EXPECT_EQ(Sounds(), std::vector<int32_t>{21});
}

// The deal's closing narration as the player's set reads it: it is shown for a computer's deal too,
// so it names the buyer, the tribe and what was bought, and a player reading it during another force's
// turn is not told that he bought anything.
TEST_F(CForeignerVisitTest, TheDealsNoticeNamesTheBuyerAndTheTribe) {
    const content_messages::CContentMessages content;
    ASSERT_TRUE(content.bReady());
    const struct {
        const char* pszName;
        EPerson eBuyer;
        bool bSale;
        std::vector<std::string> named;
    } cases[] = {
        {"a computer's food", Computer(), true, {"Kou", "Hei", "bought 5000 food from Wei for 1000 gold."}},
        {"a computer's men", Computer(), false, {"Kou", "Hei", "enlisted 5000 of Wei's men for 1000 gold."}},
        {"the player's food", Player(), true, {"bought 5000 food from Wei"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        Renew();
        NameTribe("Wei");
        blank_person::NameOfficer(kCompSovereign, "Kou", "Hei");
        yes_no_script::PushAnswer(true);
        const int32_t made = c.bSale ? ForeignerVisitProcess_Visit_Sale(Ff(), c.eBuyer, kPrice, kAmount)
                                     : ForeignerVisitProcess_Visit_Enlistment(Ff(), c.eBuyer, kPrice, kAmount);
        ASSERT_EQ(made, 1);
        const std::string shown = content.strShownMade({11427, 11428});
        for (const std::string& words : c.named) {
            EXPECT_NE(shown.find(words), std::string::npos) << words << " in: " << shown;
        }
        EXPECT_EQ(shown.find("the tribe"), std::string::npos) << shown;
    }
}

// The tribe raises its price only as far as the payer can pay, by the chance of the friendship band
// (100 and above band 0 ... below 20 band 5; the haggler's own row).
TEST_F(CForeignerVisitTest, TheOverchargeChanceByFriendshipBand) {
    struct SCase {
        int32_t nFriendship;
        int32_t nBand;
    };
    const SCase cases[] = {{100, 0}, {99, 1}, {80, 1}, {79, 2}, {40, 3}, {39, 4}, {20, 4}, {19, 5}, {0, 5}};
    for (const bool haggler : {false, true}) {
        for (const SCase& c : cases) {
            SCOPED_TRACE(c.nFriendship * 10 + haggler);
            Renew();
            if (haggler) {
                Person(kPlayerSovereign).Skill(9, 1);
            }
            pcOwnTribe()->SetFriendship(kPlayerForce, c.nFriendship);
            SetParam((haggler ? 1102 : 1108) + c.nBand, 100);
            EXPECT_TRUE(ForeignerVisitProcess_Visit_Fukkake(Ff(), Player(), kGold));
            EXPECT_FALSE(ForeignerVisitProcess_Visit_Fukkake(Ff(), Player(), kGold + 1));
            SetParam((haggler ? 1102 : 1108) + c.nBand, 0);
            EXPECT_FALSE(ForeignerVisitProcess_Visit_Fukkake(Ff(), Player(), kGold));
        }
    }
    EXPECT_FALSE(ForeignerVisitProcess_Visit_Fukkake(static_cast<EForeignerForce>(6), Player(), 1));
    EXPECT_FALSE(ForeignerVisitProcess_Visit_Fukkake(Ff(), static_cast<EPerson>(1500), 1));
}

// A price above the payer's gold (a negotiation compares them nowhere) takes the gold to 0, and the
// treasury receives only what was paid.
TEST_F(CForeignerVisitTest, ThePaymentCreditsOnlyWhatThePayerHad) {
    pcDistrict(kPlayerDistrict)->SetGold(300);
    MakeForceMap();
    yes_no_script::PushAnswer(true);
    EXPECT_EQ(ForeignerVisitProcess_Visit_Attack(Ff(), Player(), kPrice, static_cast<ECity>(kCompSeat), 1), 1);
    EXPECT_EQ(pcDistrict(kPlayerDistrict)->nGetGold(), 0);
    EXPECT_EQ(pcTreasury()->nGetGold(), kTreasuryGold + 300);
    // In a negotiation the target is not pointed out; on a visit it is, right after the offer.
    EXPECT_TRUE(Recorded("CTacMainBase::BlinkCities").empty());
    yes_no_script::PushAnswer(false);
    ForeignerVisitProcess_Visit_Attack(Ff(), Player(), kPrice, static_cast<ECity>(kCompSeat), 0);
    EXPECT_EQ(Recorded("CTacMainBase::BlinkCities"), std::vector<std::string>{std::to_string(1 << kCompSeat) + ",0"});
    // The treasury never passes 10,000,000.
    Renew();
    pcTreasury()->SetGold(9'999'500);
    yes_no_script::PushAnswer(true);
    ForeignerVisitProcess_Visit_Sale(Ff(), Player(), kPrice, kAmount);
    EXPECT_EQ(pcTreasury()->nGetGold(), 10'000'000);
    EXPECT_EQ(pcDistrict(kPlayerDistrict)->nGetGold(), kGold - kPrice);
}

// The visit: from month 12, with no visit waited for and parameter 777 beating the draw, to the
// player's force when its direct district holds parameter 378 gold, from a tribe on terms of at least
// 10; the request is a sale while food is short, then an enlistment while the sovereign's city has few
// soldiers; the next visit waits parameter 1021 months.
TEST_F(CForeignerVisitTest, TheVisitIsGatedAndBringsTheRequestTheForceNeeds) {
    SetParam(777, 100);
    SetParam(378, 5000);
    SetParam(452, kFood + 1);
    SetParam(455, 0);
    g_GameData.SetCurrentTurn(11);
    ForeignerVisit();
    EXPECT_TRUE(ShownLines().empty());
    g_GameData.SetCurrentTurn(12);
    g_GameData.SetForeignerAttackCounter(1);
    ForeignerVisit();
    EXPECT_TRUE(ShownLines().empty());
    g_GameData.SetForeignerAttackCounter(0);
    pcDistrict(kPlayerDistrict)->SetGold(4999);
    ForeignerVisit();
    EXPECT_TRUE(ShownLines().empty());
    EXPECT_EQ(g_GameData.nGetForeignerAttackCounter(), 0);
    pcDistrict(kPlayerDistrict)->SetGold(kGold);

    int32_t food = 0;
    const int32_t price = foreigner_util::nCalcRequestGold(kForeignerDealSale, Ff(), Player(), &food);
    SForeignerVisitRequest request{-1, -1, -1, -1, -1};
    ASSERT_EQ(ForeignerVisitProcess_ChoiceRequest(Ff(), static_cast<EForce>(kPlayerForce), request), kForeignerDealSale);
    EXPECT_EQ(request.nGold, price);
    EXPECT_EQ(request.nFood, food);
    EXPECT_EQ(request.nSoldier, -1);
    yes_no_script::PushAnswer(false);
    ForeignerVisit();
    EXPECT_EQ(ShownLines(), (std::vector<std::string>{"P1350 11432", "P10 11433", "P1200 11412", "Q 11416",
                                                       "P10 11418", "P1200 11435"}));
    EXPECT_EQ(g_GameData.nGetForeignerAttackCounter(), 6);

    // Food enough: an enlistment while the city has fewer soldiers than parameter 455.
    SetParam(452, 0);
    SetParam(455, pcCity(kPlayerSeat)->nGetSoldier() + 1);
    request = {-1, -1, -1, -1, -1};
    EXPECT_EQ(ForeignerVisitProcess_ChoiceRequest(Ff(), static_cast<EForce>(kPlayerForce), request),
              kForeignerDealEnlistment);
    // Neither, and no city to attack: no request.
    SetParam(455, 0);
    request = {-1, -1, -1, -1, -1};
    EXPECT_EQ(ForeignerVisitProcess_ChoiceRequest(Ff(), static_cast<EForce>(kPlayerForce), request), -1);
    EXPECT_EQ(ForeignerVisitProcess_ChoiceRequest(static_cast<EForeignerForce>(6), static_cast<EForce>(kPlayerForce),
                                                  request),
              -1);
}

// The visiting tribe: no army out, not hired, its counter run down and friendship of at least 10.
TEST_F(CForeignerVisitTest, OnlyATribeOnTermsMayVisit) {
    const EForce player = static_cast<EForce>(kPlayerForce);
    pcOwnTribe()->SetFriendship(kPlayerForce, 9);
    EXPECT_EQ(ForeignerVisitProcess_ChioceForeigner(player), -1);
    pcOwnTribe()->SetFriendship(kPlayerForce, 10);
    EXPECT_EQ(ForeignerVisitProcess_ChioceForeigner(player), kTribe);
    pcOwnTribe()->SetCounter(1);
    EXPECT_EQ(ForeignerVisitProcess_ChioceForeigner(player), -1);
    pcOwnTribe()->SetCounter(0);
    Hire(kCompForce, kEnemySeat);
    EXPECT_EQ(ForeignerVisitProcess_ChioceForeigner(player), -1);
    Renew();
    TribeArmy(kEnemySeat, {{kTribeLeader, 2000}});
    EXPECT_EQ(ForeignerVisitProcess_ChioceForeigner(player), -1);
    EXPECT_EQ(ForeignerVisitProcess_ChioceForeigner(static_cast<EForce>(40)), -1);
    EXPECT_EQ(ForeignerVisitProcess_ChoiceForce(), kPlayerForce);
    // Deals with numbers outside their tables are not made.
    EXPECT_EQ(ForeignerVisitProcess_Visit_Sale(static_cast<EForeignerForce>(7), Player(), 1, 1), 0);
    EXPECT_EQ(ForeignerVisitProcess_Visit_Enlistment(Ff(), static_cast<EPerson>(1500), 1, 1), 0);
    EXPECT_EQ(ForeignerVisitProcess_Visit_Attack(Ff(), Player(), 1, static_cast<ECity>(40), 0), 0);
    EXPECT_EQ(pcDistrict(kPlayerDistrict)->nGetGold(), kGold);
}

}  // namespace foreigner_visit_test
