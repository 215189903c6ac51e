// The city picker's pictures for the tests that make a city view: group 0's parts, id-coded (the
// background, the country shapes in their sizes, the dot, the glow's frames and the arrows), loaded
// into the parts manager there is, or into one of the helper's own over an engine system of its own
// when the test has none; given back when the helper stops.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "content_builder/id_coded_parts.h"
#include "core/fs/input_stream.h"
#include "strategy/screen/city_select_map.h"
#include "strategy/turn/engine_block_support.h"
#include "support/test_heap.h"
#include "ui/framework/parts_mgr.h"

namespace picker_parts {

// The picker's group and its parts 0-226.
inline constexpr int32_t kGroup = 0;
inline constexpr int32_t kFirstPart = 0;
inline constexpr int32_t kLastPart = 226;

// Sizes of parts 0-226: the background 300 x 280, the countries as the picker lays them out, the dot
// 10 x 10, the ring 12 x 12, the glow's seven frames 20 + k wide, the arrows 10 x 14; the rest empty.
inline std::vector<content_builder::SIdCodedPartSize> PartSizes()
{
    std::vector<content_builder::SIdCodedPartSize> sizes;
    for (int32_t part = kFirstPart; part <= kLastPart; ++part) {
        content_builder::SIdCodedPartSize size{0, 0};
        if (part == 132) {
            size = {300, 280};
        } else if (part >= 187) {
            const CREGION country = rgGetCountry(static_cast<ECity>(part - 187));
            size = {static_cast<uint16_t>(country.width), static_cast<uint16_t>(country.height)};
        } else if (part == 141) {
            size = {10, 10};
        } else if (part == 179) {
            size = {12, 12};
        } else if (part >= 180 && part <= 186) {
            size = {static_cast<uint16_t>(20 + part - 180), 20};
        } else if (part == 173 || part == 174) {
            size = {10, 14};
        }
        sizes.push_back(size);
    }
    return sizes;
}

class CPickerParts {
public:
    CPickerParts() = default;
    ~CPickerParts() { Stop(); }
    CPickerParts(const CPickerParts&) = delete;
    CPickerParts& operator=(const CPickerParts&) = delete;

    // Group 0 loaded from an archive of its id-coded parts.
    void Start()
    {
        Stop();
        if (pGetPartsMgr() == nullptr) {
            if (ovra::CCafeSystem::pGetSystem() == nullptr) {
                m_pEngine = std::make_unique<engine_block_support::CEngineBlock>(kEngineBytes);
                ASSERT_NE(ovra::CCafeSystem::pGetSystem(), nullptr);
            }
            ASSERT_TRUE(InitPartsMgr(m_SurfaceHeap.pGet()));
            m_bOwnManager = true;
        }
        const content_builder::Bytes archive = content_builder::BuildIdCodedPartArchive(
            kFirstPart, PartSizes(), content_builder::EIdCodedLayout::ROWS);
        ovra::CByteArrayInputStream stream;
        stream.Open(archive.data(), 0, static_cast<uint32_t>(archive.size()));
        ASSERT_TRUE(pGetPartsMgr()->bLoadFromStream(static_cast<EG1T>(kGroup), &stream));
        stream.Close();
        m_bLoaded = true;
    }

    // The group released, the parts manager kept: the picker's pictures are missing.
    void Unload()
    {
        if (m_bLoaded && pGetPartsMgr() != nullptr) {
            pGetPartsMgr()->UnLoad(static_cast<EG1T>(kGroup), 0, nullptr);
        }
        m_bLoaded = false;
    }

    // The group released; the manager and the system ended when the helper made them.
    void Stop()
    {
        Unload();
        if (m_bOwnManager) {
            TermPartsMgr();
            m_bOwnManager = false;
        }
        m_pEngine.reset();
    }

private:
    static constexpr uint32_t kEngineBytes = 1u << 20;

    CTestHeap m_SurfaceHeap{4u << 20};
    std::unique_ptr<engine_block_support::CEngineBlock> m_pEngine;
    bool m_bOwnManager = false;
    bool m_bLoaded = false;
};

}  // namespace picker_parts
