// The unit source record's builders: from a troop unit, an online card, or an officer.
#include "battle/field/unit_src.h"

#include <cstring>

#include "core/lowlib/ring_string_buffer.h"
#include "core/lowlib/sjis_string.h"
#include "gamedata/game_data.h"
#include "gamedata/net_card.h"
#include "gamedata/net_config.h"
#include "gamedata/person.h"
#include "gamedata/realm/butai.h"

namespace {

// Copies a text of at most sourceBytes bytes (not necessarily terminated) into a field of fieldBytes,
// keeping double-byte characters whole and always terminated.
template <uint32_t N>
void CopyName(char (&field)[N], const void* source, uint32_t sourceBytes)
{
    // One byte of the field is held back for the terminator, so a name field of 5 bytes takes at
    // most 4 bytes of text, which is two double-byte characters.
    const uint32_t room = N - 1u;
    // The count is the smaller of the source's length and the room: a 12-byte source for a 25-byte
    // field asks for 12 bytes, so the copy does not run past a source that fills its record field
    // without a terminator.
    szStrNCpy_s(field, room, static_cast<const char*>(source), sourceBytes < room ? sourceBytes : room);
}

const CPerson* pcUnitSrcPerson(EPerson officer)
{
    // The result may be null for an officer that does not exist; both officer builders test it
    // before reading anything.
    return pcBound(cGetPersonElement()->pcGetPerson(officer));
}

}  // namespace

CUnitSrc::CUnitSrc()
    : uiValid(0), ePerson(static_cast<EPerson>(-1)), szTrailingName{}, szLeadingName{}, szRuby{}, nFace(0),
      eTactics(static_cast<ETactics>(0)), eBushouHeika(static_cast<EHeika>(0)), eHeika(static_cast<EHeika>(0)),
      nHeiryoku(0), nShouhei(0), nEndurancePercent(0), nTousotsu(0), nBuryoku(0), nChiryoku(0), nBravery(0),
      nCondition(0), auiSkill{}
{
}

bool CUnitSrc::bCreate(EButai troop, int32_t leadershipBonus)
{
    const CButai* unit = pcBound(cGetButaiElement()->pcGetButai(troop));
    if (unit == nullptr) {
        return false;
    }
    const EHeika arms = unit->eGetHeika();
    const int32_t soldiers = unit->nGetHeiryoku();
    const int32_t wounded = unit->nGetWounded();
    // The officer overload fills the whole record; the troop unit itself supplies just the
    // commander, arms, soldiers and wounded.
    if (!bCreate(unit->eGetCommander(), arms, soldiers, leadershipBonus)) {
        return false;
    }
    // Written after the officer build, which sets the wounded to 0 and would wipe an earlier
    // value.
    nShouhei = wounded;
    return true;
}

bool CUnitSrc::bCreate(ENetCard card, int32_t experience)
{
    const int32_t level = CNetConfig::nGetLevel(static_cast<uint32_t>(experience));
    const CNetCard* record = pcBound(cGetNetCardElement()->pcGetNetCard(card));
    if (record == nullptr) {
        return false;
    }
    using S = SNetCardSaveData;
    const S* raw = record->pGetRecord();
    // The officer's number is stored without looking him up: names, face and abilities come from
    // the card's own record.
    ePerson = record->eGetPerson();
    CopyName(szLeadingName, raw->pbyGet<S::kFamilyName>(), S::kFamilyName.uiLength);
    CopyName(szTrailingName, raw->pbyGet<S::kGivenName>(), S::kGivenName.uiLength);
    CopyName(szRuby, raw->pbyGet<S::kRubi>(), S::kRubi.uiLength);
    nFace = record->nGetFaceCG();
    eTactics = record->eGetTactics();
    eBushouHeika = record->eGetHeika();
    eHeika = eBushouHeika;
    nHeiryoku = record->nGetSoldier();
    nShouhei = 0;
    nEndurancePercent = kEndurancePercent;
    // Level 1 adds nothing; a card with leadership 70 at level 5 gets 70 + 5 - 1 = 74. Bravery is
    // not raised by the level.
    nTousotsu = record->nGetTousotsu() + level - 1;
    nBuryoku = record->nGetBuryoku() + level - 1;
    nChiryoku = record->nGetChiryoku() + level - 1;
    nBravery = record->nGetValiant();
    nCondition = 0;
    // The loop below writes just the card's own run of skills, so the array is cleared first;
    // otherwise a record built a second time could keep skills of its former unit.
    for (uint32_t& skill : auiSkill) {
        skill = 0;
    }
    for (int32_t k = 0; k < static_cast<int32_t>(S::kSkillNum); ++k) {
        // The card's skill k lands at kSkillFirst + k, because the card numbers its skills from 0
        // and the record uses the battle's numbering.
        auiSkill[S::kSkillFirst + static_cast<uint32_t>(k)] = record->eGetskill(k) != 0 ? 1u : 0u;
    }
    // Set last, when the other fields are filled; the failure return above does not reach it.
    uiValid = 1;
    return true;
}

bool CUnitSrc::bCreate(EPerson officer, EHeika arms, int32_t troops, int32_t leadershipBonus)
{
    ePerson = officer;
    const CPerson* person = pcUnitSrcPerson(officer);
    if (person == nullptr) {
        return false;
    }
    using S = SPersonSaveData;
    const S* raw = person->pGetRecord();
    CopyName(szLeadingName, raw->pbyGet<S::kSeiName>(), S::kSeiName.uiLength);
    CopyName(szTrailingName, raw->pbyGet<S::kMeiName>(), S::kMeiName.uiLength);
    const char* ruby = person->strGetFullNameRuby();
    // A missing reading is replaced by an empty text of length 0, so uiStrLen is not called on
    // null and the field ends up empty.
    CopyName(szRuby, ruby != nullptr ? ruby : "", ruby != nullptr ? uiStrLen(ruby) : 0u);
    nFace = person->nGetFace();
    eTactics = person->eGetTactics();
    eBushouHeika = person->eGetHeika();
    // The unit may fight with arms other than the officer's own, which stay in eBushouHeika.
    eHeika = arms;
    nHeiryoku = troops;
    nShouhei = 0;
    nEndurancePercent = kEndurancePercent;
    nTousotsu = person->nGetTousotsu() + leadershipBonus;
    nBuryoku = person->nGetBuryoku();
    nChiryoku = person->nGetChiryoku();
    nBravery = person->nGetBravery();
    nCondition = person->nGetHealth();
    // The record's index is the skill's number itself, and the loop covers the full array, so no
    // clearing is needed beforehand.
    for (int32_t n = 0; n < kSkillNum; ++n) {
        auiSkill[n] = person->IsGetSkills(static_cast<ESkill>(n)) ? 1u : 0u;
    }
    uiValid = 1;
    return true;
}

bool CUnitSrc::bCreate(EPerson officer)
{
    // Looked up here first because the overload called below stores the officer before its own
    // check; this way a missing officer leaves the record untouched.
    const CPerson* person = pcUnitSrcPerson(officer);
    if (person == nullptr) {
        return false;
    }
    return bCreate(officer, person->eGetHeika(), kOfficerAloneTroops, 0);
}

const char* CUnitSrc::strGetFullName() const
{
    char* text = g_RingStringBuffer.strGetBuffer();
    // The ring hands out used buffers, so the text must be made empty before the first append;
    // otherwise the name would follow an older text.
    std::memset(text, 0, 4);
    szStrCat_s(text, CRingStringBuffer::kBufferSize - 1u, szLeadingName);
    szStrCat_s(text, CRingStringBuffer::kBufferSize - 1u, szTrailingName);
    return text;
}
