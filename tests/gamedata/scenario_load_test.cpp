// Scenario loading into the game data: the sample scenario in every table, the overlay of a later
// scenario, refused scenarios (which leave the header in force), ignored and repeated kinds, links
// larger than their tables, missing kinds, a failed game-block read and a load the program's end cuts
// short.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "content_fixture.h"
#include "gamedata/scenario_file.h"

namespace scn_test {
namespace {

using content_builder::CScenarioBuilder;
using content_builder::GetTableKindForms;
using content_builder::SKindForm;

// The record bytes a table kind loads into, and the table's loaded count (-1 for a fixed table).
struct STableBytes {
    uint8_t* pBytes;
    uint32_t uiBytes;
    int32_t nCount;
};

template <class TTable>
STableBytes Of(TTable* table)
{
    int32_t count = -1;
    if constexpr (requires { table->nGetLoadedCount(); }) {
        count = table->nGetLoadedCount();
    }
    return STableBytes{table->pbyGetRecordBytes(), TTable::kArrayBytes, count};
}

STableBytes GetTableBytes(CGameData& g, EDataKind kind)
{
    switch (kind) {
    case DATA_KIND_ACTION_UNIT: return Of(g.cGetActionUnitElement());
    case DATA_KIND_BUTAI: return Of(g.cGetButaiElement());
    case DATA_KIND_CITY: return Of(g.cGetCityElement());
    case DATA_KIND_CITY_TYPE: return Of(g.cGetCityTypeElement());
    case DATA_KIND_DISTRICT: return Of(g.cGetDistrictElement());
    case DATA_KIND_EVENT_SAVE_DATA: return Of(g.cGetEventSaveDataElement());
    case DATA_KIND_FORCE: return Of(g.cGetForceElement());
    case DATA_KIND_FORCE2:
        return STableBytes{g.cGetForceElement()->pbyGetRecord2Bytes(), CForceElement::kArray2Bytes, -1};
    case DATA_KIND_GUNZEI: return Of(g.cGetGunzeiElement());
    case DATA_KIND_HEIKA: return Of(g.cGetHeikaElement());
    case DATA_KIND_HISAKU: return Of(g.cGetHisakuElement());
    case DATA_KIND_HOUSE: return Of(g.cGetHouseElement());
    case DATA_KIND_HOUSE_DESIGN: return Of(g.cGetHouseDesignElement());
    case DATA_KIND_ITEM: return Of(g.cGetItemElement());
    case DATA_KIND_KINGDOM: return Of(g.cGetKingdomElement());
    case DATA_KIND_PERSON: return Of(g.cGetPersonElement());
    case DATA_KIND_RANK: return Of(g.cGetRankElement());
    case DATA_KIND_RESULT: return Of(g.cGetResultElement());
    case DATA_KIND_SINGLE_COMBAT_CARD: return Of(g.cGetSingleCombatCardElement());
    case DATA_KIND_SKILL: return Of(g.cGetSkillElement());
    case DATA_KIND_TACTICS: return Of(g.cGetTacticsElement());
    case DATA_KIND_TECHNOLOGY: return Of(g.cGetTechnologyElement());
    case DATA_KIND_MAKE_NAME: return Of(g.cGetMakeNameElement());
    case DATA_KIND_KAISOU_DATA: return Of(g.cGetKaisouDataElement());
    case DATA_KIND_KAISOU_DATA_KIND: return Of(g.cGetKaisouDataKindElement());
    case DATA_KIND_PETITION: return Of(g.cGetPetitionElement());
    case DATA_KIND_NET_CARD: return Of(g.cGetNetCardElement());
    case DATA_KIND_NET_COMPOSE: return Of(g.cGetNetComposeElement());
    case DATA_KIND_NET_PARTS: return Of(g.cGetNetPartsElement());
    case DATA_KIND_NET_ITEM: return Of(g.cGetNetItemElement());
    case DATA_KIND_BATTEKI_TRAINING: return Of(g.cGetBattekiTrainingElement());
    case DATA_KIND_BATTEKI_EXPEDITION: return Of(g.cGetBattekiExpeditionElement());
    case DATA_KIND_TROPHY: return Of(g.cGetTrophyElement());
    case DATA_KIND_CITY_TECH: return Of(g.cGetCityTechElement());
    case DATA_KIND_FOREIGNER: return Of(g.cGetForeignerElement());
    case DATA_KIND_FOREIGNER_GUNZEI: return Of(g.cGetForeignerGunzeiElement());
    case DATA_KIND_COMBO: return Of(g.cGetComboElement());
    case DATA_KIND_FOREIGNER_FORCE: return Of(g.cGetForeignerForceElement());
    case DATA_KIND_FOREIGNER_FORCE2:
        return STableBytes{g.cGetForeignerForceElement()->pbyGetRecord2Bytes(), CForeignerForceElement::kArray2Bytes,
                           -1};
    case DATA_KIND_FOREIGNER_CITY: return Of(g.cGetForeignerCityElement());
    case DATA_KIND_FOREIGNER_DISTRICT: return Of(g.cGetForeignerDistrictElement());
    case DATA_KIND_CITY_TECH_ENTITY: return Of(g.cGetCityTechEntityElement());
    case DATA_KIND_CAMPAIGN_STAGE: return Of(g.cGetCampaignStageElement());
    case DATA_KIND_KIZUNA: return Of(g.cGetKizunaElement());
    default: return STableBytes{nullptr, 0, -1};
    }
}

// Whether the first handle of every one-array table is bound to the first record.
template <class TTable>
bool isBound(TTable* table)
{
    return table->pcGet(0) != nullptr && table->pcGet(0)->pGetRecord() == table->pGetRecord(0);
}

constexpr char kInvalidScenarioText[] =
    "\x96\xb3\x8c\xf8\x82\xc8\x83\x56\x83\x69\x83\x8a\x83\x49\x83\x66\x81\x5b\x83\x5e\x82\xcc\x82\xbd\x82\xdf"
    "\x0a"
    "\x93\xc7\x82\xdd\x8d\x9e\x82\xdf\x82\xdc\x82\xb9\x82\xf1";

// Exactly one narration: the refusal text, at the default place, with the arguments 1 and 0.
void ExpectRefusalNarration()
{
    ASSERT_EQ(uiGetNarrationCount(), 1u);
    const SNarrationCall* call = pGetNarrationCall(0);
    ASSERT_NE(call, nullptr);
    EXPECT_STREQ(call->szText, kInvalidScenarioText);
    EXPECT_FALSE(call->bHasPosition);
    EXPECT_EQ(call->nMode, 1);
    EXPECT_EQ(call->uiOption, 0u);
}

std::string FullName(const SPersonSaveData& r)
{
    return std::string(reinterpret_cast<const char*>(r.pbyGet<SPersonSaveData::kSeiName>())) +
           reinterpret_cast<const char*>(r.pbyGet<SPersonSaveData::kMeiName>());
}

using ScenarioLoadTest = ContentFixture;

TEST_F(ScenarioLoadTest, SampleScenarioFillsEveryTableAndBindsIt)
{
    WriteSampleContent();
    const CScenarioBuilder sample = content_builder::MakeSampleScenario0();
    CGameData& g = g_GameData;
    ASSERT_TRUE(g.LoadScenario(static_cast<EScenario>(0)));
    EXPECT_EQ(uiGetNarrationCount(), 0u);
    EXPECT_EQ(std::memcmp(g.pGetScenarioHeader()->aby, sample.Header().aby, sizeof(SScenarioHeader)), 0);
    EXPECT_EQ(std::memcmp(g.pGetGameBlock()->aby, sample.GameBlock().aby, sizeof(SGameBlock)), 0);

    for (const SKindForm& form : GetTableKindForms()) {
        SCOPED_TRACE(static_cast<int>(form.eKind));
        const content_builder::Bytes& link = sample.GetLink(form.eKind);
        const STableBytes table = GetTableBytes(g, form.eKind);
        if (form.uiCapacity == 0) {
            continue;  // the biographies read nothing
        }
        ASSERT_NE(table.pBytes, nullptr);
        ASSERT_LE(link.size(), table.uiBytes);
        EXPECT_EQ(std::memcmp(table.pBytes, link.data(), link.size()), 0);
        if (form.bCounted) {
            EXPECT_EQ(table.nCount, static_cast<int32_t>(form.eKind == DATA_KIND_CITY_TECH_ENTITY
                                                             ? content_builder::kSampleCityTechEntityNum
                                                             : content_builder::kSampleCountedRecords));
        } else {
            EXPECT_EQ(link.size(), table.uiBytes);
        }
    }

    g.Initialize();
    EXPECT_TRUE(isBound(g.cGetCityElement()));
    EXPECT_TRUE(isBound(g.cGetPersonElement()));
    EXPECT_TRUE(isBound(g.cGetActionUnitElement()));
    EXPECT_TRUE(isBound(g.cGetHisakuElement()));
    EXPECT_TRUE(isBound(g.cGetKizunaElement()));
    EXPECT_EQ(g.cGetForceElement()->pcGet(1)->pGetRecord2(), g.cGetForceElement()->pGetRecord2(1));

    // Records read through their handles are what the builder wrote.
    for (uint32_t i = 0; i < content_builder::kSampleOfficerNum; ++i) {
        const CPerson* person = g.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(i));
        ASSERT_NE(person, nullptr);
        const SPersonSaveData written = sample.GetRecord<SPersonSaveData>(DATA_KIND_PERSON, i);
        EXPECT_TRUE(person->IsDataValid());
        EXPECT_EQ(person->eGetNumber(), static_cast<int32_t>(i));
        EXPECT_EQ(std::string(person->strGetFullName()), FullName(written));
        EXPECT_EQ(person->eGetDistrict(), written.nGet<SPersonSaveData::kDistrict>());
    }
    EXPECT_FALSE(g.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(content_builder::kSampleOfficerNum))->IsDataValid());
    const CCity* city = g.cGetCityElement()->pcGetCity(static_cast<ECity>(2));
    EXPECT_EQ(city->eGetDistrict(), 1);
    EXPECT_EQ(city->eGetTaishu(), 1);
    EXPECT_EQ(city->eGetForce(), 1);
    const CDistrict* district = g.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(3));
    EXPECT_EQ(district->eGetForce(), 0);
    EXPECT_EQ(district->eGetRuler(), 3);
    EXPECT_FALSE(g.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(4))->IsDataValid());
    const CForce* force = g.cGetForceElement()->pcGetForce(static_cast<EForce>(2));
    EXPECT_TRUE(force->IsDataValid());
    EXPECT_EQ(force->eGetSovereign(), 2);
    EXPECT_FALSE(g.cGetForceElement()->pcGetForce(static_cast<EForce>(3))->IsDataValid());
    EXPECT_EQ(g.nGetCurrentYear(), content_builder::kSampleStartYear0);
    EXPECT_EQ(g.eGetForceOrder(0), 0);
    EXPECT_EQ(g.eGetForceOrder(3), -1);
    EXPECT_EQ(g.cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(5))->eGetCommand(), -1);
}

TEST_F(ScenarioLoadTest, LaterScenarioOverlaysOnlyWhatItCarries)
{
    WriteSampleContent();
    CGameData& g = g_GameData;
    ASSERT_TRUE(g.LoadScenario(static_cast<EScenario>(0)));
    const SPersonSaveData officer = *g.cGetPersonElement()->pGetRecord(3);
    ASSERT_TRUE(g.LoadScenario(static_cast<EScenario>(1)));
    g.Initialize();

    const CScenarioBuilder sample1 = content_builder::MakeSampleScenario1();
    EXPECT_EQ(std::memcmp(g.pGetScenarioHeader()->aby, sample1.Header().aby, sizeof(SScenarioHeader)), 0);
    EXPECT_EQ(std::memcmp(g.cGetCityElement()->pbyGetRecordBytes(), sample1.GetLink(DATA_KIND_CITY).data(),
                          CCityElement::kArrayBytes),
              0);
    EXPECT_EQ(std::memcmp(g.cGetPersonElement()->pGetRecord(3), &officer, sizeof(officer)), 0);
    // Before the common era, from its third month.
    EXPECT_EQ(g.nGetCurrentYear(), content_builder::kSampleStartYear1);
    EXPECT_EQ(g.eGetCurrentMonth(), content_builder::kSampleStartMonth1);
    EXPECT_EQ(g.cGetHisakuElement()->nGetLoadedCount(), static_cast<int32_t>(content_builder::kSampleCountedRecords));
}

// A refused scenario shows the narration and changes nothing: not the header (read aside until the
// scenario is accepted) and no table after it.
TEST_F(ScenarioLoadTest, RefusedScenarioChangesNothing)
{
    WriteSampleContent();
    CGameData& g = g_GameData;
    ASSERT_TRUE(g.LoadScenario(static_cast<EScenario>(0)));
    const SScenarioHeader before = *g.pGetScenarioHeader();
    const SCitySaveData city0 = *g.cGetCityElement()->pGetRecord(0);

    struct SCase {
        const char* pszWhat;
        int32_t nFile;    // the scenario asked for
        int32_t nHeader;  // the number its header holds
        int32_t nEtcFlag;
        bool bLoads;
    };
    const SCase cases[] = {
        {"header says 5, loaded as 6", 6, 5, 0, false},
        {"scenario 8 before the extra-scenario flag", 8, 8, 0, false},
        {"scenario 8 after it", 8, 8, 1, true},
        {"the online scenario", 98, 98, 0, true},
        {"a number the header byte cannot hold", 300, 44, 0, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        ClearNarrationJournal();
        *g.pGetScenarioHeader() = before;
        *g.cGetCityElement()->pGetRecord(0) = city0;
        pGetGame()->SetEtcScenarioFlag(c.nEtcFlag);

        CScenarioBuilder other(c.nHeader);
        other.Header().Set<SScenarioHeader::kStartYear>(-33);
        other.EditRecord<SCitySaveData>(DATA_KIND_CITY, 0, [](SCitySaveData& r) { r.Set<SCitySaveData::kTaishu>(77); });
        WriteScenario(c.nFile, other);

        EXPECT_EQ(g.LoadScenario(static_cast<EScenario>(c.nFile)), c.bLoads);
        if (c.bLoads) {
            EXPECT_EQ(uiGetNarrationCount(), 0u);
            EXPECT_EQ(g.pGetScenarioHeader()->nGet<SScenarioHeader::kScenario>(), c.nHeader);
            EXPECT_EQ(g.cGetCityElement()->pGetRecord(0)->nGet<SCitySaveData::kTaishu>(), 77);
        } else {
            ExpectRefusalNarration();
            EXPECT_EQ(std::memcmp(g.pGetScenarioHeader()->aby, before.aby, sizeof(before.aby)), 0);
            EXPECT_EQ(std::memcmp(g.cGetCityElement()->pGetRecord(0), &city0, sizeof(city0)), 0);
        }
    }
}

TEST_F(ScenarioLoadTest, KindsOutsideTheLoaderAndRepeatedKindsAreHandledByTheList)
{
    CGameData& g = g_GameData;
    CScenarioBuilder builder(0);
    builder.EditRecord<SCitySaveData>(DATA_KIND_CITY, 0, [](SCitySaveData& r) { r.Set<SCitySaveData::kTaishu>(11); });
    // A second cities link: the first link of a kind is the one read, however often it is listed.
    CScenarioBuilder second(0);
    second.EditRecord<SCitySaveData>(DATA_KIND_CITY, 0, [](SCitySaveData& r) { r.Set<SCitySaveData::kTaishu>(22); });
    builder.AddExtraLink(DATA_KIND_CITY, second.GetLink(DATA_KIND_CITY));
    // Kinds the scenario loader does not read: outside 128..199, on its skip list, or the second
    // force array without the first.
    builder.Remove(DATA_KIND_FORCE);
    builder.SetLink(DATA_KIND_FORCE2, Bytes(CForceElement::kArray2Bytes, 0x6D));
    for (uint32_t kind : {120u, 126u, 127u, 131u, 145u, 186u, 200u, 255u}) {
        builder.AddExtraLink(kind, Bytes(64, 0xC3));
    }
    WriteScenario(0, builder);

    g.cGetForceElement()->pGetRecord2(0)->aby[0] = 0x12;
    ASSERT_TRUE(g.LoadScenario(static_cast<EScenario>(0)));
    EXPECT_EQ(g.cGetCityElement()->pGetRecord(0)->nGet<SCitySaveData::kTaishu>(), 11);
    EXPECT_EQ(g.cGetForceElement()->pGetRecord2(0)->aby[0], 0x12);
    EXPECT_EQ(uiGetNarrationCount(), 0u);
}

// Links longer than their tables fill the tables and stop there; counted tables count their
// capacity.
TEST_F(ScenarioLoadTest, OversizedLinksStopAtTheirTables)
{
    CGameData& g = g_GameData;
    CScenarioBuilder builder(0);
    for (const SKindForm& form : GetTableKindForms()) {
        if (form.uiCapacity != 0) {
            builder.SetLink(form.eKind, Bytes((form.uiCapacity + 3) * form.uiRecordBytes, 0xA5));
        }
    }
    Bytes header(builder.Header().aby, builder.Header().aby + sizeof(SScenarioHeader));
    header.resize(header.size() + 40, 0xA5);
    builder.Remove(DATA_KIND_SCENARIO_HEADER);
    builder.Remove(DATA_KIND_GAME_BLOCK);
    // Header first (the loader reads it by kind, wherever it is listed), then an oversized game block.
    CScenarioBuilder ordered(0);
    std::vector<content_builder::SKindLink> links;
    links.push_back({DATA_KIND_SCENARIO_HEADER, header});
    links.push_back({DATA_KIND_GAME_BLOCK, Bytes(sizeof(SGameBlock) + 50, 0x5C)});
    for (uint32_t kind : builder.GetKindList()) {
        links.push_back({kind, builder.GetLink(static_cast<EDataKind>(kind))});
    }
    WriteContent(strScenarioName(0), content_builder::BuildScenarioFormatFile(links));

    ASSERT_TRUE(g.LoadScenario(static_cast<EScenario>(0)));
    EXPECT_EQ(g.pGetScenarioHeader()->nGet<SScenarioHeader::kScenario>(), 0);
    EXPECT_EQ(g.pGetScenarioHeader()->aby[sizeof(SScenarioHeader) - 1], 0);
    EXPECT_EQ(g.pGetGameBlock()->aby[sizeof(SGameBlock) - 1], 0x5C);
    for (const SKindForm& form : GetTableKindForms()) {
        if (form.uiCapacity == 0) {
            continue;
        }
        SCOPED_TRACE(static_cast<int>(form.eKind));
        const STableBytes table = GetTableBytes(g, form.eKind);
        EXPECT_EQ(table.pBytes[0], 0xA5);
        EXPECT_EQ(table.pBytes[table.uiBytes - 1], 0xA5);
        if (form.bCounted) {
            EXPECT_EQ(table.nCount, static_cast<int32_t>(form.uiCapacity));
        }
    }
    // Every table's handles survived: nothing was written past a record array.
    g.Initialize();
    EXPECT_TRUE(isBound(g.cGetHisakuElement()));
    EXPECT_TRUE(isBound(g.cGetHeikaElement()));
    EXPECT_TRUE(isBound(g.cGetComboElement()));
    EXPECT_TRUE(isBound(g.cGetCityTechEntityElement()));
    EXPECT_EQ(g.cGetForeignerForceElement()->pcGet(5)->pGetRecord2(), g.cGetForeignerForceElement()->pGetRecord2(5));
}

// A catalogue link longer than its table fills the table: the plan catalogue counts its capacity (a
// record cut off at the link's end never counts), a fixed one takes its records from the link's
// start; a fixed table refuses a link shorter than itself and keeps what it held. (The troop arms,
// tactics and tribes have tests of their own.)
TEST_F(ScenarioLoadTest, CatalogueLinksLongerThanTheirTablesFillThem)
{
    CGameData& g = g_GameData;
    struct SCase {
        EDataKind eKind;
        uint32_t uiRecords;
        uint32_t uiExtraBytes;  // bytes of a further record cut off at the link's end
        int32_t nCount;         // the count loaded; -1: a fixed table
        bool bTaken;
    };
    const SCase cases[] = {
        {DATA_KIND_HISAKU, 300, 0, 256, true},
        {DATA_KIND_HISAKU, 256, 0, 256, true},
        {DATA_KIND_HISAKU, 60, 100, 60, true},
        {DATA_KIND_PERSON, CPersonElement::kCapacity + 1, 0, -1, true},
        {DATA_KIND_PERSON, CPersonElement::kCapacity, 0, -1, true},
        {DATA_KIND_PERSON, CPersonElement::kCapacity - 1, 0, -1, false},
        {DATA_KIND_ITEM, CItemElement::kCapacity, 5, -1, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << static_cast<int>(c.eKind) << ", " << c.uiRecords << " records");
        ResetGlobalTables();
        const SKindForm* form = content_builder::pFindKindForm(c.eKind);
        ASSERT_NE(form, nullptr);
        CScenarioBuilder builder(0);
        builder.SetLink(c.eKind, Bytes(c.uiRecords * form->uiRecordBytes + c.uiExtraBytes, 0x22));
        WriteScenario(0, builder);
        ASSERT_TRUE(g.LoadScenario(static_cast<EScenario>(0)));
        const STableBytes table = GetTableBytes(g, c.eKind);
        EXPECT_EQ(table.nCount, c.nCount);
        EXPECT_EQ(table.pBytes[0], c.bTaken ? 0x22 : 0x00);
        EXPECT_EQ(table.pBytes[table.uiBytes - 1], c.bTaken && c.uiRecords >= form->uiCapacity ? 0x22 : 0x00);
    }
}

TEST_F(ScenarioLoadTest, MissingKindsKeepWhatTheBaseScenarioSet)
{
    WriteSampleContent();
    CGameData& g = g_GameData;
    ASSERT_TRUE(g.LoadScenario(static_cast<EScenario>(0)));
    const SGameBlock block = *g.pGetGameBlock();

    // Scenario 2: its header and a cities link holding two records only.
    CScenarioBuilder only(2);
    for (const SKindForm& form : GetTableKindForms()) {
        only.Remove(form.eKind);
    }
    only.Remove(DATA_KIND_GAME_BLOCK);
    only.SetLink(DATA_KIND_CITY, Bytes(2 * sizeof(SCitySaveData), 0x3E));
    WriteScenario(2, only);
    ASSERT_TRUE(g.LoadScenario(static_cast<EScenario>(2)));

    EXPECT_EQ(std::memcmp(g.pGetGameBlock()->aby, block.aby, sizeof(block.aby)), 0);
    EXPECT_EQ(g.cGetCityElement()->pGetRecord(1)->aby[0], 0x3E);
    EXPECT_EQ(g.cGetCityElement()->pGetRecord(2)->nGet<SCitySaveData::kNumber>(), 2);
    EXPECT_EQ(g.cGetTacticsElement()->nGetLoadedCount(), static_cast<int32_t>(content_builder::kSampleCountedRecords));

    // A file that cannot be opened: false, nothing said.
    EXPECT_FALSE(g.LoadScenario(static_cast<EScenario>(3)));
    EXPECT_EQ(uiGetNarrationCount(), 0u);
}

TEST_F(ScenarioLoadTest, FailedGameBlockReadEndsTheLoad)
{
    CGameData& g = g_GameData;
    CScenarioBuilder builder(0);
    builder.Header().Set<SScenarioHeader::kStartYear>(77);
    builder.EditRecord<SCitySaveData>(DATA_KIND_CITY, 0, [](SCitySaveData& r) { r.Set<SCitySaveData::kTaishu>(9); });
    WriteScenario(0, builder);
    CScenarioFile file;
    ASSERT_TRUE(file.bOpen(static_cast<EScenario>(0), 0));
    // The header is the first read of the load, the game block the second.
    plat::FsFaultFailCall(plat::FS_CALL_READ, 2, FS_STATUS_MEDIA);
    EXPECT_FALSE(g.LoadScenario(file, static_cast<EScenario>(0)));
    plat::FsFaultClear();
    EXPECT_EQ(g.pGetScenarioHeader()->nGet<SScenarioHeader::kStartYear>(), 77);
    EXPECT_EQ(g.cGetCityElement()->pGetRecord(0)->nGet<SCitySaveData::kTaishu>(), 0);
    EXPECT_TRUE(file.Close());
}

// The program's orderly end, begun in a frame one of the reads' waits presented, takes the file
// layer's heap (and the file's link table in it) away part-way through the load.
void TakeTheHeapInTheThirdRead(void* context, plat::EFsCall call, const char*)
{
    auto* reads = static_cast<int32_t*>(context);
    if (call == plat::FS_CALL_READ && ++*reads == 3) {
        g_pFileLayerAllocator = nullptr;
    }
}

TEST_F(ScenarioLoadTest, ALoadCutShortByTheProgramsEndIsNoLoadedScenario)
{
    CGameData& g = g_GameData;
    WriteScenario(0, CScenarioBuilder(0));
    CScenarioFile file;
    ASSERT_TRUE(file.bOpen(static_cast<EScenario>(0), 0));
    // The header is the first read of the load, the game block the second, a table's the third.
    int32_t reads = 0;
    plat::FsFaultSetHook(&TakeTheHeapInTheThirdRead, &reads);
    EXPECT_FALSE(g.LoadScenario(file, static_cast<EScenario>(0)));
    plat::FsFaultClear();
    EXPECT_EQ(reads, 3);
    g_pFileLayerAllocator = &m_Heap;
    EXPECT_TRUE(file.Close());
}

}  // namespace
}  // namespace scn_test
