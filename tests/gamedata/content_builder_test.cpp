// The sample-content builder: the link-file layout it writes, the sample scenario's kind list and
// link sizes, the content generated at build time matching what the builder makes now, the
// delivered card data, the loaded sample's officers, items, plans and foreign tribe referring only
// to what exists, and the loaded game surviving the save image byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "content_builder/sample_content.h"
#include "content_builder/sample_startup.h"
#include "content_fixture.h"
#include "core/fs/input_stream.h"
#include "core/memory/memory_allocator.h"
#include "core/resource/res_manager.h"
#include "gamedata/net_config.h"
#include "gamedata/realm/gunzei.h"

namespace {

using namespace content_builder;

TEST(ContentBuilderTest, LinkFileLayout)
{
    const Bytes file = BuildLinkFile({Bytes{0xA1, 0xA2}, Bytes(), Bytes{0xB1}}, 0x51554F52);
    const Bytes expected = {
        0x51, 0x55, 0x4F, 0x52,  // header word
        0, 0, 0, 3,              // three links
        0, 0, 0, 24, 0, 0, 0, 26, 0, 0, 0, 26, 0, 0, 0, 27,
        0xA1, 0xA2, 0xB1,
    };
    EXPECT_EQ(file, expected);
    // A scenario-format file puts the kind list first.
    const Bytes scenario = BuildScenarioFormatFile({SKindLink{149, Bytes{7}}});
    const Bytes kinds = {0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 20, 0, 0, 0, 24, 0, 0, 0, 25, 0, 0, 0, 149, 7};
    EXPECT_EQ(scenario, kinds);
}

TEST(ContentBuilderTest, SampleScenarioListsEveryKindAtItsSize)
{
    const CScenarioBuilder sample = MakeSampleScenario0();
    const std::vector<uint32_t> kinds = sample.GetKindList();
    ASSERT_EQ(kinds.size(), GetTableKindForms().size() + 2);
    EXPECT_EQ(kinds[0], static_cast<uint32_t>(DATA_KIND_SCENARIO_HEADER));
    EXPECT_EQ(kinds[1], static_cast<uint32_t>(DATA_KIND_GAME_BLOCK));
    for (const SKindForm& form : GetTableKindForms()) {
        SCOPED_TRACE(static_cast<int>(form.eKind));
        ASSERT_TRUE(sample.isPresent(form.eKind));
        const size_t counted = form.eKind == DATA_KIND_CITY_TECH_ENTITY ? kSampleCityTechEntityNum : kSampleCountedRecords;
        const size_t records = form.bCounted ? counted : form.uiCapacity;
        EXPECT_EQ(sample.GetLink(form.eKind).size(), records * form.uiRecordBytes);
    }
    // Scenario 1 carries only what differs from the base.
    EXPECT_EQ(MakeSampleScenario1().GetKindList(),
              (std::vector<uint32_t>{DATA_KIND_SCENARIO_HEADER, DATA_KIND_GAME_BLOCK, DATA_KIND_CITY}));
}

// The build writes the sample content into the default content folder, and the content-delivery
// data into the boss folder beside it; both must be what the builder makes now.
TEST(ContentBuilderTest, GeneratedContentIsCurrent)
{
    const struct {
        std::string strRoot;
        std::vector<SContentFile> files;
    } trees[] = {
        {QUOR_DEFAULT_CONTENT_DIR, BuildSampleContent()},
        {QUOR_DEFAULT_CONTENT_DIR "/../boss", BuildSampleBossFiles()},
    };
    for (const auto& tree : trees) {
        ASSERT_FALSE(tree.files.empty());
        for (const SContentFile& file : tree.files) {
            SCOPED_TRACE(file.strName);
            std::ifstream in(strHostPath(tree.strRoot, file.strName), std::ios::binary);
            ASSERT_TRUE(in.good());
            const Bytes onDisk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_TRUE(onDisk == file.data);
        }
    }
}

// The card task's delivered file is a resource bundle small enough to be taken whole: member 2 is
// the login message and member 1 a configuration table the network configuration accepts.
TEST(ContentBuilderTest, DeliveredCardDataIsABundleOfTheLoginMessageAndTheConfiguration)
{
    const std::vector<SContentFile> files = BuildSampleBossFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].strName, "Card\\CommonData");
    const Bytes& data = files[0].data;
    ASSERT_LE(data.size(), 16384u);

    std::vector<uint8_t> heapMemory(64 * 1024);
    ovra::CMemoryAllocator heap;
    ASSERT_TRUE(heap.Init(heapMemory.data(), static_cast<uint32_t>(heapMemory.size()), 4, 4, 16));
    ovra::CByteArrayInputStream stream;
    ASSERT_TRUE(stream.Open(data.data(), 0, static_cast<uint32_t>(data.size())));
    uint8_t member[16384];
    uint32_t size = 0;
    ASSERT_TRUE(CResManager::RequireFromMemory(&stream, &heap, 2, member, sizeof(member), &size));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(member)), kSampleLoginMessage);
    ASSERT_TRUE(CResManager::RequireFromMemory(&stream, &heap, 1, member, sizeof(member), &size));
    const auto config = std::make_unique<CNetConfigElement>();
    EXPECT_TRUE(config->LoadFromBossNetConfigForWiiU(member, size));
    EXPECT_FALSE(CResManager::RequireFromMemory(&stream, &heap, 3, member, sizeof(member), &size));
    stream.Close();
    EXPECT_EQ(heap.GetUsedSize(), 0u);
    heap.Term();
}

using ContentBuilderLoadTest = scn_test::ContentFixture;

// The loaded sample's look-ups: officers, cities, districts and forces that exist.
class CSampleView {
public:
    explicit CSampleView(CGameData& g) : m_g(g) {}

    const CPerson* pOfficer(int32_t p) const
    {
        const CPerson* person = m_g.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p));
        return person != nullptr && person->IsDataValid() ? person : nullptr;
    }
    bool isNoneOrOfficer(int32_t p) const { return p == -1 || pOfficer(p) != nullptr; }
    const CCity* pCity(int32_t c) const
    {
        return c >= 0 && c < static_cast<int32_t>(kSampleCityNum) ? m_g.cGetCityElement()->pcGetCity(static_cast<ECity>(c))
                                                                  : nullptr;
    }
    const CDistrict* pDistrict(int32_t d) const
    {
        const CDistrict* district = m_g.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(d));
        return district != nullptr && district->IsDataValid() ? district : nullptr;
    }
    const CForce* pForce(int32_t f) const
    {
        const CForce* force = m_g.cGetForceElement()->pcGetForce(static_cast<EForce>(f));
        return force != nullptr && force->IsDataValid() ? force : nullptr;
    }

private:
    CGameData& m_g;
};

// What the sample shows of each kind of officer, so that it keeps carrying them.
struct SOfficerTally {
    uint32_t uiServing = 0;
    uint32_t uiForeign = 0;
    uint32_t uiFree = 0;
    uint32_t uiNotYetAppeared = 0;
    uint32_t uiWithParent = 0;
    uint32_t uiMarried = 0;
    uint32_t uiSworn = 0;
    uint32_t uiInArmy = 0;
    uint32_t uiInForeignArmy = 0;
};

void CheckOfficer(CGameData& g, const CSampleView& view, const CPerson& p, int32_t n, SOfficerTally& tally)
{
    SCOPED_TRACE(n);
    EXPECT_EQ(p.eGetNumber(), n);
    // Family and feelings.
    for (const EPerson parent : {p.eGetFather(), p.eGetMother()}) {
        EXPECT_TRUE(view.isNoneOrOfficer(parent));
        EXPECT_NE(parent, n);
        if (view.pOfficer(parent) != nullptr) {
            EXPECT_LT(view.pOfficer(parent)->nGetBirthYear(), p.nGetBirthYear());
            EXPECT_TRUE(p.IsParent(parent));
            ++tally.uiWithParent;
        }
    }
    for (uint32_t i = 0; i < CPerson::kMateNum; ++i) {
        const int32_t mate = p.eGetMatePerson(i);
        ASSERT_TRUE(view.isNoneOrOfficer(mate));
        if (mate != -1) {
            EXPECT_TRUE(view.pOfficer(mate)->IsHaiguusha(static_cast<EPerson>(n)));  // both ways
            EXPECT_NE(view.pOfficer(mate)->nGetSex(), p.nGetSex());
            ++tally.uiMarried;
        }
    }
    EXPECT_NE(view.pOfficer(p.nGetBloodRelation()), nullptr);
    EXPECT_TRUE(view.isNoneOrOfficer(p.nGetBrotherInLaw()));
    if (p.nGetBrotherInLaw() != -1) {
        ++tally.uiSworn;
    }
    for (uint32_t i = 0; i < CPerson::kFavoriteNum; ++i) {
        EXPECT_TRUE(view.isNoneOrOfficer(p.eGetFavorites(i)));
        EXPECT_TRUE(view.isNoneOrOfficer(p.eGetHates(i)));
    }
    // Catalogue references.
    EXPECT_NE(g.cGetHeikaElement()->pcGetHeika(p.eGetHeika()), nullptr);
    EXPECT_NE(g.cGetTacticsElement()->pcGetTactics(p.eGetTactics()), nullptr);
    EXPECT_TRUE(p.eGetRank() == -1 || g.cGetRankElement()->pcGetRank(p.eGetRank()) != nullptr);
    for (uint32_t i = 0; i < CPerson::kHisakuSlots; ++i) {
        const int32_t plan = p.eGetHisaku(i);
        EXPECT_TRUE(plan == -1 || g.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(plan)) != nullptr) << i;
    }
    for (uint32_t s = 0; s < CPerson::kSkillNum; ++s) {
        EXPECT_TRUE(p.nGetSkillWord(s) == 0 || p.nGetSkillWord(s) == 1) << s;
    }
    // Status, allegiance and whereabouts agree.
    switch (p.eGetMibun()) {
    case kMibunGeneki:
        if (p.eGetForeignerDistrict() == -1) {
            const CDistrict* district = view.pDistrict(p.eGetDistrict());
            ASSERT_NE(district, nullptr);
            EXPECT_NE(view.pForce(p.eGetForce()), nullptr);
            // He stands in a city of his district, or leads an army of his district standing in one.
            const CCity* city = view.pCity(p.eGetLocationCity());
            ASSERT_NE(city, nullptr);
            EXPECT_EQ(city->eGetDistrict(), p.eGetDistrict());
            if (const CGunzei* army = p.pGetLocationGunzei()) {
                EXPECT_EQ(army->eGetLeader(), n);
                EXPECT_EQ(army->eGetDistrict(), p.eGetDistrict());
                EXPECT_EQ(army->eGetCity(), city->eGetNumber());
                ++tally.uiInArmy;
            } else {
                EXPECT_EQ(p.eGetLocationCity(), p.eGetLocation());
            }
            ++tally.uiServing;
        } else {
            EXPECT_EQ(p.eGetDistrict(), -1);
            const CForeignerDistrict* district =
                g.cGetForeignerDistrictElement()->pcGetForeignerDistrict(p.eGetForeignerDistrict());
            ASSERT_NE(district, nullptr);
            EXPECT_TRUE(district->IsDataValid());
            // He stays in a foreign city of his district, or leads an army of his district, which counts
            // as at its tribe's home.
            const CForeignerCity* city = g.cGetForeignerCityElement()->pcGetForeignerCity(p.eGetLocationForeignerCity());
            ASSERT_NE(city, nullptr);
            EXPECT_EQ(city->eGetForeignerDistrict(), p.eGetForeignerDistrict());
            if (const CForeignerGunzei* army = p.pGetLocationForeignerGunzei()) {
                EXPECT_EQ(army->eGetLeader(), n);
                EXPECT_EQ(army->eGetForeignerDistrict(), p.eGetForeignerDistrict());
                ++tally.uiInForeignArmy;
            } else {
                EXPECT_EQ(p.pGetLocationForeignerCity(), city);
            }
            ++tally.uiForeign;
        }
        break;
    case kMibunZaiya:
    case kMibunMitoujou:
        EXPECT_EQ(p.eGetDistrict(), -1);
        EXPECT_EQ(p.eGetForeignerDistrict(), -1);
        EXPECT_NE(view.pCity(p.eGetLocation()), nullptr);
        ++(p.IsZaiya() ? tally.uiFree : tally.uiNotYetAppeared);
        break;
    default:
        ADD_FAILURE() << "status " << p.eGetMibun();
    }
}

TEST_F(ContentBuilderLoadTest, SampleOfficersItemsAndPlansReferToWhatExists)
{
    WriteSampleContent();
    CGameData& g = g_GameData;
    ASSERT_TRUE(g.LoadScenario(static_cast<EScenario>(0)));
    g.Initialize();
    const CSampleView view(g);

    SOfficerTally tally;
    uint32_t officers = 0;
    for (int32_t n = 0; n < CPerson::kPersonNum; ++n) {
        const CPerson* p = g.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n));
        ASSERT_NE(p, nullptr);
        if (p->IsDataValid()) {
            ++officers;
            CheckOfficer(g, view, *p, n, tally);
        }
    }
    EXPECT_EQ(officers, kSampleOfficerNum);
    EXPECT_GT(tally.uiWithParent, 2u);
    EXPECT_EQ(tally.uiMarried % 2, 0u);
    EXPECT_GT(tally.uiMarried, 0u);
    EXPECT_GT(tally.uiSworn, 1u);
    EXPECT_GT(tally.uiFree, 0u);
    EXPECT_GT(tally.uiNotYetAppeared, 0u);
    EXPECT_EQ(tally.uiInArmy, 1u);
    EXPECT_EQ(tally.uiInForeignArmy, 1u);
    EXPECT_EQ(tally.uiForeign, kSampleOfficerNum - kSampleRealmOfficerNum);
    EXPECT_EQ(tally.uiServing + tally.uiForeign + tally.uiFree + tally.uiNotYetAppeared, kSampleOfficerNum);

    // Rulers serve where they rule.
    for (int32_t f = 0; f < static_cast<int32_t>(kSampleForceNum); ++f) {
        ASSERT_NE(view.pForce(f), nullptr);
        const CPerson* sovereign = view.pOfficer(view.pForce(f)->eGetSovereign());
        ASSERT_NE(sovereign, nullptr) << f;
        EXPECT_EQ(sovereign->eGetForce(), f);
        EXPECT_TRUE(sovereign->IsSovereign());
    }
    for (int32_t d = 0; d < static_cast<int32_t>(kSampleDistrictNum); ++d) {
        const CPerson* ruler = view.pOfficer(view.pDistrict(d)->eGetRuler());
        ASSERT_NE(ruler, nullptr) << d;
        EXPECT_EQ(ruler->eGetDistrict(), d);
    }
    for (int32_t c = 0; c < static_cast<int32_t>(kSampleCityNum); ++c) {
        const CCity* city = view.pCity(c);
        if (city->eGetTaishu() == -1) {
            continue;
        }
        const CPerson* governor = view.pOfficer(city->eGetTaishu());
        ASSERT_NE(governor, nullptr) << c;
        EXPECT_EQ(governor->eGetLocationCity(), c);
        EXPECT_EQ(governor->eGetDistrict(), city->eGetDistrict());
    }

    // Items: owners, cities, forces and skills exist, the status agrees with the holder, and each
    // owned item sits once in its owner's chain, in ascending item order.
    uint32_t held = 0;
    uint32_t hidden = 0;
    uint32_t stored = 0;
    CItemElement* items = g.cGetItemElement();
    for (int32_t n = 0; n < static_cast<int32_t>(CItemElement::kCapacity); ++n) {
        SCOPED_TRACE(n);
        const CItem* item = items->pcGetItem(static_cast<EItem>(n));
        EXPECT_EQ(item->eGetNumber(), n);
        EXPECT_TRUE(view.isNoneOrOfficer(item->eGetOwner()));
        EXPECT_TRUE(item->eGetCity() == -1 || view.pCity(item->eGetCity()) != nullptr);
        EXPECT_TRUE(item->eGetForce() == -1 || view.pForce(item->eGetForce()) != nullptr);
        EXPECT_TRUE(item->eGetSkill() == -1 || g.cGetSkillElement()->pcGetSkill(item->eGetSkill()) != nullptr);
        if (!item->IsDataValid()) {
            EXPECT_EQ(item->eGetOwner(), -1);
            EXPECT_EQ(item->eGetCity(), -1);
            EXPECT_EQ(item->eGetForce(), -1);
            continue;
        }
        if (item->eGetOwner() != -1) {
            EXPECT_EQ(item->eGetStatus(), 1);
            EXPECT_EQ(item->eGetCity(), -1);
            EXPECT_TRUE(item->IsInForceItem(view.pOfficer(item->eGetOwner())->eGetForce()));
            ++held;
        } else if (item->eGetForce() != -1) {
            EXPECT_EQ(item->eGetStatus(), 1);
            EXPECT_EQ(item->eGetCity(), -1);
            ++stored;
        } else {
            EXPECT_EQ(item->eGetStatus(), 0);
            EXPECT_NE(item->eGetCity(), -1);
            ++hidden;
        }
    }
    EXPECT_EQ(held + stored + hidden, kSampleItemNum);
    EXPECT_GT(held, 1u);
    EXPECT_GT(hidden, 0u);
    EXPECT_GT(stored, 0u);
    uint32_t chained = 0;
    uint32_t longest = 0;
    for (int32_t n = 0; n < CPerson::kPersonNum; ++n) {
        const CPerson* p = g.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n));
        uint32_t length = 0;
        int32_t previous = -1;
        for (const CItem* item = p->pcGetItemTop(); item != nullptr && length <= held; item = item->pcGetNext()) {
            EXPECT_EQ(item->eGetOwner(), n);
            EXPECT_GT(item->eGetNumber(), previous);
            previous = item->eGetNumber();
            ++length;
        }
        chained += length;
        longest = std::max(longest, length);
    }
    EXPECT_EQ(chained, held);
    EXPECT_GT(longest, 1u);

    // Secret plans, troop arms and tactics exist up to their loaded counts, and their references too.
    const int32_t plans = g.cGetHisakuElement()->nGetLoadedCount();
    ASSERT_EQ(plans, static_cast<int32_t>(kSampleCountedRecords));
    for (int32_t h = 0; h < plans; ++h) {
        SCOPED_TRACE(h);
        const CHisaku* plan = g.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(h));
        ASSERT_NE(plan, nullptr);
        EXPECT_EQ(plan->eGetIndex(), h);
        EXPECT_NE(g.cGetHisakuElement()->pcGetHisaku(plan->eGetGuardHisaku()), nullptr);
        EXPECT_TRUE(plan->eGetKensakuSkill() == -1 || g.cGetSkillElement()->pcGetSkill(plan->eGetKensakuSkill()) != nullptr);
        EXPECT_GT(plan->nGetTerm(), 0);
    }
    EXPECT_EQ(g.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(plans)), nullptr);
    for (int32_t t = 0; t < static_cast<int32_t>(CTechnologyElement::kCapacity); ++t) {
        const CTechnology* tech = g.cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(t));
        ASSERT_NE(tech, nullptr);
        EXPECT_TRUE(tech->eGetHeika() == -1 || g.cGetHeikaElement()->pcGetHeika(tech->eGetHeika()) != nullptr) << t;
    }

    // The foreign tribe: its home city, district and force hang together, ruled by its own officers.
    ASSERT_LE(static_cast<uint32_t>(g.cGetForeignerElement()->nGetLoadedCount()), CForeignerElement::kCapacity);
    const CForeigner* tribe = g.cGetForeignerElement()->pcGetForeigner(static_cast<EForeigner>(kSampleForeigner));
    ASSERT_NE(tribe, nullptr);
    const CForeignerCity* home = g.cGetForeignerCityElement()->pcGetForeignerCity(tribe->eGetForeignerCity());
    ASSERT_NE(home, nullptr);
    const CForeignerDistrict* district =
        g.cGetForeignerDistrictElement()->pcGetForeignerDistrict(home->eGetForeignerDistrict());
    ASSERT_NE(district, nullptr);
    const CForeignerForce* force = g.cGetForeignerForceElement()->pcGetForeignerForce(district->eGetForeignerForce());
    ASSERT_NE(force, nullptr);
    EXPECT_TRUE(force->IsDataValid());
    EXPECT_EQ(force->eGetForeigner(), kSampleForeigner);
    EXPECT_TRUE(tribe->IsIncludeLocalPerson(force->eGetSovereign()));
    EXPECT_TRUE(tribe->IsIncludeLocalPerson(district->eGetRuler()));
    EXPECT_TRUE(tribe->IsIncludeLocalPerson(home->eGetTaishu()));
    for (uint32_t i = 0; i < SForeignerSaveData::kLocalPersonNum; ++i) {
        const int32_t local = tribe->eGetLocalPerson(i);
        if (local != -1) {
            ASSERT_NE(view.pOfficer(local), nullptr) << i;
            EXPECT_EQ(view.pOfficer(local)->eGetForeignerDistrict(), home->eGetForeignerDistrict());
            // At home, or with the tribe's army, which counts as at home.
            EXPECT_EQ(view.pOfficer(local)->eGetLocationForeignerCity(), home->eGetNumber());
            EXPECT_TRUE(view.pOfficer(local)->IsShikanForeigner(static_cast<EForeigner>(kSampleForeigner)));
        }
    }
    // The tribe's army, led by its officer from his own troop unit, of the tribe's district; the other
    // armies free.
    for (uint32_t n = 0; n < CForeignerGunzeiElement::kCapacity; ++n) {
        const CForeignerGunzei* army = g.cGetForeignerGunzeiElement()->pcGetForeignerGunzei(static_cast<EForeignerGunzei>(n));
        const bool used = static_cast<int32_t>(n) == tribe->eGetForeignerGunzei();
        EXPECT_EQ(army->pGetRecord()->nGet<SForeignerGunzeiSaveData::kLeader>(), used ? kSampleForeignArmyOfficer : -1) << n;
    }
    const CForeignerGunzei* army = g.cGetForeignerGunzeiElement()->pcGetForeignerGunzei(tribe->eGetForeignerGunzei());
    ASSERT_NE(army, nullptr);
    EXPECT_EQ(army->eGetForeignerDistrict(), home->eGetForeignerDistrict());
    EXPECT_TRUE(tribe->IsIncludeLocalPerson(army->eGetLeader()));
    EXPECT_EQ(view.pOfficer(kSampleForeignArmyOfficer)->pGetLocationForeignerGunzei(), army);
    EXPECT_EQ(army->eGetButai(0), kSampleForeignArmyOfficer);
    EXPECT_TRUE(tribe->IsCity(army->eGetCity()));
}

TEST_F(ContentBuilderLoadTest, LoadedSampleSurvivesTheSaveImageByteForByte)
{
    WriteSampleContent();
    const CScenarioBuilder sample = MakeSampleScenario0();
    ASSERT_TRUE(g_GameData.LoadScenario(static_cast<EScenario>(0)));
    g_GameData.Initialize();
    const uint32_t size = g_GameData.uiGetSaveImageSize();
    std::vector<uint8_t> first(size);
    ASSERT_EQ(g_GameData.SaveSaveDataToMemory(first.data(), size), size);

    // A game of the same scenario that has moved on: the image takes it back.
    scn_test::ResetGlobalTables();
    CGameData& g = g_GameData;
    ASSERT_TRUE(g.LoadScenario(static_cast<EScenario>(0)));
    g.Initialize();
    g.cGetPersonElement()->pGetRecord(5)->Set<SPersonSaveData::kFace>(999);
    g.cGetItemElement()->pcGetItem(static_cast<EItem>(0))->SetOwner(static_cast<EPerson>(2));
    g.cGetHisakuElement()->pGetRecord(1)->Set<SHisakuSaveData::kTerm>(40);
    ASSERT_TRUE(g.LoadSaveDataFromMemory(first.data(), size));
    g.Initialize();
    std::vector<uint8_t> second(size);
    ASSERT_EQ(g.SaveSaveDataToMemory(second.data(), size), size);
    EXPECT_TRUE(first == second);

    // The records are again those the builder wrote, and so are the chains built from them.
    const struct {
        EDataKind eKind;
        const uint8_t* pBytes;
    } tables[] = {
        {DATA_KIND_PERSON, g.cGetPersonElement()->pbyGetRecordBytes()},
        {DATA_KIND_ITEM, g.cGetItemElement()->pbyGetRecordBytes()},
        {DATA_KIND_HISAKU, g.cGetHisakuElement()->pbyGetRecordBytes()},
        {DATA_KIND_HEIKA, g.cGetHeikaElement()->pbyGetRecordBytes()},
        {DATA_KIND_TACTICS, g.cGetTacticsElement()->pbyGetRecordBytes()},
        {DATA_KIND_FOREIGNER, g.cGetForeignerElement()->pbyGetRecordBytes()},
        {DATA_KIND_FOREIGNER_CITY, g.cGetForeignerCityElement()->pbyGetRecordBytes()},
    };
    for (const auto& table : tables) {
        const Bytes& link = sample.GetLink(table.eKind);
        EXPECT_EQ(std::memcmp(table.pBytes, link.data(), link.size()), 0) << static_cast<int>(table.eKind);
    }
    const CItem* top = g.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(0))->pcGetItemTop();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->eGetNumber(), 0);
    EXPECT_EQ(g.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(2))->pcGetItemTop(), nullptr);
}

}  // namespace
