// Officers' item chains: the rebuild in ascending item order, the list maintenance, the absence of
// cycles whatever the order of owner changes, and what the chain grants (effects, skills one by one
// and as masks, retreat).
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <vector>

#include "game_data_fixture.h"
#include "gamedata/item.h"

namespace {

using gd_test::CGameDataTest;
using I = SItemSaveData;

constexpr uint32_t kItemNum = CItemElement::kCapacity;

CItem* Item(int32_t n) { return g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(n)); }
CPerson* Person(int32_t p) { return g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p)); }

// Every item unowned, with no skill and an effect title no test asks for.
void ClearItems() {
    for (uint32_t i = 0; i < kItemNum; ++i) {
        SItemSaveData* r = g_GameData.cGetItemElement()->pGetRecord(i);
        r->Set<I::kNumber>(static_cast<int32_t>(i));
        r->Set<I::kOwner>(-1);
        r->Set<I::kSkill>(-1);
        r->Set<I::kEffectTitle>(6);
        r->Set<I::kEffectValue>(0);
    }
}

void SetItem(int32_t n, int32_t owner, int32_t title = 6, int32_t value = 0, int32_t skill = -1) {
    SItemSaveData* r = g_GameData.cGetItemElement()->pGetRecord(static_cast<uint32_t>(n));
    r->Set<I::kOwner>(owner);
    r->Set<I::kEffectTitle>(title);
    r->Set<I::kEffectValue>(value);
    r->Set<I::kSkill>(skill);
}

// The items of the chain in order; fails (returning what was walked) when the walk meets an item
// twice, which would make every walk of the chain endless.
std::vector<int32_t> Chain(const CPerson* p) {
    std::vector<int32_t> items;
    std::set<const CItem*> seen;
    for (const CItem* it = p->pcGetItemTop(); it != nullptr; it = it->pcGetNext()) {
        if (!seen.insert(it).second) {
            ADD_FAILURE() << "the chain of officer " << p->eGetNumber() << " runs in a circle";
            break;
        }
        items.push_back(it->eGetNumber());
    }
    return items;
}

// Binds the item table, then the officer table (the game data's order).
void BindItemsThenPersons() {
    g_GameData.cGetItemElement()->Initialize();
    g_GameData.cGetPersonElement()->Initialize();
}

class CPersonItemChainTest : public CGameDataTest {
protected:
    void SetUp() override {
        CGameDataTest::SetUp();
        ClearItems();
        for (int32_t p = 0; p < 10; ++p) {
            gd_test::SetPerson(g_GameData, p);
        }
    }
};

TEST_F(CPersonItemChainTest, InitializeRebuildsEveryChainInAscendingItemOrder) {
    SetItem(299, 7);
    SetItem(3, 7);
    SetItem(150, 7);
    SetItem(0, 2);
    SetItem(4, -1);
    SetItem(5, 1499);
    g_GameData.cGetPersonElement()->pGetRecord(1499)->Set<SPersonSaveData::kNumber>(1499);
    BindItemsThenPersons();
    EXPECT_EQ(Chain(Person(7)), (std::vector<int32_t>{3, 150, 299}));
    EXPECT_EQ(Chain(Person(2)), (std::vector<int32_t>{0}));
    EXPECT_EQ(Chain(Person(1499)), (std::vector<int32_t>{5}));
    EXPECT_TRUE(Chain(Person(4)).empty());

    // Rebinding after the owners changed in the records forgets the old chains entirely.
    SetItem(3, 4);
    SetItem(150, -1);
    BindItemsThenPersons();
    EXPECT_EQ(Chain(Person(7)), (std::vector<int32_t>{299}));
    EXPECT_EQ(Chain(Person(4)), (std::vector<int32_t>{3}));
}

TEST_F(CPersonItemChainTest, GameDataBindsTheItemsBeforeTheOfficers) {
    // The officers' rebuild relies on the items' links having been cleared first.
    CElement* order[CGameData::kTableNum];
    g_GameData.GetInitializeOrder(order);
    int32_t items = -1;
    int32_t persons = -1;
    for (uint32_t i = 0; i < CGameData::kTableNum; ++i) {
        items = order[i] == g_GameData.cGetItemElement() ? static_cast<int32_t>(i) : items;
        persons = order[i] == g_GameData.cGetPersonElement() ? static_cast<int32_t>(i) : persons;
    }
    ASSERT_GE(items, 0);
    EXPECT_LT(items, persons);
}

TEST_F(CPersonItemChainTest, AddAndRemoveKeepTheChainWellFormed) {
    BindItemsThenPersons();
    CPerson* p = Person(1);
    p->AddItemList(nullptr);
    EXPECT_TRUE(Chain(p).empty());
    p->AddItemList(Item(10));
    p->AddItemList(Item(5));
    p->AddItemList(Item(20));
    EXPECT_EQ(Chain(p), (std::vector<int32_t>{10, 5, 20}));
    // An item already in the chain is not appended again.
    p->AddItemList(Item(5));
    p->AddItemList(Item(10));
    EXPECT_EQ(Chain(p), (std::vector<int32_t>{10, 5, 20}));

    // Removing: the middle, an item not in the chain, the head, the last, then null.
    p->RemoveItemList(Item(5));
    EXPECT_EQ(Item(5)->pcGetNext(), nullptr);
    EXPECT_EQ(Chain(p), (std::vector<int32_t>{10, 20}));
    p->RemoveItemList(Item(77));
    EXPECT_EQ(Chain(p), (std::vector<int32_t>{10, 20}));
    p->RemoveItemList(Item(10));
    EXPECT_EQ(Item(10)->pcGetNext(), nullptr);
    EXPECT_EQ(Chain(p), (std::vector<int32_t>{20}));
    p->RemoveItemList(Item(20));
    p->RemoveItemList(nullptr);
    EXPECT_EQ(p->pcGetItemTop(), nullptr);
}

TEST_F(CPersonItemChainTest, OwnerFieldChangedBehindTheChainsMakesNoCycle) {
    // The owner field changed without unlinking (startup form, a registered item cleared), then
    // moved again through SetOwner: the item must not be appended twice nor drag another chain's
    // tail behind it.
    BindItemsThenPersons();
    Item(1)->SetOwner(static_cast<EPerson>(3));
    Item(2)->SetOwner(static_cast<EPerson>(3));
    Item(2)->SetOwnerOnlyStartup(static_cast<EPerson>(4));
    Item(2)->SetOwner(static_cast<EPerson>(3));  // appended to a chain it is already in
    EXPECT_EQ(Chain(Person(3)), (std::vector<int32_t>{1, 2}));

    Item(1)->SetOwnerOnlyStartup(static_cast<EPerson>(-1));
    Item(2)->SetOwner(static_cast<EPerson>(5));  // chain of 3 was 1 -> 2; 2 moves properly
    Item(1)->SetOwner(static_cast<EPerson>(5));  // 1 still heads 3's chain
    EXPECT_EQ(Chain(Person(5)), (std::vector<int32_t>{2, 1}));
    Chain(Person(3));
}

TEST_F(CPersonItemChainTest, NoCycleWhateverTheOrderOfOwnerChanges) {
    BindItemsThenPersons();
    // A fixed pseudo-random sequence of owner changes over a few items and officers, mixing the
    // linked form with the startup form that bypasses the chains.
    uint32_t state = 12345;
    auto next = [&state](uint32_t n) {
        state = state * 1664525u + 1013904223u;
        return (state >> 16) % n;
    };
    for (int32_t step = 0; step < 4000; ++step) {
        CItem* item = Item(static_cast<int32_t>(next(8)));
        const EPerson owner = static_cast<EPerson>(static_cast<int32_t>(next(6)) - 1);
        if (next(4) == 0) {
            item->SetOwnerOnlyStartup(owner);
        } else {
            item->SetOwner(owner);
        }
        // Checked after every step: the next owner change would walk a circle without end.
        for (int32_t p = 0; p < 5; ++p) {
            Chain(Person(p));
        }
        if (::testing::Test::HasFailure()) {
            FAIL() << "after step " << step;
        }
    }
    // A rebuild restores exact agreement between the owner fields and the chains.
    BindItemsThenPersons();
    for (int32_t p = 0; p < 5; ++p) {
        std::vector<int32_t> owned;
        for (int32_t i = 0; i < 8; ++i) {
            if (Item(i)->eGetOwner() == p) {
                owned.push_back(i);
            }
        }
        EXPECT_EQ(Chain(Person(p)), owned) << p;
    }
}

TEST_F(CPersonItemChainTest, ItemEffectIsTheLargestOfItsTitleAndNeverNegative) {
    SetItem(1, 6, 2, 30);
    SetItem(2, 6, 2, 120);
    SetItem(3, 6, 2, 80);
    SetItem(4, 6, 1, -50);
    SetItem(5, 6, 3, 900);
    SetItem(6, 7, 2, 1000);  // another officer's
    BindItemsThenPersons();
    const struct {
        int32_t nTitle;
        int32_t nEffect;
    } cases[] = {{2, 120}, {1, 0}, {3, 900}, {0, 0}, {4, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Person(6)->nGetItemEffect(static_cast<EItemEffect>(c.nTitle)), c.nEffect) << c.nTitle;
    }
    EXPECT_FALSE(Person(6)->IsAlwaysRetreat());
    SetItem(9, 6, 4, 0);
    Item(9)->SetOwner(static_cast<EPerson>(6));
    EXPECT_TRUE(Person(6)->IsAlwaysRetreat());
    EXPECT_FALSE(Person(7)->IsAlwaysRetreat());
}

TEST_F(CPersonItemChainTest, SkillsFromTheWordClampedOrFromAnItemUnclamped) {
    SPersonSaveData* r = g_GameData.cGetPersonElement()->pGetRecord(8);
    r->SetAt<SPersonSaveData::kSkill>(19, 1);
    r->SetAt<SPersonSaveData::kSkill>(0, 1);
    SetItem(11, 8, 6, 0, 25);
    SetItem(12, 8, 6, 0, 7);
    SetItem(13, 9, 6, 0, 3);  // another officer's item
    BindItemsThenPersons();
    const struct {
        int32_t nSkill;
        bool bHas;
    } cases[] = {{19, true}, {0, true}, {-5, true}, {25, true}, {30, true}, {7, true}, {3, false}, {18, false}, {1, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(Person(8)->IsGetSkills(static_cast<ESkill>(c.nSkill)), c.bHas) << c.nSkill;
    }
    // Skill 25 is granted by the item even without skill word 19.
    r->SetAt<SPersonSaveData::kSkill>(19, 0);
    EXPECT_TRUE(Person(8)->IsGetSkills(static_cast<ESkill>(25)));
    EXPECT_FALSE(Person(8)->IsGetSkills(static_cast<ESkill>(26)));
}

TEST_F(CPersonItemChainTest, SkillMasksTellEachSkillAsTheSkillTest) {
    // Officers 0..5 with random skill words and items of random skills (none, below 0, 0..31 and
    // above), some held by no one: every mask's skills are the ones IsGetSkills tells.
    std::mt19937 random(29);
    for (int32_t p = 0; p < 6; ++p) {
        SPersonSaveData* r = g_GameData.cGetPersonElement()->pGetRecord(static_cast<uint32_t>(p));
        for (uint32_t w = 0; w < CPerson::kSkillNum; ++w) {
            r->SetAt<SPersonSaveData::kSkill>(w, random() % 4 == 0 ? 1 : 0);
        }
    }
    for (int32_t i = 0; i < 24; ++i) {
        SetItem(i, static_cast<int32_t>(random() % 7), 6, 0, static_cast<int32_t>(random() % 40) - 3);
    }
    BindItemsThenPersons();
    for (int32_t p = 0; p < 6; ++p) {
        for (int32_t round = 0; round < 40; ++round) {
            const uint32_t drawn = static_cast<uint32_t>(random()) & static_cast<uint32_t>(random());
            const uint32_t mask = round == 0 ? 0xFFFFFFFFu : drawn;
            uint32_t expected = 0;
            for (uint32_t s = 0; s < 32; ++s) {
                if ((mask >> s & 1u) != 0 && Person(p)->IsGetSkills(static_cast<ESkill>(s))) {
                    expected |= 1u << s;
                }
            }
            EXPECT_EQ(Person(p)->uiGetSkills(mask), expected) << p << " " << mask;
        }
    }
}

}  // namespace
