// Fuzz target for the scenario links of the officer, item and catalogue tables and the foreign
// tribes: the input gives the links, which are written with a scenario-0 header as scenario 0 of
// the content volume, loaded, and the loaded tables initialised; then the officers, items, plans,
// catalogues and foreign records are queried. Counted tables never count past their capacity, fixed
// tables take only links that cover them (and no more of a longer one), item chains stay finite and
// every text stays within its field.
//
// Input: entries of a kind selector byte (taken modulo the list of kinds below), a 3-byte big-endian
// link length (held to 600,000), a 2-byte big-endian pattern length and the pattern's bytes. The
// link repeats the pattern up to its length (zeros without a pattern), so a small seed fills a whole
// table with one record.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

#include "fuzz/fuzz_buffer.h"
#include "fuzz/fuzz_content_env.h"
#include "fuzz/fuzz_game_data.h"
#include "gamedata/game_data.h"

namespace {

constexpr uint32_t kHeapSize = 1u << 20;
constexpr uint32_t kMaxLink = 600'000;
constexpr uint32_t kMaxLinks = 32;
constexpr uint32_t kMaxText = 256;

using fuzz_env::Check;

constexpr EDataKind kKinds[] = {
    DATA_KIND_PERSON,          DATA_KIND_ITEM,           DATA_KIND_HISAKU,
    DATA_KIND_HEIKA,           DATA_KIND_TACTICS,        DATA_KIND_SKILL,
    DATA_KIND_TECHNOLOGY,      DATA_KIND_RANK,           DATA_KIND_TROPHY,
    DATA_KIND_KIZUNA,          DATA_KIND_KAISOU_DATA,    DATA_KIND_KAISOU_DATA_KIND,
    DATA_KIND_SINGLE_COMBAT_CARD, DATA_KIND_FOREIGNER,   DATA_KIND_FOREIGNER_CITY,
    DATA_KIND_FOREIGNER_DISTRICT, DATA_KIND_FOREIGNER_FORCE, DATA_KIND_FOREIGNER_FORCE2,
    DATA_KIND_FOREIGNER_GUNZEI,
};

// A link: its kind, its length and the pattern it repeats; pData is where the built file holds it.
struct SLink {
    uint32_t uiKind;
    uint32_t uiLength;
    const uint8_t* pPattern;
    uint32_t uiPatternBytes;
    const uint8_t* pData;
};

uint8_t* PutBe32(uint8_t* out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        *out++ = static_cast<uint8_t>(v >> shift);
    }
    return out;
}

// A scenario-format file into file: header word, link count, the links' offsets and end, the kind
// list as the first link, then the links.
void BuildScenarioFile(std::vector<SLink>& links, std::vector<uint8_t>& file)
{
    const uint32_t count = static_cast<uint32_t>(links.size()) + 1;
    const uint32_t kindList = 8 + 4 * (count + 1);
    size_t bytes = kindList + 4 * links.size();
    for (const SLink& link : links) {
        bytes += link.uiLength;
    }
    file.resize(bytes);
    uint8_t* out = PutBe32(file.data(), 0);
    out = PutBe32(out, count);
    uint32_t offset = kindList;
    out = PutBe32(out, offset);
    offset += static_cast<uint32_t>(4 * links.size());
    for (const SLink& link : links) {
        out = PutBe32(out, offset);
        offset += link.uiLength;
    }
    out = PutBe32(out, offset);
    for (const SLink& link : links) {
        out = PutBe32(out, link.uiKind);
    }
    for (SLink& link : links) {
        fuzz_env::FillRepeated(out, link.uiLength, link.pPattern, link.uiPatternBytes);
        link.pData = out;
        out += link.uiLength;
    }
}

// A fresh game data, initialised; an input changes the scenario header and the tables the kinds
// above load into.
void SetUp(fuzz_env::CGameDataReset& reset)
{
    CGameData& g = g_GameData;
    g.Initialize();
    reset.Keep(g.pGetScenarioHeader());
    reset.Keep(g.cGetPersonElement());
    reset.Keep(g.cGetItemElement());
    reset.Keep(g.cGetHisakuElement());
    reset.Keep(g.cGetHeikaElement());
    reset.Keep(g.cGetTacticsElement());
    reset.Keep(g.cGetSkillElement());
    reset.Keep(g.cGetTechnologyElement());
    reset.Keep(g.cGetRankElement());
    reset.Keep(g.cGetTrophyElement());
    reset.Keep(g.cGetKizunaElement());
    reset.Keep(g.cGetKaisouDataElement());
    reset.Keep(g.cGetKaisouDataKindElement());
    reset.Keep(g.cGetSingleCombatCardElement());
    reset.Keep(g.cGetForeignerElement());
    reset.Keep(g.cGetForeignerCityElement());
    reset.Keep(g.cGetForeignerDistrictElement());
    reset.Keep(g.cGetForeignerForceElement());
    reset.Keep(g.cGetForeignerGunzeiElement());
}

void PrepareContent(const std::filesystem::path& root)
{
    std::filesystem::create_directories(root / "Ux" / "Scenario");
}

void CheckText(const char* text)
{
    Check(text != nullptr && std::strlen(text) < kMaxText);
}

// The first link of the kind when it covers bytes bytes (a fixed table of that size takes it), else
// null.
const SLink* pCoveringLink(const std::vector<SLink>& links, EDataKind kind, uint32_t bytes)
{
    const auto first = std::find_if(links.begin(), links.end(), [kind](const SLink& link) {
        return link.uiKind == static_cast<uint32_t>(kind);
    });
    return first != links.end() && first->uiLength >= bytes ? &*first : nullptr;
}

// The names, places and forces, and the skills of officers without items, depend only on the record:
// they are read once for each distinct record (and each skill asked of it). The item chains and
// what they grant differ from officer to officer. The officer records are the link that covers them
// (checked above), which repeats its pattern: two records that start at the same place in the pattern
// hold the same bytes. Without a covering link they are the set-up's, all zero, all one record.
void QueryOfficers(CGameData& g, const SLink* link)
{
    constexpr uint32_t kPhases = 1u << 16;  // more than any pattern's length
    // The first officer found at each place in the pattern, valid where its stamp is this call's.
    static uint32_t firstAt[kPhases];
    static uint32_t stampAt[kPhases];
    static uint32_t stamp = 0;
    ++stamp;
    const uint32_t period = link != nullptr ? link->uiPatternBytes : 0;
    // For each first record, the skills asked of it without items (bit s + 2 for skill s).
    static uint32_t asked[CPerson::kPersonNum];
    for (int32_t n = 0; n < CPerson::kPersonNum; ++n) {
        const CPerson* p = g.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n));
        Check(p != nullptr);
        const uint32_t phase = period == 0 ? 0 : static_cast<uint32_t>(n) * CPersonElement::kRecordBytes % period;
        if (stampAt[phase] != stamp) {
            stampAt[phase] = stamp;
            firstAt[phase] = static_cast<uint32_t>(n);
        }
        const uint32_t first = firstAt[phase];
        if (first == static_cast<uint32_t>(n)) {
            asked[first] = 0;
            CheckText(p->strGetFullName());
            CheckText(p->strGetFullNameRuby());
            (void)p->eGetLocationCity();
            (void)p->eGetLocationForeignerCity();
            (void)p->eGetJissitsuLocationCity();
            (void)p->eGetForce();
            (void)p->eGetForeignerForce();
        }
        const int32_t skill = n % 24 - 2;
        const uint32_t skillBit = 1u << (skill + 2);
        if (p->pcGetItemTop() != nullptr || (asked[first] & skillBit) == 0) {
            (void)p->IsGetSkills(static_cast<ESkill>(skill));
            if (p->pcGetItemTop() == nullptr) {
                asked[first] |= skillBit;
            }
        }
        (void)p->nGetItemEffect(static_cast<EItemEffect>(n % 7));
        uint32_t steps = 0;
        for (const CItem* item = p->pcGetItemTop(); item != nullptr; item = item->pcGetNext()) {
            Check(++steps <= CItemElement::kCapacity);
            Check(item->eGetOwner() == n);
        }
    }
}

void QueryCatalogues(CGameData& g)
{
    for (uint32_t n = 0; n < CItemElement::kCapacity; ++n) {
        const CItem* item = g.cGetItemElement()->pcGetItem(static_cast<EItem>(n));
        CheckText(item->strGetName());
        CheckText(item->strGetYomi());
        (void)item->IsInForceItem(item->eGetForce());
    }
    const int32_t plans = g.cGetHisakuElement()->nGetLoadedCount();
    for (int32_t h = 0; h < CHisaku::kHisakuNum; ++h) {
        const CHisaku* plan = g.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(h));
        Check((plan != nullptr) == (h < plans));
        if (plan != nullptr) {
            CheckText(plan->strGetName());
            CheckText(plan->strGetExplain());
            (void)g.cGetHisakuElement()->pcGetHisaku(plan->eGetGuardHisaku());
        }
    }
    for (int32_t a = 0; a < g.cGetHeikaElement()->nGetLoadedCount(); ++a) {
        if (const CHeika* arm = g.cGetHeikaElement()->pcGetHeika(static_cast<EHeika>(a)); arm != nullptr) {
            CheckText(arm->strGetExplanation());
            (void)arm->eGetHeisou();
        }
    }
    for (int32_t t = 0; t < g.cGetTacticsElement()->nGetLoadedCount(); ++t) {
        if (const CTactics* tactic = g.cGetTacticsElement()->pcGetTactics(static_cast<ETactics>(t)); tactic != nullptr) {
            CheckText(tactic->strGetName());
            CheckText(tactic->strGetExplanation());
        }
    }
    for (uint32_t s = 0; s < CSkillElement::kCapacity; ++s) {
        CheckText(g.cGetSkillElement()->pcGetSkill(static_cast<ESkill>(s))->strGetShortExplanation());
    }
    for (uint32_t t = 0; t < CTechnologyElement::kCapacity; ++t) {
        const CTechnology* tech = g.cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(t));
        for (int32_t k = -1; k <= CTechnology::kLevelNum; ++k) {
            CheckText(tech->strGetShortExp(k));
            CheckText(tech->strGetShortExpEmbedParam(k));
        }
    }
    for (uint32_t r = 0; r < CRankElement::kCapacity; ++r) {
        CheckText(g.cGetRankElement()->pcGetRank(static_cast<ERank>(r))->strGetName());
    }
}

void QueryForeigners(CGameData& g)
{
    Check(static_cast<uint32_t>(g.cGetForeignerElement()->nGetLoadedCount()) <= CForeignerElement::kCapacity);
    for (int32_t n = 0; n < g.cGetForeignerElement()->nGetLoadedCount(); ++n) {
        const CForeigner* tribe = g.cGetForeignerElement()->pcGetForeigner(static_cast<EForeigner>(n));
        Check(tribe != nullptr);
        (void)g.cGetForeignerCityElement()->pcGetForeignerCity(tribe->eGetForeignerCity());
        for (uint32_t i = 0; i < SForeignerSaveData::kLocalPersonNum; ++i) {
            (void)g.cGetPersonElement()->pcGetPerson(tribe->eGetLocalPerson(i));
        }
    }
    for (uint32_t n = 0; n < CForeignerCityElement::kCapacity; ++n) {
        const CForeignerCity* city = g.cGetForeignerCityElement()->pcGetForeignerCity(static_cast<EForeignerCity>(n));
        Check(city->nGetStayerNum() >= 0 && city->nGetStayerNum() <= CForeignerCity::kStayerMax);
        (void)city->eGetForeignerForce();
    }
    for (uint32_t n = 0; n < CForeignerDistrictElement::kCapacity; ++n) {
        const CForeignerDistrict* district =
            g.cGetForeignerDistrictElement()->pcGetForeignerDistrict(static_cast<EForeignerDistrict>(n));
        for (int32_t i = 0; i < CForeignerDistrict::kManagingCityMax + 1; ++i) {
            (void)district->pcGetManagingCity(i);
        }
    }
    for (uint32_t n = 0; n < CForeignerForceElement::kCapacity; ++n) {
        const CForeignerForce* force = g.cGetForeignerForceElement()->pcGetForeignerForce(static_cast<EForeignerForce>(n));
        (void)force->IsDataValid();
        (void)force->eGetForeigner();
    }
}

// A fixed table takes the first link of its kind when that link covers the table (the table's size
// from its start), and otherwise stays as the set-up game data leaves it, all zero.
void CheckFixedTables(CGameData& g, const std::vector<SLink>& links)
{
    const struct {
        EDataKind eKind;
        const uint8_t* pBytes;
        uint32_t uiBytes;
    } tables[] = {
        {DATA_KIND_PERSON, g.cGetPersonElement()->pbyGetRecordBytes(), CPersonElement::kArrayBytes},
        {DATA_KIND_ITEM, g.cGetItemElement()->pbyGetRecordBytes(), CItemElement::kArrayBytes},
        {DATA_KIND_SKILL, g.cGetSkillElement()->pbyGetRecordBytes(), CSkillElement::kArrayBytes},
        {DATA_KIND_TECHNOLOGY, g.cGetTechnologyElement()->pbyGetRecordBytes(), CTechnologyElement::kArrayBytes},
        {DATA_KIND_RANK, g.cGetRankElement()->pbyGetRecordBytes(), CRankElement::kArrayBytes},
    };
    for (const auto& table : tables) {
        if (const SLink* first = pCoveringLink(links, table.eKind, table.uiBytes); first != nullptr) {
            Check(std::memcmp(table.pBytes, first->pData, table.uiBytes) == 0);
        } else {
            Check(table.pBytes[0] == 0 && std::memcmp(table.pBytes, table.pBytes + 1, table.uiBytes - 1) == 0);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<SLink> links;
    links.push_back(SLink{DATA_KIND_SCENARIO_HEADER, sizeof(SScenarioHeader), nullptr, 0, nullptr});  // scenario 0
    size_t at = 0;
    while (at + 6 <= size && links.size() < kMaxLinks) {
        const uint32_t kind = static_cast<uint32_t>(kKinds[data[at] % std::size(kKinds)]);
        const uint32_t length = ((uint32_t{data[at + 1]} << 16) | (uint32_t{data[at + 2]} << 8) | data[at + 3]) %
                                (kMaxLink + 1);
        const size_t patternBytes = std::min<size_t>((size_t{data[at + 4]} << 8) | data[at + 5], size - at - 6);
        const uint8_t* pattern = data + at + 6;
        at += 6 + patternBytes;
        links.push_back(SLink{kind, length, pattern, static_cast<uint32_t>(patternBytes), nullptr});
    }
    static std::vector<uint8_t> file;
    BuildScenarioFile(links, file);

    fuzz_env::SContentEnvironment* env = fuzz_env::pContentEnvironment("quor_fuzz_catalogue", kHeapSize, PrepareContent);
    env->Write(std::filesystem::path("Ux") / "Scenario" / "Scenario0.dat", file.data(), file.size());
    fuzz_env::CGameDataReset* reset = fuzz_env::pGameDataReset(SetUp);
    reset->Restore();
    CGameData& g = g_GameData;
    const uint32_t heapBase = env->heap.GetUsedSize();
    Check(g.LoadScenario(static_cast<EScenario>(0)));
    Check(env->heap.GetUsedSize() == heapBase);
    Check(static_cast<uint32_t>(g.cGetHisakuElement()->nGetLoadedCount()) <= CHisakuElement::kCapacity);
    Check(static_cast<uint32_t>(g.cGetHeikaElement()->nGetLoadedCount()) <= CHeikaElement::kCapacity);
    Check(static_cast<uint32_t>(g.cGetTacticsElement()->nGetLoadedCount()) <= CTacticsElement::kCapacity);
    CheckFixedTables(g, links);
    // Tables the input left as the set-up made them answer the queries as they did the first time.
    static bool queriedSetUp = false;
    if (!reset->bAnyChanged()) {
        if (queriedSetUp) {
            return 0;
        }
        queriedSetUp = true;
    }
    reset->InitializeChangedTables();
    QueryOfficers(g, pCoveringLink(links, DATA_KIND_PERSON, CPersonElement::kArrayBytes));
    QueryCatalogues(g);
    QueryForeigners(g);
    return 0;
}
