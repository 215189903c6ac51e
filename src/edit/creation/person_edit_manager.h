// The keeper of officer editing: the edited-officer table with its save images, the reflection of
// edited officers into the officer records, the backup of the officers, made-officer links and
// biographies, and the officer the editors work on.
#pragma once
#include <cstdint>

#include "edit/creation/edit_person.h"
#include "edit/creation/exchange_person_element.h"
#include "gamedata/data_index.h"
#include "gamedata/make_person.h"
#include "gamedata/person.h"
#include "gamedata/person_biography.h"

namespace ovra {
class IMemoryAllocator;
}

class CPersonEditManager {
public:
    static constexpr uint32_t kEditPersonBytes = CEditPersonElement::kImageBytes;
    static constexpr uint32_t kOldEditPersonBytes = CEditPersonElement::kOldFileBytes;
    static constexpr uint32_t kOldEditPersonReadBytes = CEditPersonElement::kOldReadBytes;
    // The reflection's ranges.
    static constexpr int32_t kFaceMax = 1999;
    static constexpr int32_t kVoiceTypeMax = 44;
    static constexpr int32_t kBraveryMax = 3;
    static constexpr int32_t kGiriMax = 4;
    static constexpr int32_t kAbilityMin = 1;
    static constexpr int32_t kAbilityMax = 100;
    static constexpr int32_t kHeikaMax = 17;
    static constexpr int32_t kTacticsMax = 254;
    static constexpr int32_t kDeathYearMin = -300;
    static constexpr int32_t kDeathYearMax = 353;
    static constexpr int32_t kAffinityMax = 149;

    CPersonEditManager() = default;
    virtual ~CPersonEditManager() = default;
    CPersonEditManager(const CPersonEditManager&) = delete;
    CPersonEditManager& operator=(const CPersonEditManager&) = delete;

    // ---- the edited-officer table ----
    // Creates it from heap with defaults and the snapshot of the officers loaded now; false, the
    // table absent, when it cannot be made (no heap, made already, an allocation refused).
    bool bCreateEditPerson(ovra::IMemoryAllocator* heap) { return m_EditPerson.bCreateData(heap); }
    void DeleteEditPerson(ovra::IMemoryAllocator* heap) { m_EditPerson.DeleteData(heap); }
    void ClearEditPerson() { m_EditPerson.ClearData(); }
    bool isEditPersonCreated() const { return m_EditPerson.isCreated(); }
    // Record n; null for n of 1,300 or more and while the table is absent.
    CEditPerson* pcGetEditPerson(EEditPerson n) { return m_EditPerson.pcGetEditPerson(n); }
    // The save service's images (size: the bytes it hands over); see CEditPersonElement.
    uint32_t SaveEditPerson(uint8_t* out, uint32_t size) const { return m_EditPerson.SaveSaveDataToMemory(out, size); }
    uint32_t LoadEditPerson(const uint8_t* in, uint32_t size) { return m_EditPerson.LoadSaveDataFromMemory(in, size); }
    uint32_t LoadOldEditPerson(const uint8_t* in, uint32_t size) { return m_EditPerson.LoadOldData(in, size); }
    // Record n back to the scenario values, unedited.
    void RestoreEditPerson(uint32_t n) { m_EditPerson.RestoreScenario(n); }
    int32_t GetScenarioFaceID(uint32_t n) const { return m_EditPerson.GetScenarioFaceID(n); }
    bool IsChangedFromScenario(uint32_t n) const { return m_EditPerson.IsChangedFromScenario(n); }
    // Scenario record n (null for n of 1,300 or more and without a table); record's 180 bytes put
    // back as current record n.
    const SEditPersonSaveData* pcGetScenarioRecord(uint32_t n) const { return m_EditPerson.pGetScenarioRecord(n); }
    void RestoreEditRecord(uint32_t n, const SEditPersonSaveData* record) { m_EditPerson.RestoreSaveData(n, record); }

    // ---- the exchange-officer table (see CExchangePersonElement) ----
    bool bCreateExchangePerson(ovra::IMemoryAllocator* heap) { return m_ExchangePerson.bCreateData(heap); }
    void DeleteExchangePerson(ovra::IMemoryAllocator* heap) { m_ExchangePerson.DeleteData(heap); }
    void ClearExchangePersonData() { m_ExchangePerson.ClearData(); }
    int32_t GetEmptyExchangePersonData() const { return m_ExchangePerson.GetEmptyExchangePersonData(); }
    CExchangePerson* pcGetExchangePerson(EExchangePerson n) { return m_ExchangePerson.pcGetExchangePerson(n); }
    bool SaveExchangePerson(CFile& file, EExchangePerson n) const { return m_ExchangePerson.Save(file, n); }
    bool LoadExchangePerson(CFile& file, EExchangePerson n) { return m_ExchangePerson.Load(file, n); }
    bool LoadExchangePersonOriginal(CFile& file, EExchangePerson n) { return m_ExchangePerson.LoadOriginal(file, n); }
    bool LoadExchangePersonVelq(CFile& file, EExchangePerson n) { return m_ExchangePerson.LoadVelq(file, n); }
    void CopyExchangePersonData(EExchangePerson n, CPerson* person, CMakePerson* slot, int32_t toExchange) {
        m_ExchangePerson.CopyData(n, person, slot, toExchange);
    }
    // The exchange officers waiting to be taken in from each source: none in this system.
    static uint32_t unUpdateExchangePerson(int32_t) { return 0; }
    static uint32_t unUpdateExchangePersonVelq(int32_t) { return 0; }
    static uint32_t unUpdateExchangePersonOriginal(int32_t, int32_t, uint32_t) { return 0; }

    // ---- reflection into the officer records ----
    // Writes edit's values into person, each clamped to its range (favourites, hates and secret plans
    // keep -1); the edit's flag is not looked at. Nothing when either is missing or person is not valid.
    static void ReflectEditPerson(CPerson* person, const CEditPerson* edit);
    // The same for officer n and record n.
    void ReflectEditPerson(EPerson n);
    // Every valid officer 0..1,299 whose record is edited.
    void ReflectEditPerson();
    // The player's edited officers into the new game: creates the table from heap, loads the edit
    // file (else the base edition's older one), reflects and deletes the table again.
    void StartupEditPerson(ovra::IMemoryAllocator* heap);

    // ---- the officer the editors work on ----
    EPerson eGetCurrentPerson() const { return m_eCurrentPerson; }
    void SetCurrentPerson(EPerson p) { m_eCurrentPerson = p; }
    // The made-officer entry of the current officer: entry n - 1,000 for officers 1,000..1,299, null
    // for every other current officer.
    CMakePerson* pcGetMakePerson();

    // ---- the backup ----
    // The officer records, made-officer links and biographies, kept to be put back on a cancel.
    void BackUp();
    void Restore();

private:
    EPerson m_eCurrentPerson = static_cast<EPerson>(-1);
    CPersonElement::SBackup m_PersonBackup{};
    CMakePersonElement::SBackup m_MakePersonBackup{};
    CPersonBiographyElement::SBackup m_BiographyBackup{};
    CExchangePersonElement m_ExchangePerson;
    CEditPersonElement m_EditPerson;
};

// The one keeper.
extern CPersonEditManager g_PersonEditManager;
