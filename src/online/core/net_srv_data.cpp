// The card mode's server data: the block's nested records, its holder, the new block, the validator
// and the login message.
#include "online/core/net_srv_data.h"

#include <cstring>

#include "gamedata/game_data.h"
#include "gamedata/net_config_value.h"
#include "gamedata/net_user_card.h"

// Keeps the player's card-mode state as one raw byte block and gives the program typed,
// range-checked access to it. The holder's getters and setters work on the current block in place,
// and bSrvDataChange compares it with a second copy that these setters leave alone. Card and
// history records are views into the same bytes, so a write through such a pointer changes the
// block and shows up in that comparison. The global starts with card limit 0 and level bonus 0;
// MakeNewSrvData fills a block with the configured values. A block read from elsewhere has to pass
// bCheckSrvData before its kinds and ring index are used.
constinit CNetSrvData g_NetSrvData;
constinit CNetSrvDataCommon g_NetSrvDataCommon;

CNetSrvData* pGetNetSrvData() { return &g_NetSrvData; }

namespace {

constexpr int32_t kLevelBonusEntry = 89;  // the level-limit bonus of a new card
constexpr int32_t kCardLimitEntry = 317;  // the card limit of a new block

// Copies at most bytes - 1 bytes of text (up to its terminator) into a cleared field of bytes.
void PutName(uint8_t* field, uint32_t bytes, const char* text)
{
    // Clearing first supplies the terminator and wipes the tail of a longer old text. Without it
    // the leftover bytes would stay in the block and count as a difference in CmpMem.
    std::memset(field, 0, bytes);
    if (text != nullptr) {
        std::memcpy(field, text, strnlen(text, bytes - 1));
    }
}

// Looks no further than the field itself, so a name without a terminator is detected without
// reading into the bytes behind it.
bool isTerminated(const uint8_t* field, uint32_t bytes) { return std::memchr(field, 0, bytes) != nullptr; }

}  // namespace

uint64_t _SNetCSSrvUserCardData::ullGetId() const { return ulReadNetWord64(aby + kIdOffset); }
void _SNetCSSrvUserCardData::SetId(uint64_t id) { WriteNetWord64(aby + kIdOffset, id); }

void _SNetCSSrvUserCardData::MakeEmpty()
{
    std::memset(aby, 0, sizeof(aby));
    // Zero cannot mark an empty slot, because id 0 and kind 0 are ordinary values to the lookup
    // and the validator. Hence all ones and -1, set after the clearing above.
    SetId(_SNetCsSrvData::kNoCard);
    Set<kCard>(-1);
    Set<kLevelBonus>(nGetNetConfigValue(kLevelBonusEntry));
}

uint64_t _SNetCSSrvHistory::ullGetTime() const { return ulReadNetWord64(aby + kTimeOffset); }
void _SNetCSSrvHistory::SetTime(uint64_t tick) { WriteNetWord64(aby + kTimeOffset, tick); }
uint8_t* _SNetCSSrvHistory::pbyGetSide(uint32_t s) { return s < 2 ? aby + kSideOffset[s] : nullptr; }
const uint8_t* _SNetCSSrvHistory::pbyGetSide(uint32_t s) const { return s < 2 ? aby + kSideOffset[s] : nullptr; }

void _SNetCSSrvHistory::MakeEmpty()
{
    std::memset(aby, 0, sizeof(aby));
    for (uint32_t s = 0; s < 2; ++s) {
        // The default constructor sets parts 3, 12 and 164. Zeroed bytes alone would read as part
        // 0, which is a part number in range.
        const _SNetRecordCardData card;
        std::memcpy(pbyGetSide(s) + _SNetHistorySide2::kRecordCardOffset, card.aby, sizeof(card.aby));
    }
}

uint64_t _SNetCsSrvData::ullGet64(uint32_t offset) const
{
    // The last offset accepted is 34,544, whose eight bytes end the block. Past it the result is
    // 0, not the empty-card id, so callers that need kNoCard test their own index.
    return offset + 8 <= kBytes ? ulReadNetWord64(aby + offset) : 0;
}

void _SNetCsSrvData::Set64(uint32_t offset, uint64_t value)
{
    if (offset + 8 <= kBytes) {
        WriteNetWord64(aby + offset, value);
    }
}

_SNetCSSrvUserCardData* _SNetCsSrvData::psUserCard(uint32_t slot)
{
    // Slot 1,023 starts at 184 + 1,023 * 24 = 24,736 and ends at 24,760, where the main deck
    // begins. The pointer is a view into this block, not a copy.
    return slot < kUserCards ? reinterpret_cast<_SNetCSSrvUserCardData*>(aby + kUserCardOffset + slot * 24) : nullptr;
}

const _SNetCSSrvUserCardData* _SNetCsSrvData::psUserCard(uint32_t slot) const
{
    return slot < kUserCards ? reinterpret_cast<const _SNetCSSrvUserCardData*>(aby + kUserCardOffset + slot * 24)
                             : nullptr;
}

_SNetCSSrvHistory* _SNetCsSrvData::psHistory(uint32_t slot)
{
    return slot < kHistorySlots ? reinterpret_cast<_SNetCSSrvHistory*>(aby + kHistoryOffset + slot * 408) : nullptr;
}

const _SNetCSSrvHistory* _SNetCsSrvData::psHistory(uint32_t slot) const
{
    return slot < kHistorySlots ? reinterpret_cast<const _SNetCSSrvHistory*>(aby + kHistoryOffset + slot * 408)
                                : nullptr;
}

int32_t CmpMem(const void* a, const void* b, uint32_t n)
{
    // memcmp promises only the sign of its result, so the value is reduced to -1, 0 or 1.
    const int r = std::memcmp(a, b, n);
    return r == 0 ? 0 : r < 0 ? -1 : 1;
}

void MakeNewSrvData(_SNetCsSrvData* block)
{
    if (block != nullptr) {
        MakeNewSrvDataShape(*block, nGetNetConfigValue(kCardLimitEntry), nGetNetConfigValue(kLevelBonusEntry));
    }
}

// The first refusal sticks: each loop runs only while refused is null. That also keeps a null
// block from being dereferenced below.
bool bCheckSrvData(_SNetCsSrvData* block, int32_t cardKinds, const char** field)
{
    using S = _SNetCsSrvData;
    const char* refused = nullptr;
    const auto isKind = [cardKinds](int32_t kind) { return kind == -1 || (kind >= 0 && kind < cardKinds); };
    if (block == nullptr) {
        refused = "block";
    } else if (!isTerminated(block->aby + S::kName.uiOffset, S::kName.uiLength)) {
        refused = "name";
    } else if (block->nGet<S::kCardLimit>() > static_cast<int32_t>(S::kUserCards)) {
        refused = "card limit";
    } else if (block->nGet<S::kHistoryIndex>() >= static_cast<int32_t>(S::kHistorySlots)) {
        refused = "history ring index";
    }
    for (uint32_t i = 0; refused == nullptr && i < S::kUserCards; ++i) {
        if (!isKind(block->psUserCard(i)->nGet<_SNetCSSrvUserCardData::kCard>())) {
            refused = "user card kind";
        }
    }
    for (uint32_t i = 0; refused == nullptr && i < S::kHistorySlots; ++i) {
        const _SNetCSSrvHistory& h = *block->psHistory(i);
        // Names are checked in all 20 slots, valid or not, while card kinds are checked only in
        // valid ones. Zeroed names of an unused slot pass, since their first byte is the
        // terminator.
        if (!isTerminated(h.aby + _SNetCSSrvHistory::kName.uiOffset, _SNetCSSrvHistory::kName.uiLength)) {
            refused = "history name";
            break;
        }
        for (uint32_t s = 0; refused == nullptr && s < 2; ++s) {
            const uint8_t* side = h.pbyGetSide(s);
            if (!isTerminated(side + _SNetHistorySide2::kRecordCardOffset, _SNetRecordCardData::kName.uiLength)) {
                refused = "history side name";
            }
            for (uint32_t c = 0; refused == nullptr && h.nGet<_SNetCSSrvHistory::kValid>() != 0 &&
                                 c < _SNetHistorySide2::kCards;
                 ++c) {
                const SRawField kind = _SNetHistorySide2::kCardKind.At(c);
                if (!isKind(nGetRawField(side, kind))) {
                    refused = "history card kind";
                }
            }
        }
    }
    // A block that passes sets *field to null, so the caller need not clear it beforehand.
    if (field != nullptr) {
        *field = refused;
    }
    if (refused != nullptr) {
        return false;
    }
    // The only write to the block, made after all checks, so a refused block stays as it was. A
    // brave of 31,000 becomes 29,999 and -5 becomes 0.
    block->SetMinMax<S::kBrave, 0, S::kMaxBrave>(block->nGet<S::kBrave>());
    return true;
}

bool bCheckSrvData(_SNetCsSrvData* block, const char** field)
{
    // The catalogue has to be loaded first: with a count of 0, a block that owns a card is
    // refused.
    return bCheckSrvData(block, g_GameData.cGetNetCardElement()->nGetCount(), field);
}

bool CNetSrvData::bSrvDataChange() const { return CmpMem(m_Data.aby, m_Old.aby, sizeof(m_Data.aby)) != 0; }

uint64_t CNetSrvData::ullGetMainDeck(uint32_t i) const
{
    return i < kDeckCards ? m_Data.ullGet64(_SNetCsSrvData::kMainDeckOffset + i * 8) : _SNetCsSrvData::kNoCard;
}

void CNetSrvData::SetMainDeck(uint32_t i, uint64_t id)
{
    // This test is needed although Set64 has its own: index 6 would give 24,760 + 48 = 24,808,
    // still inside the block but the first id of the event deck.
    if (i < kDeckCards) {
        m_Data.Set64(_SNetCsSrvData::kMainDeckOffset + i * 8, id);
    }
}

int32_t CNetSrvData::nGetSrvUserCardIdxByUserCardId(uint64_t id) const
{
    // Empty slots carry this id themselves, so without the early return the search would report
    // the first empty slot as a found card.
    if (id == _SNetCsSrvData::kNoCard) {
        return -1;
    }
    for (uint32_t i = 0; i < kUserCards; ++i) {
        if (m_Data.psUserCard(i)->ullGetId() == id) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

const _SNetCSSrvUserCardData* CNetSrvData::psGetSrvUserCardByUserCardId(uint64_t id) const
{
    const int32_t i = nGetSrvUserCardIdxByUserCardId(id);
    return i < 0 ? nullptr : m_Data.psUserCard(static_cast<uint32_t>(i));
}

void CNetSrvData::SetSrvUserCard(uint32_t i, const _SNetCSSrvUserCardData* record)
{
    if (_SNetCSSrvUserCardData* slot = m_Data.psUserCard(i); slot != nullptr && record != nullptr) {
        *slot = *record;
    }
}

void CNetSrvData::DeleteSrvUserCard(uint32_t i)
{
    if (_SNetCSSrvUserCardData* slot = m_Data.psUserCard(i); slot != nullptr) {
        // The slot is emptied where it stands and later cards do not move up, so the slot numbers
        // of the other cards stay valid.
        slot->MakeEmpty();
    }
}

uint8_t CNetSrvData::bCardGet(int32_t kind) const
{
    // The cast turns a negative kind into a huge number, so one comparison refuses both -1 and
    // 1,024.
    return static_cast<uint32_t>(kind) < _SNetCsSrvData::kCardKinds ? m_Data.aby[_SNetCsSrvData::kCardGetOffset + kind]
                                                                     : 0;
}

void CNetSrvData::SetCardGet(int32_t kind, bool got)
{
    if (static_cast<uint32_t>(kind) < _SNetCsSrvData::kCardKinds) {
        m_Data.aby[_SNetCsSrvData::kCardGetOffset + kind] = got ? 1 : 0;
    }
}

void CNetSrvData::SetHistory(uint32_t i, const _SNetCSSrvHistory* record)
{
    if (_SNetCSSrvHistory* slot = m_Data.psHistory(i); slot != nullptr && record != nullptr) {
        *slot = *record;
    }
}

namespace {

// The flag byte of an entry split over two areas; -1 past the second.
int32_t nFlagOffset(int32_t n, uint32_t firstCount, uint32_t total, uint32_t first, uint32_t second)
{
    if (n < 0 || static_cast<uint32_t>(n) >= total) {
        return -1;
    }
    const uint32_t u = static_cast<uint32_t>(n);
    // With the part areas, part 229 gives 34,062 + 229 = 34,291 and part 230 gives 34,351 + 0. The
    // bytes between the areas belong to other fields, so one running offset would overwrite them.
    return static_cast<int32_t>(u < firstCount ? first + u : second + (u - firstCount));
}

int32_t nPartsOffset(int32_t part)
{
    using S = _SNetCsSrvData;
    return nFlagOffset(part, S::kPartsArea0, S::kPartsNum, S::kPartsGetOffset0, S::kPartsGetOffset1);
}

int32_t nHisakuOffset(int32_t plan)
{
    using S = _SNetCsSrvData;
    return nFlagOffset(plan, S::kHisakuArea0, S::kHisakuNum, S::kHisakuGetOffset0, S::kHisakuGetOffset1);
}

}  // namespace

bool CNetSrvData::bPartsGet(int32_t part) const
{
    const int32_t at = nPartsOffset(part);
    return at >= 0 && m_Data.aby[at] != 0;
}

void CNetSrvData::SetPartsGet(int32_t part)
{
    if (const int32_t at = nPartsOffset(part); at >= 0) {
        m_Data.aby[at] = 1;
    }
}

bool CNetSrvData::bHisakuGet(int32_t plan) const
{
    const int32_t at = nHisakuOffset(plan);
    return at >= 0 && m_Data.aby[at] != 0;
}

void CNetSrvData::SetHisakuGet(int32_t plan)
{
    if (const int32_t at = nHisakuOffset(plan); at >= 0) {
        m_Data.aby[at] = 1;
    }
}

bool CNetSrvData::IsPlatForm(uint32_t n) const { return n < 8 && ((m_Data.nGet<_SNetCsSrvData::kPlatform>() >> n) & 1) != 0; }

void CNetSrvData::SetPlatForm(uint32_t n, bool on)
{
    if (n < 8) {
        const int32_t bits = m_Data.nGet<_SNetCsSrvData::kPlatform>();
        // The other bits are kept: with bits 0101, switching 1 on gives 0111 and switching 0 off
        // gives 0100. The field is one byte, hence the limit of 8.
        m_Data.Set<_SNetCsSrvData::kPlatform>(on ? (bits | (1 << n)) : (bits & ~(1 << n)));
    }
}

bool CNetSrvData::bEarlyLimitedFlag() const { return m_Data.nGet<_SNetCsSrvData::kEarlyPlayer>() != 0; }
void CNetSrvData::SetEarlyLimitedFlag() { m_Data.Set<_SNetCsSrvData::kEarlyPlayer>(1); }

bool CNetSrvData::IsGetCollaboFlag(uint32_t c) const
{
    return c < 8 && ((m_Data.nGet<_SNetCsSrvData::kCollabo>() >> c) & 1) != 0;
}

void CNetSrvData::SetCollaboFlag(uint32_t c)
{
    if (c < 8) {
        m_Data.Set<_SNetCsSrvData::kCollabo>(m_Data.nGet<_SNetCsSrvData::kCollabo>() | (1 << c));
    }
}

void CNetSrvData::SetCollaboAvatarTime(uint64_t tick) { m_Data.Set64(_SNetCsSrvData::kCollaboAvatarTimeOffset, tick); }
void CNetSrvData::SetLastSaveTime(uint64_t tick) { m_Data.Set64(_SNetCsSrvData::kLastSaveTimeOffset, tick); }

void CNetSrvData::SetLoginTime(const uint64_t* tick)
{
    // A null pointer keeps the time already stored.
    if (tick != nullptr) {
        m_Data.Set64(_SNetCsSrvData::kLoginTimeOffset, *tick);
    }
}

void CNetSrvData::SetLastPlaypointTime(const uint64_t* tick)
{
    if (tick != nullptr) {
        m_Data.Set64(_SNetCsSrvData::kLastPlayPointTimeOffset, *tick);
    }
}

void CNetSrvData::SetName(const char* text) { PutName(m_Data.aby, _SNetCsSrvData::kNameBytes, text); }

void CNetSrvData::GetName(char out[_SNetCsSrvData::kNameBytes]) const
{
    // Copies 16 bytes whatever they hold and then writes the terminator itself, so the result ends
    // even if the stored name has none.
    std::memcpy(out, m_Data.aby + _SNetCsSrvData::kName.uiOffset, _SNetCsSrvData::kNameBytes - 1);
    out[_SNetCsSrvData::kNameBytes - 1] = '\0';
}

void CNetSrvDataCommon::SetLoginMessage(const char* text)
{
    PutName(reinterpret_cast<uint8_t*>(m_szLoginMessage), kLoginMessageBytes, text);
}
