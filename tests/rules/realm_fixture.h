// Test support for the rules library: a realm laid out in memory over the raw records (officers with
// their family, cities with neighbours, districts, forces), tuning parameters by number, and the
// derived lists (staying officers, managed cities and districts) rebuilt from the records.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/adjust_param.h"
#include "gamedata/foreigner.h"
#include "gamedata/foreigner_district.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/game_data.h"
#include "gamedata/stand_in_journal.h"
#include "platform/kernel/os_time.h"
#include "support/blank_person.h"

namespace realm_test {

inline constexpr int32_t kNone = -1;

// Typed setters over one officer's raw record; every setter returns the builder so that a test
// lays out an officer in one statement: Person(10).Male().Born(180).Father(3).Serve(0, 2).
class CPersonBuilder {
    using S = SPersonSaveData;

public:
    explicit CPersonBuilder(SPersonSaveData* record) : m_pRecord(record) {}

    SPersonSaveData* pGetRecord() const { return m_pRecord; }
    EPerson eGetNumber() const { return static_cast<EPerson>(m_pRecord->nGet<S::kNumber>()); }
    CPerson* pcGet() const { return g_GameData.cGetPersonElement()->pcGetPerson(eGetNumber()); }

    // Names: family name, given name (at most 5 bytes each) and the reading (at most 25).
    CPersonBuilder& Name(const char* sei, const char* mei) {
        CopyText(m_pRecord->pbyGet<S::kSeiName>(), S::kSeiName.uiLength, sei);
        CopyText(m_pRecord->pbyGet<S::kMeiName>(), S::kMeiName.uiLength, mei);
        return *this;
    }
    CPersonBuilder& Ruby(const char* ruby) {
        CopyText(m_pRecord->pbyGet<S::kRuby>(), S::kRuby.uiLength, ruby);
        return *this;
    }

    CPersonBuilder& Male() { return Sex(0); }
    CPersonBuilder& Female() { return Sex(1); }
    CPersonBuilder& Sex(int32_t sex) { return Put<S::kSex>(sex); }
    CPersonBuilder& Born(int32_t year) { return Put<S::kBirthYear>(year); }
    CPersonBuilder& Debut(int32_t year) { return Put<S::kDebutYear>(year); }
    CPersonBuilder& DeathYear(int32_t year) { return Put<S::kDeathYear>(year); }

    // Family.
    CPersonBuilder& Father(int32_t p) { return Put<S::kFather>(p); }
    CPersonBuilder& Mother(int32_t p) { return Put<S::kMother>(p); }
    CPersonBuilder& Parents(int32_t father, int32_t mother) { return Father(father).Mother(mother); }
    // Spouse slot i (0..2).
    CPersonBuilder& Mate(uint32_t i, int32_t p) {
        m_pRecord->SetAt<S::kMatePerson>(i, p);
        return *this;
    }
    // The officer who heads the family line.
    CPersonBuilder& BloodLine(int32_t p) { return Put<S::kBloodRelation>(p); }
    // The head of his sworn brotherhood (the head holds his own number).
    CPersonBuilder& Sworn(int32_t head) { return Put<S::kBrotherInLaw>(head); }
    CPersonBuilder& Favorite(uint32_t i, int32_t p) {
        m_pRecord->SetAt<S::kFavorites>(i, p);
        return *this;
    }
    CPersonBuilder& Hate(uint32_t i, int32_t p) {
        m_pRecord->SetAt<S::kHates>(i, p);
        return *this;
    }
    // Stored as given (the field holds -256..255), so tests can place values off the 0..149 ring.
    CPersonBuilder& Affinity(int32_t a) { return Put<S::kAffinity>(a); }

    // Standing.
    CPersonBuilder& Mibun(int32_t status) { return Put<S::kMibun>(status); }
    CPersonBuilder& Dead() { return Mibun(kMibunShibou); }
    CPersonBuilder& District(int32_t d) { return Put<S::kDistrict>(d); }
    // A location code: a city 0..39, 256 + action unit, 2048 + army, 64 + foreign city ...
    CPersonBuilder& Location(int32_t code) { return Put<S::kLocation>(code); }
    // Serving district d while standing in city c.
    CPersonBuilder& Serve(int32_t d, int32_t c) { return Mibun(kMibunGeneki).District(d).Location(c); }
    // The year his service began.
    CPersonBuilder& ShikanNen(int32_t year) { return Put<S::kShikanNen>(year); }
    CPersonBuilder& Rank(int32_t r) { return Put<S::kRank>(r); }
    CPersonBuilder& Chuusei(int32_t v) { return Put<S::kChuusei>(v); }
    CPersonBuilder& Houroku(int32_t v) { return Put<S::kHouroku>(v); }
    CPersonBuilder& Giri(int32_t v) { return Put<S::kGiri>(v); }
    CPersonBuilder& Character(int32_t v) { return Put<S::kCharacter>(v); }
    CPersonBuilder& VoiceType(int32_t v) { return Put<S::kVoiceType>(v); }
    CPersonBuilder& Health(int32_t v) { return Put<S::kHealth>(v); }
    CPersonBuilder& NatureRank(int32_t v) { return Put<S::kNatureRank>(v); }
    CPersonBuilder& ForeignerDistrict(int32_t d) { return Put<S::kForeignerDistrict>(d); }
    CPersonBuilder& House(int32_t h) { return Put<S::kHouse>(h); }

    // The four base abilities: leadership, war, intelligence, politics.
    CPersonBuilder& Abilities(int32_t tousotsu, int32_t buryoku, int32_t chiryoku, int32_t seiji) {
        return Put<S::kTousotsuBase>(tousotsu)
            .Put<S::kBuryokuBase>(buryoku)
            .Put<S::kChiryokuBase>(chiryoku)
            .Put<S::kSeijiBase>(seiji);
    }
    CPersonBuilder& Grow(int32_t tousotsu, int32_t buryoku, int32_t chiryoku, int32_t seiji) {
        return Put<S::kTousotsuGrow>(tousotsu)
            .Put<S::kBuryokuGrow>(buryoku)
            .Put<S::kChiryokuGrow>(chiryoku)
            .Put<S::kSeijiGrow>(seiji);
    }
    CPersonBuilder& Skill(uint32_t s, int32_t word) {
        m_pRecord->SetAt<S::kSkill>(s, word);
        return *this;
    }
    CPersonBuilder& Hisaku(uint32_t i, int32_t h) {
        m_pRecord->SetAt<S::kHisaku>(i, h);
        return *this;
    }

    // Any field not named above, stored as it is.
    template <SRawField F>
    CPersonBuilder& Put(int32_t value) {
        m_pRecord->Set<F>(value);
        return *this;
    }

private:
    static void CopyText(uint8_t* field, uint32_t width, const char* text) {
        std::memset(field, 0, width);
        if (text != nullptr) {
            std::memcpy(field, text, std::min<size_t>(std::strlen(text), width));
        }
    }

    SPersonSaveData* m_pRecord;
};

// Every test starts from a new global game data whose tables are bound and empty: no force, no
// district, cities 0..39 numbered without district, governor or neighbours, and officers 0..1,499
// numbered, nameless (so not valid), not yet appeared, with every officer link set to none; every army
// and action-unit slot free. Tuning
// parameters read 0 until set. The journal is cleared and the stepped clock runs.
class CRealmTest : public ::testing::Test {
protected:
    static constexpr int64_t kClockStartSeconds = 800'000'000;

    void SetUp() override {
        ResetGlobals();
        g_StandInJournal.Clear();
        plat::SteppedClockStart(kClockStartSeconds * kTicksPerSecond);
        CGameData& gd = g_GameData;
        gd.cGetItemElement()->Bind();
        gd.cGetPersonElement()->Initialize();
        gd.cGetForceElement()->Bind();
        gd.cGetDistrictElement()->Bind();
        gd.cGetCityElement()->Bind();
        gd.cGetActionUnitElement()->Bind();
        gd.cGetGunzeiElement()->Bind();
        gd.cGetButaiElement()->Bind();
        gd.cGetHouseElement()->Bind();
        gd.cGetKingdomElement()->Bind();
        gd.cGetHisakuElement()->Bind();
        gd.cGetHisakuElement()->SetLoadedCount(60);
        gd.cGetForeignerElement()->Bind();
        gd.cGetForeignerElement()->SetLoadedCount(6);
        gd.cGetForeignerDistrictElement()->Bind();
        gd.cGetForeignerForceElement()->Bind();
        for (uint32_t k = 0; k < 6; ++k) {
            gd.cGetForeignerElement()->pcGetForeigner(static_cast<EForeigner>(k))->ClearLocalPerson();
            SForeignerDistrictSaveData* d = gd.cGetForeignerDistrictElement()->pGetRecord(k);
            d->Set<SForeignerDistrictSaveData::kNumber>(static_cast<int32_t>(k));
            d->Set<SForeignerDistrictSaveData::kForeignerForce>(-1);
            d->Set<SForeignerDistrictSaveData::kRuler>(-1);
            SForeignerForceSaveData* f = gd.cGetForeignerForceElement()->pGetRecord(k);
            f->Set<SForeignerForceSaveData::kNumber>(static_cast<int32_t>(k));
            f->Set<SForeignerForceSaveData::kSovereign>(-1);
        }
        for (uint32_t f = 0; f < CForceElement::kCapacity; ++f) {
            SForceSaveData* r = gd.cGetForceElement()->pGetRecord(f);
            r->Set<SForceSaveData::kNumber>(static_cast<int32_t>(f));
            r->Set<SForceSaveData::kSovereign>(-1);
        }
        for (uint32_t d = 0; d < CDistrictElement::kCapacity; ++d) {
            SDistrictSaveData* r = gd.cGetDistrictElement()->pGetRecord(d);
            r->Set<SDistrictSaveData::kNumber>(static_cast<int32_t>(d));
            r->Set<SDistrictSaveData::kForce>(-1);
            r->Set<SDistrictSaveData::kRuler>(-1);
        }
        for (uint32_t c = 0; c < CCityElement::kCapacity; ++c) {
            SCitySaveData* r = gd.cGetCityElement()->pGetRecord(c);
            r->Set<SCitySaveData::kNumber>(static_cast<int32_t>(c));
            r->Set<SCitySaveData::kDistrict>(-1);
            r->Set<SCitySaveData::kTaishu>(-1);
            for (int32_t i = 0; i < CCity::kNearbyNum; ++i) {
                r->SetAt<SCitySaveData::kNearby>(i, -1);
            }
        }
        // Every army slot free (zeroed records would read as armies led by officer 0).
        for (uint32_t g = 0; g < CGunzeiElement::kCapacity; ++g) {
            SGunzeiSaveData* r = gd.cGetGunzeiElement()->pGetRecord(g);
            r->Set<SGunzeiSaveData::kNumber>(static_cast<int32_t>(g));
            r->Set<SGunzeiSaveData::kLeader>(-1);
            r->Set<SGunzeiSaveData::kDistrict>(-1);
            r->Set<SGunzeiSaveData::kCity>(-1);
            r->Set<SGunzeiSaveData::kTargetCity>(-1);
            for (uint32_t i = 0; i < CGunzei::kButaiSlots; ++i) {
                r->SetAt<SGunzeiSaveData::kButai>(i, -1);
            }
        }
        for (uint32_t p = 0; p < CPerson::kPersonNum; ++p) {
            BlankPerson(gd.cGetPersonElement()->pGetRecord(p), static_cast<int32_t>(p));
        }
        SetYear(200);
    }
    void TearDown() override {
        plat::SteppedClockStop();
        ResetGlobals();
        g_StandInJournal.Clear();
    }

    // The current year (the scenario starts that year, turn 0).
    void SetYear(int32_t year) {
        g_GameData.pGetScenarioHeader()->Set<SScenarioHeader::kStartYear>(year);
        g_GameData.pGetScenarioHeader()->Set<SScenarioHeader::kStartMonth>(0);
        g_GameData.SetCurrentTurn(0);
    }

    // Parameter id reads value until the test ends.
    void SetParam(int32_t id, int32_t value) {
        // A plain branch rather than ASSERT_LT: the compiler cannot tell that a failed assertion
        // returns, and would keep a path that writes past the array.
        const uint32_t n = static_cast<uint32_t>(id);
        if (n >= CAdjustParamElement::kParamNum) {
            ADD_FAILURE() << "no parameter " << id;
            return;
        }
        m_anParam[n] = value;
        CAdjustParam* param = g_AdjustParamElement.pcGetAdjustParam(static_cast<EAdjustParam>(id));
        param->Initialize(SAdjustParamInit{&m_anParam[n]});
    }

    // Officer p with a name, so that his slot is valid; not yet appeared until told otherwise.
    CPersonBuilder Person(int32_t p) {
        CPersonBuilder b(g_GameData.cGetPersonElement()->pGetRecord(static_cast<uint32_t>(p)));
        if (!b.pcGet()->IsDataValid()) {
            b.Name("\x92\xa3", "\x8e\x9c");
        }
        return b;
    }
    // Officer p serving district d in city c, born in the given year.
    CPersonBuilder Officer(int32_t p, int32_t d, int32_t c, int32_t born = 170) {
        return Person(p).Serve(d, c).Born(born);
    }

    // Force f ruled by the sovereign (player's when asked); its second record is a normal force.
    CForce* AddForce(int32_t f, int32_t sovereign, bool player = false) {
        SForceSaveData* r = g_GameData.cGetForceElement()->pGetRecord(static_cast<uint32_t>(f));
        r->Set<SForceSaveData::kNumber>(f);
        r->Set<SForceSaveData::kSovereign>(sovereign);
        r->Set<SForceSaveData::kPlayer>(player ? 1 : 0);
        CForce* force = pcForce(f);
        force->SetTechnologyUnit(static_cast<EActionUnit>(-1));
        force->SetHisakuUnit(static_cast<EActionUnit>(-1));
        for (uint32_t i = 0; i < 3; ++i) {
            force->SetHisaku(i, static_cast<EHisaku>(-1));
        }
        force->SetHisakuActive(static_cast<EHisaku>(-1));
        force->SetHisakuTargetForce(static_cast<EForce>(-1));
        force->SetMissionClient(static_cast<EForce>(-1));
        force->SetMissionCity(static_cast<ECity>(-1));
        force->SetAimingForce(static_cast<EForce>(-1));
        return force;
    }
    // District d of force f with its ruler.
    CDistrict* AddDistrict(int32_t d, int32_t f, int32_t ruler) {
        SDistrictSaveData* r = g_GameData.cGetDistrictElement()->pGetRecord(static_cast<uint32_t>(d));
        r->Set<SDistrictSaveData::kNumber>(d);
        r->Set<SDistrictSaveData::kForce>(f);
        r->Set<SDistrictSaveData::kRuler>(ruler);
        r->Set<SDistrictSaveData::kPlanTarget>(-1);
        r->Set<SDistrictSaveData::kTransTarget>(-1);
        return pcDistrict(d);
    }
    // City c of district d with its governor and neighbours (at most six).
    CCity* AddCity(int32_t c, int32_t d, int32_t taishu = kNone, std::initializer_list<int32_t> nearby = {}) {
        SCitySaveData* r = g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c));
        r->Set<SCitySaveData::kNumber>(c);
        r->Set<SCitySaveData::kDistrict>(d);
        r->Set<SCitySaveData::kTaishu>(taishu);
        uint32_t i = 0;
        for (int32_t n : nearby) {
            r->SetAt<SCitySaveData::kNearby>(i++, n);
        }
        for (; i < static_cast<uint32_t>(CCity::kNearbyNum); ++i) {
            r->SetAt<SCitySaveData::kNearby>(i, -1);
        }
        return pcCity(c);
    }
    // Foreign force ff of tribe t with its chief, and its foreign district fd ruled by him; the chief
    // serves it (status serving, that foreign district). Officers join it with ForeignerDistrict(fd).
    CForeignerForce* AddForeignerForce(int32_t ff, int32_t fd, int32_t tribe, int32_t sovereign) {
        CGameData& gd = g_GameData;
        SForeignerForceSaveData* f = gd.cGetForeignerForceElement()->pGetRecord(static_cast<uint32_t>(ff));
        f->Set<SForeignerForceSaveData::kNumber>(ff);
        f->Set<SForeignerForceSaveData::kSovereign>(sovereign);
        SForeignerForceSaveData2* f2 = gd.cGetForeignerForceElement()->pGetRecord2(static_cast<uint32_t>(ff));
        f2->Set<SForeignerForceSaveData2::kForeigner>(tribe);
        SForeignerDistrictSaveData* d = gd.cGetForeignerDistrictElement()->pGetRecord(static_cast<uint32_t>(fd));
        d->Set<SForeignerDistrictSaveData::kNumber>(fd);
        d->Set<SForeignerDistrictSaveData::kForeignerForce>(ff);
        d->Set<SForeignerDistrictSaveData::kRuler>(sovereign);
        if (sovereign >= 0) {
            Person(sovereign).Mibun(kMibunGeneki).ForeignerDistrict(fd);
        }
        return gd.cGetForeignerForceElement()->pcGetForeignerForce(static_cast<EForeignerForce>(ff));
    }
    static CForeigner* pcTribe(int32_t t) {
        return g_GameData.cGetForeignerElement()->pcGetForeigner(static_cast<EForeigner>(t));
    }

    // Makes a and b neighbours of each other (each takes the first free slot).
    void Link(int32_t a, int32_t b) {
        AddNearby(a, b);
        AddNearby(b, a);
    }

    // Rebuilds the derived lists from the records, as a load does: every city's staying officers
    // (officers 0..1,499 standing in a city code 0..39, in number order, by status), every district's
    // managed cities and prisoners, every force's managed districts.
    void Rebuild() {
        CGameData& gd = g_GameData;
        for (int32_t c = 0; c < 40; ++c) {
            pcCity(c)->ResetAllStayers();
        }
        for (int32_t d = 0; d < 40; ++d) {
            pcDistrict(d)->ResetAllManagingCities();
            pcDistrict(d)->ResetAllPrisoners();
        }
        for (int32_t c = 0; c < 40; ++c) {
            const int32_t d = pcCity(c)->eGetDistrict();
            if (CDistrict* district = gd.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(d));
                district != nullptr && district->IsDataValid()) {
                district->AddManagingCities(static_cast<ECity>(c));
            }
        }
        for (int32_t p = 0; p < CPerson::kPersonNum; ++p) {
            const CPerson* person = gd.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p));
            if (!person->IsDataValid()) {
                continue;
            }
            const int32_t where = person->eGetLocation();
            CCity* city = (where >= 0 && where < 40) ? pcCity(where) : nullptr;
            switch (person->eGetMibun()) {
            case kMibunGeneki:
                if (city != nullptr) {
                    city->AddStayer(CCity::STAYERS_GENEKI, static_cast<EPerson>(p));
                }
                break;
            case kMibunHoryo:
                if (city != nullptr) {
                    city->AddStayer(CCity::STAYERS_HORYO, static_cast<EPerson>(p));
                }
                if (CDistrict* district = gd.cGetDistrictElement()->pcGetDistrict(person->eGetDistrict())) {
                    district->AddPrisoners(static_cast<EPerson>(p));
                }
                break;
            case kMibunZaiya:
                if (city != nullptr) {
                    city->AddStayer(CCity::STAYERS_ZAIYA, static_cast<EPerson>(p));
                }
                break;
            case kMibunMihakken:
                if (city != nullptr) {
                    city->AddStayer(CCity::STAYERS_MIHAKKEN, static_cast<EPerson>(p));
                }
                break;
            default:
                break;
            }
        }
        for (int32_t f = 0; f < 40; ++f) {
            if (pcForce(f)->IsDataValid()) {
                pcForce(f)->RecreateManagingDistricts();
            } else {
                pcForce(f)->ResetAllManagingDistricts();
            }
        }
    }

    // A one-district force in one city: force f, district d ruled by the sovereign in city c, the
    // sovereign serving there. Call Rebuild after adding the rest.
    CPersonBuilder AddRealm(int32_t f, int32_t d, int32_t c, int32_t sovereign, bool player = false) {
        AddForce(f, sovereign, player);
        AddDistrict(d, f, sovereign);
        AddCity(c, d, sovereign);
        return Officer(sovereign, d, c);
    }

    static CPerson* pcPerson(int32_t p) { return g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p)); }
    static CForce* pcForce(int32_t f) { return g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(f)); }
    static CDistrict* pcDistrict(int32_t d) {
        return g_GameData.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(d));
    }
    static CCity* pcCity(int32_t c) { return g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(c)); }

    // The names of the calls recorded since the journal was cleared, in order.
    static std::vector<std::string> JournalNames() {
        std::vector<std::string> names;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            names.emplace_back(call->pszName);
        }
        return names;
    }

private:
    static void ResetGlobals() {
        std::destroy_at(&g_GameData);
        std::construct_at(&g_GameData);
        std::destroy_at(&g_AdjustParamElement);
        std::construct_at(&g_AdjustParamElement);
    }
    static void BlankPerson(SPersonSaveData* r, int32_t p) {
        blank_person::BlankPersonLinks(r, p);
        r->Set<SPersonSaveData::kDistrict>(-1);
        r->Set<SPersonSaveData::kLocation>(-1);
    }
    void AddNearby(int32_t a, int32_t b) {
        SCitySaveData* r = g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(a));
        for (int32_t i = 0; i < CCity::kNearbyNum; ++i) {
            const int32_t n = r->nGetAt<SCitySaveData::kNearby>(i);
            if (n == b) {
                return;
            }
            if (n == -1) {
                r->SetAt<SCitySaveData::kNearby>(i, b);
                return;
            }
        }
    }

    int32_t m_anParam[CAdjustParamElement::kParamNum] = {};
};

}  // namespace realm_test
