// The scenario builder: the kinds' forms taken from the game's tables, record editing and the file.
#include "content_builder/scenario_builder.h"

#include <cstdio>
#include <cstdlib>

#include "gamedata/game_data.h"

namespace content_builder {

namespace {

// The form of a one-array table, from the table class itself.
template <class TTable>
constexpr SKindForm FormOf()
{
    // The requires-expression depends on TTable, so a table class without nGetLoadedCount gives
    // false here instead of failing to compile. The constructor and SetCount both go by this flag.
    constexpr bool counted = requires(const TTable& t) { t.nGetLoadedCount(); };
    return SKindForm{TTable::kDataKind, TTable::kRecordBytes, TTable::kCapacity, counted};
}
// The two forms of a two-array table.
template <class TTable>
constexpr SKindForm FirstFormOf()
{
    return SKindForm{TTable::kDataKind, static_cast<uint32_t>(sizeof(typename TTable::SRecord)), TTable::kCapacity, false};
}
template <class TTable>
constexpr SKindForm SecondFormOf()
{
    // Both arrays of such a table share kCapacity, but each has its own kind number and record
    // type, so each gets a row and a link of its own.
    return SKindForm{TTable::kDataKind2, static_cast<uint32_t>(sizeof(typename TTable::SRecord2)), TTable::kCapacity,
                     false};
}

// The biographies' kinds are listed by the scenario format, but their tables read nothing.
constexpr SKindForm kPersonBiographyForm{DATA_KIND_PERSON_BIOGRAPHY, 1, 0, false};
// The capacity of 0 makes the link empty, and the record size of 1 keeps uiGetRecordCount from
// dividing by zero.
constexpr SKindForm kItemBiographyForm{DATA_KIND_ITEM_BIOGRAPHY, 1, 0, false};

// A new row must go at its kind's place in the numbering, not at the end, or the static_assert
// below stops the build. A table with two arrays needs both its rows.
constexpr SKindForm kTableKindForms[] = {
    FormOf<CActionUnitElement>(),
    FormOf<CButaiElement>(),
    FormOf<CCityElement>(),
    FormOf<CCityTypeElement>(),
    FormOf<CDistrictElement>(),
    FormOf<CEventSaveDataElement>(),
    FirstFormOf<CForceElement>(),
    SecondFormOf<CForceElement>(),
    FormOf<CGunzeiElement>(),
    FormOf<CHeikaElement>(),
    FormOf<CHisakuElement>(),
    FormOf<CHouseElement>(),
    FormOf<CHouseDesignElement>(),
    FormOf<CItemElement>(),
    FormOf<CKingdomElement>(),
    FormOf<CPersonElement>(),
    FormOf<CRankElement>(),
    FormOf<CResultElement>(),
    FormOf<CSingleCombatCardElement>(),
    FormOf<CSkillElement>(),
    FormOf<CTacticsElement>(),
    FormOf<CTechnologyElement>(),
    FormOf<CMakeNameElement>(),
    FormOf<CKaisouDataElement>(),
    FormOf<CKaisouDataKindElement>(),
    kPersonBiographyForm,
    FormOf<CPetitionElement>(),
    FormOf<CNetCardElement>(),
    FormOf<CNetComposeElement>(),
    FormOf<CNetPartsElement>(),
    FormOf<CNetItemElement>(),
    FormOf<CBattekiTrainingElement>(),
    FormOf<CBattekiExpeditionElement>(),
    FormOf<CTrophyElement>(),
    kItemBiographyForm,
    FormOf<CCityTechElement>(),
    FormOf<CForeignerElement>(),
    FormOf<CForeignerGunzeiElement>(),
    FormOf<CComboElement>(),
    FirstFormOf<CForeignerForceElement>(),
    SecondFormOf<CForeignerForceElement>(),
    FormOf<CForeignerCityElement>(),
    FormOf<CForeignerDistrictElement>(),
    FormOf<CCityTechEntityElement>(),
    FormOf<CCampaignStageElement>(),
    FormOf<CKizunaElement>(),
};

constexpr bool isAscending()
{
    for (size_t i = 1; i < std::size(kTableKindForms); ++i) {
        // Equal neighbours fail as well as falling ones, so a kind listed twice is caught by the
        // same test.
        if (kTableKindForms[i - 1].eKind >= kTableKindForms[i].eKind) {
            return false;
        }
    }
    return true;
}
static_assert(isAscending(), "the table kinds are listed once each, in kind order");

// Ends the process, so callers may use the form or iterator they have just checked without a
// fallback path. SetCount passes its count as the slot.
[[noreturn]] void Misuse(const char* what, uint32_t kind, uint32_t slot)
{
    std::fprintf(stderr, "content builder: %s (kind %u, slot %u)\n", what, kind, slot);
    std::abort();
}

}  // namespace

std::span<const SKindForm> GetTableKindForms() { return kTableKindForms; }

const SKindForm* pFindKindForm(EDataKind kind)
{
    for (const SKindForm& form : kTableKindForms) {
        if (form.eKind == kind) {
            return &form;
        }
    }
    return nullptr;
}

CScenarioBuilder::CScenarioBuilder(int32_t scenario)
{
    m_Header.Set<SScenarioHeader::kScenario>(scenario);
    for (uint32_t i = 0; i < SGameBlock::kForceOrderNum; ++i) {
        m_GameBlock.SetAt<SGameBlock::kForceOrder>(i, -1);
    }
    for (uint32_t i = 0; i < SGameBlock::kPetitionSlots; ++i) {
        m_GameBlock.SetAt<SGameBlock::kPetition>(i, -1);
    }
    m_GameBlock.Set<SGameBlock::kUnionField>(-1);
    for (const SKindForm& form : kTableKindForms) {
        // A counted table starts with an empty link, a fixed one with capacity times record size
        // zero bytes. The product is taken in size_t, not in 32 bits.
        m_Tables[form.eKind] = Bytes(form.bCounted ? 0 : size_t{form.uiCapacity} * form.uiRecordBytes, 0);
    }
    // Action units start at their defaults (free slots), each carrying its own number.
    EditAllRecords<SActionUnitSaveData>(DATA_KIND_ACTION_UNIT, [](SActionUnitSaveData& r, uint32_t slot) {
        // The assignment overwrites the whole record, so the number has to be set after it. The
        // loop above must already have made the table, since EditAllRecords takes its count from
        // the link's size.
        r = SActionUnitSaveData();
        r.Set<SActionUnitSaveData::kNumber>(static_cast<int32_t>(slot));
    });
}

uint32_t CScenarioBuilder::uiGetRecordCount(EDataKind kind) const
{
    const SKindForm* form = pFindKindForm(kind);
    const auto it = m_Tables.find(kind);
    if (form == nullptr || it == m_Tables.end()) {
        return 0;
    }
    // The count follows the link's present size, not the capacity, and an incomplete last record
    // is dropped: 20 bytes of 8-byte records count as 2.
    return static_cast<uint32_t>(it->second.size() / form->uiRecordBytes);
}

void CScenarioBuilder::SetCount(EDataKind kind, uint32_t count)
{
    const SKindForm* form = pFindKindForm(kind);
    if (form == nullptr || !form->bCounted) {
        Misuse("SetCount of a kind without a loaded count", kind, count);
    }
    // A count above the capacity is cut down to it, so 12 asked of a table of 10 gives 10. Records
    // below the new count keep their contents, and a removed kind becomes present again.
    m_Tables[kind].resize(size_t{count < form->uiCapacity ? count : form->uiCapacity} * form->uiRecordBytes, 0);
}

// The reference points into the builder's own storage, so later edits show through it and Remove
// of the kind leaves it dangling.
const Bytes& CScenarioBuilder::GetLink(EDataKind kind) const
{
    const auto it = m_Tables.find(kind);
    if (it == m_Tables.end()) {
        Misuse("GetLink of a kind that is not present", kind, 0);
    }
    return it->second;
}

// Neither the length nor the kind is checked here; record access afterwards is bounded by the new
// length. A removed table kind becomes present again.
void CScenarioBuilder::SetLink(EDataKind kind, Bytes data) { m_Tables[kind] = std::move(data); }

// For the header and the game block only the flag changes and their contents stay, while a table's
// bytes are discarded. Links added by AddExtraLink are not touched, even those of the same kind.
void CScenarioBuilder::Remove(EDataKind kind)
{
    if (kind == DATA_KIND_SCENARIO_HEADER) {
        m_bHeader = false;
    } else if (kind == DATA_KIND_GAME_BLOCK) {
        m_bGameBlock = false;
    } else {
        m_Tables.erase(kind);
    }
}

bool CScenarioBuilder::isPresent(EDataKind kind) const
{
    if (kind == DATA_KIND_SCENARIO_HEADER) {
        return m_bHeader;
    }
    if (kind == DATA_KIND_GAME_BLOCK) {
        return m_bGameBlock;
    }
    return m_Tables.count(kind) != 0;
}

void CScenarioBuilder::AddExtraLink(uint32_t kind, Bytes data) { m_Extra.push_back(SKindLink{kind, std::move(data)}); }

uint8_t* CScenarioBuilder::pRecordBytes(EDataKind kind, uint32_t slot, uint32_t recordBytes)
{
    // The cast is sound because this overload is only reached through a non-const builder, so the
    // bytes are not const objects.
    return const_cast<uint8_t*>(static_cast<const CScenarioBuilder*>(this)->pRecordBytes(kind, slot, recordBytes));
}

const uint8_t* CScenarioBuilder::pRecordBytes(EDataKind kind, uint32_t slot, uint32_t recordBytes) const
{
    const SKindForm* form = pFindKindForm(kind);
    const auto it = m_Tables.find(kind);
    // Comparing the record size catches a TRecord that belongs to another kind, as long as the two
    // sizes differ.
    if (form == nullptr || it == m_Tables.end() || form->uiRecordBytes != recordBytes) {
        Misuse("a record of a kind that is not present or of another size", kind, slot);
    }
    // The bound is the link's actual size, which SetLink may have made shorter than the table.
    // With 24 bytes of 8-byte records, slot 2 ends at 24 and passes, and slot 3 would end at 32
    // and aborts. Widening the slot before adding 1 keeps the largest slot number from wrapping to
    // 0 where size_t is 64 bits.
    if ((size_t{slot} + 1) * recordBytes > it->second.size()) {
        Misuse("a record past the link", kind, slot);
    }
    return it->second.data() + size_t{slot} * recordBytes;
}

// The order here has to match Build step for step, since the list is meant to describe the file
// Build writes.
std::vector<uint32_t> CScenarioBuilder::GetKindList() const
{
    std::vector<uint32_t> kinds;
    if (m_bHeader) {
        kinds.push_back(DATA_KIND_SCENARIO_HEADER);
    }
    if (m_bGameBlock) {
        kinds.push_back(DATA_KIND_GAME_BLOCK);
    }
    for (const auto& [kind, data] : m_Tables) {
        kinds.push_back(kind);
    }
    for (const SKindLink& link : m_Extra) {
        kinds.push_back(link.uiKind);
    }
    return kinds;
}

// Works on copies of the links, so the builder is unchanged and can be edited further and built
// again.
Bytes CScenarioBuilder::Build(uint32_t headerWord) const
{
    std::vector<SKindLink> links;
    if (m_bHeader) {
        links.push_back(SKindLink{DATA_KIND_SCENARIO_HEADER, Bytes(m_Header.aby, m_Header.aby + sizeof(m_Header.aby))});
    }
    if (m_bGameBlock) {
        links.push_back(
            SKindLink{DATA_KIND_GAME_BLOCK, Bytes(m_GameBlock.aby, m_GameBlock.aby + sizeof(m_GameBlock.aby))});
    }
    // The map is keyed by kind number, so walking it gives the tables in kind order without
    // sorting.
    for (const auto& [kind, data] : m_Tables) {
        links.push_back(SKindLink{kind, data});
    }
    // Extra links are appended as they are, not merged, so a kind that is already present appears
    // twice in the file.
    links.insert(links.end(), m_Extra.begin(), m_Extra.end());
    return BuildScenarioFormatFile(links, headerWord);
}

}  // namespace content_builder
