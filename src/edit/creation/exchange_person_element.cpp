// The exchange-officer table: its entries, copies and streams, and the conversions of the older
// edition's and the previous title's officer records.
#include "edit/creation/exchange_person_element.h"

#include <cstring>

#include "core/file/game_file.h"
#include "core/lowlib/sjis_string.h"
#include "gamedata/make_person.h"
#include "gamedata/person.h"
#include "shell/game_helpers.h"

namespace {

using S = SPersonSaveData;

// The fields both records hold at the same offsets and bits.
constexpr SRawField kSharedFields[] = {
    S::kSex,
    RawSignedBits(56, 31, 8),  // portrait and the carried value
    RawU32(60),                // birth, debut and death years, death reason
    S::kTousotsuBase,
    S::kBuryokuBase,
    S::kChiryokuBase,
    S::kSeijiBase,
    RawSignedBits(152, 31, 8),  // bravery, rank, status, affinity
    RawSignedBits(156, 31, 8),  // blood line, father
    S::kMother,
    RawU32(164),
    RawU32(168),
    RawU32(172),  // the three spouses
    S::kBrotherInLaw,
    S::kCharacter,
    S::kVoiceType,
    S::kCarry220,
    S::kGiri,
    RawSignedBits(224, 31, 7),  // loyalty, salary
    RawSignedBits(228, 31, 2),  // service year, district, location
    RawSignedBits(232, 31, 8),  // building, done flag, refused force, health, nature rank
    RawSignedBits(236, 31, 2),  // capture month and the two carried values
    S::kTousotsuGrow,
    S::kBuryokuGrow,
    S::kChiryokuGrow,
    S::kSeijiGrow,
};

// The older record's texts, each copied into the field of the same place and width.
constexpr SRawBytes kTexts[] = {S::kMeiName, S::kSeiName, S::kRuby, S::kAzaName, S::kAzaRuby};
// The widest of them.
constexpr uint32_t kTextWidthMax = 25;

// A text copied as a terminated text cut to its field: at most width - 1 bytes and the terminator,
// the bytes after the terminator left as they were. The source is never read past its own field.
void CopyText(uint8_t* dst, const uint8_t* src, uint32_t width) {
    // One byte wider than the widest field and zeroed, so the copy is terminated even when the
    // source fills its whole field without a terminator.
    char text[kTextWidthMax + 1] = {};
    std::memcpy(text, src, width < kTextWidthMax ? width : kTextWidthMax);
    szStrCpy_s(reinterpret_cast<char*>(dst), width - 1, text);
}

// One descriptor serves both the read and the write, so this suits only fields lying at the same
// offset and bits in the two records.
void CopyField(S& dst, const SOriginalPersonSaveData& src, SRawField field) {
    SetRawField(dst.aby, field, nGetRawField(src.aby, field));
}

using SB = SPersonBiographySaveData;
using SV = SVelqMakePerson;

// The value written to a reference field that points at nobody.
constexpr int32_t kNoneRef = -1;
// An empty made officer's values.
constexpr int32_t kEmptyFace = 1200;
// Only ConvertVelq uses this one; an emptied entry has sex 0 and therefore takes the other
// portrait.
constexpr int32_t kEmptyFemaleFace = 1250;
constexpr int32_t kEmptyAbility = 70;
constexpr int32_t kEmptyBirthYear = 170;
constexpr int32_t kEmptyDebutYear = 184;
constexpr int32_t kEmptyDeathYear = 268;
constexpr int32_t kEmptyBravery = 3;
constexpr int32_t kEmptyGiri = 4;
// Added to the birth year when a record brings no debut year. It agrees with the empty officer's
// values: 170 + 14 = 184.
constexpr int32_t kDebutAge = 14;
// The previous title's biography text: at most this many characters.
constexpr uint32_t kVelqBiographyMax = 582;
// Voice types of the previous title's voice kinds 0..4, and of any other kind.
constexpr int32_t kVelqVoice[] = {5, 8, 1, 2, 10};
constexpr int32_t kVelqVoiceOther = 12;
// Troop arms of the strongest aptitude 0..3.
constexpr int32_t kVelqHeika[] = {0, 0, 2, 1};

// The previous title's special abilities that carry a skill, as (ability, skill).
constexpr int32_t kVelqSkill[][2] = {
    {0, 10},  {1, 12},  {2, 12},  {4, 13},  {5, 13},  {7, 8},   {10, 7},  {17, 15}, {19, 7},  {21, 5},
    {24, 16}, {38, 13}, {39, 10}, {40, 10}, {41, 11}, {46, 16}, {47, 13}, {48, 10}, {57, 19}, {60, 17},
    {61, 17}, {63, 18}, {64, 18}, {65, 19}, {72, 17}, {73, 17}, {74, 17}, {75, 3},  {76, 3},  {77, 8},
    {78, 1},  {79, 4},  {80, 0},  {81, 4},  {82, 16}, {83, 16}, {84, 4},  {85, 6},  {86, 9},  {87, 0},
    {88, 1},  {89, 0},  {90, 1},  {96, 2},  {97, 1},  {98, 1},
};
// The tactic of each special ability 0..77; -1 where the bravery kind decides.
constexpr int32_t kVelqTactics[] = {
    54, 16, 16, 15, 15, 15, 15, 14, 31, 5,  11, 0,  30, 5,  5,  30, 28, 12, 5,  -1, -1, -1, 22, 30, -1, 4,
    1,  6,  6,  38, 21, 6,  -1, 15, 8,  8,  9,  10, -1, 35, 54, 37, 41, 41, 42, 43, 13, -1, 53, 17, 19, 0,
    7,  29, 27, 17, 29, 50, 24, 23, 26, 31, 55, 47, 48, 46, 56, 49, 45, 24, 17, 24, 31, 31, 31, 31, 31, 14,
};
// The table is indexed directly by ability number, so a dropped or added entry would shift every
// tactic after it.
static_assert(sizeof(kVelqTactics) / sizeof(kVelqTactics[0]) == 78);
// The tactic of each bravery kind 0..2.
constexpr int32_t kKindTactics[] = {6, 7, 1};

// A text of the previous title's record, never read past its field: copied with a terminator.
template <uint32_t N>
struct STextCopy {
    // Zeroed with one byte to spare: copying all N source bytes still leaves a terminator behind
    // them.
    char sz[N + 1] = {};
    explicit STextCopy(const uint8_t* src) { std::memcpy(sz, src, N); }
};


}  // namespace

// ---- CExchangePerson ----

void CExchangePerson::Initialize(const SExchangePersonInit& init) {
    // The entry borrows all three pointers. The table owns the arrays, and binds the entry before
    // calling InvalidatePerson, which does nothing without a record.
    CPerson::Initialize(SPersonInit{init.pRecord});
    m_pLink = init.pLink;
    m_pBiography = init.pBiography;
}

// The table runs this on creation, on Clear and after a short read. It touches neither the
// officer's number nor the link word and biography, so bFailRead sets the numbers itself
// afterwards.
void CExchangePerson::InvalidatePerson() {
    if (m_pRecord == nullptr) {
        return;
    }
    SPersonSaveData& r = *m_pRecord;
    // Each text is zeroed over its full width, so nothing of a longer earlier name remains behind
    // the terminator.
    for (const SRawBytes& text : kTexts) {
        std::memset(r.aby + text.uiOffset, 0, text.uiLength);
    }
    r.Set<SPersonSaveData::kSex>(0);
    r.Set<SPersonSaveData::kFace>(kEmptyFace);
    r.Set<SPersonSaveData::kTousotsuBase>(kEmptyAbility);
    r.Set<SPersonSaveData::kBuryokuBase>(kEmptyAbility);
    r.Set<SPersonSaveData::kChiryokuBase>(kEmptyAbility);
    r.Set<SPersonSaveData::kSeijiBase>(kEmptyAbility);
    // Each skill is an element of its own, so all of them have to be cleared one by one.
    for (uint32_t i = 0; i < SPersonSaveData::kSkill.uiCount; ++i) {
        r.SetAt<SPersonSaveData::kSkill>(i, 0);
    }
    r.Set<SPersonSaveData::kHeika>(0);
    r.Set<SPersonSaveData::kTactics>(0);
    r.Set<SPersonSaveData::kBirthYear>(kEmptyBirthYear);
    r.Set<SPersonSaveData::kDebutYear>(kEmptyDebutYear);
    r.Set<SPersonSaveData::kDeathYear>(kEmptyDeathYear);
    r.Set<SPersonSaveData::kBravery>(kEmptyBravery);
    r.Set<SPersonSaveData::kRank>(kNoneRef);
    r.Set<SPersonSaveData::kAffinity>(0);
    r.Set<SPersonSaveData::kMibun>(kMibunShibou);
    r.Set<SPersonSaveData::kFather>(kNoneRef);
    r.Set<SPersonSaveData::kMother>(kNoneRef);
    r.Set<SPersonSaveData::kBrotherInLaw>(kNoneRef);
    for (uint32_t i = 0; i < kMateNum; ++i) {
        r.SetAt<SPersonSaveData::kMatePerson>(i, kNoneRef);
    }
    // Favorites and hates are cleared together, which relies on both arrays holding at least
    // kFavoriteNum elements.
    for (uint32_t i = 0; i < kFavoriteNum; ++i) {
        r.SetAt<SPersonSaveData::kFavorites>(i, kNoneRef);
        r.SetAt<SPersonSaveData::kHates>(i, kNoneRef);
    }
    r.Set<SPersonSaveData::kVoiceType>(0);
    r.Set<SPersonSaveData::kGiri>(kEmptyGiri);
    r.Set<SPersonSaveData::kDistrict>(kNoneRef);
    r.Set<SPersonSaveData::kLocation>(kNoneRef);
    r.Set<SPersonSaveData::kHouse>(kNoneRef);
}

// ---- CExchangePersonElement ----

CExchangePersonElement::~CExchangePersonElement() = default;

// Passes the raw records on to the table, which keeps the numbers of whichever side receives the
// copy. A slot without a biography is still copied: the entry gets an empty text.
void CExchangePersonElement::CopyData(EExchangePerson n, CPerson* person, CMakePerson* slot, int32_t toExchange) {
    if (person == nullptr || slot == nullptr) {
        return;
    }
    CPersonBiography* biography = slot->pcGetPersonBiographyData();
    m_Table.Copy(static_cast<uint32_t>(n), person->pGetRecord(), slot->pGetRecord(),
                 biography != nullptr ? biography->pGetRecord() : nullptr, toExchange);
}

bool CExchangePersonElement::LoadOriginal(CFile& file, EExchangePerson n) {
    const auto i = static_cast<uint32_t>(n);
    // The cast to unsigned lets one comparison refuse negative numbers too: -1 becomes
    // 4,294,967,295. The check has to come before the table's pointers are dereferenced below, as
    // they are null for a bad index.
    if (!isCreated() || i >= kEntryNum) {
        return false;
    }
    // The older record goes through a local buffer, so a short read never leaves a half-converted
    // officer; the entry is emptied instead.
    SOriginalPersonSaveData scratch;
    if (!bReadWholeFromFile(file, scratch.aby, sizeof(scratch.aby))) {
        return m_Table.bFailRead(i);
    }
    // After the 260 bytes of the officer the stream goes on as in the current form: 4 bytes of
    // link word and 1,020 of biography, 1,284 in all. bLoadTail reads these and sets the numbers
    // last, since the link word and biography read from the file bring their own.
    ConvertOriginal(*m_Table.pGetRecord(i), scratch);
    return m_Table.bLoadTail(file, i);
}

bool CExchangePersonElement::LoadVelq(CFile& file, EExchangePerson n) {
    const auto i = static_cast<uint32_t>(n);
    if (!isCreated() || i >= kEntryNum) {
        return false;
    }
    SVelqMakePerson scratch;
    if (!bReadWholeFromFile(file, scratch.aby, sizeof(scratch.aby))) {
        return m_Table.bFailRead(i);
    }
    // All 860 bytes are already read and hold the biography as well, so no tail follows. The
    // conversion fills the link word and the text in place, and SetNumbers then ties all three
    // parts to entry n.
    ConvertVelq(*m_Table.pGetRecord(i), *m_Table.pGetLink(i), *m_Table.pGetBiography(i), scratch);
    m_Table.SetNumbers(i);
    return true;
}

int32_t CExchangePersonElement::ConvertOriginal(SPersonSaveData& dst, const SOriginalPersonSaveData& src) {
    for (const SRawBytes& text : kTexts) {
        CopyText(dst.aby + text.uiOffset, src.aby + text.uiOffset, text.uiLength);
    }
    for (const SRawField& field : kSharedFields) {
        CopyField(dst, src, field);
    }
    // The count of the favorites drives both copies, so the two arrays must be of equal length.
    for (uint32_t i = 0; i < S::kFavorites.uiCount; ++i) {
        CopyField(dst, src, S::kFavorites.At(i));
        CopyField(dst, src, S::kHates.At(i));
    }
    for (uint32_t i = 0; i < S::kSkill.uiCount; ++i) {
        CopyField(dst, src, S::kSkill.At(i));
    }
    // These two are left out of kSharedFields because the older record packs them into one word:
    // bits 31..27 hold the troop arm and bits 26..18 the tactic. They are read with the older
    // descriptors and written with the current ones.
    dst.Set<S::kHeika>(src.nGet<SOriginalPersonSaveData::kHeika>());
    dst.Set<S::kTactics>(src.nGet<SOriginalPersonSaveData::kTactics>());

    // The defaults come before the plan slots are read, because the calculation below starts from
    // the slots as they stand after this call.
    CPerson::SetDefaultUxData(dst);
    EHisaku plans[CPerson::kHisakuSlots];
    for (uint32_t i = 0; i < CPerson::kHisakuSlots; ++i) {
        plans[i] = static_cast<EHisaku>(dst.nGetAt<S::kHisaku>(i));
    }
    // The abilities must already be in dst, as they are the input here. The last argument is a
    // sum: buryoku 70 and seiji 70 give 140. The plans come back in the same array, which the next
    // loop stores.
    const int32_t chosen =
        CPerson::nCalcSuitableHisaku(dst.nGet<S::kTousotsuBase>(), dst.nGet<S::kChiryokuBase>(), plans,
                                     dst.nGet<S::kBuryokuBase>() + dst.nGet<S::kSeijiBase>());
    for (uint32_t i = 0; i < CPerson::kHisakuSlots; ++i) {
        dst.SetMinMaxKeepNoneAt<S::kHisaku, 0, 59>(i, plans[i]);
    }
    return chosen;
}

void CExchangePersonElement::ConvertVelq(SPersonSaveData& dst, SMadeSlotSaveData& link,
                                         SPersonBiographySaveData& biography, const SVelqMakePerson& src) {
    // dst may still hold an earlier officer, since LoadVelq converts straight into the entry.
    // Fields that are not written below keep their old contents.
    CopyText(dst.pbyGet<S::kSeiName>(), src.pbyGet<SV::kSeiName>(), S::kSeiName.uiLength);
    CopyText(dst.pbyGet<S::kMeiName>(), src.pbyGet<SV::kMeiName>(), S::kMeiName.uiLength);
    CopyText(dst.pbyGet<S::kAzaName>(), src.pbyGet<SV::kAzaName>(), S::kAzaName.uiLength);
    // Zen2han is given the width of the destination but no length for the source, so it needs a
    // terminated copy. The temporary lives until the end of the full statement, long enough for
    // the call.
    Zen2han(reinterpret_cast<char*>(dst.pbyGet<S::kRuby>()), STextCopy<SV::kRuby.uiLength>(src.pbyGet<SV::kRuby>()).sz,
            static_cast<int32_t>(S::kRuby.uiLength));
    Zen2han(reinterpret_cast<char*>(dst.pbyGet<S::kAzaRuby>()),
            STextCopy<SV::kAzaRuby.uiLength>(src.pbyGet<SV::kAzaRuby>()).sz, static_cast<int32_t>(S::kAzaRuby.uiLength));

    // No portrait is read from the source record: sex 0 gets 1200, any other value 1250.
    const int32_t sex = src.nGet<SV::kSex>();
    dst.Set<S::kSex>(sex);
    dst.Set<S::kFace>(sex != 0 ? kEmptyFemaleFace : kEmptyFace);
    // Kept in a local because the debut year is derived from the source value and not from the
    // stored field: a birth in 170 gives a debut in 184.
    const int32_t birth = src.nGet<SV::kBirthYear>();
    dst.Set<S::kBirthYear>(birth);
    dst.Set<S::kDeathYear>(src.nGet<SV::kDeathYear>());
    // Only the field's low bits are kept: the sum is taken without a signed overflow.
    dst.Set<S::kDebutYear>(static_cast<int32_t>(static_cast<uint32_t>(birth) + kDebutAge));
    // The four bytes are taken by position, in the order tousotsu, buryoku, chiryoku, seiji.
    const uint8_t* abilities = src.pbyGet<SV::kAbilities>();
    dst.Set<S::kTousotsuBase>(abilities[0]);
    dst.Set<S::kBuryokuBase>(abilities[1]);
    dst.Set<S::kChiryokuBase>(abilities[2]);
    dst.Set<S::kSeijiBase>(abilities[3]);

    // Runs after the abilities, which the plan calculation needs, and before the troop arm, tactic
    // and skill, so that the values converted below are the ones that remain.
    CPerson::SetDefaultUxData(dst);
    EHisaku plans[CPerson::kHisakuSlots];
    for (uint32_t i = 0; i < CPerson::kHisakuSlots; ++i) {
        plans[i] = static_cast<EHisaku>(dst.nGetAt<S::kHisaku>(i));
    }
    CPerson::nCalcSuitableHisaku(dst.nGet<S::kTousotsuBase>(), dst.nGet<S::kChiryokuBase>(), plans,
                                 dst.nGet<S::kBuryokuBase>() + dst.nGet<S::kSeijiBase>());
    for (uint32_t i = 0; i < CPerson::kHisakuSlots; ++i) {
        dst.SetMinMaxKeepNoneAt<S::kHisaku, 0, 59>(i, plans[i]);
    }

    // The comparison is strict, so the lowest index wins a tie: aptitudes 2, 3, 3, 1 select index
    // 1 and with it troop arm 0.
    uint32_t best = 0;
    for (uint32_t a = 1; a < SV::kAptitude.uiCount; ++a) {
        if (src.nGetAt<SV::kAptitude>(a) > src.nGetAt<SV::kAptitude>(best)) {
            best = a;
        }
    }
    dst.Set<S::kHeika>(kVelqHeika[best]);
    // The bravery word is used twice: whole, as the kind that decides the tactic when the ability
    // gives none, and further down cut to its low three bits as the bravery.
    const int32_t special = src.nGet<SV::kSpecial>();
    const int32_t braveryWord = src.nGet<SV::kBravery>();
    dst.Set<S::kTactics>(ConvertTactics(special, braveryWord));
    const int32_t skill = ConvertSkill(special);
    // The skill number is the index of its flag. Without this test -1 would turn into a huge
    // unsigned index.
    if (skill != -1) {
        dst.SetAt<S::kSkill>(static_cast<uint32_t>(skill), 1);
    }
    dst.Set<S::kBravery>(braveryWord & 0x7);
    dst.Set<S::kAffinity>(src.nGet<SV::kAffinity>());
    // No relation is read from the source record, so every reference is set to none; otherwise
    // those of the officer formerly in the entry would stay.
    dst.Set<S::kBloodRelation>(kNoneRef);
    dst.Set<S::kFather>(kNoneRef);
    dst.Set<S::kMother>(kNoneRef);
    dst.Set<S::kBrotherInLaw>(kNoneRef);
    for (uint32_t i = 0; i < CPerson::kMateNum; ++i) {
        dst.SetAt<S::kMatePerson>(i, kNoneRef);
    }
    for (uint32_t i = 0; i < CPerson::kFavoriteNum; ++i) {
        dst.SetAt<S::kFavorites>(i, kNoneRef);
        dst.SetAt<S::kHates>(i, kNoneRef);
    }
    const int32_t voice = src.nGet<SV::kVoice>();
    // The range is tested before the table is indexed: voice 4 gives 10, while 5 or -1 gives 12.
    dst.Set<S::kVoiceType>(voice >= 0 && voice < 5 ? kVelqVoice[voice] : kVelqVoiceOther);
    dst.Set<S::kGiri>(src.nGet<SV::kGiri>() & 0xF);
    // Only the reference is written here; the index in the same link word is set by SetNumbers in
    // LoadVelq.
    link.Set<SMadeSlotSaveData::kReference>(SMadeSlotSaveData::kReferenceNone);

    // Carriage returns are removed before the text is cut, so they do not count towards the limit:
    // 590 characters with 10 separate returns shrink to 580 and fit whole.
    STextCopy<SV::kBiography.uiLength> text(src.pbyGet<SV::kBiography>());
    DeleteCR(text.sz);
    szStrCpy_s(reinterpret_cast<char*>(biography.pbyGet<SB::kText>()), kVelqBiographyMax, text.sz);
}

// Several abilities may share a skill. An ability that is not listed, such as 3, gives -1.
int32_t CExchangePersonElement::ConvertSkill(int32_t special) {
    for (const auto& pair : kVelqSkill) {
        if (pair[0] == special) {
            return pair[1];
        }
    }
    return -1;
}

// Kinds 0, 1 and 2 give 6, 7 and 1. Any other kind gives 0, which is stored as an ordinary tactic
// number.
int32_t CExchangePersonElement::ConvertTactics(int32_t kind) {
    return kind >= 0 && kind < 3 ? kKindTactics[kind] : 0;
}

int32_t CExchangePersonElement::ConvertTactics(int32_t special, int32_t kind) {
    constexpr auto kNum = static_cast<int32_t>(sizeof(kVelqTactics) / sizeof(kVelqTactics[0]));
    // Both an ability outside the table and a -1 entry leave the choice to the kind: ability 19
    // with kind 1 gives 7. Ability 11 gives tactic 0, which counts as found, so the test is
    // against -1 and not zero.
    const int32_t tactic = special >= 0 && special < kNum ? kVelqTactics[special] : -1;
    return tactic != -1 ? tactic : ConvertTactics(kind);
}

void CExchangePersonElement::DeleteCR(char* text) {
    if (text == nullptr) {
        return;
    }
    // Writing in place works because out never gets ahead of in. "a\r\nb" becomes "a\nb", and
    // "a\r\r\nb" becomes "a\r\nb", as the second return is copied unexamined.
    char* out = text;
    for (const char* in = text; *in != '\0'; ++in) {
        if (*in == '\r') {
            // The character after a removed one is taken as it is.
            if (*++in == '\0') {
                // A return at the very end leaves in on the terminator. The loop must stop here,
                // or its increment would step past the end of the text.
                break;
            }
        }
        *out++ = *in;
    }
    *out = '\0';
}
