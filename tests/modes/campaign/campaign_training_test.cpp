// The training screen's rules over the working copy without a screen: the near-bond forecast, the
// comparison that decides whether cancelling asks, the commit with its bond announcements in bond
// order, the bond list judged against a pending image, the officers line of a bond card, and the
// operations behind the buttons with their lists answered by the test.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gamedata/heika.h"
#include "gamedata/hisaku.h"
#include "gamedata/kizuna.h"
#include "gamedata/skill.h"
#include "gamedata/tactics.h"
#include "modes/campaign/campaign_data.h"
#include "modes/campaign/campaign_data_util.h"
#include "modes/campaign/campaign_ikusei_ability_dialog.h"
#include "modes/campaign/campaign_ikusei_ctrl.h"
#include "modes/campaign/campaign_ikusei_dialog.h"
#include "modes/campaign/campaign_ikusei_kihon_view.h"
#include "modes/campaign/campaign_kizuna_win.h"
#include "support/campaign_training_realm.h"
#include "text/yes_no_narration.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/inp_event.h"

namespace campaign_training_test {

using S = SCampaignDataSaveData;

// The lists the operations open: what each was given, answered by the test's chooser.
struct SListCall {
    int32_t nKind;
    uint32_t uiCount;
    int32_t nMin;
    int32_t nMax;
    std::vector<int32_t> locked;    // rows not selectable
    std::vector<int32_t> selected;  // rows selected when the list opened
};
std::vector<SListCall> g_Lists;
// Returns the list's answer after changing the rows' flags; unset: backed out of (-1).
std::function<int32_t(CSelData*, uint32_t)> g_Chooser;

int32_t nAnswerList(EDataKind kind, CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode,
                    uint32_t, ovra::IMemoryAllocator*)
{
    SListCall call{static_cast<int32_t>(kind), count, minimum, maximum, {}, {}};
    for (uint32_t r = 0; r < count; ++r) {
        if (!rows[r].isSelectable()) {
            call.locked.push_back(static_cast<int32_t>(r));
        }
        if (rows[r].isSelected()) {
            call.selected.push_back(static_cast<int32_t>(r));
        }
    }
    g_Lists.push_back(call);
    return g_Chooser ? g_Chooser(rows, count) : -1;
}

// A training dialog whose announcements are noted instead of shown, with the committed leadership at
// the moment of each.
class CNotingDialog : public CCampaignIkuseiDialog {
public:
    std::vector<int32_t> announced;
    std::vector<int32_t> committedAtAnnouncement;
    void GetKizuna(const CKizuna* bond) override
    {
        announced.push_back(bond->eGetIndex());
        committedAtAnnouncement.push_back(CCampaignDataManager::pcGetCampaignData(0)->pGetSaveData()->nGet<S::kTousotsu>());
    }
};

class CampaignTrainingTest : public CCampaignTrainingRealm {
protected:
    void SetUp() override
    {
        CCampaignTrainingRealm::SetUp();
        for (int32_t s = 0; s < CCampaignData::kSkillNum; ++s) {
            SSkillSaveData* skill = g_GameData.cGetSkillElement()->pGetRecord(static_cast<uint32_t>(s));
            skill->Set<SSkillSaveData::kNumber>(s);
            skill->pbyGet<SSkillSaveData::kName>()[0] = static_cast<uint8_t>('A' + s);
        }
        Image().Set<S::kTousotsu>(50);
        Image().Set<S::kBuryoku>(50);
        Image().Set<S::kChiryoku>(50);
        Image().Set<S::kSeiji>(50);
        Image().Set<S::kIkuseiPoint>(1000);
        for (uint32_t slot = 0; slot < 5; ++slot) {
            Image().SetAt<S::kEquipHisaku>(slot, -1);
            Image().SetAt<S::kFavorites>(slot, -1);
            Image().SetAt<S::kHates>(slot, -1);
        }
        Image().Set<S::kAffinityPerson>(-1);
        g_Lists.clear();
        g_Chooser = nullptr;
        CCampaignIkuseiKihonView::s_pfnOpenList = &nAnswerList;
        yes_no_script::Clear();
    }
    void TearDown() override
    {
        CCampaignIkuseiKihonView::s_pfnOpenList = nullptr;
        g_Chooser = nullptr;
        yes_no_script::Clear();
        CCampaignTrainingRealm::TearDown();
    }
    // Bond k named by its letter.
    static CKizuna* Bond(int32_t k, std::vector<int32_t> kinds, std::vector<int32_t> values, std::vector<int32_t> skills,
                         std::vector<int32_t> persons = {})
    {
        const char name[2] = {static_cast<char>('a' + k), 0};
        return CCampaignTrainingRealm::Bond(k, name, kinds, values, skills, persons);
    }
    // Skill s costs price training points.
    void Price(int32_t s, int32_t price) { SetParam(s == 19 ? 1243 : 1244 + s, price); }
};

// Five bonds on one skill each, priced 40, 40, 10, 70 and 10: cheapest first, the lower number first
// of two at one price; a bond whose missing skill costs nothing, one already met and one held when
// the copy was taken stay out.
TEST_F(CampaignTrainingTest, TheNearBondsAreTheFourCheapestLowerNumberFirstOnATie)
{
    const int32_t prices[5] = {40, 40, 10, 70, 10};
    for (int32_t k = 0; k < 5; ++k) {
        Price(k, prices[k]);
        Bond(k, {KIZUNA_PARAM_SKILL}, {}, {k});
    }
    Price(5, 0);
    Bond(5, {KIZUNA_PARAM_SKILL}, {}, {5});  // costs nothing to complete
    Bond(6, {KIZUNA_PARAM_SKILL}, {}, {6});
    Image().SetAt<S::kSkill>(6, 1);          // met when the copy is taken
    Data().InitializeTmpData();
    EKizuna near[4];
    CCampaignIkuseiDialog::CalcNearKizuna(&Work(), near);
    EXPECT_EQ(std::vector<int32_t>(near, near + 4), (std::vector<int32_t>{2, 4, 0, 1}));

    // The cost of a bond on two abilities and a skill counts only what is missing.
    SetParam(1207, 3);  // the first price step of leadership, whatever its thresholds
    const CKizuna* mixed = Bond(7, {KIZUNA_PARAM_TOUSOTSU, KIZUNA_PARAM_SKILL}, {50}, {3});
    EXPECT_EQ(CCampaignIkuseiAbilityDialog::nCalcKizunaCost(mixed, &Work()), 70);
    EXPECT_EQ(CCampaignIkuseiAbilityDialog::nCalcKizunaCost(nullptr, &Work()), 0);

    // Without an image the list is left as the caller prepared it.
    EKizuna kept[4] = {static_cast<EKizuna>(9), static_cast<EKizuna>(9), static_cast<EKizuna>(9), static_cast<EKizuna>(9)};
    CCampaignIkuseiDialog::CalcNearKizuna(nullptr, kept);
    EXPECT_EQ(kept[0], 9);
}

// Which changes make cancelling ask: abilities, skills, plans, tactics and the equipped ones do; the
// troop arm, the years, the relations and the points do not.
TEST_F(CampaignTrainingTest, OnlyTrainedValuesCountAsAChange)
{
    struct SCase {
        const char* pszWhat;
        std::function<void(S&)> change;
        bool bChanged;
    };
    const SCase cases[] = {
        {"nothing", [](S&) {}, false},
        {"troop arm", [](S& w) { w.Set<S::kHeika>(12); }, false},
        {"birth year", [](S& w) { w.Set<S::kBirthYear>(170); }, false},
        {"death year", [](S& w) { w.Set<S::kDeathYear>(230); }, false},
        {"favourite", [](S& w) { w.SetAt<S::kFavorites>(0, 5); }, false},
        {"affinity officer", [](S& w) { w.Set<S::kAffinityPerson>(5); }, false},
        {"points", [](S& w) { w.Set<S::kIkuseiPoint>(3); }, false},
        {"leadership", [](S& w) { w.Set<S::kTousotsu>(51); }, true},
        {"politics", [](S& w) { w.Set<S::kSeiji>(60); }, true},
        {"a skill", [](S& w) { w.SetAt<S::kSkill>(4, 1); }, true},
        {"a secret plan", [](S& w) { w.SetAt<S::kHisakuFlag>(30, 1); }, true},
        {"a tactic", [](S& w) { w.SetAt<S::kTacticsFlag>(200, 1); }, true},
        {"the equipped tactic", [](S& w) { w.Set<S::kTactics>(9); }, true},
        {"an equipped plan", [](S& w) { w.SetAt<S::kEquipHisaku>(4, 2); }, true},
    };
    CCampaignIkuseiDialog dialog;
    for (const SCase& c : cases) {
        Data().InitializeTmpData();
        c.change(Work());
        EXPECT_EQ(dialog.bChanged(), c.bChanged) << c.pszWhat;
    }
}

// Cancelling with only the troop arm changed ends at once and keeps the old arm; with a skill learned
// it asks 30036, and no keeps the dialog open with the skill in the copy.
TEST_F(CampaignTrainingTest, CancellingAsksOnlyAfterATrainedChange)
{
    CCampaignIkuseiDialog dialog;
    Data().InitializeTmpData();
    Work().Set<S::kHeika>(13);
    CInpEvent::s_bCancel = 0;
    dialog.EnterCancelButton();
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 0u);
    EXPECT_EQ(CInpEvent::s_bCancel, 1);
    EXPECT_EQ(dialog.nGetResult(), 0);
    EXPECT_EQ(Image().nGet<S::kHeika>(), 0);

    Data().InitializeTmpData();
    Work().SetAt<S::kSkill>(2, 1);
    CInpEvent::s_bCancel = 0;
    yes_no_script::PushAnswer(false);
    dialog.EnterCancelButton();
    ASSERT_EQ(yes_no_script::uiGetQuestionCount(), 1u);
    EXPECT_EQ(yes_no_script::pGetQuestion(0)->message.nMessage, 30036);
    EXPECT_EQ(CInpEvent::s_bCancel, 0);
    EXPECT_EQ(Work().nGetAt<S::kSkill>(2), 1);
    yes_no_script::PushAnswer(true);
    dialog.EnterCancelButton();
    EXPECT_EQ(CInpEvent::s_bCancel, 1);
    EXPECT_EQ(Image().nGetAt<S::kSkill>(2), 0);
}

// Deciding with two bonds completed announces both, the lower number first, before the commit; a
// bond met before the screen opened is not announced again; a missing or nameless bond is passed over.
TEST_F(CampaignTrainingTest, DecidingAnnouncesNewBondsInOrderThenCommits)
{
    Bond(3, {KIZUNA_PARAM_TOUSOTSU}, {60}, {});
    Bond(1, {KIZUNA_PARAM_SKILL}, {}, {4});
    Bond(7, {KIZUNA_PARAM_BURYOKU}, {50}, {});  // met already
    Bond(9, {KIZUNA_PARAM_SEIJI}, {55}, {});    // not reached
    SKizunaSaveData* nameless = g_GameData.cGetKizunaElement()->pGetRecord(11);
    *nameless = SKizunaSaveData{};               // no name: not a bond
    Data().InitializeTmpData();
    Work().Set<S::kTousotsu>(60);
    Work().SetAt<S::kSkill>(4, 1);
    CNotingDialog dialog;
    dialog.EnterDecideButton();
    EXPECT_EQ(dialog.announced, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(dialog.committedAtAnnouncement, (std::vector<int32_t>{50, 50}));
    EXPECT_EQ(Image().nGet<S::kTousotsu>(), 60);
    EXPECT_EQ(Image().nGetAt<S::kSkill>(4), 1);
    EXPECT_EQ(dialog.nGetResult(), 1);
}

// Without campaign record 0 the training shows nothing and answers false, and the bond list reads
// no record.
TEST_F(CampaignTrainingTest, NoRecordNoTraining)
{
    m_Scope.reset();
    EXPECT_FALSE(CCampaignIkuseiCtrl::bDoCommand(nullptr, nullptr));
    // The bond list with a pending image and no working copy shows nothing and touches nothing.
    S pending{};
    ShowKizunaList(nullptr, &pending);
    // Without the record the list still opens (as from the data lists outside the mode), every bond
    // shown as not held.
    Bond(0, {KIZUNA_PARAM_TOUSOTSU}, {50}, {});
    CInpEvent::SetFrame([]() -> int32_t {
        CInpEvent::s_bCancel = 1;
        return 0;
    });
    ShowKizunaList(nullptr, nullptr);
    CInpEvent::SetFrame(nullptr);
    m_Scope.emplace();
}

// The bond list judged against a pending image gives the working copy back byte for byte.
TEST_F(CampaignTrainingTest, TheBondListGivesTheWorkingCopyBack)
{
    Bond(0, {KIZUNA_PARAM_TOUSOTSU}, {50}, {});
    Data().InitializeTmpData();
    Work().Set<S::kTousotsu>(57);
    Work().SetAt<S::kSkill>(3, 1);
    const S before = Work();
    S pending = Work();
    pending.Set<S::kTousotsu>(90);
    pending.Set<S::kIkuseiPoint>(1);
    CInpEvent::SetFrame([]() -> int32_t {
        CInpEvent::s_bCancel = 1;
        return 0;
    });
    ShowKizunaList(nullptr, &pending);
    ShowKizunaList(nullptr, nullptr);
    CInpEvent::SetFrame(nullptr);
    EXPECT_EQ(std::memcmp(before.aby, Work().aby, sizeof(before.aby)), 0);
}

// A card's officers line: companions first in the colour escapes, "、" between names, "他" in place
// of the third; officers without a record or past 1,499 left out.
TEST_F(CampaignTrainingTest, TheOfficersLineNamesCompanionsFirstAndCutsAtTheThird)
{
    Person(10).Name("\x82\x60", "");
    Person(11).Name("\x82\x61", "");
    Person(12).Name("\x82\x62", "");
    Data().SetNakama(static_cast<EPerson>(11), 1);
    Data().SetNakama(static_cast<EPerson>(12), 1);
    struct SCase {
        std::vector<int32_t> persons;
        std::string expected;
    };
    const std::string a = "\x82\x60";
    const std::string b = "\x1b[40x\x82\x61\x1b[0x";
    const std::string c = "\x1b[40x\x82\x62\x1b[0x";
    const SCase cases[] = {
        {{10}, a},
        {{10, 11}, b + "\x81\x41" + a},
        {{10, 11, 12}, b + "\x81\x41" + c + "\x91\xbc"},
        {{1600, 10, -1}, a},
    };
    for (const SCase& k : cases) {
        std::vector<EPerson> persons;
        for (int32_t p : k.persons) {
            persons.push_back(static_cast<EPerson>(p));
        }
        char line[256];
        CCampaignKizunaSprite::BuildPersonLine(persons.data(), static_cast<int32_t>(persons.size()), line, sizeof(line));
        EXPECT_EQ(std::string(line), k.expected) << k.persons.size();
    }
}

// Skills: 18 is never offered; one held before the visit is shown selected and locked and stays
// learned whatever the list leaves; one learned in this visit can be given back.
TEST_F(CampaignTrainingTest, SkillsHeldBeforeTheVisitAreLockedAndSkill18IsNeverListed)
{
    Image().SetAt<S::kSkill>(2, 1);
    Data().InitializeTmpData();
    Work().SetAt<S::kSkill>(5, 1);
    CCampaignIkuseiKihonView view;
    g_Chooser = [](CSelData* rows, uint32_t count) {
        for (uint32_t r = 0; r < count; ++r) {
            rows[r].SetSelected(false);  // every row cleared, the locked one included
        }
        rows[7].SetSelected(true);
        return 0;
    };
    view.SelectSkill();
    ASSERT_EQ(g_Lists.size(), 1u);
    EXPECT_EQ(g_Lists[0].nKind, 257);
    EXPECT_EQ(g_Lists[0].uiCount, 19u);  // 0..19 without 18
    EXPECT_EQ(g_Lists[0].locked, (std::vector<int32_t>{2}));
    EXPECT_EQ(g_Lists[0].selected, (std::vector<int32_t>{2, 5}));
    EXPECT_EQ(Work().nGetAt<S::kSkill>(2), 1);
    EXPECT_EQ(Work().nGetAt<S::kSkill>(5), 0);
    EXPECT_EQ(Work().nGetAt<S::kSkill>(7), 1);
    EXPECT_EQ(Work().nGetAt<S::kSkill>(18), 0);
    // Backing out changes nothing.
    g_Chooser = nullptr;
    view.SelectSkill();
    EXPECT_EQ(Work().nGetAt<S::kSkill>(7), 1);
}

// Secret plans: dropping every equipped plan learned in this visit leaves plan 17 in slot 0; the equip
// list asks for one to at most five, and what it chose fills the slots in order.
TEST_F(CampaignTrainingTest, DroppingEveryNewPlanRestoresPlan17AndTheEquipListTakesOneToFive)
{
    auto plan = [](int32_t h) {
        SHisakuSaveData* r = g_GameData.cGetHisakuElement()->pGetRecord(static_cast<uint32_t>(h));
        r->Set<SHisakuSaveData::kNumber>(h);
        r->pbyGet<SHisakuSaveData::kName>()[0] = 'P';
    };
    for (int32_t h : {3, 8, 17, 20, 21, 22, 23}) {
        plan(h);
    }
    Data().InitializeTmpData();
    Work().SetAt<S::kHisakuFlag>(3, 1);
    Work().SetAt<S::kHisakuFlag>(8, 1);
    Work().SetAt<S::kEquipHisaku>(0, 8);
    Work().SetAt<S::kEquipHisaku>(1, 3);
    CCampaignIkuseiKihonView view;
    g_Chooser = [](CSelData* rows, uint32_t count) {
        for (uint32_t r = 0; r < count; ++r) {
            rows[r].SetSelected(false);
        }
        return 0;
    };
    view.SelectHisaku();
    ASSERT_EQ(g_Lists.size(), 1u);
    EXPECT_EQ(g_Lists[0].nKind, 258);
    EXPECT_EQ(Work().nGetAt<S::kHisakuFlag>(3), 0);
    EXPECT_EQ(Work().nGetAt<S::kEquipHisaku>(0), 17);
    for (uint32_t slot = 1; slot < 5; ++slot) {
        EXPECT_EQ(Work().nGetAt<S::kEquipHisaku>(slot), -1) << slot;
    }

    for (int32_t h : {3, 8, 20, 21, 22, 23}) {
        Work().SetAt<S::kHisakuFlag>(static_cast<uint32_t>(h), 1);
    }
    g_Chooser = [](CSelData* rows, uint32_t count) {
        for (uint32_t r = 0; r < count; ++r) {
            rows[r].SetSelected(r >= 1);
        }
        return 0;
    };
    view.SelectEditHisaku();
    ASSERT_EQ(g_Lists.size(), 2u);
    EXPECT_EQ(g_Lists[1].uiCount, 6u);
    EXPECT_EQ(g_Lists[1].nMin, 1);
    EXPECT_EQ(g_Lists[1].nMax, 5);
    int32_t filled = 0;
    for (uint32_t slot = 0; slot < 5; ++slot) {
        filled += Work().nGetAt<S::kEquipHisaku>(slot) >= 0 ? 1 : 0;
    }
    EXPECT_EQ(filled, 5);
    // With two plans learned the list offers at most two.
    for (int32_t h : {3, 20, 21, 22}) {
        Work().SetAt<S::kHisakuFlag>(static_cast<uint32_t>(h), 0);
    }
    view.SelectEditHisaku();
    EXPECT_EQ(g_Lists[2].nMax, 2);
}

// Favourite and disliked officers: neither the campaign officer, nor 900..999 or 1,150 and up, nor
// one already on the other list.
TEST_F(CampaignTrainingTest, FavouriteAndDislikedCandidatesExcludeEachOther)
{
    for (int32_t p : {5, 6, 899, 900, 999, 1000, 1149, 1150}) {
        Person(p).Name("\x82\x60", "\x82\x61");
    }
    Data().InitializeTmpData();
    Work().SetAt<S::kHates>(3, 6);
    Work().SetAt<S::kFavorites>(1, 5);
    const CPerson* hero = CAMPAIGN_DATA_UTIL::pcGetCampaignPerson();
    auto person = [](int32_t p) { return g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p)); };
    struct SCase {
        int32_t nPerson;
        bool bFavourite;
        bool bHate;
    };
    const SCase cases[] = {
        {5, true, false}, {6, false, true},     {899, true, true},   {900, false, false}, {999, false, false},
        {1000, true, true}, {1149, true, true}, {1150, false, false}, {kHero, false, false},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(CCampaignIkuseiKihonView::IsFavoritesCandidate(hero, person(c.nPerson)), c.bFavourite) << c.nPerson;
        EXPECT_EQ(CCampaignIkuseiKihonView::IsHatesCandidate(hero, person(c.nPerson)), c.bHate) << c.nPerson;
    }
    EXPECT_FALSE(CCampaignIkuseiKihonView::IsFavoritesCandidate(nullptr, person(5)));

    // The favourite list starts on the current first favourite and writes the chosen one.
    Work().SetAt<S::kFavorites>(0, 899);
    CCampaignIkuseiKihonView view;
    g_Chooser = [](CSelData* rows, uint32_t count) {
        for (uint32_t r = 0; r < count; ++r) {
            rows[r].SetSelected(r == 0);
        }
        return 0;
    };
    view.SelectFavorites();
    ASSERT_EQ(g_Lists.size(), 1u);
    EXPECT_EQ(g_Lists[0].nKind, 78);
    EXPECT_EQ(g_Lists[0].selected.size(), 1u);
    EXPECT_EQ(Work().nGetAt<S::kFavorites>(0), 5);
}

// The troop arm list offers 0..2 and 12..17 only and writes the chosen arm.
TEST_F(CampaignTrainingTest, TheTroopArmListLeavesOutArms3To11)
{
    for (uint32_t h = 0; h < 18; ++h) {
        SHeikaSaveData* arm = g_GameData.cGetHeikaElement()->pGetRecord(h);
        arm->Set<SHeikaSaveData::kNumber>(static_cast<int32_t>(h));
        arm->pbyGet<SHeikaSaveData::kName>()[0] = 'H';
    }
    Data().InitializeTmpData();
    CCampaignIkuseiKihonView view;
    g_Chooser = [](CSelData*, uint32_t) { return 4; };
    view.SelectHeika();
    ASSERT_EQ(g_Lists.size(), 1u);
    EXPECT_EQ(g_Lists[0].uiCount, 9u);
    EXPECT_EQ(g_Lists[0].selected, (std::vector<int32_t>{0}));
    EXPECT_EQ(Work().nGet<S::kHeika>(), 13);
}

}  // namespace campaign_training_test
