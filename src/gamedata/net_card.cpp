// The online card catalogue: the card's names, skills, biography, gainable and campaign tests,
// categories and the fields packed in the online configuration.
#include "gamedata/net_card.h"

#include <cstring>

#include "core/lowlib/ring_string_buffer.h"
#include "gamedata/game_data.h"
#include "gamedata/net_config_value.h"
#include "gamedata/realm/city_kinds.h"
#include "online/core/net_srv_data.h"
#include "params/param_person.h"

namespace {

// Appends at most length bytes of a text field (up to its first zero) to out, which holds used bytes
// of a ring buffer; returns the new length.
uint32_t uiAppendField(char* out, uint32_t used, const uint8_t* field, uint32_t length)
{
    // Stopping at kBufferSize - 1 keeps one byte free, so the terminator written after the loop
    // still fits in a full buffer. A field that fills its whole length carries no zero and ends by
    // length alone.
    for (uint32_t i = 0; i < length && field[i] != 0 && used < CRingStringBuffer::kBufferSize - 1; ++i) {
        out[used++] = static_cast<char>(field[i]);
    }
    out[used] = '\0';
    return used;
}

}  // namespace

const char* CNetCard::strGetFullName() const
{
    char* out = g_RingStringBuffer.strGetBuffer();
    if (m_pRecord == nullptr) {
        return out;
    }
    uint32_t used = uiAppendField(out, 0, m_pRecord->pbyGet<S::kFamilyName>(), S::kFamilyName.uiLength);
    // The second append starts at the length the first one returned and so overwrites its
    // terminator. After a family name of 3 bytes the given name begins at out[3].
    used = uiAppendField(out, used, m_pRecord->pbyGet<S::kGivenName>(), S::kGivenName.uiLength);
    (void)used;
    return out;
}

const char* CNetCard::strGetRubi() const
{
    if (m_pRecord == nullptr) {
        return "";
    }
    return strGetRecordText(m_pRecord->pbyGet<S::kRubi>(), S::kRubi.uiLength);
}

int32_t CNetCard::eGetskill(int32_t i) const
{
    if (m_pRecord == nullptr || i < 0) {
        return 0;
    }
    return m_pRecord->nGetAt<S::kSkill>(static_cast<uint32_t>(i));
}

int32_t CNetCard::eGetCardSkill(int32_t n) const
{
    if (n < 0) {
        return -1;
    }
    int32_t found = 0;
    // The skill words serve as presence marks here, and the position of a non-zero word gives the
    // skill. With only words 2 and 5 set, n = 0 gives 12, n = 1 gives 15 and n = 2 gives -1. An
    // unbound card reads 0 for each word and also ends at -1.
    for (int32_t i = 0; i < static_cast<int32_t>(S::kSkillNum); ++i) {
        if (eGetskill(i) != 0) {
            if (found == n) {
                return static_cast<int32_t>(S::kSkillFirst) + i;
            }
            ++found;
        }
    }
    return -1;
}

const char* CNetCard::strGetRetsuden() const
{
    if (m_pRecord == nullptr || nGet<S::kRetsuden>() != -1) {
        return "";
    }
    CPerson* person = cGetPersonElement()->pcGetPerson(eGetPerson());
    if (person == nullptr || person->pGetRecord() == nullptr) {
        return "";
    }
    return SParamPerson::str_retsuden(person);
}

bool CNetCard::bGainableCard() const
{
    if (m_pRecord == nullptr) {
        return false;
    }
    const int32_t card = nGet<S::kNumber>();
    // The number picks an entry and a bit below, so it must be in range first: 0..807 stays within
    // entries 362..387, and a negative number would give a negative shift.
    if (card < 0 || card >= kCardNum) {
        return false;
    }
    // Each entry holds 32 cards, lowest bit first: card 100 is bit 4 of entry 365. A missing entry
    // reads 0, so its cards are not gainable.
    const uint32_t bits = static_cast<uint32_t>(nGetNetConfigValue(kGainableEntry + card / 32));
    return ((bits >> (card % 32)) & 1u) != 0;
}

bool CNetCard::bCampaignCard() const
{
    // The record test matters because nGet gives 0 while unbound, which would otherwise match a
    // campaign number of 0.
    return m_pRecord != nullptr && nGet<S::kCampaign>() == pGetNetSrvData()->nGetCampaign();
}

int32_t CNetCard::nGetcategory_0() const
{
    if (!bGainableCard()) {
        return 0;
    }
    const int32_t category = nGet<S::kCategory0>();
    // The campaign bit is decided here whatever the stored byte says: 0x05 becomes 0x85 during the
    // card's campaign, and a stored 0x85 becomes 0x05 outside it.
    return bCampaignCard() ? (category | kCampaignBit) : (category & ~kCampaignBit);
}

int32_t CNetCard::nGetcategory_1() const { return bGainableCard() ? nGet<S::kCategory1>() : 0; }

bool CNetCard::bHeikaCard(int32_t type) const
{
    if (m_pRecord == nullptr) {
        return false;
    }
    const CHeika* heika = cGetHeikaElement()->pcGetHeika(eGetHeika());
    if (heika == nullptr || heika->pGetRecord() == nullptr) {
        return false;
    }
    return heika->pGetRecord()->nGet<SHeikaSaveData::kEquipType>() == type;
}

int32_t CNetCard::nGetDataFromConfig(int32_t n, int32_t first, int32_t last) const
{
    if (m_pRecord == nullptr || n < 1 || n > 32) {
        return 0;
    }
    const int32_t card = nGet<S::kNumber>();
    if (card < 0 || card >= kCardNum) {
        return 0;
    }
    // Fields do not straddle entries, so for n = 3 an entry holds 10 cards and its top 2 bits go
    // unused. Card 25 then has q = 2 and r = 5, which is bits 15..17 of entry first + 2.
    const int32_t perEntry = 32 / n;
    const int32_t q = card / perEntry;
    const int32_t r = card - q * perEntry;
    if (first + q > last) {
        return 0;
    }
    const uint32_t shift = static_cast<uint32_t>(r * n);
    if (shift >= 32) {
        return 0;
    }
    // Shifting a 32-bit value by 32 is undefined in C++, so the full-width field gets its mask
    // directly.
    const uint32_t mask = n == 32 ? 0xFFFFFFFFu : ((1u << n) - 1u);
    return static_cast<int32_t>((static_cast<uint32_t>(nGetNetConfigValue(first + q)) >> shift) & mask);
}
