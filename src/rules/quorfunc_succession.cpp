// Succession and leaders: the order in which a force's officers succeed its sovereign, the leader of
// a group of officers, district rulers and city governors, and sworn brotherhoods after a death.
#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "gamedata/foreigner.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/game_data.h"
#include "rules/person_util.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"

namespace {

// Fixed heirs: when the first of a pair dies as sovereign, the second comes first.
constexpr EPerson kFixedHeir[][2] = {{static_cast<EPerson>(237), static_cast<EPerson>(235)},
                                     {static_cast<EPerson>(417), static_cast<EPerson>(412)}};
// The standing chiefs of the six foreign forces.
constexpr EPerson kForeignerFallback[] = {static_cast<EPerson>(1373), static_cast<EPerson>(1379),
                                          static_cast<EPerson>(1385), static_cast<EPerson>(1391),
                                          static_cast<EPerson>(1397), static_cast<EPerson>(1403)};

using person_util::bHasParent;
using realm_lookup::pcPerson;
using realm_lookup::pcValidForce;

bool bIsExcluded(const int32_t* excluded, int32_t p) { return excluded != nullptr && excluded[p] != 0; }

// One sort key with its direction.
struct SKey {
    E_PERSONSORT eKey;
    int32_t nAscending;
};
constexpr int32_t kUp = 1;
constexpr int32_t kDown = 0;

// Sorts the officers by the keys in turn (at most four).
void SortSlice(EPerson* list, uint32_t count, std::initializer_list<SKey> keys) {
    E_PERSONSORT keyArray[4] = {};
    int32_t ascending[4] = {};
    uint32_t n = 0;
    for (const SKey& key : keys) {
        if (n < 4) {
            keyArray[n] = key.eKey;
            ascending[n] = key.nAscending;
            ++n;
        }
    }
    sort_func::bPersonSort(list, count, keyArray, ascending, n, kNoPerson, nullptr, nullptr);
}

// The succession order of the candidates (in their sorted order) after sovereign s, written to out.
class CSuccessionOrder {
public:
    CSuccessionOrder(const EPerson* candidates, int32_t count, EPerson sovereign, EPerson* out)
        : m_pCandidates(candidates), m_nCount(count), m_pOut(out), m_pcSovereign(pcPerson(sovereign)),
          m_eSovereign(sovereign) {
        for (int32_t i = 0; i < count; ++i) {
            m_abCandidate[m_pCandidates[i]] = true;
        }
    }

    void Fill() {
        // A missing sovereign names nobody: his family groups are empty (a link of -1 names no one).
        if (m_pcSovereign != nullptr) {
            PlaceFixedHeir();
            PlaceChildren();
            PlaceGrandChildren();
            PlaceSiblings();
            PlaceIfCandidate(m_pcSovereign->eGetFather());
            PlaceIfCandidate(m_pcSovereign->eGetMother());
            for (uint32_t i = 0; i < CPerson::kMateNum; ++i) {
                PlaceIfCandidate(m_pcSovereign->eGetMatePerson(i));
            }
            PlaceKin();
            PlaceSworn();
        }
        PlaceLongServing();
        PlaceGroup([](const CPerson*) { return true; });
    }

private:
    void Place(EPerson p) {
        if (!m_abPlaced[p]) {
            m_abPlaced[p] = true;
            m_pOut[m_nOut++] = p;
        }
    }
    void PlaceIfCandidate(EPerson p) {
        if (static_cast<uint32_t>(p) < static_cast<uint32_t>(CPerson::kSearchPersonNum) && m_abCandidate[p]) {
            Place(p);
        }
    }
    // Places, in candidate order, every candidate not yet placed who passes the test; returns where
    // the group starts in out.
    template <class TTest>
    int32_t PlaceGroup(TTest test) {
        const int32_t start = m_nOut;
        for (int32_t i = 0; i < m_nCount; ++i) {
            const EPerson p = m_pCandidates[i];
            if (!m_abPlaced[p] && test(pcPerson(p))) {
                Place(p);
            }
        }
        return start;
    }
    void SortGroup(int32_t start, std::initializer_list<SKey> keys) {
        SortSlice(m_pOut + start, static_cast<uint32_t>(m_nOut - start), keys);
    }

    void PlaceFixedHeir() {
        for (const auto& pair : kFixedHeir) {
            if (m_eSovereign == pair[0]) {
                PlaceIfCandidate(pair[1]);
            }
        }
    }
    // Sons, then daughters; every one of them (placed before or not) joins the children list.
    void PlaceChildren() {
        for (const int32_t sex : {0, 1}) {
            for (int32_t i = 0; i < m_nCount; ++i) {
                const EPerson p = m_pCandidates[i];
                const CPerson* person = pcPerson(p);
                if (person->nGetSex() == sex && bHasParent(person, m_eSovereign)) {
                    m_aeChildren[m_nChildren++] = p;
                    Place(p);
                }
            }
        }
    }
    void PlaceGrandChildren() {
        sort_func::ClearPersonTmpData();
        const int32_t start = PlaceGroup([this](const CPerson* person) {
            for (int32_t c = 0; c < m_nChildren; ++c) {
                if (bHasParent(person, m_aeChildren[c])) {
                    sort_func::SetPersonTmpData(person->eGetNumber(), c);
                    return true;
                }
            }
            return false;
        });
        SortGroup(start, {{PERSONSORT_SEX, kUp}, {PERSONSORT_TMP_DATA, kUp}, {PERSONSORT_NUMBER, kUp}});
    }
    void PlaceSiblings() {
        const EPerson father = m_pcSovereign->eGetFather();
        const EPerson mother = m_pcSovereign->eGetMother();
        const int32_t start = PlaceGroup(
            [father](const CPerson* person) { return father != -1 && person->eGetFather() == father; });
        PlaceGroup([mother](const CPerson* person) { return mother != -1 && person->eGetMother() == mother; });
        SortGroup(start, {{PERSONSORT_SEX, kUp}});
    }
    void PlaceKin() {
        const int32_t start = PlaceGroup([this](const CPerson* person) {
            return quorfunc::CalcBloodRelation(person->eGetNumber(), m_eSovereign, 0) > 0;
        });
        SortGroup(start,
                  {{PERSONSORT_TOP2_TOUSOTSU_CHIRYOKU_SEIJI, kDown}, {PERSONSORT_SEX, kUp}, {PERSONSORT_NUMBER, kUp}});
    }
    void PlaceSworn() {
        const int32_t head = m_pcSovereign->nGetBrotherInLaw();
        if (head == -1) {
            return;
        }
        PlaceIfCandidate(static_cast<EPerson>(head));
        PlaceGroup([this](const CPerson* person) { return person->IsGikyoudai(m_eSovereign); });
    }
    void PlaceLongServing() {
        const int32_t start = PlaceGroup([](const CPerson* person) { return person->nGetShikanNen() > 4; });
        SortGroup(start, {{PERSONSORT_TOP2_TOUSOTSU_CHIRYOKU_SEIJI, kDown}, {PERSONSORT_NUMBER, kUp}});
    }

    const EPerson* m_pCandidates;
    int32_t m_nCount;
    EPerson* m_pOut;
    int32_t m_nOut = 0;
    const CPerson* m_pcSovereign;
    EPerson m_eSovereign;
    bool m_abCandidate[CPerson::kSearchPersonNum] = {};
    bool m_abPlaced[CPerson::kSearchPersonNum] = {};
    EPerson m_aeChildren[CPerson::kSearchPersonNum] = {};
    int32_t m_nChildren = 0;
};

// Sorts the candidates eldest first and writes the succession order after the sovereign to out.
int32_t nOrderCandidates(EPerson* candidates, int32_t count, EPerson sovereign, EPerson* out) {
    if (count == 0 || out == nullptr) {
        return count;
    }
    SortSlice(candidates, static_cast<uint32_t>(count), {{PERSONSORT_BIRTH_YEAR, kUp}, {PERSONSORT_NUMBER, kUp}});
    CSuccessionOrder order(candidates, count, sovereign, out);
    order.Fill();
    return count;
}

}  // namespace

namespace quorfunc {

int32_t SelectSovereign(EForce f, int32_t* excluded, EPerson* out) {
    const CForce* force = g_GameData.cGetForceElement()->pcGetForce(f);
    if (force == nullptr) {
        return 0;
    }
    EPerson candidates[CPerson::kSearchPersonNum];
    int32_t count = 0;
    for (int32_t p = 0; p < CPerson::kSearchPersonNum; ++p) {
        const CPerson* person = pcPerson(static_cast<EPerson>(p));
        if (person->IsGeneki() && person->eGetForce() == f && !bIsExcluded(excluded, p)) {
            candidates[count++] = static_cast<EPerson>(p);
        }
    }
    return nOrderCandidates(candidates, count, force->eGetSovereign(), out);
}

int32_t SelectSovereign(EForeignerForce f, int32_t* excluded, EPerson* out) {
    if (static_cast<uint32_t>(f) >= std::size(kForeignerFallback)) {
        return 0;
    }
    const CForeignerForce* force = g_GameData.cGetForeignerForceElement()->pcGetForeignerForce(f);
    const CForeigner* tribe =
        force != nullptr ? g_GameData.cGetForeignerElement()->pcGetForeigner(force->eGetForeigner()) : nullptr;
    EPerson candidates[CPerson::kSearchPersonNum];
    int32_t count = 0;
    for (int32_t p = 0; p < CPerson::kSearchPersonNum; ++p) {
        const CPerson* person = pcPerson(static_cast<EPerson>(p));
        if (person->IsGeneki() && person->IsMale() && person->eGetForeignerForce() == f &&
            !(tribe != nullptr && tribe->IsIncludeLocalPerson(static_cast<EPerson>(p))) && !bIsExcluded(excluded, p)) {
            candidates[count++] = static_cast<EPerson>(p);
        }
    }
    if (count == 0) {
        if (out != nullptr) {
            out[0] = kForeignerFallback[f];
        }
        return 1;
    }
    return nOrderCandidates(candidates, count, force != nullptr ? force->eGetSovereign() : kNoPerson, out);
}

int32_t SelectLeader(const EPerson* list, int32_t n, int32_t allowOfficeHolders) {
    if (list == nullptr || n <= 0) {
        return kNoPerson;
    }
    const int32_t count = FuncMin(n, CPerson::kPersonNum);
    // Only the first count entries are ever read.
    EPerson work[CPerson::kPersonNum];
    for (int32_t i = 0; i < count; ++i) {
        work[i] = list[i];
    }
    if (count == 1) {
        return work[0];
    }
    const CPerson* first = pcPerson(work[0]);
    const CForce* force = first != nullptr ? pcValidForce(first->eGetForce()) : nullptr;
    if (force == nullptr) {
        return work[0];
    }
    const EPerson sovereign = force->eGetSovereign();
    const CPerson* pcSovereign = pcPerson(sovereign);

    // The officers are tried eldest first (then by sex and number). Each test wants the first who
    // passes in that order, which the unsorted list shows as well when at most one passes: the list is
    // sorted only when two pass, before a grandchild search that reads the order, and before an answer
    // found ahead of the last step, so that the sorts keep the keys they would have kept (the last
    // step stores its own keys over them). A listed number that names no officer is placed by its
    // position alone, so such a list is sorted at once.
    // The kinship with the sovereign is wanted only by the last tests; once worked out, it follows
    // the list through its sort.
    int32_t relation[CPerson::kPersonNum];
    bool related = false;
    bool sorted = false;
    const auto sortOnce = [&] {
        if (!sorted) {
            SortSlice(work, static_cast<uint32_t>(count),
                      {{PERSONSORT_BIRTH_YEAR, kUp}, {PERSONSORT_SEX, kUp}, {PERSONSORT_NUMBER, kUp}});
            sorted = true;
            for (int32_t i = 0; related && i < count; ++i) {
                relation[i] = CalcBloodRelation(work[i], sovereign, 0);
            }
        }
    };
    const auto answer = [&](EPerson leader) {
        sortOnce();
        return leader;
    };
    bool allKnown = true;
    for (int32_t i = 0; i < count && allKnown; ++i) {
        const CPerson* person = pcPerson(work[i]);
        allKnown = person != nullptr && person->pGetRecord() != nullptr;
    }
    if (!allKnown) {
        sortOnce();
    }
    // The first officer, in sorted order, who passes the test; the list is sorted for it only when
    // two pass.
    auto find = [&](auto test) -> EPerson {
        EPerson found = kNoPerson;
        int32_t passed = 0;
        for (int32_t i = 0; i < count && passed < 2; ++i) {
            const CPerson* person = pcPerson(work[i]);
            if (person != nullptr && test(i, person)) {
                found = passed == 0 ? work[i] : found;
                ++passed;
                if (sorted) {
                    break;
                }
            }
        }
        if (passed < 2 || sorted) {
            return found;
        }
        sortOnce();
        for (int32_t i = 0; i < count; ++i) {
            const CPerson* person = pcPerson(work[i]);
            if (person != nullptr && test(i, person)) {
                return work[i];
            }
        }
        return kNoPerson;
    };
    // The shown status is read as each officer is tried (the tests change no officer); only a
    // sovereign shows status 0, which the cheaper test of sovereignty settles for nearly everyone.
    auto byDisp = [&](int32_t status) {
        return find([status](int32_t, const CPerson* person) {
            return (status != 0 || person->IsSovereign()) && person->HanteiDispMibun() == status;
        });
    };
    auto byNumber = [&](EPerson p) {
        return p == -1 ? kNoPerson : find([p](int32_t, const CPerson* person) { return person->eGetNumber() == p; });
    };

    EPerson leader = byDisp(0);
    if (leader == -1 && allowOfficeHolders != 0) {
        leader = byDisp(1);
        if (leader == -1) {
            leader = byDisp(2);
        }
    }
    if (leader == -1 && pcSovereign != nullptr) {
        const CPerson* grandParentLine = pcPerson(pcSovereign->eGetFather());
        const EPerson tries[] = {pcSovereign->eGetFather(), pcSovereign->eGetMother()};
        for (EPerson p : tries) {
            if (leader == -1) {
                leader = byNumber(p);
            }
        }
        if (leader == -1) {
            leader = find([sovereign](int32_t, const CPerson* person) { return person->eGetFather() == sovereign; });
        }
        if (leader == -1) {
            leader = find([&](int32_t, const CPerson* p) { return pcSovereign->IsHaiguusha(p->eGetNumber()); });
        }
        if (leader == -1) {
            leader = find([&](int32_t, const CPerson* p) { return pcSovereign->IsKyoudai(p->eGetNumber()); });
        }
        if (leader == -1) {
            // The search reads the order only when two listed officers have a parent who is the
            // sovereign's child: with one, his own parents are all the children it goes by.
            // Over the whole unsorted list, no such parent means no grandchild: the search would
            // find no child and only clear the officers' temporary values.
            const bool looked = !sorted;
            int32_t grandChildren = 0;
            for (int32_t i = 0; i < count && grandChildren < 2 && !sorted; ++i) {
                const CPerson* person = pcPerson(work[i]);
                if (person == nullptr) {
                    continue;
                }
                for (const EPerson parent : {person->eGetFather(), person->eGetMother()}) {
                    const CPerson* handle = pcPerson(parent);
                    if (handle != nullptr && bHasParent(handle, sovereign)) {
                        ++grandChildren;
                        break;
                    }
                }
            }
            if (grandChildren >= 2) {
                sortOnce();
            }
            if (looked && grandChildren == 0) {
                sort_func::ClearPersonTmpData();
            } else {
                const EPerson grandChild = eGetGrandChild(sovereign, work, count);
                if (static_cast<uint32_t>(grandChild) < static_cast<uint32_t>(CPerson::kPersonNum)) {
                    leader = grandChild;
                }
            }
        }
        if (leader == -1 && grandParentLine != nullptr) {
            leader = byNumber(grandParentLine->eGetFather());
            if (leader == -1) {
                leader = byNumber(grandParentLine->eGetMother());
            }
        }
    }
    if (leader != -1) {
        return answer(leader);
    }
    // The kinship with the sovereign, needed only now: the tests above change no officer.
    related = true;
    for (int32_t i = 0; i < count; ++i) {
        relation[i] = CalcBloodRelation(work[i], sovereign, 0);
    }
    leader = find([&](int32_t i, const CPerson* person) {
        return relation[i] == 2 && person->nGetBrotherInLaw() == person->eGetNumber();
    });
    if (leader == -1) {
        leader = find([&](int32_t i, const CPerson*) { return relation[i] == 2; });
    }
    if (leader == -1) {
        leader = find([&](int32_t i, const CPerson*) { return relation[i] == 1; });
    }
    if (leader != -1) {
        return answer(leader);
    }
    // The best at command (the lower number of equals) with more than four years of service, else
    // the best at command: the order by command and number is whole whatever the order before it.
    if (!allKnown) {
        SortSlice(work, static_cast<uint32_t>(count), {{PERSONSORT_TOUSOTSU, kDown}, {PERSONSORT_NUMBER, kUp}});
        sorted = true;
        leader = find([](int32_t, const CPerson* person) { return person->CalcShikanYear() > 4; });
        return leader != -1 ? leader : work[0];
    }
    const CPerson* best = nullptr;
    const CPerson* bestServing = nullptr;
    int32_t command = 0;
    int32_t servingCommand = 0;
    const auto above = [](int32_t value, const CPerson& person, int32_t than, const CPerson* other) {
        return other == nullptr || value > than || (value == than && person.eGetNumber() < other->eGetNumber());
    };
    for (int32_t i = 0; i < count; ++i) {
        const CPerson* person = pcPerson(work[i]);
        const int32_t value = person->nGetTousotsu();
        if (above(value, *person, command, best)) {
            best = person;
            command = value;
        }
        if (above(value, *person, servingCommand, bestServing) && person->CalcShikanYear() > 4) {
            bestServing = person;
            servingCommand = value;
        }
    }
    leader = (bestServing != nullptr ? bestServing : best)->eGetNumber();
    // The sorts keep that order's keys as the sort of the whole list would: a sort of two entries
    // stores them.
    EPerson stored[] = {leader, leader};
    SortSlice(stored, 2, {{PERSONSORT_TOUSOTSU, kDown}, {PERSONSORT_NUMBER, kUp}});
    return leader;
}

EPerson SelectRuler(EDistrict d, int32_t* excluded) {
    if (g_GameData.cGetDistrictElement()->pcGetDistrict(d) == nullptr) {
        return kNoPerson;
    }
    EPerson candidates[CPerson::kSearchPersonNum];
    int32_t count = 0;
    for (int32_t p = 0; p < CPerson::kSearchPersonNum; ++p) {
        const CPerson* person = pcPerson(static_cast<EPerson>(p));
        if (bIsExcluded(excluded, p) || !person->IsGeneki()) {
            continue;
        }
        const CCity* city = g_GameData.cGetCityElement()->pcGetCity(eGetPersonShozokuCity(static_cast<EPerson>(p)));
        if (city != nullptr && city->eGetDistrict() == d) {
            candidates[count++] = static_cast<EPerson>(p);
        }
    }
    return static_cast<EPerson>(SelectLeader(candidates, count, 0));
}

void ChangeTaishu(ECity c) {
    CCity* city = g_GameData.cGetCityElement()->pcGetCity(c);
    if (city == nullptr) {
        return;
    }
    EPerson staying[CCity::kStayerMax];
    int32_t count = 0;
    EPerson sovereign = kNoPerson;
    EPerson ruler = kNoPerson;
    CPerson* const* stayers = city->ppcGetStayerList(CCity::STAYERS_GENEKI);
    const int32_t stayerNum = city->nGetStayerNum(CCity::STAYERS_GENEKI);
    for (int32_t i = 0; i < stayerNum && count < CCity::kStayerMax; ++i) {
        const CPerson* person = stayers[i];
        if (person == nullptr) {
            break;
        }
        staying[count++] = person->eGetNumber();
        if (person->IsGeneki()) {
            if (person->IsSovereign()) {
                sovereign = person->eGetNumber();
            }
            // A ruler counts only where no sovereign stays.
            if (sovereign == -1 && person->IsDistrictRuler()) {
                ruler = person->eGetNumber();
            }
        }
    }
    EPerson taishu = kNoPerson;
    if (count > 0) {
        taishu = sovereign != -1 ? sovereign
                 : ruler != -1   ? ruler
                                 : static_cast<EPerson>(SelectLeader(staying, count, 0));
    }
    city->SetTaishu(taishu);
    const CPerson* governor = pcPerson(taishu);
    CDistrict* district = g_GameData.cGetDistrictElement()->pcGetDistrict(city->eGetDistrict());
    if (governor == nullptr || district == nullptr || !district->IsDataValid()) {
        return;
    }
    const CPerson* districtRuler = pcPerson(district->eGetRuler());
    if (governor->IsSovereign() && districtRuler != nullptr && !districtRuler->IsSovereign()) {
        district->ChangeRuler(nullptr, 0);
    }
    if (CForce* force = g_GameData.cGetForceElement()->pcGetForce(district->eGetForce())) {
        force->RecreateManagingDistricts();
    }
}

void ChangeForceTaishu(EForce f) {
    const CForce* force = pcValidForce(f);
    if (force == nullptr) {
        return;
    }
    // The cities first: choosing a governor may rebuild the force's district list.
    ECity cities[CDistrict::kManagingCityMax * CForce::kManagingDistrictMax];
    int32_t count = 0;
    int32_t districtNum = 0;
    CDistrict* const* districts = force->pGetManagingDistrictsArray(&districtNum);
    for (int32_t d = 0; d < districtNum; ++d) {
        const CDistrict* district = districts[d];
        for (int32_t i = 0; district != nullptr && i < district->nGetManagingCityNum(); ++i) {
            if (const CCity* city = district->pcGetManagingCity(i)) {
                cities[count++] = city->eGetNumber();
            }
        }
    }
    for (int32_t i = 0; i < count; ++i) {
        ChangeTaishu(cities[i]);
    }
}

void ChangeAllNewForceTaishu() {
    for (int32_t f = 36; f < 40; ++f) {
        ChangeForceTaishu(static_cast<EForce>(f));
    }
}

void DeadBrotherInLowOpe(EPerson dead) {
    const CPerson* person = pcPerson(dead);
    if (person == nullptr) {
        return;
    }
    const int32_t head = person->nGetBrotherInLaw();
    const bool isHead = head == dead;
    if (head == -1) {
        return;
    }
    // The living members other than the dead officer: those under his head, or under him when he led.
    EPerson members[CPerson::kPersonNum];
    int32_t count = 0;
    EPerson eldest = kNoPerson;
    int32_t eldestAge = 0;
    for (int32_t p = 0; p < CPerson::kPersonNum; ++p) {
        const CPerson* member = pcPerson(static_cast<EPerson>(p));
        if (p == dead || member->IsShibou() || member->nGetBrotherInLaw() != (isHead ? dead : head)) {
            continue;
        }
        members[count++] = static_cast<EPerson>(p);
        const int32_t age = member->CalcAge();
        if (age > eldestAge) {
            eldestAge = age;
            eldest = static_cast<EPerson>(p);
        }
    }
    auto setHead = [](EPerson p, EPerson h) {
        pcPerson(p)->pGetRecord()->SetMinMaxKeepNone<SPersonSaveData::kBrotherInLaw, 0, 1499>(h);
    };
    if (!isHead) {
        if (count == 1) {
            setHead(members[0], kNoPerson);
        }
        return;
    }
    if (count == 1) {
        setHead(members[0], kNoPerson);
        return;
    }
    for (int32_t i = 0; i < count; ++i) {
        setHead(members[i], eldest);
    }
}

}  // namespace quorfunc
