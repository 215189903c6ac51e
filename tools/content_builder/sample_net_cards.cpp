// The card mode's sample content: twelve card kinds (three of each rarity) over the first officers,
// each named after its officer; the three parts of a new player's record card; the card draws the
// card acquisition offers, named and explained; and the configuration entries the card rules read.
#include "content_builder/sample_net_cards.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "content_builder/sample_net_life.h"
#include "content_builder/sample_net_storage.h"
#include "content_builder/sample_records.h"
#include "content_builder/scenario_builder.h"
#include "gamedata/net_card.h"
#include "gamedata/net_item.h"
#include "gamedata/net_parts.h"
#include "gamedata/person.h"

namespace content_builder {

namespace {

struct SSampleCard {
    int32_t nOfficer;
    int32_t nCost;
    int32_t nRarity;  // 0 C, 1 UC, 2 R, 3 SR
    int32_t nTousotsu;
    int32_t nBuryoku;
    int32_t nChiryoku;
    int32_t nSoldier;
};

constexpr SSampleCard kCards[] = {
    {0, 2, 0, 55, 60, 40, 3000},  {1, 2, 0, 50, 45, 62, 3000},  {2, 3, 0, 58, 66, 35, 3500},
    {3, 3, 1, 64, 70, 48, 4000},  {4, 4, 1, 70, 52, 75, 4000},  {5, 4, 1, 62, 78, 41, 4500},
    {6, 5, 2, 78, 82, 60, 5000},  {7, 5, 2, 72, 55, 88, 5000},  {8, 6, 2, 85, 80, 66, 5500},
    {9, 7, 3, 92, 90, 70, 6000},  {10, 7, 3, 80, 72, 95, 6000}, {11, 8, 3, 95, 96, 78, 6500},
};

// The card draws the card acquisition scene offers (its two tabs: the officer draws by their odds,
// then one by each troop arm), each with its name, the explanation under its picture (lines of at
// most 20 letters, the width of its text box), its picture among the card get scene's and the draw
// category whose odds it draws by (0 the ordinary, 1 the better, 2 the best).
struct SSampleCardDraw {
    int32_t nItem;
    const char* pcName;
    const char* pcExplanation;
    int32_t nPicture;
    int32_t nDrawCategory;
};
constexpr SSampleCardDraw kCardDraws[] = {
    {8, "\x95\x90\x8f\xab\x82\xad\x82\xb6", "Draws one officer\ncard at the plain\nodds.", 0, 0},        // 武将くじ
    {12, "\x8f\xe3\x8b\x89\x82\xad\x82\xb6", "Draws one officer\ncard; rare cards\ncome more often.", 1, 1},  // 上級くじ
    {11, "\x93\xc1\x8f\xe3\x82\xad\x82\xb6", "Draws one officer\ncard; rare cards\ncome most often.", 2, 2},  // 特上くじ
    {24, "\x91\x84\x95\xba\x82\xad\x82\xb6", "Draws one card of\nan officer who\nleads spearmen.", 3, 0},     // 槍兵くじ
    {25, "\x8b\x52\x95\xba\x82\xad\x82\xb6", "Draws one card of\nan officer who\nleads cavalry.", 4, 0},      // 騎兵くじ
    {26, "\x8b\x7c\x95\xba\x82\xad\x82\xb6", "Draws one card of\nan officer who\nleads archers.", 5, 0},      // 弓兵くじ
};
// What using an item does, by the configuration entry 162 + its number: 1 draws a card (by the draw
// category of entry 127 + its number).
constexpr int32_t kItemCategoryEntry = 162;
constexpr int32_t kItemParameterEntry = 127;
constexpr int32_t kItemDrawsACard = 1;
// The draw categories a sample card can come from: the ordinary, the better and the best.
constexpr int32_t kSampleCardDrawCategories = 0b111;

// The parts every player owns from the start (what each is: sample_net_cards.h); the avatars' pictures
// are decorations whose figure is of their type.
constexpr SSampleNetPart kParts[] = {{3, 1, 0, 0},  {12, 2, 0, 0}, {164, 3, 0, 0}, {1, 1, 0, 0},
                                     {2, 2, 2, 0},  {13, 2, 0, 0}, {5, 3, 1, 1},   {165, 3, 0, 5},
                                     {6, 3, 2, 2},  {7, 3, 3, 3},  {8, 3, 4, 4}};

const std::map<uint32_t, int32_t>& Entries()
{
    static const std::map<uint32_t, int32_t> s_Entries = [] {
        std::map<uint32_t, int32_t> e = {
            {1, 24},    // the total cost a deck may have
            {3, 10},    // the play points an official battle costs
            {22, 150},  // reinforcing with the same card kind: percent of the training value
            {23, 40},   // reinforcing with another kind: percent per material level
            {71, 100},  // brave points added when a match raises the title
            {72, 1000}, // how far an opponent's brave may lie from the player's own: a title's width, so
                        // that a first battle's winner and loser still meet
            {89, 3},    // the level-limit bonus of a new card
            {90, 8},    // the highest level-limit bonus
            {317, 100}, // the card limit of a new player
            {362, (1 << 12) - 1},  // the sample kinds 0..11 can be gained
        };
        for (uint32_t a = 0; a < 4; ++a) {  // the training value by base and material rarity
            for (uint32_t b = 0; b < 4; ++b) {
                e[6 + 4 * a + b] = static_cast<int32_t>(20 + 10 * a + 5 * b);
            }
        }
        constexpr int32_t kLevels[8] = {100, 250, 450, 700, 1000, 1400, 1900, 2500};  // the experience ending each level
        for (uint32_t k = 0; k < 8; ++k) {
            e[24 + k] = kLevels[k];
        }
        for (const SSampleCardDraw& draw : kCardDraws) {  // each card draw says it is one, and by which odds
            e[static_cast<uint32_t>(kItemCategoryEntry + draw.nItem)] = kItemDrawsACard;
            e[static_cast<uint32_t>(kItemParameterEntry + draw.nItem)] = draw.nDrawCategory;
        }
        AddSampleLifeCycleEntries(e);
        AddSampleNetStorageEntries(e);
        return e;
    }();
    return s_Entries;
}

// The catalogue record of one of the parts, owned from the start.
void PutSampleNetPart(const SSampleNetPart& part, SNetPartsSaveData& record)
{
    using P = SNetPartsSaveData;
    record.Set<P::kNumber>(part.nPart);
    record.Set<P::kLayer>(part.nLayer);
    record.Set<P::kGroup>(part.nGroup);
    record.Set<P::kCondition>(1);  // owned from the start
    record.Set<P::kCG>(part.nPicture);
}

}  // namespace

void FillSampleNetCards(CScenarioBuilder& builder)
{
    if (!builder.isPresent(DATA_KIND_NET_CARD) || !builder.isPresent(DATA_KIND_NET_PARTS)) {
        return;
    }
    using C = SNetCardSaveData;
    for (uint32_t kind = 0; kind < std::size(kCards); ++kind) {
        const SSampleCard& s = kCards[kind];
        builder.EditRecord<C>(DATA_KIND_NET_CARD, kind, [&](C& r) {
            r = C{};
            r.Set<C::kNumber>(static_cast<int32_t>(kind));
            r.Set<C::kPerson>(s.nOfficer);
            r.Set<C::kFaceCG>(s.nOfficer);
            r.Set<C::kCost>(s.nCost);
            r.Set<C::kRarelity>(s.nRarity);
            r.Set<C::kTousotsu>(s.nTousotsu);
            r.Set<C::kBuryoku>(s.nBuryoku);
            r.Set<C::kChiryoku>(s.nChiryoku);
            r.Set<C::kSoldier>(s.nSoldier);
            r.Set<C::kRetsuden>(-1);
            r.Set<C::kCategory0>(kSampleCardDrawCategories);
            r.Set<C::kCategory1>(10 * (4 - s.nRarity));
            // The card bears the name of the officer it shows: his family name, then his given name,
            // and his name's reading, which the card lists show and sort by.
            const uint32_t slot = static_cast<uint32_t>(s.nOfficer);
            if (!builder.isPresent(DATA_KIND_PERSON) || slot >= builder.uiGetRecordCount(DATA_KIND_PERSON)) {
                return;
            }
            const SPersonSaveData officer = builder.GetRecord<SPersonSaveData>(DATA_KIND_PERSON, slot);
            using P = SPersonSaveData;
            std::memcpy(r.pbyGet<C::kFamilyName>(), officer.pbyGet<P::kSeiName>(),
                        std::min(C::kFamilyName.uiLength, P::kSeiName.uiLength));
            std::memcpy(r.pbyGet<C::kGivenName>(), officer.pbyGet<P::kMeiName>(),
                        std::min(C::kGivenName.uiLength, P::kMeiName.uiLength));
            std::memcpy(r.pbyGet<C::kRubi>(), officer.pbyGet<P::kRuby>(), std::min(C::kRubi.uiLength, P::kRuby.uiLength));
        });
    }
    // The kinds the sample leaves blank carry their own number, so that none of them passes for
    // card 0 (which the collection book lists, and would list 808 times over).
    for (uint32_t kind = static_cast<uint32_t>(std::size(kCards)); kind < builder.uiGetRecordCount(DATA_KIND_NET_CARD);
         ++kind) {
        builder.EditRecord<C>(DATA_KIND_NET_CARD, kind, [&](C& r) { r.Set<C::kNumber>(static_cast<int32_t>(kind)); });
    }
    if (builder.isPresent(DATA_KIND_NET_ITEM)) {
        using I = SNetItemSaveData;
        for (const SSampleCardDraw& item : kCardDraws) {
            builder.EditRecord<I>(DATA_KIND_NET_ITEM, static_cast<uint32_t>(item.nItem), [&](I& r) {
                r.Set<I::kNumber>(item.nItem);
                PutText(r.pbyGet<I::kName>(), I::kName.uiLength, item.pcName);
                PutText(r.pbyGet<I::kExplanation>(), I::kExplanation.uiLength, item.pcExplanation);
                r.Set<I::kPicture>(item.nPicture);
            });
        }
    }
    for (const SSampleNetPart& p : kParts) {
        builder.EditRecord<SNetPartsSaveData>(DATA_KIND_NET_PARTS, static_cast<uint32_t>(p.nPart),
                                              [&](SNetPartsSaveData& r) { PutSampleNetPart(p, r); });
    }
}

std::span<const SSampleNetPart> SampleNetParts() { return kParts; }

std::vector<SNetPartsSaveData> SampleNetPartsCatalogue()
{
    constexpr size_t kCatalogueRecords = 287;
    std::vector<SNetPartsSaveData> records(kCatalogueRecords);
    for (size_t i = 0; i < records.size(); ++i) {
        records[i].Set<SNetPartsSaveData::kNumber>(static_cast<int32_t>(i));
    }
    for (const SSampleNetPart& part : kParts) {
        PutSampleNetPart(part, records[static_cast<size_t>(part.nPart)]);
    }
    return records;
}

int32_t nSampleNetConfigValue(uint32_t i)
{
    const auto it = Entries().find(i);
    return it != Entries().end() ? it->second : 0;
}

}  // namespace content_builder
