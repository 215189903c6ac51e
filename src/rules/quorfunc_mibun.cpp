// The officer status change: status, location and every list kept about the officer move together.
#include "rules/quorfunc_mibun.h"

#include "gamedata/foreigner_city.h"
#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/record_walk.h"
#include "rules/quorfunc.h"

namespace quorfunc {

namespace {

using S = SPersonSaveData;

constexpr int32_t kCaptureTurnMax = 32767;

bool IsRealmCity(int32_t c) { return c >= 0 && c < CPerson::kLocationCityNum; }
// Takes a plain foreign city index, while the next test takes a location code, which is that index
// plus kLocationForeignerCityFirst. Realm cities need no such pair, because their index is their
// location code.
bool IsForeignCity(int32_t c) { return c >= 0 && c < CPerson::kForeignerNum; }
bool IsForeignCityLocation(int32_t code) {
    return code >= CPerson::kLocationForeignerCityFirst &&
           code < CPerson::kLocationForeignerCityFirst + CPerson::kForeignerNum;
}

// One status change of one officer: the officer, his entry values and the list operations the
// transition rows are made of.
class CMibunChange {
public:
    // The old cities are looked up here, before a row changes status or location, so that
    // RemoveFromDuty can still find the lists he came from. Members are initialised in declaration
    // order, so m_eNumber must stay declared ahead of the two cities that use it.
    CMibunChange(CPerson* person, ELocation location, int32_t keepGovernor)
        : m_pPerson(person),
          m_eNumber(person->eGetNumber()),
          m_nLocation(location),
          m_nKeepGovernor(keepGovernor),
          m_eOldCity(eGetPersonShozokuCity(m_eNumber)),
          m_eOldForeignCity(eGetPersonShozokuForeignerCity(m_eNumber)) {}

    bool HasLocation() const { return m_nLocation != -1; }

    void SetStatus(int32_t mibun) { m_pPerson->pGetRecord()->Set<S::kMibun>(mibun); }
    void SetLocationCode(int32_t code) {
        m_pPerson->pGetRecord()->SetMinMaxKeepNone<S::kLocation, 0, CPerson::kLocationMax>(code);
    }
    // The location argument, when one was given.
    void SetLocation() {
        if (HasLocation()) {
            SetLocationCode(m_nLocation);
        }
    }
    // A location that is no city becomes his city of allegiance (none without one); a foreign-city
    // location stays when asked.
    void PullToCity(bool keepForeignCity) {
        const int32_t code = m_pPerson->eGetLocation();
        if (IsRealmCity(code) || (keepForeignCity && IsForeignCityLocation(code))) {
            return;
        }
        SetLocationCode(eGetPersonShozokuCity(m_eNumber));
    }

    bool IsInCity() const { return IsRealmCity(m_pPerson->eGetLocation()); }
    // Looked up afresh at each call, through his city of allegiance, so the answer can differ
    // before and after SetLocation; pLocationCity goes by the location itself.
    CCity* pCurrentCity() const { return cGetCityElement()->pcGetCity(eGetPersonShozokuCity(m_eNumber)); }
    CCity* pLocationCity() const { return m_pPerson->pGetLocationCity(); }
    CDistrict* pDistrict() const { return cGetDistrictElement()->pcGetDistrict(m_pPerson->eGetDistrict()); }

    void AddToList(CCity* city, CCity::ESTAYERSTYPE type) const {
        if (city != nullptr) {
            city->AddStayer(type, m_eNumber);
        }
    }
    void RemoveFromList(CCity* city, CCity::ESTAYERSTYPE type) const {
        if (city != nullptr) {
            city->RemoveStayer(type, m_eNumber, 0);
        }
    }
    // The list of the city he stands in, only while his location is a city.
    void AddToListIfInCity(CCity::ESTAYERSTYPE type) const {
        if (IsInCity()) {
            AddToList(pCurrentCity(), type);
        }
    }
    void RemoveFromListIfInCity(CCity::ESTAYERSTYPE type) const {
        if (IsInCity()) {
            RemoveFromList(pCurrentCity(), type);
        }
    }

    // Works on the cities saved at entry, so rows may call it after SetStatus. AddToDuty looks the
    // cities up again and therefore has to follow SetLocation.
    void RemoveFromDuty() const {
        if (IsRealmCity(m_eOldCity)) {
            UpdateGenekiListRemove(m_eOldCity, m_eNumber, m_nKeepGovernor);
        }
        if (IsForeignCity(m_eOldForeignCity)) {
            UpdateGenekiListRemove(m_eOldForeignCity, m_eNumber);
        }
    }
    void AddToDuty() const {
        const ECity city = eGetPersonShozokuCity(m_eNumber);
        if (IsRealmCity(city)) {
            UpdateGenekiListAdd(city, m_eNumber, m_nKeepGovernor);
        }
        const EForeignerCity foreign = eGetPersonShozokuForeignerCity(m_eNumber);
        if (IsForeignCity(foreign)) {
            UpdateGenekiListAdd(foreign, m_eNumber);
        }
    }

    void AddToDistrictPrisoners() const {
        if (CDistrict* district = pDistrict()) {
            district->AddPrisoners(m_eNumber);
        }
    }
    void RemoveFromDistrictPrisoners() const {
        if (CDistrict* district = pDistrict()) {
            district->RemovePrisoners(m_eNumber);
        }
    }

    // Death from a status kept in a city list: the list of the city he stood in loses him.
    void Die(CCity::ESTAYERSTYPE type, bool onlyInCity) {
        // City and location test are both taken before the status changes. With onlyInCity false,
        // as for prisoners, the list is updated even if his location is no city.
        CCity* city = pCurrentCity();
        const bool inCity = IsInCity();
        SetStatus(kMibunShibou);
        if (!onlyInCity || inCity) {
            RemoveFromList(city, type);
        }
    }

    void ApplyRow(int32_t oldMibun, int32_t newMibun);
    void Finish(int32_t newMibun);

private:
    CPerson* m_pPerson;
    EPerson m_eNumber;
    int32_t m_nLocation;
    int32_t m_nKeepGovernor;
    ECity m_eOldCity;
    EForeignerCity m_eOldForeignCity;
};

// Packs two statuses into one switch label, for example 3 to 4 as 28. Labels are unique only while
// both values stay below 8.
constexpr int32_t Pair(int32_t from, int32_t to) { return from * 8 + to; }

// The numbers in the rows are the statuses: 0 kMibunMitoujou, 1 kMibunMihakken, 2 kMibunZaiya, 3
// kMibunGeneki, 4 kMibunHoryo, 5 kMibunShibou. A typical row sets the status, leaves the old list,
// sets the location and joins the new list. A pair without a row changes nothing here.
void CMibunChange::ApplyRow(int32_t oldMibun, int32_t newMibun) {
    constexpr auto kHoryo = CCity::STAYERS_HORYO;
    constexpr auto kZaiya = CCity::STAYERS_ZAIYA;
    constexpr auto kMihakken = CCity::STAYERS_MIHAKKEN;
    // Out-of-range values must not reach Pair, where they could hit another row: 0 to 9 would give
    // 9, the label of 1 to 1.
    if (oldMibun < 0 || oldMibun > kMibunOutOfPlay || newMibun < 0 || newMibun > kMibunOutOfPlay) {
        return;
    }
    switch (Pair(oldMibun, newMibun)) {
    case Pair(0, 0):
        SetLocation();
        break;
    case Pair(0, 1):
    case Pair(5, 1):
        // Neither old status has a list to leave. A dead officer's location was cleared by Finish,
        // so without a new location he joins no city list.
        SetStatus(kMibunMihakken);
        SetLocation();
        AddToListIfInCity(kMihakken);
        break;
    case Pair(0, 3):
    case Pair(5, 3):
        SetStatus(kMibunGeneki);
        SetLocation();
        AddToDuty();
        break;
    case Pair(0, 5):
    case Pair(1, 5):
        Die(kMihakken, true);
        break;
    case Pair(1, 1):
        // With no location given there is no move, and the list stays as it is.
        if (HasLocation()) {
            RemoveFromListIfInCity(kMihakken);
            SetLocation();
            AddToList(pLocationCity(), kMihakken);
        }
        break;
    case Pair(1, 2):
        SetStatus(kMibunZaiya);
        // Leaving comes before SetLocation; afterwards the lookup would go by the new location and
        // he could remain in the old city's list.
        RemoveFromListIfInCity(kMihakken);
        SetLocation();
        AddToListIfInCity(kZaiya);
        break;
    case Pair(1, 3):
        SetStatus(kMibunGeneki);
        RemoveFromListIfInCity(kMihakken);
        SetLocation();
        AddToDuty();
        break;
    case Pair(2, 1):
        SetStatus(kMibunMihakken);
        RemoveFromListIfInCity(kZaiya);
        SetLocation();
        AddToListIfInCity(kMihakken);
        break;
    case Pair(2, 2):
        if (HasLocation()) {
            RemoveFromListIfInCity(kZaiya);
            SetLocation();
            AddToList(pLocationCity(), kZaiya);
        }
        break;
    case Pair(2, 3):
        SetStatus(kMibunGeneki);
        RemoveFromListIfInCity(kZaiya);
        SetLocation();
        AddToDuty();
        break;
    case Pair(2, 5):
        Die(kZaiya, true);
        break;
    case Pair(3, 1):
        SetStatus(kMibunMihakken);
        RemoveFromDuty();
        SetLocation();
        AddToListIfInCity(kMihakken);
        break;
    case Pair(3, 2):
        SetStatus(kMibunZaiya);
        RemoveFromDuty();
        if (HasLocation()) {
            SetLocation();
            // A released officer may stay in a foreign city, whereas the prisoner rows pass false
            // and pull him to a realm city.
            PullToCity(true);
        }
        AddToList(pCurrentCity(), kZaiya);
        break;
    case Pair(3, 3):
        if (HasLocation()) {
            RemoveFromDuty();
            SetLocation();
            AddToDuty();
        }
        break;
    case Pair(3, 4):
        SetStatus(kMibunHoryo);
        RemoveFromDuty();
        if (HasLocation()) {
            SetLocation();
            PullToCity(false);
        }
        AddToList(pCurrentCity(), kHoryo);
        // Prisoners are kept in two lists, the city's and the district's, so rows that enter or
        // leave this status update both.
        AddToDistrictPrisoners();
        break;
    case Pair(3, 5):
        SetStatus(kMibunShibou);
        RemoveFromDuty();
        break;
    case Pair(4, 2):
        SetStatus(kMibunZaiya);
        RemoveFromList(pCurrentCity(), kHoryo);
        RemoveFromDistrictPrisoners();
        if (HasLocation()) {
            SetLocation();
            PullToCity(false);
        }
        AddToList(pCurrentCity(), kZaiya);
        break;
    case Pair(4, 3): {
        SetStatus(kMibunGeneki);
        RemoveFromList(pCurrentCity(), kHoryo);
        // He is taken off the foreign city's duty list before the location changes, since
        // AddToDuty below may enter him there again.
        const EForeignerCity foreign = eGetPersonShozokuForeignerCity(m_eNumber);
        if (IsForeignCity(foreign)) {
            UpdateGenekiListRemove(foreign, m_eNumber);
        }
        RemoveFromDistrictPrisoners();
        SetLocation();
        AddToDuty();
        break;
    }
    case Pair(4, 4):
        if (HasLocation()) {
            // A move between cities changes just the city list; the district's prisoner list is
            // left alone.
            RemoveFromList(pCurrentCity(), kHoryo);
            SetLocation();
            PullToCity(false);
            AddToList(pCurrentCity(), kHoryo);
        }
        break;
    case Pair(4, 5):
        Die(kHoryo, false);
        // The district is read from the officer at this moment, so a caller must clear it only
        // after ChangeMibun, as KillPerson does.
        RemoveFromDistrictPrisoners();
        break;
    case Pair(5, 0):
        SetStatus(kMibunMitoujou);
        SetLocation();
        break;
    case Pair(5, 2):
        SetStatus(kMibunZaiya);
        SetLocation();
        AddToList(pCurrentCity(), kZaiya);
        break;
    default:
        break;
    }
}

void CMibunChange::Finish(int32_t newMibun) {
    if (newMibun == kMibunShibou) {
        // Cleared last, because the death rows still need the location to find the list that loses
        // him.
        SetLocationCode(-1);
        return;
    }
    if (newMibun == kMibunHoryo) {
        const int32_t turn = g_GameData.nGetCurrentTurn();
        m_pPerson->pGetRecord()->SetMinMax<S::kHihobaku, 0, kCaptureTurnMax>(turn);
        return;
    }
    // Reached only for the remaining statuses: his items become hidden while he is kMibunMitoujou
    // or kMibunMihakken, and held once he is kMibunZaiya or kMibunGeneki. Death and capture return
    // earlier and leave item status untouched.
    EItemStatus status;
    if (newMibun == kMibunMitoujou || newMibun == kMibunMihakken) {
        status = ITEM_STATUS_HIDDEN;
    } else if (newMibun == kMibunZaiya || newMibun == kMibunGeneki) {
        status = ITEM_STATUS_HELD;
    } else {
        return;
    }
    // The owner is read straight from every record: an officer holds few items, and only those
    // records' handles are looked up.
    CItemElement* items = cGetItemElement();
    const TFieldMatch<SItemSaveData::kOwner> owned(m_eNumber);
    ForEachRecord(*items, CItemElement::kCapacity, [&](uint32_t i, const SItemSaveData& record) {
        if (!owned(record)) {
            return;
        }
        CItem* item = items->pcGetItem(static_cast<EItem>(i));
        // A table whose handles are not bound to records holds no items.
        if (item != nullptr && item->pGetRecord() != nullptr && item->IsDataValid() && item->eGetOwner() == m_eNumber) {
            item->SetStatus(status);
        }
    });
}

}  // namespace

// The row is chosen by the status he has on entry, then Finish runs for the requested status even
// if no row matched. Dead to dead, for instance, has no row but still clears the location. A
// location of -1 means none was given.
void ChangeMibun(EPerson person, EMibun mibun, ELocation location, int32_t keepGovernor) {
    CPerson* p = cGetPersonElement()->pcGetPerson(person);
    if (p == nullptr) {
        return;
    }
    CMibunChange change(p, location, keepGovernor);
    change.ApplyRow(p->eGetMibun(), mibun);
    change.Finish(mibun);
}

void ChangeMibun(const CPerson* person, EMibun mibun, CCity* city) {
    if (person == nullptr || city == nullptr) {
        return;
    }
    // The city number serves directly as location code, and keepGovernor is fixed at 1.
    ChangeMibun(person->eGetNumber(), mibun, static_cast<ELocation>(city->eGetNumber()), 1);
}

}  // namespace quorfunc
