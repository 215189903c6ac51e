// Test support for the city-graph rules: a realm test whose cities hold no technique until a test
// enables one, tables of costs, the forty-city map laid out from the cursor's direction table, and a
// content volume whose resource bundles carry a chosen city-distance resource.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/fs/cafe_file_system.h"
#include "core/fs/core_fs_fixture.h"
#include "core/memory/memory_allocator.h"
#include "core/resource/res_manager.h"
#include "core/system/cafe_system.h"
#include "core/system/system_test_support.h"
#include "gamedata/realm/city_tech.h"
#include "platform/fs/fs_client.h"
#include "platform/kernel/os_heap.h"
#include "rules/city_util.h"
#include "rules/realm_fixture.h"
#include "shell/shell_services.h"

namespace map_test {

using Bytes = std::vector<uint8_t>;

inline constexpr int32_t kCityNum = 40;
// The resource id of the city distances.
inline constexpr uint32_t kDistanceResId = 504;

inline void AppendBe32(Bytes& out, uint32_t v) {
    for (int32_t s = 24; s >= 0; s -= 8) {
        out.push_back(static_cast<uint8_t>(v >> s));
    }
}

// A distance resource: the magic, the count, then the rows (row i: the distances from city i); a
// test passes fewer or more values to make it short or long.
inline Bytes DistanceResource(const char* magic, uint32_t count, const std::vector<int32_t>& values) {
    Bytes out(magic, magic + 4);
    AppendBe32(out, count);
    for (int32_t v : values) {
        AppendBe32(out, static_cast<uint32_t>(v));
    }
    return out;
}

// A resource bundle: "KNIL", member count, block unit, a reserved word, one (start block, size)
// entry per member, the members at unit boundaries (an empty member has no bytes).
inline Bytes Bundle(const std::vector<Bytes>& members, uint32_t unit = 16) {
    Bytes out(16 + 8 * members.size(), 0);
    auto put = [&out](size_t at, uint32_t v) {
        for (size_t i = 0; i < 4; ++i) {
            out[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
        }
    };
    put(0, 0x4B4E494Cu);
    put(4, static_cast<uint32_t>(members.size()));
    put(8, unit);
    for (size_t i = 0; i < members.size(); ++i) {
        if (members[i].empty()) {
            continue;
        }
        out.resize((out.size() + unit - 1) / unit * unit, 0xEE);
        put(16 + 8 * i, static_cast<uint32_t>(out.size() / unit));
        put(20 + 8 * i, static_cast<uint32_t>(members[i].size()));
        out.insert(out.end(), members[i].begin(), members[i].end());
    }
    return out;
}

// A realm test with techniques: every technique record needs no building, every city slot starts
// empty; EnableCityTech gives a city one working technique (the city must belong to a force).
class CMapTest : public realm_test::CRealmTest {
protected:
    void SetUp() override {
        CRealmTest::SetUp();
        CCityTechElement* techs = g_GameData.cGetCityTechElement();
        techs->Bind();
        techs->SetLoadedCount(CCityTech::kCityTechNum);
        for (uint32_t t = 0; t < static_cast<uint32_t>(CCityTech::kCityTechNum); ++t) {
            SCityTechSaveData* r = techs->pGetRecord(t);
            r->Set<SCityTechSaveData::kNumber>(static_cast<int32_t>(t));
            for (uint32_t n = 0; n < static_cast<uint32_t>(CCityTech::kRequirementNum); ++n) {
                r->SetAt<SCityTechSaveData::kHouse>(n, -1);
            }
        }
        for (int32_t c = 0; c < kCityNum; ++c) {
            for (uint32_t n = 0; n < static_cast<uint32_t>(CCity::kCityTechSlotNum); ++n) {
                pcCity(c)->SetCityTech(n, static_cast<ECityTech>(-1));
            }
        }
    }

    static void EnableCityTech(int32_t c, int32_t tech) { pcCity(c)->SetCityTech(0, static_cast<ECityTech>(tech)); }

    // City c's neighbours, replacing any it had.
    void Near(int32_t c, std::initializer_list<int32_t> nearby) {
        SCitySaveData* r = g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c));
        uint32_t i = 0;
        for (int32_t n : nearby) {
            r->SetAt<SCitySaveData::kNearby>(i++, n);
        }
        for (; i < static_cast<uint32_t>(CCity::kNearbyNum); ++i) {
            r->SetAt<SCitySaveData::kNearby>(i, -1);
        }
    }

    // City c of district d (-1: no district), keeping its neighbours.
    static void Own(int32_t c, int32_t d) {
        g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c))->Set<SCitySaveData::kDistrict>(d);
    }

    static std::vector<int32_t> Costs(const SCityCostData& data) {
        return std::vector<int32_t>(data.anCost, data.anCost + kCityNum);
    }
    // Forty entries of -1 with the given (city, cost) pairs.
    static std::vector<int32_t> CostsOf(std::initializer_list<std::pair<int32_t, int32_t>> entries) {
        std::vector<int32_t> out(kCityNum, -1);
        for (const auto& [c, cost] : entries) {
            out[static_cast<size_t>(c)] = cost;
        }
        return out;
    }

    // The forty-city map: each city is joined to the cities the cursor moves to from it, in city and
    // direction order, as long as both still have a free neighbour slot.
    void LayOutFortyCityMap() {
        for (int32_t c = 0; c < kCityNum; ++c) {
            Near(c, {});
        }
        for (int32_t c = 0; c < kCityNum; ++c) {
            for (int32_t d = 0; d < city_util::CITY_DIRECTION_NUM; ++d) {
                const int32_t n = city_util::GetDirectionCity(static_cast<city_util::E_CITY_DIRECTION>(d),
                                                              static_cast<ECity>(c));
                if (n != c && !pcCity(c)->IsNearbyCity(static_cast<ECity>(n)) && nFreeSlot(c) >= 0 && nFreeSlot(n) >= 0) {
                    Link(c, n);
                }
            }
        }
    }

private:
    static int32_t nFreeSlot(int32_t c) {
        for (uint32_t i = 0; i < static_cast<uint32_t>(CCity::kNearbyNum); ++i) {
            if (pcCity(c)->eGetNearbyCity(i) == -1) {
                return static_cast<int32_t>(i);
            }
        }
        return -1;
    }
};

// A content volume with an engine file system and the resource manager over seventeen bundles; the
// bundle holding the distance resource carries the given member (none when absent), with a
// following member of 0xAB bytes so that a read past the resource's end would show.
class CDistanceVolume {
public:
    static constexpr uint32_t kBlockSize = 16u << 20;
    static constexpr uint32_t kHeapSize = 1u << 20;

    ~CDistanceVolume() { Stop(); }

    // Sets the volume up; false (with a test failure) when any step fails.
    bool bStart(const Bytes* distance) {
        m_pBlock = plat::pHeapAllocAligned(kBlockSize, 64);
        const ovra::S_PD_SYS_INIT_PARAMS params(ovra::S_PD_FS_INIT_PARAMS(fstest::kProgramFlags, 24, 0, 16, 0, 4));
        if (m_pBlock == nullptr || ovra::CCafeSystem::CreateSystem(m_pBlock, kBlockSize, &params) == nullptr) {
            ADD_FAILURE() << "no engine system";
            return false;
        }
        m_pHeapMemory.reset(new uint8_t[kHeapSize]);
        if (!m_Heap.Init(m_pHeapMemory.get(), kHeapSize, 4, 4, 16)) {
            ADD_FAILURE() << "no heap";
            return false;
        }
        g_pFileLayerAllocator = &m_Heap;
        WriteBundles(distance);
        return bReopen();
    }

    // Writes the seventeen bundle files over the ones in the volume (an open manager keeps its own).
    void WriteBundles(const Bytes* distance) {
        uint32_t bundle = kResBundleCount;
        uint32_t member = 0;
        GetIDs(kDistanceResId, bundle, member);
        for (uint32_t b = 0; b < kResBundleCount; ++b) {
            std::vector<Bytes> members;
            if (b == bundle) {
                members.resize(member + 2);
                if (distance != nullptr) {
                    members[member] = *distance;
                }
                members[member + 1] = Bytes(8000, 0xAB);
            }
            const Bytes bytes = Bundle(members);
            fstest::WriteHostFile(m_Folders.Content() / kResBundleNames[b], std::string(bytes.begin(), bytes.end()));
        }
    }

    // Opens the bundles again as a new resource manager; false (with a test failure) when it fails.
    bool bReopen() {
        if (!InitResManager(&m_Heap)) {
            ADD_FAILURE() << "no resource manager";
            return false;
        }
        m_bStarted = true;
        return true;
    }

    void Stop() {
        if (m_bStarted) {
            TermResManager();
            m_bStarted = false;
        }
        g_pFileLayerAllocator = nullptr;
        if (m_pBlock != nullptr) {
            systest::DropSystem();
            plat::HeapFree(m_pBlock);
            m_pBlock = nullptr;
        }
    }

private:
    fstest::CVolumeFolders m_Folders;
    void* m_pBlock = nullptr;
    std::unique_ptr<uint8_t[]> m_pHeapMemory;
    ovra::CMemoryAllocator m_Heap;
    bool m_bStarted = false;
};

}  // namespace map_test
