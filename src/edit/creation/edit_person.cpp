// The edited-officer record and table: defaults, the scenario snapshot, the save image and the older
// face-only image.
#include "edit/creation/edit_person.h"

#include <cstring>
#include <new>

#include "core/memory/memory_allocator_if.h"
#include "gamedata/game_data.h"

namespace {

using SE = SEditPersonSaveData;
using SP = SPersonSaveData;

// Keeps two arrays of records indexed by officer number, the player's current values and a
// snapshot of the scenario's, with one handle bound to each current record. bCreateData has to run
// first: it allocates everything and fills the snapshot once, from the officers loaded at that
// moment. Restoring, comparing and reading the older image all draw on that snapshot. Saving and
// loading copy the current array as raw bytes in place, so the handles keep pointing at the right
// records.
constexpr int32_t kNoEntry = -1;
constexpr int32_t kDefaultDeathYear = 268;
constexpr int32_t kDefaultAbility = 70;
constexpr int32_t kDefaultBravery = 3;
constexpr int32_t kDefaultGiri = 4;

// The attributes the edit record mirrors, from one record form to the other: the officer's own
// record into a scenario snapshot, or one edit record into another.
void CopyScenarioFields(SE& dst, const SE& src)
{
    // The officer number, the edited flag and the reserved bits of dst are left alone.
    // IsChangedFromScenario sees only the fields copied here, so an editable field missing from
    // this list would never count as a change.
    dst.Set<SE::kFace>(src.nGet<SE::kFace>());
    dst.Set<SE::kSex>(src.nGet<SE::kSex>());
    dst.Set<SE::kVoiceType>(src.nGet<SE::kVoiceType>());
    dst.Set<SE::kBravery>(src.nGet<SE::kBravery>());
    dst.Set<SE::kGiri>(src.nGet<SE::kGiri>());
    dst.Set<SE::kTousotsu>(src.nGet<SE::kTousotsu>());
    dst.Set<SE::kBuryoku>(src.nGet<SE::kBuryoku>());
    dst.Set<SE::kChiryoku>(src.nGet<SE::kChiryoku>());
    dst.Set<SE::kSeiji>(src.nGet<SE::kSeiji>());
    for (uint32_t s = 0; s < SE::kSkill.uiCount; ++s) {
        dst.SetAt<SE::kSkill>(s, src.nGetAt<SE::kSkill>(s));
    }
    dst.Set<SE::kHeika>(src.nGet<SE::kHeika>());
    dst.Set<SE::kTactics>(src.nGet<SE::kTactics>());
    dst.Set<SE::kDeathYear>(src.nGet<SE::kDeathYear>());
    // Affinity is read unsigned from its nine bits: a stored -1 comes back as 511, and 511 puts
    // the same nine bits into dst.
    dst.Set<SE::kAffinity>(static_cast<int32_t>(src.uiGet<SE::kAffinity>()));
    for (uint32_t i = 0; i < CEditPerson::kListNum; ++i) {
        dst.SetAt<SE::kFavorites>(i, src.nGetAt<SE::kFavorites>(i));
        dst.SetAt<SE::kHates>(i, src.nGetAt<SE::kHates>(i));
        dst.SetAt<SE::kHisaku>(i, src.nGetAt<SE::kHisaku>(i));
    }
}

// Scenario record n from officer n as the scenario loaded him; values are taken unclamped.
void FillScenario(SE& dst, uint32_t n)
{
    // Clearing first gives the reserved bits a fixed value and leaves an officer who cannot be
    // found with only his number; restoring from such a record yields abilities of 0, not the
    // default 70.
    std::memset(dst.aby, 0, sizeof(dst.aby));
    dst.Set<SE::kPerson>(static_cast<int32_t>(n));
    const CPerson* person = pcBound(g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n)));
    if (person == nullptr) {
        return;
    }
    const SP& p = *person->pGetRecord();
    dst.Set<SE::kFace>(p.nGet<SP::kFace>());
    dst.Set<SE::kSex>(p.nGet<SP::kSex>());
    dst.Set<SE::kVoiceType>(p.nGet<SP::kVoiceType>());
    dst.Set<SE::kBravery>(p.nGet<SP::kBravery>());
    dst.Set<SE::kGiri>(p.nGet<SP::kGiri>());
    dst.Set<SE::kTousotsu>(p.nGet<SP::kTousotsuBase>());
    dst.Set<SE::kBuryoku>(p.nGet<SP::kBuryokuBase>());
    dst.Set<SE::kChiryoku>(p.nGet<SP::kChiryokuBase>());
    dst.Set<SE::kSeiji>(p.nGet<SP::kSeijiBase>());
    for (uint32_t s = 0; s < SE::kSkill.uiCount; ++s) {
        dst.SetAt<SE::kSkill>(s, p.nGetAt<SP::kSkill>(s));
    }
    dst.Set<SE::kHeika>(p.nGet<SP::kHeika>());
    dst.Set<SE::kTactics>(p.nGet<SP::kTactics>());
    dst.Set<SE::kDeathYear>(p.nGet<SP::kDeathYear>());
    dst.Set<SE::kAffinity>(p.nGet<SP::kAffinity>());
    for (uint32_t i = 0; i < CEditPerson::kListNum; ++i) {
        dst.SetAt<SE::kFavorites>(i, p.nGetAt<SP::kFavorites>(i));
        dst.SetAt<SE::kHates>(i, p.nGetAt<SP::kHates>(i));
        dst.SetAt<SE::kHisaku>(i, p.nGetAt<SP::kHisaku>(i));
    }
}

}  // namespace

// ---- CEditPerson ----

void CEditPerson::InitializeDataCopy(const SEditPersonInit& init)
{
    if (m_pRecord != nullptr && init.pRecord != nullptr && init.pRecord != m_pRecord) {
        std::memcpy(m_pRecord->aby, init.pRecord->aby, sizeof(m_pRecord->aby));
    }
}

// Sets fields one by one instead of clearing the bytes, because the officer number has to survive.
// With the edited flag at 0, IsDataValid turns false.
void CEditPerson::InvalidateEditPerson()
{
    if (m_pRecord == nullptr) {
        return;
    }
    SE& r = *m_pRecord;
    r.Set<SE::kFace>(0);
    r.Set<SE::kEdited>(0);
    r.Set<SE::kSex>(0);
    r.Set<SE::kDeathYear>(kDefaultDeathYear);
    r.Set<SE::kTousotsu>(kDefaultAbility);
    r.Set<SE::kBuryoku>(kDefaultAbility);
    r.Set<SE::kChiryoku>(kDefaultAbility);
    r.Set<SE::kSeiji>(kDefaultAbility);
    r.Set<SE::kHeika>(0);
    r.Set<SE::kTactics>(0);
    for (uint32_t s = 0; s < SE::kSkill.uiCount; ++s) {
        r.SetAt<SE::kSkill>(s, 0);
    }
    r.Set<SE::kBravery>(kDefaultBravery);
    r.Set<SE::kAffinity>(0);
    r.Set<SE::kVoiceType>(0);
    r.Set<SE::kGiri>(kDefaultGiri);
    for (uint32_t i = 0; i < kListNum; ++i) {
        r.SetAt<SE::kFavorites>(i, kNoEntry);
        r.SetAt<SE::kHates>(i, kNoEntry);
        // The first plan slot gets 0 and the rest -1, so the list reads 0, -1, -1, -1, -1.
        r.SetAt<SE::kHisaku>(i, i == 0 ? 0 : kNoEntry);
    }
}

EPerson CEditPerson::eGetFavorites(uint32_t i) const
{
    // Only the index is checked; the handle must already have its record. The 0 for a bad index
    // differs from the -1 that marks an empty default entry.
    return static_cast<EPerson>(i < kListNum ? m_pRecord->nGetAt<SE::kFavorites>(i) : 0);
}

EPerson CEditPerson::eGetHates(uint32_t i) const
{
    return static_cast<EPerson>(i < kListNum ? m_pRecord->nGetAt<SE::kHates>(i) : 0);
}

EHisaku CEditPerson::eGetHisaku(uint32_t i) const
{
    return static_cast<EHisaku>(i < kListNum ? m_pRecord->nGetAt<SE::kHisaku>(i) : 0);
}

// ---- CEditPersonElement ----

CEditPersonElement::~CEditPersonElement() = default;

bool CEditPersonElement::bCreateData(ovra::IMemoryAllocator* heap)
{
    if (heap == nullptr || isCreated()) {
        return false;
    }
    const ovra::S_MEM_ALLOC_INFO info = ovra::MakeAllocInfo(ovra::kAllocTagGame);
    void* handles = heap->Alloc(kEditPersonNum * sizeof(CEditPerson), info);
    void* current = heap->Alloc(kImageBytes, info);
    void* scenario = heap->Alloc(kImageBytes, info);
    if (handles == nullptr || current == nullptr || scenario == nullptr) {
        heap->Free(scenario);
        heap->Free(current);
        heap->Free(handles);
        return false;
    }
    // The members are set only once all three blocks exist, so a failed attempt leaves isCreated
    // false and can be repeated.
    m_pcHandles = static_cast<CEditPerson*>(handles);
    m_pCurrent = static_cast<SE*>(current);
    m_pScenario = static_cast<SE*>(scenario);
    for (uint32_t n = 0; n < kEditPersonNum; ++n) {
        CEditPerson* handle = new (&m_pcHandles[n]) CEditPerson();
        // The record is zeroed and numbered before the defaults go in, since InvalidateEditPerson
        // touches neither the number nor the reserved bits.
        std::memset(m_pCurrent[n].aby, 0, sizeof(SE));
        m_pCurrent[n].Set<SE::kPerson>(static_cast<int32_t>(n));
        handle->Initialize(SEditPersonInit{&m_pCurrent[n]});
        handle->InvalidateEditPerson();
        FillScenario(m_pScenario[n], n);
    }
    return true;
}

void CEditPersonElement::DeleteData(ovra::IMemoryAllocator* heap)
{
    if (heap == nullptr) {
        return;
    }
    if (m_pScenario != nullptr) {
        heap->Free(m_pScenario);
        m_pScenario = nullptr;
    }
    if (m_pCurrent != nullptr) {
        heap->Free(m_pCurrent);
        m_pCurrent = nullptr;
    }
    if (m_pcHandles != nullptr) {
        for (uint32_t n = 0; n < kEditPersonNum; ++n) {
            // The handles were built by placement new, so their destructors are called by hand
            // before the block is freed.
            m_pcHandles[n].~CEditPerson();
        }
        heap->Free(m_pcHandles);
        m_pcHandles = nullptr;
    }
}

void CEditPersonElement::Forget()
{
    m_pcHandles = nullptr;
    m_pCurrent = nullptr;
    m_pScenario = nullptr;
}

CEditPerson* CEditPersonElement::pcGetEditPerson(EEditPerson n)
{
    // The cast turns a negative number into a huge one, so -1 fails the same upper test as 1,300.
    return m_pcHandles != nullptr && static_cast<uint32_t>(n) < kEditPersonNum ? &m_pcHandles[n] : nullptr;
}

void CEditPersonElement::ClearData()
{
    if (m_pcHandles == nullptr) {
        return;
    }
    for (uint32_t n = 0; n < kEditPersonNum; ++n) {
        m_pcHandles[n].InvalidateEditPerson();
    }
}

uint32_t CEditPersonElement::SaveSaveDataToMemory(uint8_t* out, uint32_t size) const
{
    if (m_pCurrent == nullptr || out == nullptr || size < kImageBytes) {
        return 0;
    }
    std::memcpy(out, m_pCurrent, kImageBytes);
    return kImageBytes;
}

uint32_t CEditPersonElement::LoadSaveDataFromMemory(const uint8_t* in, uint32_t size)
{
    if (m_pCurrent == nullptr || in == nullptr || size < kImageBytes) {
        return 0;
    }
    std::memcpy(m_pCurrent, in, kImageBytes);
    return kImageBytes;
}

uint32_t CEditPersonElement::LoadOldData(const uint8_t* in, uint32_t size)
{
    if (m_pCurrent == nullptr || in == nullptr || size < kOldReadBytes) {
        return 0;
    }
    for (uint32_t n = 0; n < kOldReadNum; ++n) {
        const uint8_t* word = in + n * 4;
        // Word n belongs to officer n, the last one read being 899 at byte 3,596. A record that is
        // already edited wins over the old image.
        if (nGetRawField(word, kOldEdited) == 0 || m_pcHandles[n].IsDataValid()) {
            continue;
        }
        SE& r = m_pCurrent[n];
        std::memcpy(r.aby, m_pScenario[n].aby, sizeof(r.aby));
        const int32_t face = nGetRawField(word, kOldFace);
        // The signed 12-bit field can hold -2,048 to 2,047, so both ends need testing: 1,999 is
        // kept and marks the record edited, while 2,000 gives face 0 and unedited.
        const bool bFaceValid = face >= 0 && face <= kFaceMax;
        r.Set<SE::kFace>(bFaceValid ? face : 0);
        r.Set<SE::kEdited>(bFaceValid ? 1 : 0);
    }
    return kOldReadBytes;
}

void CEditPersonElement::RestoreScenario(uint32_t n)
{
    if (m_pCurrent == nullptr || n >= kEditPersonNum) {
        return;
    }
    CopyScenarioFields(m_pCurrent[n], m_pScenario[n]);
    m_pCurrent[n].Set<SE::kEdited>(0);
}

int32_t CEditPersonElement::GetScenarioFaceID(uint32_t n) const
{
    return m_pScenario != nullptr && n < kEditPersonNum ? m_pScenario[n].nGet<SE::kFace>() : 0;
}

bool CEditPersonElement::IsChangedFromScenario(uint32_t n) const
{
    if (m_pCurrent == nullptr || m_pScenario == nullptr || n >= kEditPersonNum) {
        return false;
    }
    // The probe is the current record with the scenario's fields laid over it, so it differs from
    // the original only where a mirrored field does. With a current face of 12 and a scenario face
    // of 10 the probe gets 10 and the comparison reports a change; number, edited flag and
    // reserved bits are equal on both sides.
    SE probe = m_pCurrent[n];
    CopyScenarioFields(probe, m_pScenario[n]);
    return std::memcmp(probe.aby, m_pCurrent[n].aby, sizeof(SE)) != 0;
}

void CEditPersonElement::RestoreSaveData(uint32_t n, const SEditPersonSaveData* record)
{
    if (m_pCurrent != nullptr && record != nullptr && n < kEditPersonNum) {
        // Unlike RestoreScenario this takes over the number, edited flag and reserved bits as
        // well, so record should be a saved copy of the same officer n.
        std::memcpy(m_pCurrent[n].aby, record->aby, sizeof(SE));
    }
}
