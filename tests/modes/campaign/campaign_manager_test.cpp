// The campaign table's lifetime in the allocator handed in, the manager's answers without it, the
// officer copy into officer 1,297 and back, the officer bond table and the items and ranks taken away.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "gamedata/item.h"
#include "gamedata/kizuna.h"
#include "modes/campaign/campaign_data.h"
#include "rules/realm_fixture.h"
#include "support/campaign_data_scope.h"
#include "support/refusing_heap.h"
#include "support/test_heap.h"

namespace campaign_manager_test {

using S = SCampaignDataSaveData;

EPerson P(int32_t n) { return static_cast<EPerson>(n); }

class CampaignManagerTest : public realm_test::CRealmTest {
protected:
    void SetUp() override
    {
        CRealmTest::SetUp();
        g_GameData.cGetKizunaElement()->Bind();
    }
    static const CPerson* Officer(int32_t p) { return g_GameData.cGetPersonElement()->pcGetPerson(P(p)); }
    static void Bond(int32_t n, std::initializer_list<int32_t> persons)
    {
        SKizunaSaveData* bond = g_GameData.cGetKizunaElement()->pGetRecord(static_cast<uint32_t>(n));
        bond->Set<SKizunaSaveData::kNumber>(n);
        for (uint32_t i = 0; i < SKizunaSaveData::kPersonNum; ++i) {
            bond->SetAt<SKizunaSaveData::kPerson>(i, -1);
        }
        uint32_t slot = 0;
        for (const int32_t p : persons) {
            bond->SetAt<SKizunaSaveData::kPerson>(slot++, p);
        }
    }
};

// Record 0 only, from the allocator handed in (tag 40); nothing without an allocator or when either
// block is refused; a null allocator keeps what exists, a later one frees it.
TEST_F(CampaignManagerTest, TheTableLivesInTheAllocatorHandedIn)
{
    CTestHeap heap(1u << 20);
    std::vector<uint8_t> buffer(7624, 0xCD);
    EXPECT_EQ(CCampaignDataManager::SaveCampaignData(buffer.data(), 7624), 0u);
    EXPECT_EQ(buffer, std::vector<uint8_t>(7624, 0xCD));
    EXPECT_EQ(CCampaignDataManager::pcGetTmpData(), nullptr);

    CCampaignDataManager::CreateCampaignData(nullptr);
    EXPECT_EQ(CCampaignDataManager::pcGetCampaignData(0), nullptr);
    for (const uint32_t refused : {1u, 2u}) {
        SCOPED_TRACE(refused);
        CRefusingHeap refusing(*heap.pGet());
        refusing.m_uiRefuseAt = refused;
        CCampaignDataManager::CreateCampaignData(&refusing);
        EXPECT_EQ(CCampaignDataManager::pcGetCampaignData(0), nullptr);
        EXPECT_EQ(CCampaignDataManager::pcGetCampaignDataSaveData(), nullptr);
        EXPECT_EQ(heap.pGet()->GetUsedSize(), 0u);
    }

    CCampaignDataManager::CreateCampaignData(heap.pGet());
    ASSERT_NE(CCampaignDataManager::pcGetCampaignData(0), nullptr);
    EXPECT_EQ(CCampaignDataManager::pcGetCampaignData(1), nullptr);
    EXPECT_EQ(CCampaignDataManager::pcGetCampaignData(-1), nullptr);
    EXPECT_NE(CCampaignDataManager::pcGetTmpData(), nullptr);
    EXPECT_GT(heap.pGet()->GetUsedSize(ovra::kAllocTagGame), 7624u);
    CCampaignDataManager::DeleteCampaignData(nullptr);
    EXPECT_NE(CCampaignDataManager::pcGetCampaignData(0), nullptr);
    CCampaignDataManager::DeleteCampaignData(heap.pGet());
    EXPECT_EQ(CCampaignDataManager::pcGetCampaignData(0), nullptr);
    EXPECT_EQ(heap.pGet()->GetUsedSize(), 0u);

    // Given back to the allocator it came from, whichever one the caller names.
    CTestHeap other(1u << 20);
    CCampaignDataManager::CreateCampaignData(heap.pGet());
    CCampaignDataManager::DeleteCampaignData(other.pGet());
    EXPECT_EQ(CCampaignDataManager::pcGetCampaignData(0), nullptr);
    EXPECT_EQ(heap.pGet()->GetUsedSize(), 0u);
}

// The officer copy: affinity 200 stored becomes 149, leadership 0 becomes 1, an existing affinity
// officer lends his affinity, texts stay inside the officer's fields, and the reverse copy brings the
// officer's values back.
TEST_F(CampaignManagerTest, TheCampaignOfficerIsCopiedIntoOfficer1297WithinHisRanges)
{
    CCampaignDataManager::ReflectCampaignPerson();  // no table: nothing, no crash
    const CCampaignDataScope campaign(true);
    S& image = *CCampaignDataManager::pcGetCampaignDataSaveData();
    Person(1297);
    Person(40).Affinity(77);
    CCampaignDataManager::ReflectCampaignPerson();
    EXPECT_EQ(Officer(1297)->nGetFace(), 1228);
    EXPECT_EQ(Officer(1297)->nGetTousotsuBase(), 50);
    EXPECT_EQ(Officer(1297)->eGetTactics(), 25);
    EXPECT_EQ(Officer(1297)->eGetHisaku(0), 17);
    EXPECT_EQ(Officer(1297)->eGetHisaku(1), -1);
    EXPECT_EQ(Officer(1297)->eGetFavorites(0), -1);
    EXPECT_EQ(Officer(1297)->nGetGiri(), 4);
    EXPECT_EQ(Officer(1297)->nGetBravery(), 3);

    image.Set<S::kAffinity>(200);
    image.Set<S::kTousotsu>(0);
    image.Set<S::kSeiji>(250);
    image.Set<S::kBirthYear>(-400);
    std::memcpy(image.pbyGet<S::kAzaRuby>(), "ABCDEFGHIJKLM", 13);
    CCampaignDataManager::ReflectCampaignPerson();
    EXPECT_EQ(Officer(1297)->nGetAffinity(), 149);
    EXPECT_EQ(Officer(1297)->nGetTousotsuBase(), 1);
    EXPECT_EQ(Officer(1297)->nGetSeijiBase(), 100);
    EXPECT_EQ(Officer(1297)->nGetBirthYear(), -300);
    EXPECT_STREQ(Officer(1297)->strGetAzaRuby(), "ABCDEFGHIJKL");

    image.Set<S::kAffinityPerson>(40);
    CCampaignDataManager::ReflectCampaignPerson();
    EXPECT_EQ(Officer(1297)->nGetAffinity(), 77);

    // Back into the image: names, face and the effective abilities.
    Person(60).Name("Fa", "Gi").Affinity(12);
    g_GameData.cGetPersonElement()->pGetRecord(60)->Set<SPersonSaveData::kFace>(333);
    CCampaignDataManager::ReflectCampaignData(Officer(60));
    CCampaignDataManager::ReflectCampaignData(nullptr);
    EXPECT_STREQ(CCampaignDataManager::pcGetCampaignData(0)->strGetFullName(), "FaGi");
    EXPECT_EQ(image.nGet<S::kFace>(), 333);
    EXPECT_EQ(image.nGet<S::kAffinity>(), 12);
    EXPECT_EQ(image.nGet<S::kTousotsu>(), Officer(60)->nGetTousotsu());
}

// The officer bond table: the last bond that lists an officer; a bond naming an officer past the
// table is passed over (officer 1,400 has no entry to write).
TEST_F(CampaignManagerTest, TheOfficerBondTableKeepsTheLastBondAndSkipsOfficersPastIt)
{
    Bond(3, {10, 11});
    Bond(20, {11, 1400, 1299});
    const CCampaignDataScope campaign(true);
    const CCampaignData& data = *CCampaignDataManager::pcGetCampaignData(0);
    EXPECT_EQ(data.eGetPersonKizuna(P(10)), 3);
    EXPECT_EQ(data.eGetPersonKizuna(P(11)), 20);
    EXPECT_EQ(data.eGetPersonKizuna(P(1299)), 20);
    EXPECT_EQ(data.eGetPersonKizuna(P(12)), -1);
    EXPECT_EQ(data.eGetPersonKizuna(P(1400)), -1);
}

// Items leave their owners, whose lists lose them; an item whose owner names no officer keeps its
// owner field; every officer's rank is none.
TEST_F(CampaignManagerTest, ItemsAndRanksAreTakenAway)
{
    Person(5);
    g_GameData.cGetPersonElement()->pGetRecord(5)->Set<SPersonSaveData::kRank>(3);
    for (const int32_t i : {0, 1}) {
        SItemSaveData* item = g_GameData.cGetItemElement()->pGetRecord(static_cast<uint32_t>(i));
        item->pbyGet<SItemSaveData::kName>()[0] = 'I';
        item->Set<SItemSaveData::kOwner>(i == 0 ? 5 : 1600);
    }
    CItem* owned = g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(0));
    g_GameData.cGetPersonElement()->pcGetPerson(P(5))->AddItemList(owned);
    ASSERT_NE(Officer(5)->pcGetItemTop(), nullptr);
    CCampaignDataManager::ClearItemAndRank();
    EXPECT_EQ(Officer(5)->pcGetItemTop(), nullptr);
    EXPECT_EQ(owned->eGetOwner(), -1);
    EXPECT_EQ(g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(1))->eGetOwner(), 1600);
    EXPECT_EQ(Officer(5)->eGetRank(), -1);
    EXPECT_EQ(Officer(1499)->eGetRank(), -1);
}

}  // namespace campaign_manager_test
