// Test support for the strategy AI's reading of the scenario's course: the AI realm with the
// historical forces and officers in place, so that the game keeps the historical course until a
// test changes one thing, and the event record bound so that tests can mark events as happened.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "ai_realm_fixture.h"
#include "gamedata/event_save_data.h"

namespace historical_course_fixture {

// The historical forces, their districts and cities (none of them next to another city) and officers.
namespace course {
inline constexpr int32_t kForceEarly = 28;      // must not be the player's before event 11
inline constexpr int32_t kForceImperial = 29;   // holds the emperor's city
inline constexpr int32_t kForceSecond = 30;
inline constexpr int32_t kForceThird = 5;
inline constexpr int32_t kImperialCity = 9;
inline constexpr int32_t kSecondCity = 10;
inline constexpr int32_t kThirdCity = 11;
inline constexpr int32_t kRuler = 64;           // rules force 29
inline constexpr int32_t kSecondRuler = 301;    // rules force 30
inline constexpr int32_t kLateRuler = 417;      // rules force 5
inline constexpr int32_t kImperialOfficer = 224;  // serves force 29
inline constexpr int32_t kSecondOfficer = 437;    // serves force 30
inline constexpr int32_t kThirdOfficer = 398;     // serves force 5
inline constexpr int32_t kEmperor = 60;           // stays in city 9
// Force 28's ruler, when a test makes the force.
inline constexpr int32_t kEarlyRuler = 70;
// The year the course is kept in: before every event deadline.
inline constexpr int32_t kYear = 185;
// Tuning parameters: the year from which the early course is left, and the year from which the game
// is off the course in any case.
inline constexpr int32_t kEarlyYear = 190;
inline constexpr int32_t kLateYear = 300;
}  // namespace course

// The AI realm on the historical course: year 185, no event happened, the historical setting on, the
// difficulty 0, the player's ruler of rank 10; forces 29 (ruler 64, officer 224, the emperor's city),
// 30 (ruler 301, officer 437) and 5 (ruler 417, officer 398) in cities 9, 10 and 11; tuning
// parameters 131 = 190 and 132 = 300.
class CHistoricalCourseTest : public ai_realm_fixture::CAiRealmTest {
protected:
    void SetUp() override {
        CAiRealmTest::SetUp();
        g_GameData.cGetEventSaveDataElement()->Bind();
        KeepCourse();
    }

    // Puts back every value the course test reads (the realm's other data as they stand).
    void KeepCourse() {
        using namespace course;
        SetYear(kYear);
        SetParam(131, kEarlyYear);
        SetParam(132, kLateYear);
        SGameBlock* block = g_GameData.pGetGameBlock();
        block->Set<SGameBlock::kHistoryEventMode>(0);
        block->Set<SGameBlock::kGameLevel>(0);
        block->Set<SGameBlock::kEmperor>(kEmperor);
        SEventSaveData* events = g_GameData.cGetEventSaveDataElement()->pGetRecord(0);
        std::memset(events->aby, 0, sizeof(events->aby));
        Person(ai_realm_fixture::realm::kPlayerSovereign).Rank(10);
        g_GameData.cGetForceElement()->pGetRecord(static_cast<uint32_t>(kForceEarly))
            ->Set<SForceSaveData::kSovereign>(realm_test::kNone);
        HistoricalForce(kForceImperial, kImperialCity, kRuler, {kImperialOfficer});
        HistoricalForce(kForceSecond, kSecondCity, kSecondRuler, {kSecondOfficer});
        HistoricalForce(kForceThird, kThirdCity, kLateRuler, {kThirdOfficer});
        Person(kEmperor).Mibun(kMibunGeneki).Location(kImperialCity).Born(150);
        RebuildAll();
    }

    // Event e has happened (on) or not.
    static void Event(int32_t e, bool on = true) {
        g_GameData.cGetEventSaveDataElement()->pcGetEventSaveData(static_cast<EEventSaveData>(0))->SetIdentify(
            static_cast<uint32_t>(e), on ? 1 : 0);
    }
    // The calendar at year/month (month from 1), counted from the course's year.
    static void Date(int32_t year, int32_t month) { Turn((year - course::kYear) * 12 + month - 1); }
    // Force f, which must exist, becomes the player's (or not).
    static void PlayerFlag(int32_t f, bool on) {
        g_GameData.cGetForceElement()->pGetRecord(static_cast<uint32_t>(f))->Set<SForceSaveData::kPlayer>(on ? 1 : 0);
    }
    // Officer p becomes the ruler of force f (its district keeps its ruler).
    static void Ruler(int32_t f, int32_t p) {
        g_GameData.cGetForceElement()->pGetRecord(static_cast<uint32_t>(f))->Set<SForceSaveData::kSovereign>(p);
    }

private:
    // Force f (district f) in city c, ruled by the ruler, the officers serving it.
    void HistoricalForce(int32_t f, int32_t c, int32_t ruler, std::initializer_list<int32_t> officers) {
        AddForce(f, ruler);
        AddDistrict(f, f, ruler);
        AddCity(c, f, ruler);
        Officer(ruler, f, c);
        for (const int32_t p : officers) {
            Officer(p, f, c);
        }
    }
};

}  // namespace historical_course_fixture
