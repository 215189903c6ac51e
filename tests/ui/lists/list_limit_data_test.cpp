// The sub-lists of related records over a realm laid out in memory: a force's and a city's officers
// in their orders, a district's and a force's cities, districts, ranks and items, an officer's and a
// foreign force's items and officers, a city's technology entities with their statuses, the city of
// the city-technology button; and what a sub-list does without records, without memory and with
// more officers than it holds.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/memory/memory_allocator.h"
#include "gamedata/foreigner_city.h"
#include "params/catalogue_fixture.h"
#include "params/param_city_tech_entity.h"
#include "params/param_rank.h"
#include "rules/city_district_fixture.h"
#include "ui/lists/list_ctrl.h"

namespace list_limit_data_test {

using S = SPersonSaveData;

// A heap of its own for the rows.
class CRowHeap {
public:
    CRowHeap() : m_pMemory(new uint8_t[kBytes]) { m_Heap.Init(m_pMemory.get(), kBytes, 4, 4, 16); }
    ovra::IMemoryAllocator* pGet() { return &m_Heap; }

private:
    static constexpr uint32_t kBytes = 1u << 20;
    std::unique_ptr<uint8_t[]> m_pMemory;
    ovra::CMemoryAllocator m_Heap;
};

// A sub-list's records, read by a number getter; the rows given back to the heap.
template <class TRecord, class Number>
std::vector<int32_t> Records(CSelData* rows, uint32_t count, ovra::IMemoryAllocator* heap, Number number)
{
    std::vector<int32_t> out;
    for (uint32_t i = 0; i < count; ++i) {
        EXPECT_TRUE(rows[i].isSelectable());
        EXPECT_FALSE(rows[i].isSelected());
        out.push_back(number(*static_cast<const TRecord*>(rows[i].pGetData())));
    }
    if (rows != nullptr) {
        heap->Free(rows);
    }
    return out;
}

// Force 1 (sovereign 10) holds district 1 (cities 3 and 1, ruled by 10) and district 2 (city 5, ruled
// by 11, mayor 12); force 2 (sovereign 20) holds district 3 (city 7).
class ListLimitDataTest : public catalogue_test::CCatalogueTest {
protected:
    void SetUp() override
    {
        CCatalogueTest::SetUp();
        m_Ctrl.SetRunAllocator(m_Heap.pGet());
        AddRealm(1, 1, 3, 10);
        AddCity(1, 1);
        AddDistrict(2, 1, 11);
        AddCity(5, 2, 12);
        AddRealm(2, 3, 7, 20);
        Named(10, "A", "", "ya").Serve(1, 3);
        Named(11, "B", "", "ka").Serve(2, 5);
        Named(12, "C", "", "sa").Serve(2, 5);
        Named(13, "D", "", "ta").Serve(1, 1);
        Named(14, "E", "", "na").Serve(2, 5);
        Named(15, "F", "", "a").Serve(1, 3);
        // Held by force 1: an officer of force 2 in city 1, one of no force in city 5.
        Named(21, "G", "", "ha").Mibun(kMibunHoryo).District(3).Location(1);
        Named(30, "H", "", "ma").Mibun(kMibunHoryo).District(-1).Location(5);
        // Unaffiliated in city 5.
        Named(31, "I", "", "ra").Mibun(kMibunZaiya).Location(5);
        Named(32, "J", "", "i").Mibun(kMibunZaiya).Location(5);
        Rebuild();
    }

    uint32_t Build(CSelData*& rows, void* parent, EDataKind from, EDataKind to)
    {
        rows = nullptr;
        return m_Ctrl.unCreateLimitData(rows, parent, from, to);
    }
    std::vector<int32_t> Persons(void* parent, EDataKind from)
    {
        CSelData* rows = nullptr;
        const uint32_t count = Build(rows, parent, from, kListDataPerson);
        return Records<CPerson>(rows, count, m_Heap.pGet(), [](const CPerson& p) { return p.eGetNumber(); });
    }
    std::vector<int32_t> Cities(void* parent, EDataKind from)
    {
        CSelData* rows = nullptr;
        const uint32_t count = Build(rows, parent, from, kListDataCity);
        return Records<CCity>(rows, count, m_Heap.pGet(), [](const CCity& c) { return c.eGetNumber(); });
    }
    std::vector<int32_t> Items(void* parent, EDataKind from)
    {
        CSelData* rows = nullptr;
        const uint32_t count = Build(rows, parent, from, kListDataItem);
        return Records<CItem>(rows, count, m_Heap.pGet(), [](const CItem& i) { return i.eGetNumber(); });
    }
    static void Item(int32_t n, int32_t kind, int32_t owner, int32_t force)
    {
        SItemSaveData* r = g_GameData.cGetItemElement()->pGetRecord(static_cast<uint32_t>(n));
        r->Set<SItemSaveData::kKind>(kind);
        r->Set<SItemSaveData::kOwner>(owner);
        r->Set<SItemSaveData::kForce>(force);
    }

    CRowHeap m_Heap;
    CListCtrl m_Ctrl;
};

// A force's officers: its own first (the sovereign, then the ruler and the mayor, then the rest, each
// by reading), then the prisoners of other forces it holds, the force-less last; a district's the
// same with its force first; a city's in three groups, the mayor heading the serving officers.
TEST_F(ListLimitDataTest, OfficersOfAForceADistrictAndACity)
{
    EXPECT_EQ(Persons(pcForce(1), kListDataForce), (std::vector<int32_t>{10, 11, 12, 15, 14, 13, 21, 30}));
    EXPECT_EQ(Persons(pcDistrict(2), kListDataDistrict), (std::vector<int32_t>{11, 12, 14, 30}));
    EXPECT_EQ(Persons(pcCity(5), kListDataCity), (std::vector<int32_t>{12, 11, 14, 30, 32, 31}));
    // The force of the last list is the sorts' context force.
    EXPECT_EQ(sort_func::pcSortRefForce, pcForce(1));
    // Force 2 lists its sovereign and its officer held by force 1 (a prisoner of its district).
    EXPECT_EQ(Persons(pcForce(2), kListDataForce), (std::vector<int32_t>{20, 21}));
    EXPECT_EQ(Persons(pcCity(2), kListDataCity), (std::vector<int32_t>{}));
}

TEST_F(ListLimitDataTest, CitiesDistrictsRanksAndItems)
{
    EXPECT_EQ(Cities(pcForce(1), kListDataForce), (std::vector<int32_t>{1, 3, 5}));
    EXPECT_EQ(Cities(pcDistrict(1), kListDataDistrict), (std::vector<int32_t>{1, 3}));

    CSelData* rows = nullptr;
    uint32_t count = Build(rows, pcForce(1), kListDataForce, kListDataDistrict);
    EXPECT_EQ(Records<CDistrict>(rows, count, m_Heap.pGet(), [](const CDistrict& d) { return d.eGetNumber(); }),
              (std::vector<int32_t>{1, 2}));

    // Items by kind, then number: owned by an officer of the force, or held by the force itself.
    Item(8, 3, 13, -1);
    Item(2, 5, 21, -1);
    Item(6, 3, -1, 1);
    Item(4, 1, 15, -1);
    Item(9, 1, 20, 2);
    EXPECT_EQ(Items(pcForce(1), kListDataForce), (std::vector<int32_t>{4, 6, 8}));
    EXPECT_EQ(Items(pcPerson(13), kListDataPerson), (std::vector<int32_t>{8}));
    EXPECT_EQ(Items(pcPerson(11), kListDataPerson), (std::vector<int32_t>{}));

    // Ranks 0 to 3: the sovereign holds rank 0, above the rest; rank 2 is for sovereigns only and
    // rank 3 has no record. The sovereign's own rank is listed though nobody was conferred it.
    for (int32_t r = 0; r < 3; ++r) {
        Rank(r, "R")->Set<SRankSaveData::kIkai>(r == 0 ? 10 : 5);
    }
    g_GameData.cGetRankElement()->pGetRecord(2)->Set<SRankSaveData::kSovereign>(1);
    Person(10).Rank(0);
    Person(13).Rank(1);
    count = Build(rows, pcForce(1), kListDataForce, kListDataRank);
    EXPECT_EQ(Records<CRank>(rows, count, m_Heap.pGet(), [](const CRank& r) { return r.eGetIndex(); }),
              (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(SParamRank::pcForce, pcForce(1));
}

// A foreign force's officers are those listed in its cities, by reading; its items those of its
// serving officers.
TEST_F(ListLimitDataTest, ForeignForceOfficersAndItems)
{
    CForeignerForce* foreign = AddForeignerForce(0, 0, 0, 40);
    Named(40, "K", "", "ta");
    Named(41, "L", "", "ka").Mibun(kMibunGeneki).ForeignerDistrict(0);
    Named(42, "M", "", "sa").Mibun(kMibunZaiya);
    g_GameData.cGetForeignerCityElement()->Bind();
    g_GameData.cGetForeignerDistrictElement()->pcGetForeignerDistrict(static_cast<EForeignerDistrict>(0))
        ->AddManagingCities(static_cast<EForeignerCity>(0));
    foreign->RecreateManagingDistricts();
    CForeignerCity* city = g_GameData.cGetForeignerCityElement()->pcGetForeignerCity(static_cast<EForeignerCity>(0));
    for (int32_t p : {40, 41, 42}) {
        city->AddStayer(CCity::STAYERS_GENEKI, static_cast<EPerson>(p));
    }
    EXPECT_EQ(Persons(foreign, kListDataForeignerForce), (std::vector<int32_t>{41, 42, 40}));
    Item(3, 2, 41, -1);
    Item(1, 2, 42, -1);
    EXPECT_EQ(Items(foreign, kListDataForeignerForce), (std::vector<int32_t>{3}));
}

// Pairs without a sub-list, parents without records and a run without memory give no rows and leave
// the caller's pointer; the city-technology button's city is one row when it exists.
TEST_F(ListLimitDataTest, NoRowsAndTheCityTechnologyShortcut)
{
    CSelData kept;
    CSelData* rows = &kept;
    EXPECT_EQ(m_Ctrl.unCreateLimitData(rows, pcForce(1), kListDataCity, kListDataItem), 0u);
    EXPECT_EQ(m_Ctrl.unCreateLimitData(rows, pcPerson(10), kListDataPerson, kListDataCity), 0u);
    EXPECT_EQ(m_Ctrl.unCreateLimitData(rows, nullptr, kListDataForce, kListDataPerson), 0u);
    EXPECT_EQ(m_Ctrl.unCreateLimitData(rows, pcCity(2), kListDataCity, kListDataPerson), 0u);
    EXPECT_EQ(m_Ctrl.unCreateLimitDataCityTech(rows, nullptr), 0u);
    EXPECT_EQ(rows, &kept);

    ovra::CMemoryAllocator empty;
    m_Ctrl.SetRunAllocator(&empty);
    EXPECT_EQ(m_Ctrl.unCreateLimitData(rows, pcForce(1), kListDataForce, kListDataPerson), 0u);
    EXPECT_EQ(rows, &kept);
    m_Ctrl.SetRunAllocator(m_Heap.pGet());

    m_Ctrl.SetCityTechButton(static_cast<ECity>(5));
    const uint32_t count = m_Ctrl.unCreateLimitDataCityTech(rows, nullptr);
    EXPECT_EQ(Records<CCity>(rows, count, m_Heap.pGet(), [](const CCity& c) { return c.eGetNumber(); }),
              (std::vector<int32_t>{5}));
}

// The lists a force's officers come from may name one officer several times: the sub-list keeps the
// first 1,500 it meets.
TEST_F(ListLimitDataTest, OfficersGatheredAtMost1500)
{
    for (int32_t p = 100; p < 1300; ++p) {
        Person(p).Mibun(kMibunHoryo).District(3).Location(1);
    }
    Rebuild();
    // Each of the 1,200 prisoners again in the district's own list.
    for (int32_t p = 100; p < 1300; ++p) {
        pcDistrict(1)->AddPrisoners(static_cast<EPerson>(p));
    }
    CSelData* rows = nullptr;
    EXPECT_EQ(Build(rows, pcForce(1), kListDataForce, kListDataPerson), 1500u);
    m_Heap.pGet()->Free(rows);
}

// A city's technology entities in slot order, technologies 37 and up and empty slots left out, each
// given its status: 1 without the facilities, 2 with them while the force is sealed, else 0.
class ListLimitDataCityTechTest : public city_test::CCityTest {
protected:
    void SetUp() override
    {
        CCityTest::SetUp();
        SParamCityTechEntity::ResetStatus();
        AddRealm(0, 0, 0, 1);
        Slots(0, 4);
        Design(1, 2, 3);
        Build(0, 0, 1);
        Rebuild();
        m_Ctrl.SetRunAllocator(m_Heap.pGet());
    }
    void TearDown() override
    {
        SParamCityTechEntity::ResetStatus();
        CCityTest::TearDown();
    }

    std::vector<int32_t> Entities()
    {
        CSelData* rows = nullptr;
        const uint32_t count = m_Ctrl.unCreateLimitData(rows, pcCity(0), kListDataCity, kListDataCityTechEntity);
        return Records<CCityTechEntity>(rows, count, m_Heap.pGet(),
                                        [](const CCityTechEntity& e) { return e.eGetIndex(); });
    }
    static int32_t Status(int32_t entity) { return SParamCityTechEntity::nGetStatus(static_cast<ECityTechEntity>(entity)); }

    CRowHeap m_Heap;
    CListCtrl m_Ctrl;
};

TEST_F(ListLimitDataCityTechTest, EntitiesAndTheirStatus)
{
    Offer(0, 0, 4);
    Offer(0, 2, 5);
    Needs(5, {{2, 4}});
    Offer(0, 3, 6);
    Needs(6, {{2, 3}});
    g_GameData.cGetCityTechEntityElement()->pGetRecord(7)->Set<SCityTechEntitySaveData::kCityTech>(37);
    SParamCityTechEntity::SetStatus(static_cast<ECityTechEntity>(7), 9);
    EXPECT_EQ(Entities(), (std::vector<int32_t>{0, 2, 3}));
    EXPECT_EQ(Status(0), 0);
    EXPECT_EQ(Status(2), 1);
    EXPECT_EQ(Status(3), 0);
    EXPECT_EQ(Status(7), 9);

    SAttackHisaku sealed;
    sealed.aeForce[0] = static_cast<EForce>(1);
    sealed.nCount = 1;
    pcForce(0)->SetAttackHisaku(static_cast<EHisaku>(24), sealed);
    EXPECT_EQ(Entities(), (std::vector<int32_t>{0, 2, 3}));
    EXPECT_EQ(Status(0), 2);
    EXPECT_EQ(Status(2), 1);
    EXPECT_EQ(Status(3), 2);
}

}  // namespace list_limit_data_test
