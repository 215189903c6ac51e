// The full realm's scenarios and its content tree: the base scenario with every kind (the campaign's
// stages and bonds among them), the playable scenarios 1 and 2 and the online scenario 98 over it, and the
// files around them.
#include "content_builder/full_realm.h"
#include "content_builder/sample_net_cards.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "content_builder/btl_algo_content.h"
#include "content_builder/btl_formation_content.h"
#include "content_builder/btl_stage_content.h"
#include "content_builder/campaign_stage_content.h"
#include "content_builder/catalogue_names.h"
#include "content_builder/full_realm_plan.h"
#include "content_builder/game_shader_resources.h"
#include "content_builder/full_realm_tribes.h"
#include "content_builder/sample_promotion.h"
#include "content_builder/sample_portraits.h"
#include "content_builder/sample_promotion_pictures.h"
#include "content_builder/sample_records.h"
#include "content_builder/bgm_stream_content.h"
#include "content_builder/se_bank_content.h"
#include "content_builder/sound_container_content.h"
#include "battle/scene/combo_sprite_manager.h"
#include "edit/creation/person_edit_view.h"
#include "gamedata/combo.h"
#include "gamedata/realm/district.h"
#include "modes/campaign/campaign_menu_dialog.h"
#include "rules/quorfunc_other.h"

namespace content_builder {

namespace {

// Scenario titles (Shift-JIS): "battle of the northern plain", "rising of the southern mountains",
// "battle of the eastern sea", "online".
constexpr const char kTitle0[] = "\x96\x6b\x8c\xb4\x82\xcc\x90\xed\x82\xa2";
constexpr const char kTitle1[] = "\x93\xec\x8e\x52\x82\xcc\x97\x90";
constexpr const char kTitle2[] = "\x93\x8c\x8a\x43\x82\xcc\x90\xed";
constexpr const char kTitle98[] = "\x83\x49\x83\x93\x83\x89\x83\x43\x83\x93";
// Their descriptions on the scenario screen, in English set at half width and broken into lines the
// panel holds (it breaks at its width by character): the houses of the northern plain and the grain
// of its cities; the southern mountains' rebels to be put down before the rising spreads; the coast's
// houses fighting for the eastern sea, won by whoever rules the waters.
constexpr const char kDescription0[] =
    "The great houses stand side by side on\n"
    "the northern plain. Whoever holds the\n"
    "plain's cities holds the grain that\n"
    "feeds the armies of the realm.";
constexpr const char kDescription1[] =
    "Rebellion has flared up in the southern\n"
    "mountains. The old houses must put it\n"
    "down before the rising spreads.";
constexpr const char kDescription2[] =
    "The houses of the coast fight for the\n"
    "eastern sea and its rich harbours.\n"
    "Whoever rules the waters rules the sea.";

// The wounded of the tribe's army.
constexpr int32_t kTribeArmyWounded = 0;

void PutHeader(CScenarioBuilder& builder, int32_t scenario, int32_t year, int32_t month, const char* title,
               const char* description = "")
{
    SScenarioHeader& header = builder.Header();
    header.Set<SScenarioHeader::kScenario>(scenario);
    header.Set<SScenarioHeader::kStartYear>(year);
    header.Set<SScenarioHeader::kStartMonth>(month);
    PutText(header.pbyGet<SScenarioHeader::kTitle>(), SScenarioHeader::kTitle.uiLength, title);
    PutText(header.pbyGet<SScenarioHeader::kDescription>(), SScenarioHeader::kDescription.uiLength, description);
}

// Only the header, the game block and the kinds named stay in the file.
void KeepOnly(CScenarioBuilder& builder, std::initializer_list<EDataKind> kept)
{
    for (const SKindForm& form : GetTableKindForms()) {
        if (std::find(kept.begin(), kept.end(), form.eKind) == kept.end()) {
            builder.Remove(form.eKind);
        }
    }
}

// One combo of fighting together: the two officers of the attacking army of the sample game's first
// battle (cities 0 and 1), so that its war council shows their partnership; a combo of its own number
// (not among the rarer-texted ones), of type and effect 0.
constexpr uint32_t kSampleCombo = 5;
constexpr int32_t kSampleComboOfficers[2] = {34, 35};

void FillCombos(CScenarioBuilder& builder)
{
    builder.SetCount(DATA_KIND_COMBO, kSampleCombo + 1);
    builder.EditRecord<SComboSaveData>(DATA_KIND_COMBO, kSampleCombo, [](SComboSaveData& r) {
        r.Set<SComboSaveData::kType>(static_cast<int32_t>(kSampleCombo));
        r.Set<SComboSaveData::kPerson1>(kSampleComboOfficers[0]);
        r.Set<SComboSaveData::kPerson2>(kSampleComboOfficers[1]);
        r.Set<SComboSaveData::kKind>(0);
        r.Set<SComboSaveData::kGroup>(0);
        r.Set<SComboSaveData::kUnique>(1);
    });
}

}  // namespace

CScenarioBuilder MakeFullRealmScenario0()
{
    CScenarioBuilder builder(0);
    PutHeader(builder, 0, kFullRealmStartYear0, kFullRealmStartMonth0, kTitle0, kDescription0);
    SGameBlock& block = builder.GameBlock();
    for (uint32_t f = 0; f < kFullRealmForceNum; ++f) {
        block.SetAt<SGameBlock::kForceOrder>(f, static_cast<int32_t>(f));
    }
    block.Set<SGameBlock::kEmperor>(-1);
    FillFullRealmLand(builder);
    FillFullRealmPeople(builder);
    FillTravelers(builder);
    FillReserveOfficers(builder);
    static_assert(kFullRealmPlanNum <= kHandNamedRecords + std::size(kMadePlanNames) &&
                  kFullRealmArmNum <= kHandNamedRecords + std::size(kMadeArmNames) &&
                  kFullRealmTacticNum <= kHandNamedRecords + std::size(kMadeTacticNames),
                  "every plan, arm and tactic of the full realm has a name");
    FillCatalogues(builder, SCatalogueCounts{kFullRealmPlanNum, kFullRealmArmNum, kFullRealmTacticNum});
    builder.SetCount(DATA_KIND_FOREIGNER, kFullRealmTribeNum);
    const SFullRealmPeople& people = GetFullRealmPeople();
    FillForeignTribe(builder, SForeignTribePlan{people.nTribeSovereign, people.nTribeMayor, GetFullRealmLand().nTribeCity,
                                                kFullRealmForceNum, kFullRealmTribeSoldiers, kTribeArmyWounded});
    FillAppearingTribe(builder);
    // The campaign's stages and bonds, which the campaign reads from the base scenario.
    FillCampaignRecords(builder);
    // The promoted officer's reserved slots, instructors, trainings and expedition events.
    FillPromotionRecords(builder);
    FillCombos(builder);
    // The card mode's catalogue and parts.
    FillSampleNetCards(builder);
    return builder;
}

CScenarioBuilder MakeFullRealmScenario1()
{
    CScenarioBuilder builder = MakeFullRealmScenario0();
    PutHeader(builder, 1, kFullRealmStartYear1, kFullRealmStartMonth1, kTitle1, kDescription1);
    KeepOnly(builder, {DATA_KIND_CITY, DATA_KIND_DISTRICT});
    RenameFullRealmCity0(builder);
    builder.EditAllRecords<SDistrictSaveData>(DATA_KIND_DISTRICT, [](SDistrictSaveData& r, uint32_t slot) {
        if (slot < kFullRealmDistrictNum) {
            r.Set<SDistrictSaveData::kGold>(r.nGet<SDistrictSaveData::kGold>() + kFullRealmScenario1GoldBonus);
        }
    });
    return builder;
}

CScenarioBuilder MakeFullRealmScenario2()
{
    CScenarioBuilder builder = MakeFullRealmScenario0();
    PutHeader(builder, kFullRealmScenario2, kFullRealmStartYear2, kFullRealmStartMonth2, kTitle2, kDescription2);
    KeepOnly(builder, {});
    return builder;
}

CScenarioBuilder MakeFullRealmScenario98()
{
    CScenarioBuilder builder(kFullRealmOnlineScenario);
    PutHeader(builder, kFullRealmOnlineScenario, kFullRealmStartYear0, kFullRealmStartMonth0, kTitle98);
    KeepOnly(builder, {});
    return builder;
}

std::vector<SBundleWriter> FullRealmBundleWriters()
{
    std::vector<SBundleWriter> writers;
    writers.push_back({"pixel shaders", BuildGameShaderResources()});
    writers.push_back({"city distances", {{kCityDistanceResourceId, BuildCityDistanceResource(GetFullRealmMap())}}});
    writers.push_back({"tribe appearance", {{kTribeAppearanceResourceId, BuildTribeAppearanceResource()}}});
    writers.push_back({"battle and city stages", BuildSampleStages()});
    writers.push_back({"formations", BuildSampleFormationResources()});
    writers.push_back({"battle algorithms", BuildSampleAlgoResources()});
    writers.push_back({"promotion stills", PromotionStillResources()});
    return writers;
}

std::vector<uint32_t> FullRealmLargeFaces()
{
    // The guide's face is his own number, as every officer's of the realm.
    std::vector<uint32_t> faces = PromotionFaces();
    faces.push_back(kNewCampaignFace);
    for (const auto& [first, count] : {std::pair{CPersonEditView::kAutoMaleFaceFirst, CPersonEditView::kAutoMaleFaceNum},
                                       std::pair{CPersonEditView::kAutoFemaleFaceFirst, CPersonEditView::kAutoFemaleFaceNum}}) {
        for (int32_t i = 0; i < count; ++i) {
            faces.push_back(static_cast<uint32_t>(first + i));
        }
    }
    faces.push_back(static_cast<uint32_t>(CCampaignMenuDialog::kGuidePerson));
    return faces;
}

std::vector<uint32_t> FullRealmOfficerFaces()
{
    const CScenarioBuilder realm = MakeFullRealmScenario0();
    std::vector<uint32_t> faces;
    for (uint32_t n = 0; n < static_cast<uint32_t>(quorfunc::kGetablePersonMax); ++n) {
        using S = SPersonSaveData;
        const S record = realm.GetRecord<S>(DATA_KIND_PERSON, n);
        if (record.pbyGet<S::kSeiName>()[0] != 0 || record.pbyGet<S::kMeiName>()[0] != 0) {
            faces.push_back(static_cast<uint32_t>(record.nGet<S::kFace>()));
        }
    }
    std::sort(faces.begin(), faces.end());
    faces.erase(std::unique(faces.begin(), faces.end()), faces.end());
    return faces;
}

std::vector<SContentResource> BuildFullRealmPortraitResources()
{
    std::vector<uint32_t> realm;
    for (uint32_t face = 0; face < kFullRealmPortraitOfficers; ++face) {
        realm.push_back(face);
    }
    realm.push_back(static_cast<uint32_t>(CComboSpriteManager::kMessengerOfficer));
    std::vector<uint32_t> large = FullRealmLargeFaces();
    const std::vector<uint32_t> officers = FullRealmOfficerFaces();
    large.insert(large.end(), officers.begin(), officers.end());
    return PlainPortraitResourcesWith(large, realm);
}

std::vector<SContentResource> BuildFullRealmResources()
{
    std::vector<SContentResource> resources;
    for (SBundleWriter& writer : FullRealmBundleWriters()) {
        std::move(writer.resources.begin(), writer.resources.end(), std::back_inserter(resources));
    }
    // The promoted officers' portraits and the small ones of every officer of the realm (whom the
    // campaign's cards and its council show) come with the sample's portrait files drawn again: they
    // replace the sample's own in these contents only, so that the tests' sample stays small.
    std::vector<SContentResource> faces = BuildFullRealmPortraitResources();
    std::move(faces.begin(), faces.end(), std::back_inserter(resources));
    return resources;
}

std::vector<SContentFile> BuildFullRealmContent(EPartLook look, const BundleSink& sink)
{
    const CScenarioBuilder scenario0 = MakeFullRealmScenario0();
    const CScenarioBuilder scenario1 = MakeFullRealmScenario1();
    const CScenarioBuilder scenario2 = MakeFullRealmScenario2();
    const CScenarioBuilder scenario98 = MakeFullRealmScenario98();
    std::vector<SContentFile> tree =
        BuildContentTree({{0, &scenario0}, {1, &scenario1}, {kFullRealmScenario2, &scenario2},
                          {kFullRealmOnlineScenario, &scenario98}},
                         BuildFullRealmResources(), look, sink);
    // The sample sound-effect bank's two blocks and the sample streams, bare.
    const SSeBankFiles bank = BuildSampleSeBank();
    tree.push_back({kSampleSeBankHeaderName, bank.header});
    tree.push_back({kSampleSeBankDataName, bank.data});
    std::vector<SeBytes> streams;
    for (const SBgmSample& sample : SampleBgmStreams()) {
        streams.push_back(BuildSampleBgmStream(sample));
        tree.push_back({sample.name, streams.back()});
    }
    // The same bank and streams in the engine's containers, as the sound front end reads them.
    for (SSoundContainer& container : BuildSoundContainers(bank, streams)) {
        tree.push_back({container.name, std::move(container.bytes)});
    }
    return tree;
}

}  // namespace content_builder
