// Benchmark support: the full realm's content written by the content builder to a folder of its own,
// an engine system over it and a new game of scenario 0 for its first force, kept as two saved
// states: the content as a game is played on it (a January of the third year), and that realm filled
// out to a full one (1,300 officers serving, all 40 cities owned). Made once for the whole run.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content_builder/full_realm.h"
#include "content_builder/sample_content.h"
#include "core/memory/memory_allocator.h"
#include "core/system/cafe_system.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "platform/config/run_script.h"
#include "platform/fs/fs_client.h"
#include "platform/kernel/os_heap.h"
#include "shell/game_system.h"
#include "shell/shell_services.h"
#include "support/blank_person.h"

namespace full_realm_bench {

namespace stdfs = std::filesystem;

inline constexpr uint32_t kFsFlags = 0x70016;
inline constexpr uint32_t kEngineBlock = 16u << 20;
inline constexpr uint32_t kFileHeap = 1u << 20;
inline constexpr int32_t kOfficers = 1300;
inline constexpr int32_t kTurnBefore = 23;

// The full realm's content on a folder of its own, an engine system over it, and a new game of
// scenario 0 for its first force; made once for the whole run.
class CFullRealmBenchEnv {
public:
    CFullRealmBenchEnv() {
        std::string pattern = (stdfs::temp_directory_path() / "quor_bench_full_realm_XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            return;
        }
        m_Root = pattern;
        std::string error;
        if (!content_builder::bWriteContentFiles((m_Root / "content").string(), content_builder::BuildFullRealmContent(), error)) {
            return;
        }
        stdfs::create_directories(m_Root / "save");
        plat::bFsSetVolumeRoot(plat::FS_VOLUME_CONTENT, (m_Root / "content").c_str());
        plat::bFsSetVolumeRoot(plat::FS_VOLUME_SAVE, (m_Root / "save").c_str());
        m_pBlock = plat::pHeapAllocAligned(kEngineBlock, 64);
        const ovra::S_PD_SYS_INIT_PARAMS params(ovra::S_PD_FS_INIT_PARAMS(kFsFlags, 24, 0, 16, 0, 4));
        if (m_pBlock == nullptr ||
            ovra::CCafeSystem::CreateSystem(m_pBlock, kEngineBlock, &params) == nullptr ||
            ovra::CCafeSystem::pGetSystem()->pGetFileSystem()->SetCurrentDirectory("/vol/content") !=
                ovra::OVRA_FS_OK) {
            return;
        }
        m_pHeapMemory.reset(new uint8_t[kFileHeap]);
        if (!m_Heap.Init(m_pHeapMemory.get(), kFileHeap, 4, 4, 16)) {
            return;
        }
        g_pFileLayerAllocator = &m_Heap;
        plat::SRunScript script;
        script.bHasSeed = true;
        script.uiSeed = 1;
        plat::SetRunScript(script);
        // The tuning parameters as the game's start-up loads them.
        g_AdjustParamElement.Initialize();
        if (!pGetGame()->LoadScenario(static_cast<EScenario>(0))) {
            return;
        }
        int32_t force = 0;
        while (force < CForce::kForceNum &&
               pcValid(g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(force))) == nullptr) {
            ++force;
        }
        m_bReady = force < CForce::kForceNum &&
                   pGetGame()->bNewGame(static_cast<EScenario>(0), static_cast<EForce>(force));
        // The month timed is a January past the first year: officers appear and may die of age.
        g_GameData.SetCurrentTurn(kTurnBefore);
        m_PlayedImage = SaveImage();
        FillRealm();
        m_FullImage = SaveImage();
    }
    ~CFullRealmBenchEnv() {
        std::error_code ec;
        stdfs::remove_all(m_Root, ec);
    }

    bool bReady() const { return m_bReady && !m_PlayedImage.empty() && !m_FullImage.empty(); }
    const std::vector<uint8_t>& PlayedImage() const { return m_PlayedImage; }
    const std::vector<uint8_t>& FullImage() const { return m_FullImage; }

private:
    static std::vector<uint8_t> SaveImage() {
        std::vector<uint8_t> image(g_GameData.uiGetSaveImageSize());
        if (g_GameData.SaveSaveDataToMemory(image.data(), static_cast<uint32_t>(image.size())) != image.size()) {
            image.clear();
        }
        return image;
    }

    // Every city without a district joins an existing force's district; every officer slot below
    // 1,300 that holds nobody becomes an officer serving in city (number mod 40), old enough to die.
    static void FillRealm() {
        CGameData& gd = g_GameData;
        int32_t anyDistrict = -1;
        for (int32_t d = 0; d < 40 && anyDistrict == -1; ++d) {
            const CDistrict* district = pcValid(gd.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(d)));
            if (district != nullptr && pcValid(gd.cGetForceElement()->pcGetForce(district->eGetForce())) != nullptr) {
                anyDistrict = d;
            }
        }
        for (int32_t c = 0; c < CCity::kCityNum; ++c) {
            SCitySaveData* r = gd.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c));
            const CDistrict* district = pcValid(gd.cGetDistrictElement()->pcGetDistrict(
                static_cast<EDistrict>(r->nGet<SCitySaveData::kDistrict>())));
            if (district == nullptr) {
                r->Set<SCitySaveData::kDistrict>(anyDistrict);
            }
        }
        using S = SPersonSaveData;
        for (int32_t p = 0; p < kOfficers; ++p) {
            CPerson* person = gd.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p));
            if (person->IsDataValid()) {
                continue;
            }
            S* r = gd.cGetPersonElement()->pGetRecord(static_cast<uint32_t>(p));
            *r = S{};
            std::memcpy(r->pbyGet<S::kSeiName>(), "\x92\xa3", 2);
            const int32_t city = p % CCity::kCityNum;
            blank_person::BlankPersonLinks(r, p);
            r->Set<S::kMibun>(kMibunGeneki);
            const SCitySaveData* place = gd.cGetCityElement()->pGetRecord(static_cast<uint32_t>(city));
            r->Set<S::kDistrict>(place->nGet<SCitySaveData::kDistrict>());
            r->Set<S::kLocation>(city);
            r->Set<S::kBirthYear>(140 + p % 50);
            r->Set<S::kDebutYear>(150);
            r->Set<S::kDeathYear>(185 + p % 20);
            r->Set<S::kHealth>(p % 3);
            r->Set<S::kChuusei>(40 + p % 60);
            r->Set<S::kHouroku>(50 + p % 200);
            r->Set<S::kTousotsuBase>(30 + p % 60);
            r->Set<S::kBuryokuBase>(30 + (p * 7) % 60);
            r->Set<S::kChiryokuBase>(30 + (p * 11) % 60);
            r->Set<S::kSeijiBase>(30 + (p * 13) % 60);
        }
        gd.Initialize();
    }

    stdfs::path m_Root;
    void* m_pBlock = nullptr;
    std::unique_ptr<uint8_t[]> m_pHeapMemory;
    ovra::CMemoryAllocator m_Heap;
    std::vector<uint8_t> m_PlayedImage;
    std::vector<uint8_t> m_FullImage;
    bool m_bReady = false;
};

// The one environment of the benchmark run, made on first use.
inline CFullRealmBenchEnv& FullRealmEnv() {
    static CFullRealmBenchEnv env;
    return env;
}


}  // namespace full_realm_bench
