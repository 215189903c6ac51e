// The sample-content builder: the link-file layout it writes, the sample scenario's kind list and
// link sizes, the content generated at build time matching what the builder makes now, the
// delivered card data, the loaded sample's officers, items, plans and foreign tribe referring only
// to what exists, and the loaded game surviving the save image byte for byte; the full realm's map,
// city distances, scenarios and tuning parameters; the base edition's files in their older layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ui/dialogs/hanyou_still.h"
#include "battle/field/btl_map_stage_ids.h"
#include "strategy/mapfx/town_layouts.h"
#include "content_builder/control_scheme_pictures.h"
#include "content_builder/duel_page_picture.h"
#include "content_builder/sample_battle_parts.h"
#include "content_builder/sample_net_cards.h"
#include "content_builder/event_still_painter.h"
#include "content_builder/base_edition.h"
#include "content_builder/campaign_stage_content.h"
#include "content_builder/face_painter.h"
#include "content_builder/full_realm.h"
#include "content_builder/large_realm.h"
#include "content_builder/scenario_builder.h"
#include "content_builder/full_realm_tribes.h"
#include "content_builder/game_shader_resources.h"
#include "content_builder/game_sound_content.h"
#include "content_builder/archive_writer.h"
#include "content_builder/sample_event_map.h"
#include "content_builder/sample_battle_window_groups.h"
#include "content_builder/sample_online_images.h"
#include "content_builder/sample_content.h"
#include "content_builder/sample_promotion_parts.h"
#include "content_builder/sample_startup.h"
#include "content_builder/sample_widget_pictures.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_number_manager.h"
#include "content_fixture.h"
#include "strategy/screen/force_map_layout.h"
#include "gamedata/realm_content_folder.h"
#include "core/fs/input_stream.h"
#include "core/memory/memory_allocator.h"
#include "core/resource/knil_bundle.h"
#include "core/resource/res_manager.h"
#include "content_builder/sample_records.h"
#include "gamedata/campaign_stage.h"
#include "gamedata/heika.h"
#include "gamedata/hisaku.h"
#include "gamedata/item.h"
#include "gamedata/kizuna.h"
#include "gamedata/net_card.h"
#include "gamedata/net_config.h"
#include "gamedata/net_item.h"
#include "gamedata/person.h"
#include "gamedata/petition.h"
#include "gamedata/rank.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/skill.h"
#include "gamedata/tactics.h"
#include "gamedata/technology.h"
#include "gamedata/realm/gunzei.h"
#include "gamedata/realm/kingdom.h"
#include "gamedata/system_data.h"
#include "platform/config/run_script.h"
#include "rules/quorfunc_other.h"
#include "ui/framework/kao_face_table.h"
#include "ui/framework/text_area_base.h"
#include "shell/game_system.h"
#include "shell/tuto_still.h"
#include "battle/scene/btl_event.h"
#include "events/event_bg_manager.h"
#include "ui/framework/parts_mgr.h"
#include "text/yes_no_narration.h"

namespace content_builder_test {

using namespace content_builder;
using scn_test::ReadWholeFile;
using scn_test::RealmFileBytes;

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

// The game's sound banks and voice files as content files.
std::vector<SContentFile> GameSoundContent()
{
    std::vector<SContentFile> files;
    for (SGameSoundFile& file : BuildGameSoundFiles()) {
        files.push_back({file.name, std::move(file.bytes)});
    }
    return files;
}

// The build writes the full realm's content with the id-coded UI parts beside the default content
// folder (its files but the bundles linked to the default folder's), the content-delivery data into
// the boss folder and the game's sound banks and voices into the default folder; all must be what the
// builder makes now.
TEST(ContentBuilderTest, GeneratedContentIsCurrent)
{
    // The full realm as the builder makes it now, built here: the build's folder is what the other
    // tests play on, and its list of files must be current and name the same files.
    const std::unique_ptr<scn_test::SWrittenRealm> built = scn_test::BuiltFullRealmFolder();
    const scn_test::SWrittenRealm& full = *built;
    ASSERT_TRUE(full.bOk) << full.error;
    scn_test::SWrittenRealm taken;
    ASSERT_TRUE(scn_test::bTakeBuiltRealm(QUOR_BUILT_REALM_DIR, QUOR_CONTENT_BUILDER_PROGRAM, taken))
        << taken.error;
    EXPECT_EQ(taken.folder.names, full.folder.names);
    const std::vector<SContentFile> boss = BuildSampleBossFiles();
    const std::vector<SContentFile> sound = GameSoundContent();
    const auto names = [](const std::vector<SContentFile>& files) {
        std::vector<std::string> list;
        for (const SContentFile& file : files) {
            list.push_back(file.strName);
        }
        return list;
    };
    const auto bytesOf = [](const std::vector<SContentFile>& files) {
        return [&files](size_t i) { return files[i].data; };
    };
    const struct {
        std::string strRoot;
        std::vector<std::string> names;
        std::function<Bytes(size_t)> built;
    } trees[] = {
        {QUOR_DEFAULT_CONTENT_DIR "/../content_id_coded", full.folder.names,
         [&full](size_t i) { return RealmFileBytes(full.folder, full.folder.names[i]); }},
        {QUOR_DEFAULT_CONTENT_DIR "/../boss", names(boss), bytesOf(boss)},
        {QUOR_DEFAULT_CONTENT_DIR, names(sound), bytesOf(sound)},
    };
    for (const auto& tree : trees) {
        ASSERT_FALSE(tree.names.empty());
        for (size_t i = 0; i < tree.names.size(); ++i) {
            SCOPED_TRACE(tree.names[i]);
            // Read in one piece: the content is some hundred megabytes.
            const std::filesystem::path path = strHostPath(tree.strRoot, tree.names[i]);
            ASSERT_TRUE(std::filesystem::is_regular_file(path));
            EXPECT_TRUE(ReadWholeFile(path) == tree.built(i));
        }
    }
}

// The sample realm's tree the build writes, which most tests play on, is the one the builder makes
// now, file for file and in its order.
TEST(ContentBuilderTest, TheBuildsSampleRealmIsCurrent)
{
    scn_test::SWrittenRealm taken;
    ASSERT_TRUE(scn_test::bTakeBuiltRealm(QUOR_BUILT_SAMPLE_REALM_DIR, QUOR_CONTENT_BUILDER_PROGRAM, taken))
        << taken.error;
    std::vector<SContentFile> tree = BuildSampleContent();
    std::vector<std::string> names;
    for (SContentFile& file : tree) {
        names.push_back(file.strName);
        EXPECT_TRUE(scn_test::RealmFileBytes(taken.folder, file.strName) == file.data) << file.strName;
        Bytes().swap(file.data);
    }
    EXPECT_EQ(taken.folder.names, names);
    EXPECT_EQ(scn_test::SampleRealmFolder().folder.content, taken.folder.content);
}

// Member index of a bundle's bytes; empty for an empty slot or one that does not fit.
Bytes KnilMember(const Bytes& bundle, uint32_t index)
{
    if (bundle.size() < ullKnilTableSize(index + 1)) {
        return {};
    }
    const uint64_t start = ullKnilMemberStart(bundle.data(), index);
    const uint32_t size = uiKnilMemberSize(bundle.data(), index);
    if (size == 0 || start + size > bundle.size()) {
        return {};
    }
    return Bytes(bundle.begin() + static_cast<std::ptrdiff_t>(start), bundle.begin() + static_cast<std::ptrdiff_t>(start + size));
}

// The resource bundles of a written content folder, each read when first asked for.
class CFolderBundles {
public:
    explicit CFolderBundles(const scn_test::SRealmFolder& folder) : m_Folder(folder) {}
    // The bundle that holds resource id (empty when it is not there), and the id's member index in it.
    const Bytes& Bundle(uint32_t id, uint32_t& index)
    {
        uint32_t bundle = 0;
        while (kResBundleStartIds[bundle + 1] <= id) {
            ++bundle;
        }
        index = id - kResBundleStartIds[bundle];
        auto [at, read] = m_Read.try_emplace(bundle);
        if (read) {
            at->second = RealmFileBytes(m_Folder, kResBundleNames[bundle]);
        }
        return at->second;
    }
    Bytes Member(uint32_t id)
    {
        uint32_t index = 0;
        const Bytes& bundle = Bundle(id, index);
        return KnilMember(bundle, index);
    }

private:
    const scn_test::SRealmFolder& m_Folder;
    std::map<uint32_t, Bytes> m_Read;
};

// The default content folder holds the player's UI parts: each bundle there holds what the id-coded
// folder's does, member by member, but for the archives of the UI-part groups, the battle windows'
// groups, the event map's group and the promotion's painted groups (the house choice's pictures), the
// online frame buffer's image sets, and the digit sheets (resource 1672: the sprite numbers are
// pictures of the widget layer, read beside its UI parts, and only the id-coded set's cells decode),
// which are the player's as the builder draws them now, the portrait files, whose faces are painted (ThePlayersContentPaintsEveryOfficersOwnFaceInEverySize),
// the event stills, which only the player's set holds or paints over the id-coded ones, and the
// tutorial duel's lettered page.
TEST(ContentBuilderTest, GeneratedPlayerContentDiffersOnlyInTheUiParts)
{
    std::map<uint32_t, Bytes> player;
    for (const SSampleUiGroup& g : kSampleUiGroups) {
        player[g.uiArchive] = BuildLzpArchive(BuildSampleUiGroupArchive(g, EPartLook::PLAYER));
    }
    player[CSpriteNumberManager::kSheetResource] = BuildDigitSheets(EPartLook::PLAYER);
    for (std::vector<SContentResource> resources : {SampleBattleWindowGroupResources(EPartLook::PLAYER),
                                                    SampleEventMapResources(EPartLook::PLAYER),
                                                    SampleOnlineImageSetResources(EPartLook::PLAYER),
                                                    SamplePromotionPartResources(EPartLook::PLAYER)}) {
        for (SContentResource& r : resources) {
            player[r.uiId] = std::move(r.data);
        }
    }
    Bytes opening;
    for (SContentResource& r : SampleBattleStillResources(EPartLook::PLAYER)) {
        if (r.uiId == content_builder::kOpeningStill) {
            opening = std::move(r.data);
        }
    }
    uint32_t changed = 0;
    uint32_t stills = 0;
    std::map<uint32_t, Bytes> control;
    for (content_builder::SContentResource& r : content_builder::ControlSchemePictureResources()) {
        control[r.uiId] = std::move(r.data);
    }
    // The size of each member the player's bundles hold.
    std::map<uint32_t, size_t> shownSizes;
    for (uint32_t b = 0; b < kResBundleCount; ++b) {
        SCOPED_TRACE(kResBundleNames[b]);
        const Bytes shown = ReadWholeFile(strHostPath(QUOR_DEFAULT_CONTENT_DIR, kResBundleNames[b]));
        const Bytes coded = ReadWholeFile(strHostPath(QUOR_DEFAULT_CONTENT_DIR "/../content_id_coded", kResBundleNames[b]));
        ASSERT_FALSE(shown.empty());
        ASSERT_FALSE(coded.empty());
        ASSERT_EQ(uiKnilCount(shown.data()), uiKnilCount(coded.data()));
        for (uint32_t i = 0; i < uiKnilCount(shown.data()); ++i) {
            const uint32_t id = kResBundleStartIds[b] + i;
            const auto own = player.find(id);
            const Bytes member = KnilMember(shown, i);
            shownSizes[id] = member.size();
            uint32_t face = 0;
            uint32_t size = 0;
            if (bFaceOfPortraitFile(id, 0, &face, &size)) {
                EXPECT_TRUE(member != KnilMember(coded, i)) << "resource " << id;
            } else if (own != player.end()) {
                EXPECT_TRUE(member == own->second) << "resource " << id;
                changed += member != KnilMember(coded, i) ? 1u : 0u;
            } else if (std::find(std::begin(kHanyouStillPictures), std::end(kHanyouStillPictures), static_cast<int32_t>(id)) !=
                       std::end(kHanyouStillPictures)) {
                // The general-purpose stills painted over the id-coded ones (1471 is also a force's fall's).
                EXPECT_TRUE(member != KnilMember(coded, i) && member.size() == KnilMember(coded, i).size()) << "resource " << id;
                if (id == 1471) {
                    EXPECT_TRUE(member == EventStillPixels(id, 576, 432)) << "resource " << id;
                    stills += 1;
                }
            } else if (id >= content_builder::kControlSchemeFirstPicture &&
                       id < content_builder::kControlSchemeFirstPicture +
                                content_builder::kControlPadCount * content_builder::kControlSchemeCount) {
                // The control schemes' pictures, which only the player's set holds.
                EXPECT_TRUE(KnilMember(coded, i).empty() && member == control[id]) << "resource " << id;
            } else if (id == content_builder::kOpeningStill) {
                // The opening cut-in's still, painted in the player's set over the id-coded set's field.
                EXPECT_TRUE(member == opening && member != KnilMember(coded, i)) << "resource " << id;
            } else if (id == content_builder::kDuelPagePicture) {
                // The tutorial duel's page, lettered in the player's set over the id-coded set's field.
                EXPECT_TRUE(member == content_builder::DuelPageResource().data && member != KnilMember(coded, i))
                    << "resource " << id;
            } else if (KnilMember(coded, i).empty() && !member.empty()) {
                // Where the id-coded set holds nothing, an event still of its size; that of a research's
                // reward as the painter paints it.
                uint32_t width = 0;
                uint32_t height = 0;
                EXPECT_TRUE(bEventStillSize(id, &width, &height) && member.size() == size_t{width} * height * 4)
                    << "resource " << id;
                if (id == 1472) {
                    EXPECT_TRUE(member == EventStillPixels(id, 576, 432)) << "resource " << id;
                    stills += 1;
                }
            } else {
                EXPECT_TRUE(member == KnilMember(coded, i)) << "resource " << id;
            }
        }
    }
    // Most groups look otherwise: those of the player's table and every id-coded group.
    EXPECT_GT(changed, 50u);
    // Among them the stills of a force's fall and of a research's reward.
    EXPECT_EQ(stills, 2u);
    // Every still the program shows has its picture there at the still's size (the pop-ups' and the
    // full-screen backgrounds' among them).
    for (int32_t still = 0; still < STILL_COUNT; ++still) {
        const auto id = static_cast<uint32_t>(LayoutHelper::nGetStillResource(static_cast<EStill>(still)));
        const CNPOINT size = LayoutHelper::ptGetStillSize(static_cast<EStill>(still));
        EXPECT_EQ(shownSizes[id], static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4)
            << "still " << still << ", picture " << id;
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
    // A delivery changes no card rule: each entry carries the configuration file's value of the entry
    // it replaces (the starter cards among them), the announcement number aside.
    for (uint32_t i = 0; i < CNetConfigElement::kDeliveredEntries; ++i) {
        const uint8_t* value = member + CNetConfigElement::kHeaderBytes + i * 8 + 4;
        const int32_t delivered = static_cast<int32_t>(uint32_t{value[0]} << 24 | uint32_t{value[1]} << 16 |
                                                       uint32_t{value[2]} << 8 | value[3]);
        if (i != 85) {
            EXPECT_EQ(delivered, content_builder::nSampleNetConfigValue(
                                     static_cast<uint32_t>(CNetConfigElement::nDeliveredEntryTarget(i))))
                << i;
        }
    }
    EXPECT_EQ(content_builder::nSampleNetConfigValue(321 + 7), 7);
    EXPECT_FALSE(CResManager::RequireFromMemory(&stream, &heap, 3, member, sizeof(member), &size));
    stream.Close();
    EXPECT_EQ(heap.GetUsedSize(), 0u);
    heap.Term();
}

// The first scenario of the sample realm and of the large realm, by name: the card mode's content is
// written into both.
struct SNamedScenario {
    const char* name;
    CScenarioBuilder builder;
};
std::array<SNamedScenario, 2> BothRealmsFirstScenarios()
{
    return {{{"sample", MakeSampleScenario0()}, {"realm", MakeFullRealmScenario0()}}};
}

// The six card draws the card acquisition offers (items 8, 12 and 11 on its first tab, 24 to 26 on its
// second) are named (their title plates stood empty) and explained in lines that fit the offer's text
// box (20 letters), in both realms.
TEST(ContentBuilderTest, EveryOfferOfTheCardAcquisitionIsNamedAndExplained)
{
    using I = SNetItemSaveData;
    for (const SNamedScenario& scenario : BothRealmsFirstScenarios()) {
        SCOPED_TRACE(scenario.name);
        ASSERT_GT(scenario.builder.uiGetRecordCount(DATA_KIND_NET_ITEM), 26u);
        for (const uint32_t item : {8u, 12u, 11u, 24u, 25u, 26u}) {
            SCOPED_TRACE(item);
            const I record = scenario.builder.GetRecord<I>(DATA_KIND_NET_ITEM, item);
            EXPECT_EQ(record.nGet<I::kNumber>(), static_cast<int32_t>(item));
            const char* name = reinterpret_cast<const char*>(record.pbyGet<I::kName>());
            EXPECT_GT(strnlen(name, I::kName.uiLength), 0u);
            const char* text = reinterpret_cast<const char*>(record.pbyGet<I::kExplanation>());
            const std::string explanation(text, strnlen(text, I::kExplanation.uiLength));
            EXPECT_FALSE(explanation.empty());
            size_t start = 0;
            for (size_t end = 0; end <= explanation.size(); ++end) {
                if (end == explanation.size() || explanation[end] == '\n') {
                    EXPECT_LE(end - start, 20u) << explanation.substr(start, end - start);
                    start = end + 1;
                }
            }
        }
    }
}

// Each of the six offers is a card draw to the scene (configuration entry 162 + item 1: its narration,
// key guide and use follow from it; they stood empty while no entry said so), and its draw category
// (entry 127 + item) can give a card: some sample card lies in the category with a weight for its
// rarity (entry 32 + 4 x category + rarity).
TEST(ContentBuilderTest, EveryOfferOfTheCardAcquisitionIsACardDrawThatCanGiveACard)
{
    using C = SNetCardSaveData;
    const CScenarioBuilder builder = MakeSampleScenario0();
    for (const int32_t item : {8, 12, 11, 24, 25, 26}) {
        SCOPED_TRACE(item);
        EXPECT_EQ(content_builder::nSampleNetConfigValue(static_cast<uint32_t>(162 + item)), 1);
        const int32_t category = content_builder::nSampleNetConfigValue(static_cast<uint32_t>(127 + item));
        ASSERT_GE(category, 0);
        ASSERT_LT(category, 8);
        int32_t drawable = 0;
        for (uint32_t kind = 0; kind < builder.uiGetRecordCount(DATA_KIND_NET_CARD); ++kind) {
            const C card = builder.GetRecord<C>(DATA_KIND_NET_CARD, kind);
            const int32_t rarity = card.nGet<C::kRarelity>();
            const bool inCategory = ((card.nGet<C::kCategory0>() >> category) & 1) != 0;
            if (inCategory && rarity >= 0 && rarity < 4 &&
                content_builder::nSampleNetConfigValue(static_cast<uint32_t>(32 + 4 * category + rarity)) > 0) {
                ++drawable;
            }
        }
        EXPECT_GT(drawable, 0) << "draw category " << category;
    }
}

// Each card of the card mode bears its officer's name (the home's deck slots, the versus screen
// and the card lists letter their plates with it) and its reading (the card lists' reading column
// stood empty where the officer has one), in the id-coded content and the player's.
TEST(ContentBuilderTest, EveryCardBearsTheNameOfTheOfficerItShows)
{
    using C = SNetCardSaveData;
    using P = SPersonSaveData;
    for (const SNamedScenario& scenario : BothRealmsFirstScenarios()) {
        SCOPED_TRACE(scenario.name);
        int32_t cards = 0;
        int32_t readings = 0;
        for (uint32_t slot = 0; slot < scenario.builder.uiGetRecordCount(DATA_KIND_NET_CARD); ++slot) {
            const C card = scenario.builder.GetRecord<C>(DATA_KIND_NET_CARD, slot);
            if (card.nGet<C::kNumber>() != static_cast<int32_t>(slot) || card.nGet<C::kCost>() == 0) {
                continue;
            }
            SCOPED_TRACE(slot);
            ++cards;
            const P officer = scenario.builder.GetRecord<P>(
                DATA_KIND_PERSON, static_cast<uint32_t>(card.nGet<C::kPerson>()));
            const auto text = [](const uint8_t* bytes, uint32_t length) {
                const char* chars = reinterpret_cast<const char*>(bytes);
                return std::string(chars, strnlen(chars, length));
            };
            const std::string family = text(card.pbyGet<C::kFamilyName>(), C::kFamilyName.uiLength);
            const std::string given = text(card.pbyGet<C::kGivenName>(), C::kGivenName.uiLength);
            EXPECT_FALSE(family.empty() && given.empty());
            EXPECT_EQ(family, text(officer.pbyGet<P::kSeiName>(), P::kSeiName.uiLength));
            EXPECT_EQ(given, text(officer.pbyGet<P::kMeiName>(), P::kMeiName.uiLength));
            const std::string reading = text(officer.pbyGet<P::kRuby>(), P::kRuby.uiLength);
            EXPECT_EQ(text(card.pbyGet<C::kRubi>(), C::kRubi.uiLength), reading);
            readings += reading.empty() ? 0 : 1;
        }
        EXPECT_EQ(cards, 12);
        // The large realm's officers have their readings (the sample realm's have none yet).
        if (scenario.name == std::string("realm")) {
            EXPECT_EQ(readings, 12);
        }
    }
}

// The collection book lists the card kinds whose own number is gainable (configuration entry 362 +
// number / 32): exactly the twelve sample cards, in both realms. The blank kinds carried the number
// 0 and passed for card 0, so the book showed 808 kinds on 45 pages, all but twelve unknown.
TEST(ContentBuilderTest, TheCollectionBookHoldsTheSampleCardsOnly)
{
    using C = SNetCardSaveData;
    for (const SNamedScenario& scenario : BothRealmsFirstScenarios()) {
        SCOPED_TRACE(scenario.name);
        int32_t listed = 0;
        for (uint32_t slot = 0; slot < scenario.builder.uiGetRecordCount(DATA_KIND_NET_CARD); ++slot) {
            const int32_t number = scenario.builder.GetRecord<C>(DATA_KIND_NET_CARD, slot).nGet<C::kNumber>();
            EXPECT_EQ(number, static_cast<int32_t>(slot));
            const auto bits = static_cast<uint32_t>(
                content_builder::nSampleNetConfigValue(static_cast<uint32_t>(362 + number / 32)));
            listed += ((bits >> (number % 32)) & 1u) != 0 ? 1 : 0;
        }
        EXPECT_EQ(listed, 12);
    }
}

using ContentBuilderLoadTest = scn_test::ContentFixture;

// The loaded sample's look-ups: officers, cities (of the realm's first cities), districts and forces
// that exist.
class CSampleView {
public:
    CSampleView(CGameData& g, uint32_t cities) : m_g(g), m_uiCities(cities) {}

    const CPerson* pOfficer(int32_t p) const
    {
        const CPerson* person = m_g.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p));
        return person != nullptr && person->IsDataValid() ? person : nullptr;
    }
    bool isNoneOrOfficer(int32_t p) const { return p == -1 || pOfficer(p) != nullptr; }
    const CCity* pCity(int32_t c) const
    {
        return c >= 0 && c < static_cast<int32_t>(m_uiCities) ? m_g.cGetCityElement()->pcGetCity(static_cast<ECity>(c))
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
    uint32_t m_uiCities;
};

// What the sample shows of each kind of officer, so that it keeps carrying them.
struct SOfficerTally {
    uint32_t uiServing = 0;
    uint32_t uiForeign = 0;
    uint32_t uiFree = 0;
    uint32_t uiUndiscovered = 0;
    uint32_t uiNotYetAppeared = 0;
    uint32_t uiOutOfPlay = 0;
    uint32_t uiWaitingDead = 0;  // the foreign forces' fallback sovereigns
    uint32_t uiGeneric = 0;      // officers 1350 to 1409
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
    case kMibunMihakken:
    case kMibunMitoujou:
        EXPECT_EQ(p.eGetDistrict(), -1);
        EXPECT_EQ(p.eGetForeignerDistrict(), -1);
        EXPECT_NE(view.pCity(p.eGetLocation()), nullptr);
        ++(p.IsZaiya()                           ? tally.uiFree
           : p.eGetMibun() == kMibunMihakken ? tally.uiUndiscovered
                                             : tally.uiNotYetAppeared);
        break;
    case kMibunOutOfPlay:
        // The promoted officer's instructors and the tutorials' officers, named but never in play.
        ++tally.uiOutOfPlay;
        break;
    case kMibunShibou: {
        // A foreign force's fallback sovereign waits dead in his tribe's city, of its district, for the
        // force to lose its last serving officer.
        EXPECT_GE(n, 1350);
        EXPECT_LE(n, 1409);
        EXPECT_EQ(p.eGetDistrict(), -1);
        const CForeignerCity* city = g.cGetForeignerCityElement()->pcGetForeignerCity(p.eGetLocationForeignerCity());
        ASSERT_NE(city, nullptr);
        EXPECT_EQ(city->eGetForeignerDistrict(), p.eGetForeignerDistrict());
        ++tally.uiWaitingDead;
        break;
    }
    default:
        ADD_FAILURE() << "status " << p.eGetMibun();
    }
}

// What the items show: where they are, and the longest chain of one officer's items.
struct SItemTally {
    uint32_t uiHeld = 0;
    uint32_t uiHidden = 0;
    uint32_t uiStored = 0;
    uint32_t uiLost = 0;
    uint32_t uiLongestChain = 0;
};

// Items: owners, cities, forces and skills exist, the status agrees with the holder (a lost item has
// none), and each owned item sits once in its owner's chain, in ascending item order.
SItemTally CheckItems(CGameData& g, const CSampleView& view)
{
    SItemTally tally;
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
            ++tally.uiHeld;
        } else if (item->eGetForce() != -1) {
            EXPECT_EQ(item->eGetStatus(), 1);
            EXPECT_EQ(item->eGetCity(), -1);
            ++tally.uiStored;
        } else if (item->eGetStatus() == 2) {
            EXPECT_EQ(item->eGetCity(), -1);
            ++tally.uiLost;
        } else {
            EXPECT_EQ(item->eGetStatus(), 0);
            EXPECT_NE(item->eGetCity(), -1);
            ++tally.uiHidden;
        }
    }
    uint32_t chained = 0;
    for (int32_t n = 0; n < CPerson::kPersonNum; ++n) {
        const CPerson* p = g.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n));
        uint32_t length = 0;
        int32_t previous = -1;
        for (const CItem* item = p->pcGetItemTop(); item != nullptr && length <= tally.uiHeld; item = item->pcGetNext()) {
            EXPECT_EQ(item->eGetOwner(), n);
            EXPECT_GT(item->eGetNumber(), previous);
            previous = item->eGetNumber();
            ++length;
        }
        chained += length;
        tally.uiLongestChain = std::max(tally.uiLongestChain, length);
    }
    EXPECT_EQ(chained, tally.uiHeld);
    return tally;
}

// Every valid officer of the loaded game checked, and what they show.
SOfficerTally CheckEveryOfficer(CGameData& g, const CSampleView& view, uint32_t& officers)
{
    SOfficerTally tally;
    officers = 0;
    for (int32_t n = 0; n < CPerson::kPersonNum; ++n) {
        const CPerson* p = g.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n));
        EXPECT_NE(p, nullptr);
        if (p != nullptr && p->IsDataValid()) {
            ++officers;
            tally.uiGeneric += n >= 1350 && n <= 1409 ? 1 : 0;
            CheckOfficer(g, view, *p, n, tally);
        }
    }
    return tally;
}

// Rulers serve where they rule: sovereigns in their force, district rulers in their district,
// governors in their city and its district.
void CheckRulers(const CSampleView& view, CGameData& g, uint32_t forces, uint32_t districts, uint32_t cities)
{
    for (int32_t f = 0; f < static_cast<int32_t>(forces); ++f) {
        ASSERT_NE(view.pForce(f), nullptr) << f;
        const CPerson* sovereign = view.pOfficer(view.pForce(f)->eGetSovereign());
        ASSERT_NE(sovereign, nullptr) << f;
        EXPECT_EQ(sovereign->eGetForce(), f);
        EXPECT_TRUE(sovereign->IsSovereign());
        const CCity* seat = view.pCity(sovereign->eGetLocationCity());
        ASSERT_NE(seat, nullptr) << f;
        EXPECT_EQ(g.cGetDistrictElement()->pcGetDistrict(seat->eGetDistrict())->eGetForce(), f);
    }
    for (int32_t d = 0; d < static_cast<int32_t>(districts); ++d) {
        ASSERT_NE(view.pDistrict(d), nullptr) << d;
        const CPerson* ruler = view.pOfficer(view.pDistrict(d)->eGetRuler());
        ASSERT_NE(ruler, nullptr) << d;
        EXPECT_EQ(ruler->eGetDistrict(), d);
    }
    for (int32_t c = 0; c < static_cast<int32_t>(cities); ++c) {
        const CCity* city = view.pCity(c);
        ASSERT_NE(city, nullptr) << c;
        if (city->eGetTaishu() == -1) {
            continue;
        }
        const CPerson* governor = view.pOfficer(city->eGetTaishu());
        ASSERT_NE(governor, nullptr) << c;
        EXPECT_EQ(governor->eGetLocationCity(), c);
        EXPECT_EQ(governor->eGetDistrict(), city->eGetDistrict());
    }
}

// Secret plans exist up to their loaded count, and their references too; so do the technologies'
// troop arms.
void CheckPlansAndTechnologies(CGameData& g, uint32_t plans)
{
    const int32_t loaded = g.cGetHisakuElement()->nGetLoadedCount();
    ASSERT_EQ(loaded, static_cast<int32_t>(plans));
    for (int32_t h = 0; h < loaded; ++h) {
        SCOPED_TRACE(h);
        const CHisaku* plan = g.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(h));
        ASSERT_NE(plan, nullptr);
        EXPECT_EQ(plan->eGetIndex(), h);
        // A plan is guarded by none (outside 0..59) or by a plan of the catalogue.
        const EHisaku guard = plan->eGetGuardHisaku();
        EXPECT_TRUE(static_cast<uint32_t>(guard) >= static_cast<uint32_t>(CHisaku::kHisakuNum) ||
                    g.cGetHisakuElement()->pcGetHisaku(guard) != nullptr)
            << guard;
        EXPECT_TRUE(plan->eGetKensakuSkill() == -1 || g.cGetSkillElement()->pcGetSkill(plan->eGetKensakuSkill()) != nullptr);
        EXPECT_GT(plan->nGetTerm(), 0);
        // A battle plan (10..19, 30..34) is of the battle kind, and its time field, a battle time, lasts
        // half a minute at least: the effect's gauge fills over it.
        if ((h >= 10 && h <= 19) || (h >= 30 && h <= 34)) {
            EXPECT_EQ(plan->eGetType(), HISAKU_TYPE_BATTLE);
            EXPECT_GE(plan->nGetTerm(), 30'000);
        }
    }
    EXPECT_EQ(g.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(loaded)), nullptr);
    for (int32_t t = 0; t < static_cast<int32_t>(CTechnologyElement::kCapacity); ++t) {
        const CTechnology* tech = g.cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(t));
        ASSERT_NE(tech, nullptr);
        EXPECT_TRUE(tech->eGetHeika() == -1 || g.cGetHeikaElement()->pcGetHeika(tech->eGetHeika()) != nullptr) << t;
    }

}

// The foreign tribe (tribe 0): its home city, district and force hang together, ruled by its own
// officers; its army is led by armyLeader from his own troop unit.
// The full realm's second tribe can come out: its force leads it, no army of its force is out, its
// counter has run down, officers of its own serve at home, and its lands hold cities of the forces
// that are not in perfect order.
void CheckAppearingTribe(CGameData& g, const CSampleView& view)
{
    const CForeigner* tribe = g.cGetForeignerElement()->pcGetForeigner(static_cast<EForeigner>(kAppearingTribe));
    ASSERT_NE(tribe, nullptr);
    EXPECT_EQ(tribe->nGetCounter(), 0);
    EXPECT_FALSE(tribe->IsMission());
    const CForeignerForce* force =
        g.cGetForeignerForceElement()->pcGetForeignerForce(static_cast<EForeignerForce>(kAppearingTribe));
    ASSERT_NE(force, nullptr);
    EXPECT_TRUE(force->IsDataValid());
    EXPECT_EQ(force->eGetForeigner(), kAppearingTribe);
    for (uint32_t n = 0; n < CForeignerGunzeiElement::kCapacity; ++n) {
        const CForeignerGunzei* army = g.cGetForeignerGunzeiElement()->pcGetForeignerGunzei(static_cast<EForeignerGunzei>(n));
        EXPECT_FALSE(army->IsUsed() && army->eGetForeignerForce() == kAppearingTribe) << n;
    }
    uint32_t officers = 0;
    for (int32_t p = 0; p < CPerson::kPersonNum; ++p) {
        const CPerson* person = view.pOfficer(p);
        if (person != nullptr && person->eGetForeignerDistrict() == kAppearingTribe && person->IsGeneki() &&
            p != force->eGetSovereign()) {
            EXPECT_EQ(person->eGetLocationForeignerCity(), tribe->eGetForeignerCity());
            ++officers;
        }
    }
    EXPECT_GE(officers, 1u);
    uint32_t lands = 0;
    for (int32_t c = 0; c < static_cast<int32_t>(kFullRealmCityNum); ++c) {
        const CCity* city = view.pCity(c);
        if (city != nullptr && tribe->IsCity(static_cast<ECity>(c)) && view.pForce(city->eGetForce()) != nullptr &&
            city->nGetSecurity() < 1000) {
            ++lands;
        }
    }
    EXPECT_GE(lands, 1u);
}

void CheckForeignTribe(CGameData& g, const CSampleView& view, int32_t armyLeader)
{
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
        EXPECT_EQ(army->pGetRecord()->nGet<SForeignerGunzeiSaveData::kLeader>(), used ? armyLeader : -1) << n;
    }
    const CForeignerGunzei* army = g.cGetForeignerGunzeiElement()->pcGetForeignerGunzei(tribe->eGetForeignerGunzei());
    ASSERT_NE(army, nullptr);
    EXPECT_EQ(army->eGetForeignerDistrict(), home->eGetForeignerDistrict());
    EXPECT_TRUE(tribe->IsIncludeLocalPerson(army->eGetLeader()));
    EXPECT_EQ(view.pOfficer(armyLeader)->pGetLocationForeignerGunzei(), army);
    EXPECT_EQ(army->eGetButai(0), armyLeader);
    EXPECT_TRUE(tribe->IsCity(army->eGetCity()));
}

TEST_F(ContentBuilderLoadTest, SampleOfficersItemsAndPlansReferToWhatExists)
{
    WriteSampleContent();
    CGameData& g = g_GameData;
    ASSERT_TRUE(g.LoadScenario(static_cast<EScenario>(0)));
    g.Initialize();
    const CSampleView view(g, kSampleCityNum);

    uint32_t officers = 0;
    const SOfficerTally tally = CheckEveryOfficer(g, view, officers);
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
    CheckRulers(view, g, kSampleForceNum, kSampleDistrictNum, kSampleCityNum);

    const SItemTally items = CheckItems(g, view);
    EXPECT_EQ(items.uiHeld + items.uiStored + items.uiHidden, kSampleItemNum);
    EXPECT_EQ(items.uiLost, 0u);
    EXPECT_GT(items.uiHeld, 1u);
    EXPECT_GT(items.uiHidden, 0u);
    EXPECT_GT(items.uiStored, 0u);
    EXPECT_GT(items.uiLongestChain, 1u);

    CheckPlansAndTechnologies(g, kSampleCountedRecords);
    CheckForeignTribe(g, view, kSampleForeignArmyOfficer);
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

// The step count from city from to city to in a distance resource.
int32_t nDistance(const Bytes& resource, int32_t from, int32_t to)
{
    const size_t at = 8 + 4 * (static_cast<size_t>(from) * kDistanceCityNum + static_cast<size_t>(to));
    return static_cast<int32_t>(static_cast<uint32_t>(resource[at]) << 24 | static_cast<uint32_t>(resource[at + 1]) << 16 |
                                static_cast<uint32_t>(resource[at + 2]) << 8 | static_cast<uint32_t>(resource[at + 3]));
}

// The full realm's map: every link listed at both ends, none to the city itself or twice, and every
// city reached from every other; the distances are symmetric, 1 between neighbours.
TEST(ContentBuilderTest, FullRealmMapLinksBothWaysAndReachesEveryCity)
{
    const SCityMap& map = GetFullRealmMap();
    uint32_t links = 0;
    for (int32_t c = 0; c < kDistanceCityNum; ++c) {
        SCOPED_TRACE(c);
        const auto& slots = map.anNearby[c];
        uint32_t count = 0;
        for (int32_t n : slots) {
            if (n == -1) {
                continue;
            }
            ASSERT_GE(n, 0);
            ASSERT_LT(n, kDistanceCityNum);
            EXPECT_NE(n, c);
            EXPECT_EQ(std::count(std::begin(slots), std::end(slots), n), 1);
            const auto& back = map.anNearby[n];
            EXPECT_NE(std::find(std::begin(back), std::end(back), c), std::end(back)) << "to " << n;
            ++count;
        }
        EXPECT_GT(count, 0u);
        links += count;
    }
    EXPECT_GE(links / 2, 60u);  // a map, not a ring

    const Bytes distances = BuildCityDistanceResource(map);
    for (int32_t i = 0; i < kDistanceCityNum; ++i) {
        EXPECT_EQ(nDistance(distances, i, i), 0);
        for (int32_t j = 0; j < kDistanceCityNum; ++j) {
            ASSERT_EQ(nDistance(distances, i, j), nDistance(distances, j, i)) << i << "-" << j;
            if (i != j) {
                ASSERT_GT(nDistance(distances, i, j), 0) << i << "-" << j;
            }
        }
        for (int32_t n : map.anNearby[i]) {
            if (n != -1) {
                EXPECT_EQ(nDistance(distances, i, n), 1);
            }
        }
    }
}

// The full realm's roads, drawn straight between the cities' places on the country map: no two cross
// (a road may only meet another at a city both join), and none passes over a third city's place.
TEST(ContentBuilderTest, FullRealmRoadsNeverCrossOnTheMap)
{
    struct SPoint {
        int64_t x, y;
    };
    const auto place = [](int32_t c) {
        return SPoint{kForceMapCityLayout[c].ax, kForceMapCityLayout[c].ay};
    };
    const auto side = [](SPoint o, SPoint a, SPoint b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    const SCityMap& map = GetFullRealmMap();
    std::vector<std::pair<int32_t, int32_t>> roads;
    for (int32_t a = 0; a < kDistanceCityNum; ++a) {
        for (int32_t b : map.anNearby[a]) {
            if (b > a) {
                roads.emplace_back(a, b);
            }
        }
    }
    ASSERT_GE(roads.size(), 60u);
    for (const auto& [a, b] : roads) {
        for (int32_t c = 0; c < kDistanceCityNum; ++c) {
            if (c == a || c == b) {
                continue;
            }
            const SPoint p = place(a), q = place(b), r = place(c);
            const bool between = std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) &&
                                 std::min(p.y, q.y) <= r.y && r.y <= std::max(p.y, q.y);
            EXPECT_FALSE(side(p, q, r) == 0 && between) << a << "-" << b << " passes over " << c;
        }
    }
    for (size_t i = 0; i < roads.size(); ++i) {
        for (size_t j = i + 1; j < roads.size(); ++j) {
            const auto [a, b] = roads[i];
            const auto [c, d] = roads[j];
            if (a == c || a == d || b == c || b == d) {
                continue;  // roads from one city meet there
            }
            const int64_t d1 = side(place(a), place(b), place(c)), d2 = side(place(a), place(b), place(d));
            const int64_t d3 = side(place(c), place(d), place(a)), d4 = side(place(c), place(d), place(b));
            const bool cross = ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
            EXPECT_FALSE(cross) << a << "-" << b << " crosses " << c << "-" << d;
        }
    }
}

// The content tree's resource bundles carry the distances of the full realm's map as resource 504 and
// the foreign tribes' appearance table (24 bytes) as resource 1677.
TEST(ContentBuilderTest, FullRealmBundlesCarryTheCityDistancesAndTheAppearanceTable)
{
    struct SCase {
        uint32_t uiId;
        Bytes expected;
    };
    std::vector<SCase> cases = {
        {kCityDistanceResourceId, BuildCityDistanceResource(GetFullRealmMap())},
        {kTribeAppearanceResourceId, BuildTribeAppearanceResource()},
    };
    // The game's six pixel shaders, under the resource ids the shader manager loads.
    for (const SContentResource& shader : BuildGameShaderResources()) {
        cases.push_back({shader.uiId, shader.data});
    }
    const scn_test::SWrittenRealm& full = scn_test::FullRealmFolder();
    ASSERT_TRUE(full.bOk) << full.error;
    CFolderBundles bundles(full.folder);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.uiId);
        uint32_t index = 0;
        const Bytes& file = bundles.Bundle(c.uiId, index);
        ASSERT_FALSE(file.empty());

        std::vector<uint8_t> heapMemory(64 * 1024);
        ovra::CMemoryAllocator heap;
        ASSERT_TRUE(heap.Init(heapMemory.data(), static_cast<uint32_t>(heapMemory.size()), 4, 4, 16));
        ovra::CByteArrayInputStream stream;
        ASSERT_TRUE(stream.Open(file.data(), 0, static_cast<uint32_t>(file.size())));
        std::vector<uint8_t> member(16384);
        uint32_t size = 0;
        ASSERT_TRUE(CResManager::RequireFromMemory(&stream, &heap, index, member.data(),
                                                   static_cast<uint32_t>(member.size()), &size));
        member.resize(size);
        EXPECT_TRUE(member == c.expected);
        stream.Close();
        heap.Term();
    }
    const Bytes table = BuildTribeAppearanceResource();
    ASSERT_EQ(table.size(), kTribeAppearanceBytes);
    // The second tribe's row gives it a chance in every season.
    for (uint32_t season = 0; season < 4; ++season) {
        EXPECT_GT(table[kAppearingTribe * 4 + season], 0) << season;
    }
}

// Every city has its city view's files: the six files of its city map, which for a map that shows
// one of the drawn towns are the drawn town's very bytes (the bundle's entry names the same member),
// and the three drawn towns are three different towns.
TEST(ContentBuilderTest, EveryCityHasTheFilesOfItsCityView)
{
    using namespace btl_map_stage_ids;
    const scn_test::SWrittenRealm& full = scn_test::FullRealmFolder();
    ASSERT_TRUE(full.bOk) << full.error;
    CFolderBundles bundles(full.folder);
    using FileId = uint32_t (*)(uint32_t);
    const FileId kFiles[] = {uiStageDataFileID, uiBmpFileID, uiDepthFileID, uiCellDepthFileID, uiArrDataFileID,
                             [](uint32_t stage) { return uiGridRenderdFileID(stage, 0); }};
    const auto member = [&bundles](uint32_t id) { return bundles.Member(id); };
    std::set<Bytes> towns;
    for (uint32_t city = 0; city < kCityNum; ++city) {
        SCOPED_TRACE(city);
        const uint32_t stage = kFirstCityStage + city;
        const int32_t town = town_layouts::nDrawnTown(static_cast<int32_t>(uiCityMapOf(stage)));
        const uint32_t drawn = kFirstCityStage + static_cast<uint32_t>(std::find(std::begin(kCityMap), std::end(kCityMap), town) -
                                                                       std::begin(kCityMap));
        for (FileId file : kFiles) {
            const Bytes own = member(file(stage));
            EXPECT_FALSE(own.empty()) << "file " << file(stage);
            EXPECT_TRUE(own == member(file(drawn))) << "file " << file(stage);
        }
        towns.insert(member(uiBmpFileID(stage)));
    }
    EXPECT_EQ(towns.size(), 3u);
}

// The files of every battle, versus and city stage: the ids the battle reads for its maps, whether the
// sample writes that stage or not.
std::set<uint32_t> StageFileIds()
{
    std::set<uint32_t> stageIds;
    for (uint32_t stage = 0; stage < btl_map_stage_ids::kFirstCityStage + btl_map_stage_ids::kCityNum; ++stage) {
        for (uint32_t t = 0; t < 3; ++t) {
            stageIds.insert(btl_map_stage_ids::uiGridRenderdFileID(stage, t));
        }
        for (uint32_t id : {btl_map_stage_ids::uiBmpFileID(stage), btl_map_stage_ids::uiPositionFileID(stage),
                            btl_map_stage_ids::uiDepthFileID(stage), btl_map_stage_ids::uiStageDataFileID(stage),
                            btl_map_stage_ids::uiCellDepthFileID(stage), btl_map_stage_ids::uiBmp2WorldTblFileID(stage),
                            btl_map_stage_ids::uiArrDataFileID(stage), btl_map_stage_ids::uiMinimapFileID(stage),
                            btl_map_stage_ids::uiMidmapFileID(stage)}) {
            stageIds.insert(id);
        }
        if (!btl_map_stage_ids::isCity(stage)) {
            stageIds.insert(btl_map_stage_ids::uiMapInfoFileID(stage));
        }
    }
    stageIds.erase(0);  // no file
    return stageIds;
}

// Every resource id of the bundles has one writer: no two writers of the sample's or the full realm's
// bundles place the same id (a later one would overwrite the earlier's resource), and no UI-part group's
// archive takes an id of any battle, versus or city stage's files, whether the sample writes that stage
// or not.
TEST(ContentBuilderTest, EveryBundleIdHasOneWriter)
{
    // The sample's writers and the full realm's, each set let go once its ids are taken: together
    // they are a realm's resources twice over.
    std::map<uint32_t, const char*> writerOf;
    const auto take = [&writerOf](const std::vector<SBundleWriter>& writers) {
        for (const SBundleWriter& writer : writers) {
            std::set<uint32_t> own;
            for (const SContentResource& resource : writer.resources) {
                EXPECT_LT(resource.uiId, kResIdCount) << writer.pcName;
                if (!own.insert(resource.uiId).second) {
                    continue;  // a writer may place one resource for two of its uses
                }
                const auto [at, added] = writerOf.emplace(resource.uiId, writer.pcName);
                EXPECT_TRUE(added) << "id " << resource.uiId << ": " << writer.pcName << " and " << at->second;
            }
        }
    };
    take(SampleBundleWriters());
    take(FullRealmBundleWriters());

    const std::set<uint32_t> stageIds = StageFileIds();
    for (const SSampleUiGroup& g : kSampleUiGroups) {
        EXPECT_EQ(stageIds.count(g.uiArchive), 0u) << "group " << g.nGroup << " archive " << g.uiArchive;
    }
    for (const SContentResource& window : SampleBattleWindowGroupResources()) {
        EXPECT_EQ(stageIds.count(window.uiId), 0u) << "battle window archive " << window.uiId;
    }
}

// Every resource id the program reads is one thing's: no archive of the program's own UI-part group
// table is an id another of its readers takes (a tutorial still, a still picture, an event effect's
// image, a stage's file or a campaign battle's event file), and no two groups read one archive but
// the field-object groups of the maps, which share theirs (a battle loads one map's groups).
TEST(ContentBuilderTest, EveryResourceIdTheProgramReadsIsOneThings)
{
    std::map<uint32_t, std::string> readerOf;
    const auto read = [&](int64_t id, const std::string& what) {
        if (id >= 0 && id < kResIdCount) {
            readerOf.emplace(static_cast<uint32_t>(id), what);
        }
    };
    for (int32_t still = 0; still < CTutoStill::kStillNum; ++still) {
        read(CTutoStill::uiGetResource(still), "tutorial still " + std::to_string(still));
    }
    for (int32_t still = 0; still < STILL_COUNT; ++still) {
        read(LayoutHelper::nGetStillResource(static_cast<EStill>(still)), "still " + std::to_string(still));
    }
    for (int32_t kind = 0; kind < EVEFFECT_NUM; ++kind) {
        const CEventBGManager::SEffectKind* effect = CEventBGManager::pGetEffectKind(kind);
        ASSERT_NE(effect, nullptr) << kind;
        for (int32_t image = effect->nFirst; image <= effect->nLast; ++image) {
            read(image, "event effect " + std::to_string(kind));
        }
    }
    for (uint32_t id : StageFileIds()) {
        read(id, "a stage's file");
    }
    for (uint32_t stage = 0; stage < CCampaignStageElement::kCapacity; ++stage) {
        read(CBtlEvent::kResourceBase + stage, "the event file of campaign stage " + std::to_string(stage));
    }

    std::set<int32_t> fieldObjectGroups;
    for (uint32_t stage = 0; stage < btl_map_stage_ids::kFirstCityStage + btl_map_stage_ids::kCityNum; ++stage) {
        fieldObjectGroups.insert(static_cast<int32_t>(btl_map_stage_ids::uiObjectColorGroup(stage)));
        fieldObjectGroups.insert(static_cast<int32_t>(btl_map_stage_ids::uiObjectDepthGroup(stage)));
    }
    std::map<uint32_t, int32_t> groupOf;
    for (int32_t g = 0; g < EG1T_COUNT; ++g) {
        const uint32_t archive = kDefaultG1TGroups[static_cast<size_t>(g)].uiArchiveId;
        if (archive >= kResIdCount) {
            continue;
        }
        const auto other = readerOf.find(archive);
        EXPECT_TRUE(other == readerOf.end()) << "group " << g << "'s archive " << archive << " is also "
                                             << (other != readerOf.end() ? other->second : "");
        const auto [at, added] = groupOf.emplace(archive, g);
        EXPECT_TRUE(added || (fieldObjectGroups.count(g) == 1 && fieldObjectGroups.count(at->second) == 1))
            << "groups " << at->second << " and " << g << " read archive " << archive;
    }
}

class FullRealmLoadTest : public scn_test::ContentFixture {
protected:
    void WriteFullRealmContent() { scn_test::PutFullRealmContent(m_Folders.Content()); }
    static uint32_t uiCountValid(auto isValid, int32_t count)
    {
        uint32_t valid = 0;
        for (int32_t n = 0; n < count; ++n) {
            valid += isValid(n) ? 1 : 0;
        }
        return valid;
    }
};

// Scenario 0 of the full realm: 40 named cities whose neighbours are those of the map, four to eight
// forces ruled from their own cities, districts ruled by their own officers, a few hundred officers
// whose families, feelings and catalogue references all name what exists, items where they belong,
// the whole catalogues and the foreign tribe; the header and the game block agree.
TEST_F(FullRealmLoadTest, ScenarioZeroHoldsTheWholeRealm)
{
    WriteFullRealmContent();
    CGameData& g = g_GameData;
    ASSERT_TRUE(g.LoadScenario(static_cast<EScenario>(0)));
    g.Initialize();
    const CSampleView view(g, kFullRealmCityNum);

    const SCityMap& map = GetFullRealmMap();
    for (int32_t c = 0; c < static_cast<int32_t>(kFullRealmCityNum); ++c) {
        const CCity* city = view.pCity(c);
        ASSERT_NE(city, nullptr) << c;
        EXPECT_NE(city->strGetName()[0], 0) << c;
        for (uint32_t i = 0; i < static_cast<uint32_t>(kDistanceNearbyNum); ++i) {
            EXPECT_EQ(city->eGetNearbyCity(i), map.anNearby[c][i]) << c << ", slot " << i;
        }
    }
    const uint32_t forces = uiCountValid([&](int32_t f) { return view.pForce(f) != nullptr; }, CForce::kForceNum);
    EXPECT_EQ(forces, kFullRealmForceNum);
    EXPECT_GE(forces, 4u);
    EXPECT_LE(forces, 8u);
    EXPECT_EQ(uiCountValid([&](int32_t d) { return view.pDistrict(d) != nullptr; },
                           static_cast<int32_t>(CDistrictElement::kCapacity)),
              kFullRealmDistrictNum);
    CheckRulers(view, g, kFullRealmForceNum, kFullRealmDistrictNum, kFullRealmCityNum);

    uint32_t officers = 0;
    const SOfficerTally tally = CheckEveryOfficer(g, view, officers);
    EXPECT_GE(officers, 200u);
    EXPECT_LT(officers - tally.uiGeneric, 750u);  // below the numbers of the made, registered and generic officers
    EXPECT_GE(tally.uiWithParent, 50u);
    EXPECT_GE(tally.uiMarried, 20u);
    EXPECT_EQ(tally.uiMarried % 2, 0u);
    EXPECT_GE(tally.uiSworn, 3 * kFullRealmForceNum);
    EXPECT_GT(tally.uiFree, 0u);
    EXPECT_GT(tally.uiUndiscovered, 0u);
    EXPECT_GT(tally.uiNotYetAppeared, 0u);
    EXPECT_EQ(tally.uiInArmy, 0u);
    EXPECT_EQ(tally.uiForeign, 2u + 3u);  // the first tribe's two officers, the second tribe's three
    EXPECT_EQ(tally.uiInForeignArmy, 1u);
    EXPECT_EQ(tally.uiOutOfPlay, 2u + 18u);  // the instructors; the tutorials' officers
    EXPECT_EQ(tally.uiWaitingDead, 2u);      // the two foreign forces' fallback sovereigns
    EXPECT_EQ(tally.uiGeneric, 2u + 20u);  // the instructors (1350, 1353); the tutorials' officers
    EXPECT_EQ(tally.uiServing + tally.uiForeign + tally.uiFree + tally.uiUndiscovered + tally.uiNotYetAppeared +
                  tally.uiOutOfPlay + tally.uiWaitingDead,
              officers);

    const SItemTally items = CheckItems(g, view);
    EXPECT_GE(items.uiHeld, kFullRealmForceNum);
    EXPECT_GT(items.uiHidden, 0u);
    EXPECT_GT(items.uiStored, 0u);
    EXPECT_EQ(items.uiLost, 10u);  // the special items a new game places

    CheckPlansAndTechnologies(g, kFullRealmPlanNum);
    EXPECT_EQ(g.cGetHeikaElement()->nGetLoadedCount(), static_cast<int32_t>(kFullRealmArmNum));
    EXPECT_EQ(g.cGetTacticsElement()->nGetLoadedCount(), static_cast<int32_t>(kFullRealmTacticNum));
    EXPECT_EQ(g.cGetCityTechElement()->nGetLoadedCount(), static_cast<int32_t>(kFullRealmCityTechNum));
    EXPECT_EQ(g.cGetForeignerElement()->nGetLoadedCount(), static_cast<int32_t>(kFullRealmTribeNum));
    const CForeignerGunzei* tribeArmy = g.cGetForeignerGunzeiElement()->pcGetForeignerGunzei(static_cast<EForeignerGunzei>(0));
    ASSERT_NE(tribeArmy, nullptr);
    CheckForeignTribe(g, view, tribeArmy->eGetLeader());
    CheckAppearingTribe(g, view);

    EXPECT_EQ(g.nGetCurrentYear(), kFullRealmStartYear0);
    EXPECT_EQ(g.eGetCurrentMonth(), kFullRealmStartMonth0);
    EXPECT_NE(g.pGetScenarioHeader()->pbyGet<SScenarioHeader::kTitle>()[0], 0);
    for (uint32_t i = 0; i < SGameBlock::kForceOrderNum; ++i) {
        EXPECT_EQ(g.pGetGameBlock()->nGetAt<SGameBlock::kForceOrder>(i), i < kFullRealmForceNum ? static_cast<int32_t>(i) : -1);
    }
    EXPECT_EQ(g.pGetGameBlock()->nGet<SGameBlock::kEmperor>(), -1);
}

// Whether a Shift-JIS name reads as a name: not empty, no Latin letter or digit in either width, and
// no two-byte character cut in half at its end.
bool bReadsAsName(const char* name)
{
    if (name == nullptr || name[0] == '\0') {
        return false;
    }
    for (const char* p = name; *p != '\0';) {
        const auto c = static_cast<uint8_t>(p[0]);
        if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) {
            if (p[1] == '\0') {
                return false;
            }
            const uint32_t code = c << 8 | static_cast<uint8_t>(p[1]);
            if (code >= 0x824F && code <= 0x829A) {  // the full-width digits and letters
                return false;
            }
            p += 2;
            continue;
        }
        if (std::isalnum(c) != 0) {
            return false;
        }
        ++p;
    }
    return true;
}

// Every record of the catalogues a player reads by name carries an invented name of its own: the
// plans, arms, tactics, skills, technologies, ranks, city techniques, petitions, items, campaign
// stages and bonds, none a word and a number, none given twice within its table.
TEST_F(FullRealmLoadTest, CatalogueRecordsCarryNamesOfTheirOwn)
{
    WriteFullRealmContent();
    CGameData& g = g_GameData;
    ASSERT_TRUE(g.LoadScenario(static_cast<EScenario>(0)));
    g.Initialize();
    struct SCase {
        const char* pszKind;
        int32_t nCount;
        const char* (*name)(CGameData&, int32_t);  // null: no record in this slot
    };
    const SCase cases[] = {
        {"plan", g.cGetHisakuElement()->nGetLoadedCount(),
         [](CGameData& d, int32_t n) { return d.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(n))->strGetName(); }},
        {"arm", g.cGetHeikaElement()->nGetLoadedCount(),
         [](CGameData& d, int32_t n) { return d.cGetHeikaElement()->pcGetHeika(static_cast<EHeika>(n))->strGetName(); }},
        {"tactic", g.cGetTacticsElement()->nGetLoadedCount(),
         [](CGameData& d, int32_t n) { return d.cGetTacticsElement()->pcGetTactics(static_cast<ETactics>(n))->strGetName(); }},
        {"skill", static_cast<int32_t>(CPerson::kSkillNum),
         [](CGameData& d, int32_t n) { return d.cGetSkillElement()->pcGetSkill(static_cast<ESkill>(n))->strGetName(); }},
        {"technology", CTechnology::kTechnologyNum,
         [](CGameData& d, int32_t n) {
             return d.cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(n))->strGetName();
         }},
        {"rank", CRank::kRankNum,
         [](CGameData& d, int32_t n) { return d.cGetRankElement()->pcGetRank(static_cast<ERank>(n))->strGetName(); }},
        {"city technique", g.cGetCityTechElement()->nGetLoadedCount(),
         [](CGameData& d, int32_t n) { return d.cGetCityTechElement()->pcGetCityTech(static_cast<ECityTech>(n))->strGetName(); }},
        {"petition", static_cast<int32_t>(CPetitionElement::kCapacity),
         [](CGameData& d, int32_t n) { return d.cGetPetitionElement()->pcGetPetition(static_cast<EPetition>(n))->strGetName(); }},
        {"item", CItem::kItemNum,
         [](CGameData& d, int32_t n) -> const char* {
             const CItem* item = d.cGetItemElement()->pcGetItem(static_cast<EItem>(n));
             return item != nullptr && item->IsDataValid() ? item->strGetName() : nullptr;
         }},
        {"campaign stage", static_cast<int32_t>(kSampleCampaignStageNum),
         [](CGameData& d, int32_t n) {
             return d.cGetCampaignStageElement()->pcGetCampaignStage(static_cast<ECampaignStage>(n))->strGetName();
         }},
        {"bond", static_cast<int32_t>(CKizunaElement::kCapacity),
         [](CGameData& d, int32_t n) { return d.cGetKizunaElement()->pcGetKizuna(static_cast<EKizuna>(n))->strGetName(); }},
        // A throne's state, and the name a tribe goes by.
        {"kingdom", static_cast<int32_t>(CKingdomElement::kCapacity),
         [](CGameData& d, int32_t n) {
             return reinterpret_cast<const char*>(
                 d.cGetKingdomElement()->pcGetKingdom(static_cast<EKingdom>(n))->pGetRecord()->pbyGet<SKingdomSaveData::kName>());
         }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszKind);
        EXPECT_GT(c.nCount, 0);
        std::map<std::string, int32_t> seen;
        for (int32_t n = 0; n < c.nCount; ++n) {
            const char* name = c.name(g, n);
            if (name == nullptr) {
                continue;
            }
            EXPECT_TRUE(bReadsAsName(name)) << c.pszKind << " " << n;
            const auto [at, fresh] = seen.emplace(name, n);
            EXPECT_TRUE(fresh) << c.pszKind << "s " << at->second << " and " << n << " share a name";
        }
    }
}

// The sample realm's officers, forces and cities a player reads by name in every scenario: each a
// name, never a letter and a number (a force takes its ruler's family name); an officer's reading fits
// the lists' reading column, 120 pixels of 20-pixel characters: six of them, twelve bytes.
TEST_F(FullRealmLoadTest, OfficersForcesAndCitiesReadAsNames)
{
    constexpr size_t kReadingColumnBytes = 12;
    WriteFullRealmContent();
    CGameData& g = g_GameData;
    for (const int32_t scenario : {0, 1, kFullRealmScenario2}) {
        SCOPED_TRACE(scenario);
        ASSERT_TRUE(g.LoadScenario(static_cast<EScenario>(scenario)));
        g.Initialize();
        int32_t officers = 0;
        std::map<std::string, int32_t> firstOfName;  // a player tells officers apart by their names
        for (int32_t p = 0; p < CPerson::kPersonNum; ++p) {
            const CPerson* person = pcValid(g.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p)));
            if (person != nullptr && person->strGetFullName()[0] != '\0') {
                EXPECT_TRUE(bReadsAsName(person->strGetFullName())) << "officer " << p;
                const auto [named, isNew] = firstOfName.emplace(person->strGetFullName(), p);
                EXPECT_TRUE(isNew) << "officers " << named->second << " and " << p << " share a name";
                EXPECT_LE(std::strlen(person->strGetFullNameRuby()), kReadingColumnBytes)
                    << "officer " << p << "'s reading " << person->strGetFullNameRuby();
                ++officers;
            }
        }
        EXPECT_GT(officers, 0);
        for (int32_t f = 0; f < CForce::kForceNum; ++f) {
            if (const CForce* force = pcValid(g.cGetForceElement()->pcGetForce(static_cast<EForce>(f)))) {
                EXPECT_TRUE(bReadsAsName(force->strGetName())) << "force " << f;
            }
        }
        for (int32_t c = 0; c < CCity::kCityNum; ++c) {
            if (const CCity* city = pcValid(g.cGetCityElement()->pcGetCity(static_cast<ECity>(c)))) {
                EXPECT_TRUE(bReadsAsName(city->strGetName())) << "city " << c;
            }
        }
    }
}

// A text longer than its field is cut before the first character that does not fit whole: a
// two-byte character is never split, and the field always ends in a zero.
TEST(ContentBuilderTest, PutTextCutsLongTextsAtACharacter)
{
    struct SCase {
        const char* pszText;
        size_t uiCapacity;
        const char* pszKept;
    };
    const SCase cases[] = {
        {"\x82\xab\x82\xe3\x82\xa4", 5, "\x82\xab\x82\xe3"},  // two of three kana fit
        {"\x82\xab\x82\xe3\x82\xa4", 4, "\x82\xab"},            // the second would be cut
        {"\x82\xac", 2, ""},                                     // one byte left: nothing fits
        {"\xb7\xad\xb3", 3, "\xb7\xad"},                          // half-width kana are one byte
        {"ab\x82\xac", 4, "ab"},
        {"\x8b\x52\x95\xba", 9, "\x8b\x52\x95\xba"},            // a text that fits is kept whole
    };
    for (const SCase& c : cases) {
        std::vector<uint8_t> field(c.uiCapacity + 1, 0xEE);  // the byte past the field stays untouched
        PutText(field.data(), c.uiCapacity, c.pszText);
        EXPECT_STREQ(reinterpret_cast<const char*>(field.data()), c.pszKept) << c.pszText << " in " << c.uiCapacity;
        EXPECT_EQ(field[c.uiCapacity], 0xEE);
    }
}

// The full realm's game fits a save slot and comes back from its image byte for byte.
TEST_F(FullRealmLoadTest, GameSurvivesItsSaveImage)
{
    constexpr uint32_t kSaveSlotBytes = 1298516;
    WriteFullRealmContent();
    ASSERT_TRUE(g_GameData.LoadScenario(static_cast<EScenario>(0)));
    g_GameData.Initialize();
    const uint32_t size = g_GameData.uiGetSaveImageSize();
    ASSERT_LE(size, kSaveSlotBytes);
    std::vector<uint8_t> first(size);
    ASSERT_EQ(g_GameData.SaveSaveDataToMemory(first.data(), size), size);

    scn_test::ResetGlobalTables();
    ASSERT_TRUE(g_GameData.LoadScenario(static_cast<EScenario>(0)));
    g_GameData.Initialize();
    g_GameData.cGetPersonElement()->pGetRecord(5)->Set<SPersonSaveData::kFace>(999);
    ASSERT_TRUE(g_GameData.LoadSaveDataFromMemory(first.data(), size));
    g_GameData.Initialize();
    std::vector<uint8_t> second(size);
    ASSERT_EQ(g_GameData.SaveSaveDataToMemory(second.data(), size), size);
    EXPECT_TRUE(first == second);
}

// Scenario 1 is loaded over scenario 0: its own calendar and title, city 0 renamed, more gold in every
// district, everything else as the base has it. Scenario 98, the online one, brings its header and a
// game block without forces.
TEST_F(FullRealmLoadTest, PlayableAndOnlineScenariosLoadOverTheBase)
{
    WriteFullRealmContent();
    CGameData& g = g_GameData;
    ASSERT_TRUE(g.LoadScenario(static_cast<EScenario>(0)));
    g.Initialize();
    int32_t baseGold[kFullRealmDistrictNum];
    for (uint32_t d = 0; d < kFullRealmDistrictNum; ++d) {
        baseGold[d] = g.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(d))->nGetGold();
    }
    const std::string baseCity1 = g.cGetCityElement()->pcGetCity(static_cast<ECity>(1))->strGetName();
    const std::string baseCity0 = g.cGetCityElement()->pcGetCity(static_cast<ECity>(0))->strGetName();
    const uint32_t officersBefore =
        uiCountValid([&](int32_t n) { return g.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n))->IsDataValid(); },
                     CPerson::kPersonNum);

    ASSERT_TRUE(g.LoadScenario(static_cast<EScenario>(1)));
    g.Initialize();
    EXPECT_EQ(g.pGetScenarioHeader()->nGet<SScenarioHeader::kScenario>(), 1);
    EXPECT_EQ(g.nGetCurrentYear(), kFullRealmStartYear1);
    EXPECT_EQ(g.eGetCurrentMonth(), kFullRealmStartMonth1);
    EXPECT_NE(std::string(g.cGetCityElement()->pcGetCity(static_cast<ECity>(0))->strGetName()), baseCity0);
    EXPECT_EQ(std::string(g.cGetCityElement()->pcGetCity(static_cast<ECity>(1))->strGetName()), baseCity1);
    for (uint32_t d = 0; d < kFullRealmDistrictNum; ++d) {
        EXPECT_EQ(g.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(d))->nGetGold(),
                  baseGold[d] + kFullRealmScenario1GoldBonus) << d;
    }
    EXPECT_EQ(uiCountValid([&](int32_t n) { return g.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n))->IsDataValid(); },
                           CPerson::kPersonNum),
              officersBefore);
    EXPECT_EQ(g.cGetHisakuElement()->nGetLoadedCount(), static_cast<int32_t>(kFullRealmPlanNum));
    const CSampleView view(g, kFullRealmCityNum);
    CheckRulers(view, g, kFullRealmForceNum, kFullRealmDistrictNum, kFullRealmCityNum);

    ASSERT_TRUE(g.LoadScenario(static_cast<EScenario>(kFullRealmOnlineScenario)));
    g.Initialize();
    EXPECT_EQ(g.pGetScenarioHeader()->nGet<SScenarioHeader::kScenario>(), kFullRealmOnlineScenario);
    for (uint32_t i = 0; i < SGameBlock::kForceOrderNum; ++i) {
        EXPECT_EQ(g.pGetGameBlock()->nGetAt<SGameBlock::kForceOrder>(i), -1);
    }
}

// The characters a text area puts at the start of a line after its first, as Shift-JIS: the area is
// the scenario screen's description panel, 440 dots of the 20-dot font.
class CLineStarts final : public CTextAreaBase {
public:
    static constexpr CNPOINT kCell{10, 20};

    explicit CLineStarts(const char* text)
    {
        SetArea(CREGION(0, 4, 440, 232));
        SetPos(CNPOINT(0, 4));
        strDrawText(text);
    }
    void PutsFunc(const CNPOINT& pos, uint16_t code, int32_t /*keyGuide*/) override
    {
        if (pos.x == 0 && m_bAnyPut) {
            std::string bytes(1, static_cast<char>(code & 0xFF));
            if ((code >> 8) != 0) {
                bytes += static_cast<char>(code >> 8);
            }
            m_Starts.push_back(bytes);
        }
        m_bAnyPut = true;
    }
    void SetFontColor(EFontColor /*colour*/) override {}
    void SetTextColor(uint32_t /*colour*/, uint32_t /*colour2*/) override {}
    EFontType eGetFontType() const override { return FONT_TYPE_20; }
    CNPOINT ptGetFontSize() const override { return kCell; }
    CNPOINT ptGetFontAddSize() const override { return kCell; }

    std::vector<std::string> m_Starts;

private:
    bool m_bAnyPut = false;
};

// Every playable scenario of the full realm has the description its scenario screen shows: present,
// ended inside its field (before the flags word), not cut inside a two-byte character, and laid out
// in the screen's panel with no line that starts with a closing mark ("。" after a full line).
TEST_F(FullRealmLoadTest, PlayableScenariosCarryTheirDescriptions)
{
    const CLineStarts fullStop("\x82\xa0\x82\xa0\x82\xa0\x82\xa0\x82\xa0\x82\xa0\x82\xa0\x82\xa0\x82\xa0\x82\xa0"
                               "\x82\xa0\x82\xa0\x82\xa0\x82\xa0\x82\xa0\x82\xa0\x82\xa0\x82\xa0\x82\xa0\x82\xa0"
                               "\x82\xa0\x82\xa0\x81\x42");
    EXPECT_EQ(fullStop.m_Starts, std::vector<std::string>{"\x81\x42"}) << "22 full-width characters fill a line";

    WriteFullRealmContent();
    CGameData& g = g_GameData;
    for (const int32_t scenario : {0, 1, kFullRealmScenario2}) {
        SCOPED_TRACE(scenario);
        ASSERT_TRUE(g.LoadScenario(static_cast<EScenario>(scenario)));
        const uint8_t* description = g.pGetScenarioHeader()->pbyGet<SScenarioHeader::kDescription>();
        const size_t length =
            strnlen(reinterpret_cast<const char*>(description), SScenarioHeader::kDescription.uiLength);
        EXPECT_GT(length, 0u);
        EXPECT_LT(length, SScenarioHeader::kDescription.uiLength);
        EXPECT_LE(SScenarioHeader::kDescription.uiOffset + SScenarioHeader::kDescription.uiLength,
                  SScenarioHeader::kFlags.uiOffset);
        size_t at = 0;
        int32_t columns = 0;
        while (at < length) {
            const bool wide = (description[at] >= 0x81 && description[at] <= 0x9F) || description[at] >= 0xE0;
            columns = description[at] == '\n' ? 0 : columns + (wide ? 2 : 1);
            // The panel breaks a line at its width by character: each line holds in its 42 columns
            // (with a little room), so no word is cut.
            EXPECT_LE(columns, 40) << "at byte " << at;
            at += wide ? 2 : 1;
        }
        EXPECT_EQ(at, length);
        const std::string text(reinterpret_cast<const char*>(description), length);
        for (const std::string& start : CLineStarts(text.c_str()).m_Starts) {
            EXPECT_FALSE(isLineEndSpecialChar(start.c_str())) << "a line starts with " << start;
        }
    }
}

// Both scenarios of the full realm are playable: for every force a new game is set up with that force
// as the player's, and the same force and seed give the same opening, byte for byte.
TEST_F(FullRealmLoadTest, EveryForceStartsANewGameOfEitherScenario)
{
    WriteFullRealmContent();
    plat::SRunScript script;
    script.bHasSeed = true;
    script.uiSeed = 77;
    plat::SetRunScript(script);
    const auto play = [](int32_t scenario, int32_t force) {
        scn_test::ResetGlobalTables();
        pGetGame()->pGetSystemData()->Reset();
        yes_no_script::Clear();
        plat::SteppedClockStop();
        plat::SteppedClockStart(kClockStartSeconds * kTicksPerSecond);
        EXPECT_TRUE(pGetGame()->LoadScenario(static_cast<EScenario>(scenario)));
        EXPECT_TRUE(pGetGame()->bNewGame(static_cast<EScenario>(scenario), static_cast<EForce>(force)));
        const CForce* player = g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(force));
        EXPECT_TRUE(player != nullptr && player->IsPlayers());
        std::vector<uint8_t> image(g_GameData.uiGetSaveImageSize());
        EXPECT_EQ(g_GameData.SaveSaveDataToMemory(image.data(), static_cast<uint32_t>(image.size())), image.size());
        return image;
    };
    for (int32_t scenario : {0, 1}) {
        for (int32_t force = 0; force < static_cast<int32_t>(kFullRealmForceNum); ++force) {
            SCOPED_TRACE(testing::Message() << "scenario " << scenario << ", force " << force);
            const std::vector<uint8_t> first = play(scenario, force);
            if (force == 0) {
                EXPECT_TRUE(first == play(scenario, force)) << "the same seed gave two openings";
            }
        }
    }
    plat::SetRunScript(plat::SRunScript{});
    pGetGame()->pGetSystemData()->Reset();
    yes_no_script::Clear();
}

// The realm's officers come and go alike in its first ten years: as many of those present reach their
// death year as come of age or wait free for a force to recruit them, within a factor of two; and no
// sovereign reaches his, so that the houses keep their rulers' characters through the first decade.
TEST_F(FullRealmLoadTest, OfficersComeAndGoAlikeInTheFirstTenYears)
{
    WriteFullRealmContent();
    CGameData& g = g_GameData;
    ASSERT_TRUE(g.LoadScenario(static_cast<EScenario>(0)));
    g.Initialize();
    const CSampleView view(g, kFullRealmCityNum);
    const int32_t end = kFullRealmStartYear0 + 10;
    uint32_t ending = 0;
    uint32_t coming = 0;
    uint32_t free = 0;
    for (int32_t n = 0; n < CPerson::kPersonNum; ++n) {
        const CPerson* p = g.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n));
        if (p == nullptr || !p->IsDataValid() || (n >= 1350 && n <= 1409)) {
            continue;
        }
        if (p->IsMitoujou()) {
            coming += p->nGetDebutYear() <= end ? 1u : 0u;
        } else if (p->IsGeneki() || p->IsZaiya() || p->IsMihakken()) {
            ending += p->nGetDeathYearBase() <= end ? 1u : 0u;
            free += p->IsZaiya() ? 1u : 0u;
        }
    }
    SCOPED_TRACE(testing::Message() << ending << " reach their death year, " << coming << " come of age, " << free
                                    << " free");
    EXPECT_LE(coming + free, 2 * ending);
    EXPECT_LE(ending, 2 * (coming + free));
    for (int32_t f = 0; f < static_cast<int32_t>(kFullRealmForceNum); ++f) {
        const CPerson* sovereign = view.pOfficer(view.pForce(f)->eGetSovereign());
        ASSERT_NE(sovereign, nullptr) << f;
        EXPECT_GT(sovereign->nGetDeathYearBase(), end) << f;
    }
}

// Every tuning parameter the table names reads the table's value from the content's files, and the
// values keep their rules working: no divisor is 0 and every range's bounds are in order.
TEST_F(FullRealmLoadTest, TuningParametersHaveTheirValues)
{
    WriteFullRealmContent();
    cGetAdjustParamElement()->Initialize();
    EXPECT_GE(GetSampleAdjustParamTable().size(), 400u);
    for (const std::span<const SAdjustParamValue> table : {GetSampleAdjustParamTable(), GetSampleNewForceAdjustParamTable()}) {
        for (const SAdjustParamValue& p : table) {
            EXPECT_EQ(nGetAdjustParam(static_cast<EAdjustParam>(p.uiParam)), p.nValue) << p.uiParam;
        }
    }
    // Parameters that divide other values are never 0.
    for (uint32_t divisor : {48u, 49u, 61u, 65u, 290u, 295u, 359u, 981u, 989u}) {
        EXPECT_GT(nGetAdjustParam(static_cast<EAdjustParam>(divisor)), 0) << divisor;
    }
    // A gate's block has squares both across and along its wall: with an empty block no soldier ever
    // has a gate within reach, and every siege runs out its time before the gates.
    for (uint32_t extent : {585u, 586u}) {
        EXPECT_GT(nGetAdjustParam(static_cast<EAdjustParam>(extent)), 0) << extent;
    }
    // A tribe's price is multiplied by its per-mille factors (the envoy's politics, the sovereigns'
    // affinity, the friendship, the negotiation technology) and its goods start from a base by the
    // buyer's size: one 0 among them and every deal trades nothing for nothing.
    struct SRange {
        uint32_t uiFirst;
        uint32_t uiLast;
    };
    for (const SRange range : {SRange{718, 726}, SRange{734, 739}, SRange{741, 748}, SRange{1026, 1031},
                               SRange{1037, 1066}, SRange{1072, 1101}}) {
        for (uint32_t p = range.uiFirst; p <= range.uiLast; ++p) {
            EXPECT_GT(nGetAdjustParam(static_cast<EAdjustParam>(p)), 0) << p;
        }
    }
    // The smallest army a sortie forms (96 + 97) holds one unit of the least size (31): below it an
    // army sent to occupy a village among the force's own cities served no leader, and its city,
    // aiming at the village every month, sent nobody anywhere for years.
    EXPECT_GE(nGetAdjustParam(static_cast<EAdjustParam>(96)) + nGetAdjustParam(static_cast<EAdjustParam>(97)),
              nGetAdjustParam(static_cast<EAdjustParam>(31)));
    // A guard against a computer's plan costs the guarding force points (727), and its chance grows
    // with the guard's lead in intelligence (990) from a base (991) within its bounds (754, 755): with
    // any of them 0 every guard cost nothing and never blocked a plan.
    EXPECT_GT(nGetAdjustParam(static_cast<EAdjustParam>(727)), 0);
    EXPECT_GT(nGetAdjustParam(static_cast<EAdjustParam>(990)), 0);
    EXPECT_GT(nGetAdjustParam(static_cast<EAdjustParam>(991)), nGetAdjustParam(static_cast<EAdjustParam>(754)));
    EXPECT_LT(nGetAdjustParam(static_cast<EAdjustParam>(991)), nGetAdjustParam(static_cast<EAdjustParam>(755)));
    EXPECT_LE(nGetAdjustParam(static_cast<EAdjustParam>(755)), 100);
    // Ranges read as pairs keep their order.
    struct SPair {
        uint32_t uiLow;
        uint32_t uiHigh;
    };
    std::vector<SPair> pairs = {{931, 930}, {933, 932}, {976, 977}, {979, 980}, {982, 983}, {985, 986}, {1138, 1137}};
    for (uint32_t year = 0; year <= 5; ++year) {  // a foreign unit's soldiers by years played
        pairs.push_back({937 + year, 1114 + year});
        pairs.push_back({943 + year, 949 + year});
    }
    for (uint32_t cities = 1; cities <= 5; ++cities) {  // a foreign army's reserve by its target force's cities
        pairs.push_back({956 + cities, 961 + cities});
    }
    for (const SPair& pair : pairs) {
        EXPECT_LE(nGetAdjustParam(static_cast<EAdjustParam>(pair.uiLow)), nGetAdjustParam(static_cast<EAdjustParam>(pair.uiHigh)))
            << pair.uiLow << ", " << pair.uiHigh;
    }
}

// The base edition's system data is the older layout: the import takes every setting from its older
// place, while a reader of the current layout finds the moved words elsewhere.
TEST(ContentBuilderTest, BaseEditionSystemDataIsTheOlderLayout)
{
    const Bytes data = BuildBaseSystemData();
    ASSERT_EQ(data.size(), kBaseSystemDataBytes);
    SSystemData imported;
    ASSERT_TRUE(imported.bLoadOriginal(data.data(), static_cast<uint32_t>(data.size())));
    EXPECT_EQ(imported.nGet<SSystemData::kSpeedMessage>(), kBaseMessageSpeed);
    EXPECT_EQ(imported.nGet<SSystemData::kGameLevel>(), kBaseGameLevel);
    EXPECT_EQ(static_cast<uint32_t>(imported.nGet<SSystemData::kBGMVol>()), kBaseBgmVolume);
    EXPECT_EQ(imported.nGet<SSystemData::kControllerType>(), kBaseControllerType);
    EXPECT_EQ(imported.nGet<SSystemData::kBtlOpeMode>(), kBaseBattleOperationMode);
    EXPECT_EQ(imported.nGet<SSystemData::kCameraZoom>(), kBaseCameraZoom);
    EXPECT_EQ(imported.nGet<SSystemData::kBattleEffect>(), kBaseBattleEffect);

    SSystemData current;
    ASSERT_TRUE(current.bLoad(data.data(), static_cast<uint32_t>(data.size())));
    EXPECT_EQ(current.nGet<SSystemData::kCameraZoom>(), kBaseStrayWordAt552);
    EXPECT_EQ(current.nGet<SSystemData::kControllerType>(), 0);

    const std::vector<SContentFile> files = BuildBaseEditionFiles();
    const struct {
        const char* pszName;
        uint32_t uiBytes;
    } expected[] = {{kBaseSystemDataName, kBaseSystemDataBytes},
                    {kBaseMadeOfficersName, kBaseMadeOfficersBytes},
                    {kBaseEditedOfficersName, kBaseEditedOfficersBytes},
                    {kBaseCardDataName, kBaseCardDataBytes}};
    ASSERT_EQ(files.size(), std::size(expected));
    for (size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(files[i].strName, expected[i].pszName);
        EXPECT_EQ(files[i].data.size(), expected[i].uiBytes) << expected[i].pszName;
    }
    EXPECT_TRUE(files[0].data == data);
}

// The base edition's made officers are older officer records: the import converts the made officers'
// (troop arm and tactic from their older word) and passes over the registered officers'.
TEST_F(FullRealmLoadTest, BaseEditionMadeOfficersConvertFromTheOlderRecord)
{
    const Bytes data = BuildBaseMadeOfficers();
    ASSERT_EQ(data.size(), kBaseMadeOfficersBytes);
    CGameData& g = g_GameData;
    g.Initialize();
    EXPECT_EQ(g.LoadOriginalMakePersonData(data.data(), static_cast<uint32_t>(data.size())),
              CGameData::kOriginalMakePersonDataBytes);
    for (uint32_t i = 0; i < kBaseMadeOfficerNum; ++i) {
        const CPerson* p = g.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(kBaseMadeOfficerFirst + static_cast<int32_t>(i)));
        ASSERT_NE(p, nullptr);
        SCOPED_TRACE(p->eGetNumber());
        EXPECT_TRUE(p->IsDataValid());
        EXPECT_EQ(p->eGetHeika(), kBaseMadeHeika);
        EXPECT_EQ(p->eGetTactics(), kBaseMadeTactics);
        EXPECT_EQ(p->nGetSex(), static_cast<int32_t>(i));
        EXPECT_GT(p->nGetTousotsuBase(), 0);
    }
    EXPECT_FALSE(g.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(kBaseMadeOfficerFirst + kBaseMadeOfficerNum))->IsDataValid());
    EXPECT_FALSE(g.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(kBaseRegisteredOfficer))->IsDataValid());
}

// Whether the realm's portrait files draw a face in a size (0 large .. 3). Each face is looked for
// where the program reads it: a plain face in its size's file at its number, an alternative face in
// the alternative file of the size at its index; an image names a data block when it is drawn
// ("LINK" image file, big-endian words: the count at 4, the image table's offset at 8, eight bytes per
// image, its size second).
class CRealmPortraits {
public:
    // The portrait files the builder draws for the realm.
    CRealmPortraits() : m_Built(BuildFullRealmPortraitResources())
    {
        for (const SContentResource& r : m_Built) {
            m_Files[r.uiId] = &r.data;
        }
    }
    // The portrait files of a content folder's bundles.
    explicit CRealmPortraits(const std::string& root)
    {
        // The bundles are read one at a time and let go: only their portrait files are kept.
        for (uint32_t b = 0; b < kResBundleCount; ++b) {
            Bytes bundle;
            for (const uint32_t* ids : {kPlain, kAlternative}) {
                for (uint32_t size = 0; size < 4; ++size) {
                    if (ids[size] >= kResBundleStartIds[b] && ids[size] < kResBundleStartIds[b + 1]) {
                        if (bundle.empty()) {
                            bundle = ReadWholeFile(strHostPath(root, kResBundleNames[b]));
                        }
                        m_Read[ids[size]] = KnilMember(bundle, ids[size] - kResBundleStartIds[b]);
                        m_Files[ids[size]] = &m_Read[ids[size]];
                    }
                }
            }
        }
    }
    // The bytes of a face's picture in a size (empty when it is not drawn).
    Bytes Picture(uint32_t face, uint32_t size) const
    {
        const int32_t alt = kao_face::nAltIndex(face);
        const Bytes& file = *m_Files.at(alt >= 0 ? kAlternative[size] : kPlain[size]);
        const uint32_t n = alt >= 0 ? static_cast<uint32_t>(alt) : face;
        if (!bHas(face, size)) {
            return {};
        }
        const size_t entry = size_t{uiWord(file, 8)} + size_t{8} * n;
        const size_t at = uiWord(file, entry);
        const size_t length = uiWord(file, entry + 4);
        return at + length <= file.size() ? Bytes(file.begin() + static_cast<std::ptrdiff_t>(at),
                                                  file.begin() + static_cast<std::ptrdiff_t>(at + length))
                                          : Bytes{};
    }
    bool bHasFiles() const
    {
        for (uint32_t size = 0; size < 4; ++size) {
            if (m_Files.count(kPlain[size]) != 1 || m_Files.count(kAlternative[size]) != 1) {
                return false;
            }
        }
        return true;
    }
    bool bHas(uint32_t face, uint32_t size) const
    {
        const int32_t alt = kao_face::nAltIndex(face);
        return alt >= 0 ? bDrawn(*m_Files.at(kAlternative[size]), static_cast<uint32_t>(alt))
                        : bDrawn(*m_Files.at(kPlain[size]), face);
    }

private:
    static constexpr uint32_t kPlain[4] = {555, 556, 553, 554};
    static constexpr uint32_t kAlternative[4] = {801, 802, 799, 800};
    static uint32_t uiWord(const Bytes& file, size_t at)
    {
        return at + 4 <= file.size() ? (uint32_t{file[at]} << 24 | uint32_t{file[at + 1]} << 16 |
                                        uint32_t{file[at + 2]} << 8 | uint32_t{file[at + 3]})
                                     : 0u;
    }
    static bool bDrawn(const Bytes& file, uint32_t n)
    {
        return n < uiWord(file, 4) && uiWord(file, uiWord(file, 8) + size_t{8} * n + 4) != 0;
    }
    std::vector<SContentResource> m_Built;
    std::map<uint32_t, const Bytes*> m_Files;
    std::map<uint32_t, Bytes> m_Read;
};

// The realm's portrait files: the campaign's cards and council draw any officer of the realm, and a new
// campaign's officer, in the small sizes (each officer's face is his own number), and the battle's
// banners the messenger's face; the large size carries every officer's face too (the battle's cut-ins
// and the loading screen's biography show it), the promoted officers' faces, but no face of a slot
// without an officer.
TEST(ContentBuilderTest, TheRealmsPortraitsDrawEveryOfficersFaceInEverySize)
{
    const CRealmPortraits portraits;
    ASSERT_TRUE(portraits.bHasFiles());
    // Every officer the campaign can give as a card (its card asks for size 1) and whom the council and
    // the battle's command bar show in the smaller sizes; alternative faces among them (214, 256).
    const CScenarioBuilder realm = MakeFullRealmScenario0();
    std::set<uint32_t> officers;
    for (uint32_t n = 0; n < static_cast<uint32_t>(quorfunc::kGetablePersonMax); ++n) {
        using S = SPersonSaveData;
        const S r = realm.GetRecord<S>(DATA_KIND_PERSON, n);
        if (r.pbyGet<S::kSeiName>()[0] != 0 || r.pbyGet<S::kMeiName>()[0] != 0) {
            officers.insert(static_cast<uint32_t>(r.nGet<S::kFace>()));
        }
    }
    EXPECT_GT(officers.size(), 100u);
    EXPECT_EQ(officers.count(214), 1u);
    const std::vector<uint32_t> listed = FullRealmOfficerFaces();
    EXPECT_EQ(std::set<uint32_t>(listed.begin(), listed.end()), officers);
    // The last of the realm's portrait slots that no officer holds.
    uint32_t vacant = kFullRealmPortraitOfficers - 1;
    while (vacant > 0 && officers.count(vacant) != 0) {
        --vacant;
    }
    ASSERT_GT(vacant, 200u);
    std::set<uint32_t> faces = officers;
    faces.insert({kNewCampaignFace, 1900});
    for (uint32_t size = 0; size < 4; ++size) {
        SCOPED_TRACE(size);
        for (const uint32_t face : faces) {
            EXPECT_TRUE(portraits.bHas(face, size)) << face;
        }
        EXPECT_TRUE(portraits.bHas(1351, size) == (size != 0));
        EXPECT_TRUE(portraits.bHas(vacant, size) == (size != 0)) << vacant;
        EXPECT_FALSE(portraits.bHas(kFullRealmPortraitOfficers + 10, size));
    }
}

// The faces of a scenario's named officers.
std::set<uint32_t> OfficerFaces(const CScenarioBuilder& realm)
{
    std::set<uint32_t> faces;
    for (uint32_t n = 0; n < realm.uiGetRecordCount(DATA_KIND_PERSON); ++n) {
        using S = SPersonSaveData;
        const S r = realm.GetRecord<S>(DATA_KIND_PERSON, n);
        if (r.pbyGet<S::kSeiName>()[0] != 0 || r.pbyGet<S::kMeiName>()[0] != 0) {
            faces.insert(static_cast<uint32_t>(r.nGet<S::kFace>()));
        }
    }
    return faces;
}

// The player's content shows painted faces: every officer of the realm has his own in every size, not
// the id-coded picture of the same place, and the first hundred faces are each unlike the others in the
// sizes that lists and cards show. The large realm's content paints its officers' faces into the same
// files (some of them the full realm does not draw large).
TEST(ContentBuilderTest, ThePlayersContentPaintsEveryOfficersOwnFaceInEverySize)
{
    const CRealmPortraits player(QUOR_DEFAULT_CONTENT_DIR);
    const CRealmPortraits coded(QUOR_DEFAULT_CONTENT_DIR "/../content_id_coded");
    ASSERT_TRUE(player.bHasFiles());
    const std::set<uint32_t> faces = OfficerFaces(MakeFullRealmScenario0());
    ASSERT_GT(faces.size(), 100u);
    const std::set<uint32_t> large = OfficerFaces(MakeLargeRealmScenario0());
    ASSERT_GT(large.size(), faces.size());
    const std::vector<uint32_t> largeFaces(large.begin(), large.end());
    for (const SContentResource& file : BuildFullRealmPortraitResources()) {
        uint32_t face = 0;
        uint32_t size = 0;
        if (!bFaceOfPortraitFile(file.uiId, 0, &face, &size) || size > 3 || face >= kao_face::kSpecialFirst) {
            continue;
        }
        SCOPED_TRACE(file.uiId);
        const std::vector<uint32_t> painted = PaintedFaceIndices(file.uiId, file.data, largeFaces);
        const bool alternative = face != 0;
        for (const uint32_t officer : large) {
            const int32_t alt = kao_face::nAltIndex(officer);
            if ((alt >= 0) == alternative) {
                const uint32_t index = alt >= 0 ? static_cast<uint32_t>(alt) : officer;
                EXPECT_TRUE(std::binary_search(painted.begin(), painted.end(), index)) << officer;
            }
        }
    }
    for (uint32_t size = 0; size < 4; ++size) {
        SCOPED_TRACE(size);
        for (const uint32_t face : faces) {
            const Bytes painted = player.Picture(face, size);
            ASSERT_FALSE(painted.empty()) << face;
            EXPECT_TRUE(painted != coded.Picture(face, size)) << face;
        }
    }
    for (const uint32_t size : {1u, 2u, 3u}) {
        std::set<Bytes> seen;
        for (uint32_t face = 0; face < 100; ++face) {
            seen.insert(player.Picture(face, size));
        }
        EXPECT_EQ(seen.size(), 100u) << "size " << size;
    }
}

// Whether a content folder's face flags file calls face valid (the portrait cache offers it).
bool bFlaggedValid(const std::string& root, uint32_t face)
{
    const Bytes flags = ReadWholeFile(strHostPath(root, "KaoData/KAODATA.VQX"));
    const size_t at = 12 + face / 8;
    return at < flags.size() && (flags[at] & (0x80u >> (face % 8))) != 0;
}

// The face editor offers the faces the flags file calls valid, the new officers' own first. In the
// player's content those (1200 to 1299 and 1600 to 1699) are painted in every size like the realm's
// officers, a woman's among them, and valid, as is every officer's face; the id-coded content keeps
// the sample's few valid faces.
TEST(ContentBuilderTest, ThePlayersContentPaintsTheNewOfficersFacesAndCallsThemValid)
{
    const std::string shown = QUOR_DEFAULT_CONTENT_DIR;
    const std::string idCoded = QUOR_DEFAULT_CONTENT_DIR "/../content_id_coded";
    const CRealmPortraits player(shown);
    ASSERT_TRUE(player.bHasFiles());
    const std::vector<uint32_t> made = NewOfficerFaces();
    ASSERT_EQ(made.size(), 200u);
    EXPECT_EQ(made.front(), 1200u);
    EXPECT_EQ(made.back(), 1699u);
    for (const uint32_t face : made) {
        SCOPED_TRACE(face);
        for (uint32_t size = 0; size < 4; ++size) {
            EXPECT_FALSE(player.Picture(face, size).empty()) << "size " << size;
        }
        EXPECT_TRUE(bFlaggedValid(shown, face));
        EXPECT_FALSE(bFlaggedValid(idCoded, face));
    }
    EXPECT_TRUE(FaceLookOfNumber(1260).bFemale);
    EXPECT_FALSE(FaceLookOfNumber(1290).bFemale);
    EXPECT_TRUE(player.Picture(1260, 1) != player.Picture(1290, 1));
    for (const uint32_t face : OfficerFaces(MakeFullRealmScenario0())) {
        EXPECT_TRUE(bFlaggedValid(shown, face)) << face;
    }
    EXPECT_FALSE(bFlaggedValid(idCoded, 300));
    EXPECT_TRUE(bFlaggedValid(idCoded, 0));
}

// A new campaign's officer shows his face in every size: large on the officer making's page and the
// campaign map's band, smaller on the council, the cards and the command bar. He is made with face
// 1228, and filling him in draws a man's face of 1200 to 1249 or a woman's of 1250 to 1279 (1232 an
// alternative face, 1230 a plain one); the campaign's guide (officer 194) speaks with his large
// portrait. The faces past those ranges are not drawn large.
TEST(ContentBuilderTest, TheRealmsPortraitsDrawTheCampaignOfficersFacesInEverySize)
{
    const CRealmPortraits portraits;
    ASSERT_TRUE(portraits.bHasFiles());
    for (uint32_t size = 0; size < 4; ++size) {
        SCOPED_TRACE(size);
        for (const uint32_t face : {1228u, 1232u, 1230u, 1200u, 1249u, 1250u, 1279u}) {
            EXPECT_TRUE(portraits.bHas(face, size)) << face;
        }
        EXPECT_TRUE(portraits.bHas(194, size));
    }
    EXPECT_FALSE(portraits.bHas(1199, 0));
    EXPECT_FALSE(portraits.bHas(1280, 0));
}

}  // namespace content_builder_test
