// Making messages: 10,000 messages with an officer and a city through the game's message manager,
// from compiled message source held in memory.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>

#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "message_compiler/msg_compiler.h"
#include "text/msg_args.h"
#include "text/msg_test_manager.h"
#include "text/quor_message_manager.h"

namespace {

constexpr uint32_t kMessages = 10000;
constexpr uint32_t kOfficers = 200;
constexpr uint32_t kCities = 40;

// Officers 0..199 named and standing in cities 0..39, which are named too.
void PrepareRealm()
{
    CGameData& gd = g_GameData;
    gd.cGetPersonElement()->Initialize();
    gd.cGetCityElement()->Bind();
    gd.cGetForceElement()->Bind();
    for (uint32_t c = 0; c < kCities; ++c) {
        SCitySaveData* r = gd.cGetCityElement()->pGetRecord(c);
        r->Set<SCitySaveData::kNumber>(static_cast<int32_t>(c));
        // The length 5 takes in the terminating zero; the names of the officers below are copied
        // with theirs in the same way.
        std::memcpy(r->pbyGet<SCitySaveData::kName>(), "City", 5);
    }
    for (uint32_t p = 0; p < kOfficers; ++p) {
        SPersonSaveData* r = gd.cGetPersonElement()->pGetRecord(p);
        r->Set<SPersonSaveData::kNumber>(static_cast<int32_t>(p));
        std::memcpy(r->pbyGet<SPersonSaveData::kSeiName>(), "Sei", 4);
        std::memcpy(r->pbyGet<SPersonSaveData::kMeiName>(), "Mei", 4);
        // 0 would be the number of the first officer made here, while -1 matches none of them.
        r->Set<SPersonSaveData::kFather>(-1);
        r->Set<SPersonSaveData::kMother>(-1);
        // Five officers share each city: 0, 40, 80, 120 and 160 stand in city 0.
        r->Set<SPersonSaveData::kLocation>(static_cast<int32_t>(p % kCities));
    }
}

// Compiling the source and starting the manager come before the loop, so only filling the
// arguments and making the texts are timed.
void BM_CreateMessagesWithOfficerAndCity(benchmark::State& state)
{
    PrepareRealm();
    const msgc::SCompileResult result = msgc::Compile(
        "section 2\n"
        "message 10102: {officer0.name} of {officer0.city} reports from {city0.name}, governed by "
        "{city0.mayor}.\n"
        "message 10103\n"
        "when check14(officer0, officer1): {officer0.name} greets {officer1.name} in {city0.name}.\n"
        "else: {officer1.name} bows to {officer0.name} at {city0.name}; {num0} soldiers.\n");
    if (!result.bOk) {
        state.SkipWithError(result.strError.c_str());
        return;
    }
    msg_test::CTestHeap heap;
    msg_test::CMemoryFileAccess access;
    // Every section is handed over under its own file name, section 2 as "Ux/Msg/VQXMSG02.vqx",
    // before the manager starts.
    for (uint32_t k = 0; k < msgc::kSectionCount; ++k) {
        access.files["Ux/Msg/VQXMSG0" + std::to_string(k) + ".vqx"] = result.aSection[k];
    }
    CQuorMessageManager manager(&access);
    if (!manager.bInitialize(heap.pGet())) {
        state.SkipWithError("the manager did not start");
        return;
    }
    CPersonElement* persons = g_GameData.cGetPersonElement();
    CCityElement* cities = g_GameData.cGetCityElement();
    size_t bytes = 0;
    for (auto _ : state) {
        for (uint32_t i = 0; i < kMessages; ++i) {
            // Even i takes the plain message 10102, odd i the conditional 10103, so each pass
            // makes 5,000 of both.
            CMsgArgs args(10102 + (i & 1));
            args.SetSp(0, persons->pcGetPerson(static_cast<EPerson>(i % kOfficers)));
            // The two officers coincide only when i is a multiple of 100. Those are even, so
            // message 10103, the one that names both, always gets two different people.
            args.SetSp(1, persons->pcGetPerson(static_cast<EPerson>((i * 7) % kOfficers)));
            // 200 is a multiple of 40, so this is also the city where officer 0 of the message
            // stands: i = 245 gives officer 45 and city 5.
            args.SetCity(0, cities->pcGetCity(static_cast<ECity>(i % kCities)));
            args.SetNum(0, static_cast<int32_t>(i));
            // Adding up the lengths uses each text, and DoNotOptimize after the loop keeps the sum
            // alive.
            bytes += std::strlen(manager.strCreateMessage(args));
        }
    }
    benchmark::DoNotOptimize(bytes);
    // Counts messages rather than passes, so the reported rate is messages per second.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kMessages);
}
BENCHMARK(BM_CreateMessagesWithOfficerAndCity)->Unit(benchmark::kMillisecond);

}  // namespace
