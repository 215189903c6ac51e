// The family rules of made officers: candidates for each relation, the writes on both sides and the
// repairs after a change of sex or of the years.
#include <gtest/gtest.h>

#include "edit/creation/person_edit_util.h"
#include "edit/edit_test_support.h"
#include "gamedata/game_data.h"
#include "text/yes_no_narration.h"

namespace {

using S = SPersonSaveData;
namespace peu = PERSON_EDIT_UTIL;

class PersonFamilyTest : public edit_test::CEditDataTest {
protected:
    void SetUp() override
    {
        CEditDataTest::SetUp();
        yes_no_script::Clear();
        yes_no_script::SetUnscriptedAnswer(false);
    }
    void TearDown() override
    {
        yes_no_script::Clear();
        CEditDataTest::TearDown();
    }

    // A valid officer n of the sex, living birth..death, heading his own line.
    static CPerson* Made(int32_t n, int32_t sex, int32_t birth, int32_t death)
    {
        SPersonSaveData* r = Officer(n);
        r->Set<S::kSex>(sex);
        r->Set<S::kBirthYear>(birth);
        r->Set<S::kDebutYear>(birth + 14);
        r->Set<S::kDeathYear>(death);
        r->Set<S::kBloodRelation>(n);
        return pcPerson(n);
    }
    static void SetFather(int32_t child, int32_t father) { pcPerson(child)->pGetRecord()->Set<S::kFather>(father); }
    static void SetMother(int32_t child, int32_t mother) { pcPerson(child)->pGetRecord()->Set<S::kMother>(mother); }
    static void SetSworn(int32_t n, int32_t head) { pcPerson(n)->pGetRecord()->Set<S::kBrotherInLaw>(head); }
};

TEST_F(PersonFamilyTest, ParentsAreChosenBySexAgeGapLifeAndBlood)
{
    CPerson* s = Made(1000, 0, 200, 260);
    const struct {
        int32_t nSex;
        int32_t nBirth;
        int32_t nDeath;
        bool bFather;
        bool bMother;
    } cases[] = {
        {0, 186, 240, true, false},   // born 14 years before
        {0, 187, 240, false, false},  // 13 years
        {0, 150, 240, true, false},   // 50 years
        {0, 149, 240, false, false},  // 51 years
        {0, 180, 199, false, false},  // died the year before s was born
        {0, 180, 200, true, false},   // died in s's birth year
        {1, 180, 240, false, true},
    };
    for (const auto& c : cases) {
        CPerson* candidate = Made(10, c.nSex, c.nBirth, c.nDeath);
        EXPECT_EQ(peu::IsFatherCandidate(s, candidate), c.bFather) << c.nBirth << " " << c.nDeath;
        EXPECT_EQ(peu::IsMotherCandidate(s, candidate), c.bMother) << c.nBirth << " " << c.nDeath;
    }
    // Blood: the father's line may not be the mother's line, nor her father.
    CPerson* father = Made(11, 0, 170, 240);
    Made(12, 1, 175, 240);
    SetMother(1000, 12);
    EXPECT_TRUE(peu::IsFatherCandidate(s, father));
    SetFather(12, 11);
    EXPECT_FALSE(peu::IsFatherCandidate(s, father));
    // Null, self, a number of 900..999 and an invalid officer are never candidates.
    EXPECT_FALSE(peu::IsFatherCandidate(nullptr, father));
    EXPECT_FALSE(peu::IsFatherCandidate(s, nullptr));
    EXPECT_FALSE(peu::IsAffinityCandidate(s, s));
    EXPECT_FALSE(peu::IsAffinityCandidate(s, Made(950, 0, 180, 240)));
    EXPECT_FALSE(peu::IsAffinityCandidate(s, pcPerson(20)));
    EXPECT_TRUE(peu::IsAffinityCandidate(s, Made(20, 0, 100, 120)));
}

TEST_F(PersonFamilyTest, ASpouseMayHaveAtMostThreeAndBelongToNoOtherMadeOfficer)
{
    CPerson* s = Made(1000, 0, 200, 260);
    CPerson* c = Made(30, 1, 205, 260);
    EXPECT_TRUE(peu::IsMatePersonCandidate(s, c));
    EXPECT_FALSE(peu::IsMatePersonCandidate(s, Made(31, 0, 205, 260)));  // same sex
    EXPECT_FALSE(peu::IsMatePersonCandidate(s, Made(32, 1, 241, 300)));  // 41 years younger
    // Three spouses already.
    for (uint32_t i = 0; i < 3; ++i) {
        c->SetMatePerson(i, static_cast<EPerson>(40 + i));
    }
    EXPECT_FALSE(peu::IsMatePersonCandidate(s, c));
    c->SetMatePerson(2, static_cast<EPerson>(-1));
    EXPECT_TRUE(peu::IsMatePersonCandidate(s, c));
    // Another made officer's spouse.
    Made(1001, 0, 200, 260)->SetMatePerson(1, static_cast<EPerson>(30));
    EXPECT_FALSE(peu::IsMatePersonCandidate(s, c));
}

TEST_F(PersonFamilyTest, SwornBrothersComeFromNoOtherGroupAndShareTheSex)
{
    CPerson* s = Made(1000, 0, 200, 260);
    CPerson* historical = Made(120, 0, 190, 250);
    EXPECT_TRUE(peu::IsBrotherCandidate(s, historical));
    EXPECT_FALSE(peu::IsBrotherCandidate(s, Made(121, 1, 190, 250)));
    // A historical officer another made officer has joined already heads that group.
    Made(1001, 0, 200, 260);
    SetSworn(1001, 120);
    EXPECT_FALSE(peu::IsBrotherCandidate(s, historical));
    // Once s is in that group himself, its members are offered.
    SetSworn(1000, 120);
    EXPECT_TRUE(peu::IsBrotherCandidate(s, pcPerson(1001)));
    // The father shares s's line and is no sworn brother.
    SetSworn(1000, -1);
    CPerson* father = Made(122, 0, 170, 250);
    EXPECT_TRUE(peu::IsBrotherCandidate(s, father));
    peu::SetFather(s, father);
    EXPECT_FALSE(peu::IsBrotherCandidate(s, father));
}

TEST_F(PersonFamilyTest, FavouredAndHatedExcludeSelfAndEachOther)
{
    CPerson* s = Made(1000, 0, 200, 260);
    CPerson* c = Made(50, 0, 200, 260);
    EXPECT_TRUE(peu::IsFavoritesCandidate(s, c));
    EXPECT_TRUE(peu::IsHatesCandidate(s, c));
    s->SetHates(3, static_cast<EPerson>(50));
    EXPECT_FALSE(peu::IsFavoritesCandidate(s, c));
    EXPECT_TRUE(peu::IsHatesCandidate(s, c));
    s->SetHates(3, static_cast<EPerson>(-1));
    s->SetFavorites(0, static_cast<EPerson>(50));
    EXPECT_FALSE(peu::IsHatesCandidate(s, c));
    EXPECT_FALSE(peu::IsFavoritesCandidate(s, s));
    EXPECT_FALSE(peu::IsHatesCandidate(s, s));
}

TEST_F(PersonFamilyTest, SpousesAreWrittenOnBothSidesAndCleared)
{
    CPerson* s = Made(1000, 0, 200, 260);
    CPerson* a = Made(1001, 1, 200, 260);
    CPerson* b = Made(1002, 1, 200, 260);
    peu::UpdateMatePerson(s, a);
    EXPECT_EQ(s->eGetMatePerson(0), 1001);
    EXPECT_EQ(a->eGetMatePerson(0), 1000);
    // Another spouse: the former one lets go of s.
    peu::UpdateMatePerson(s, b);
    EXPECT_EQ(a->eGetMatePerson(0), -1);
    EXPECT_EQ(b->eGetMatePerson(0), 1000);
    peu::UpdateMatePerson(s, nullptr);
    EXPECT_EQ(s->eGetMatePerson(0), -1);
    EXPECT_EQ(b->eGetMatePerson(0), -1);
    // A historical spouse is written on s's side alone.
    CPerson* h = Made(60, 1, 200, 260);
    peu::UpdateMatePerson(s, h);
    EXPECT_EQ(s->eGetMatePerson(0), 60);
    EXPECT_EQ(h->eGetMatePerson(0), -1);
}

TEST_F(PersonFamilyTest, SwornGroupsTakeTheEldestAndBreakUpWhenOneIsLeft)
{
    CPerson* s = Made(1000, 0, 200, 260);
    // A historical brother heads the group and stays unchanged.
    CPerson* h = Made(120, 0, 190, 250);
    peu::UpdateBrother(s, h);
    EXPECT_EQ(s->nGetBrotherInLaw(), 120);
    EXPECT_EQ(h->nGetBrotherInLaw(), -1);
    // Two made officers of one year: the lower number heads both.
    CPerson* a = Made(1003, 0, 200, 260);
    peu::UpdateBrother(a, s);
    EXPECT_EQ(a->nGetBrotherInLaw(), 1000);
    EXPECT_EQ(s->nGetBrotherInLaw(), 1000);
    // Group of three; s leaves and the elder of the other two heads them.
    CPerson* b = Made(1004, 0, 195, 260);
    SetSworn(1004, 1000);
    peu::UpdateBrother(s, nullptr);
    EXPECT_EQ(s->nGetBrotherInLaw(), -1);
    EXPECT_EQ(a->nGetBrotherInLaw(), 1004);
    EXPECT_EQ(b->nGetBrotherInLaw(), 1004);
    EXPECT_EQ(peu::eGetBrotherInLawShow(b), 1003);
    EXPECT_EQ(peu::eGetBrotherInLawShow(a), 1004);
    // Group of two; one leaves and the other has no group.
    peu::UpdateBrother(b, nullptr);
    EXPECT_EQ(a->nGetBrotherInLaw(), -1);
    EXPECT_EQ(peu::eGetBrotherInLawShow(a), -1);
    // Officers of 900..999 are refused.
    peu::UpdateBrother(a, Made(950, 0, 200, 260));
    EXPECT_EQ(a->nGetBrotherInLaw(), -1);
}

TEST_F(PersonFamilyTest, AffinityFollowsItsSourceAndPassesToThoseReferringToIt)
{
    CPerson* s = Made(1000, 0, 200, 260);
    CPerson* follower = Made(1001, 0, 200, 260);
    CPerson* source = Made(70, 0, 200, 260);
    source->pGetRecord()->Set<S::kAffinity>(77);
    cGetMakePersonElement()->pcGetMakePerson(static_cast<EMakePerson>(1))->SetAishou(static_cast<EPerson>(1000));
    peu::UpdateAffinity(s, source);
    EXPECT_EQ(cGetMakePersonElement()->pcGetMakePerson(static_cast<EMakePerson>(0))->eGetAishou(), 70);
    EXPECT_EQ(s->nGetAffinity(), 77);
    EXPECT_EQ(follower->nGetAffinity(), 77);
    peu::UpdateAffinity(s, nullptr);
    EXPECT_EQ(cGetMakePersonElement()->pcGetMakePerson(static_cast<EMakePerson>(0))->eGetAishou(), -1);
    EXPECT_GE(s->nGetAffinity(), 0);
    EXPECT_LE(s->nGetAffinity(), 149);
    EXPECT_EQ(follower->nGetAffinity(), s->nGetAffinity());
    // A historical officer has no made slot: nothing changes.
    source->pGetRecord()->Set<S::kAffinity>(5);
    peu::UpdateAffinity(source, s);
    EXPECT_EQ(source->nGetAffinity(), 5);
}

TEST_F(PersonFamilyTest, ANewLinePassesDownThroughMadeSonsButNotThroughDaughters)
{
    Made(100, 0, 150, 220);
    CPerson* father = Made(1000, 0, 170, 240);
    CPerson* son = Made(1001, 0, 190, 260);
    CPerson* grandson = Made(1002, 0, 210, 270);
    CPerson* daughter = Made(1003, 1, 192, 260);
    CPerson* granddaughterChild = Made(1004, 0, 212, 270);
    SetFather(1001, 1000);
    SetFather(1002, 1001);
    SetFather(1003, 1000);
    SetMother(1004, 1003);
    peu::UpdateBloodRelation(son);
    peu::UpdateBloodRelation(grandson);
    peu::UpdateBloodRelation(daughter);
    ASSERT_EQ(grandson->nGetBloodRelation(), 1000);
    peu::SetFather(father, pcPerson(100));
    EXPECT_EQ(father->nGetBloodRelation(), 100);
    EXPECT_EQ(son->nGetBloodRelation(), 100);
    EXPECT_EQ(grandson->nGetBloodRelation(), 100);
    EXPECT_EQ(daughter->nGetBloodRelation(), 100);
    EXPECT_EQ(granddaughterChild->nGetBloodRelation(), 1004);
    // Clearing the father gives the officer his own line again, and his sons with him.
    peu::ClearFather(father);
    EXPECT_EQ(father->eGetFather(), -1);
    EXPECT_EQ(grandson->nGetBloodRelation(), 1000);
}

TEST_F(PersonFamilyTest, ASexChangeWithTiesAsksAndANoLeavesEverything)
{
    CPerson* s = Made(1000, 0, 200, 260);
    CPerson* mate = Made(1001, 1, 200, 260);
    CPerson* child = Made(1002, 0, 220, 280);
    EXPECT_TRUE(peu::bSexCheck(Made(1005, 0, 200, 260)));
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 0U);
    peu::UpdateMatePerson(s, mate);
    peu::SetFather(child, s);
    yes_no_script::PushAnswer(false);
    EXPECT_FALSE(peu::bSexCheck(s));
    ASSERT_EQ(yes_no_script::uiGetQuestionCount(), 1U);
    EXPECT_EQ(yes_no_script::pGetQuestion(0)->message.nMessage, 5280);
    EXPECT_EQ(s->eGetMatePerson(0), 1001);
    EXPECT_EQ(child->eGetFather(), 1000);
    yes_no_script::PushAnswer(true);
    EXPECT_TRUE(peu::bSexCheck(s));
    EXPECT_EQ(s->eGetMatePerson(0), -1);
    EXPECT_EQ(mate->eGetMatePerson(0), -1);
    EXPECT_EQ(child->eGetFather(), -1);
    EXPECT_EQ(child->nGetBloodRelation(), 1002);
}

TEST_F(PersonFamilyTest, YearsThatPartRelativesAskAndCutEachTie)
{
    CPerson* s = Made(1000, 0, 200, 260);
    CPerson* father = Made(10, 0, 170, 240);
    CPerson* mate = Made(1001, 1, 200, 260);
    CPerson* child = Made(1002, 1, 225, 280);
    CPerson* brother = Made(1003, 0, 200, 260);
    peu::SetFather(s, father);
    peu::UpdateMatePerson(s, mate);
    SetFather(1002, 1000);
    peu::UpdateBrother(brother, s);
    // Years that keep everyone within the rules ask nothing.
    EXPECT_TRUE(peu::bAgeDifferenceCheck(s, 201, 261, 0));
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 0U);
    // Born 190: the father was 20 (fine), the child would come 35 years later (fine) — but dying at
    // 209 leaves no 14 years beside the spouse and the brother, and the child is born after his death.
    yes_no_script::PushAnswer(false);
    EXPECT_FALSE(peu::bAgeDifferenceCheck(s, 190, 209, 0));
    EXPECT_EQ(yes_no_script::pGetQuestion(0)->message.nMessage, 5281);
    EXPECT_EQ(s->eGetMatePerson(0), 1001);
    EXPECT_EQ(child->eGetFather(), 1000);
    EXPECT_EQ(s->eGetFather(), 10);
    // Unasked, the ties are cut; the father stays.
    EXPECT_TRUE(peu::bAgeDifferenceCheck(s, 190, 209, 1));
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 1U);
    EXPECT_EQ(s->eGetMatePerson(0), -1);
    EXPECT_EQ(mate->eGetMatePerson(0), -1);
    EXPECT_EQ(child->eGetFather(), -1);
    EXPECT_EQ(s->nGetBrotherInLaw(), -1);
    EXPECT_EQ(brother->nGetBrotherInLaw(), -1);
    EXPECT_EQ(s->eGetFather(), 10);
    // The years themselves are the callers' to write.
    EXPECT_EQ(s->nGetBirthYear(), 200);
}

TEST_F(PersonFamilyTest, ADeletedOfficerLeavesNoReferenceBehind)
{
    CPerson* gone = Made(1000, 0, 200, 260);
    CPerson* mate = Made(1001, 1, 200, 260);
    CPerson* child = Made(1002, 0, 225, 280);
    CPerson* other = Made(1003, 0, 200, 260);
    peu::UpdateMatePerson(gone, mate);
    peu::SetFather(child, gone);
    SetMother(1003, 1000);
    peu::UpdateBrother(other, gone);
    other->SetFavorites(2, static_cast<EPerson>(1000));
    other->SetHates(4, static_cast<EPerson>(1000));
    cGetMakePersonElement()->pcGetMakePerson(static_cast<EMakePerson>(3))->SetAishou(static_cast<EPerson>(1000));
    peu::ClearRelations(gone);
    EXPECT_EQ(mate->eGetMatePerson(0), -1);
    EXPECT_EQ(child->eGetFather(), -1);
    EXPECT_EQ(other->eGetMother(), -1);
    EXPECT_EQ(other->nGetBrotherInLaw(), -1);
    EXPECT_EQ(other->eGetFavorites(2), -1);
    EXPECT_EQ(other->eGetHates(4), -1);
    EXPECT_EQ(cGetMakePersonElement()->pcGetMakePerson(static_cast<EMakePerson>(3))->eGetAishou(), -1);
}

}  // namespace
