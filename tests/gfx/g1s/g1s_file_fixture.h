// Test fixture that loads G1S files built by the test writer from a heap of its own, one file at a
// time, and releases the last one when the test ends.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "core/fs/input_stream.h"
#include "core/memory/memory_allocator.h"
#include "gfx/g1s/g1s_writer.h"
#include "gfx/g1s/shader_file.h"

namespace g1s_file_fixture {

// A file loaded whole from bytes the caller keeps; null when it does not load.
inline ovra::CShaderFile* pLoadFile(const g1s_writer::Bytes& bytes, ovra::IMemoryAllocator* allocator)
{
    ovra::CByteArrayInputStream stream;
    if (!stream.Open(bytes.data(), 0, static_cast<uint32_t>(bytes.size()))) {
        return nullptr;
    }
    return ovra::CShaderFile::CreateInstance(&stream, allocator);
}

class G1SFileFixture : public ::testing::Test {
protected:
    static constexpr uint32_t kHeapBytes = 1u << 20;
    void SetUp() override { ASSERT_TRUE(m_Allocator.Init(m_Heap.get(), kHeapBytes, 4, 4, 16)); }
    void TearDown() override { Drop(); }

    // Loads a file (dropping the one loaded before); the test fails when it does not load.
    const ovra::CShaderFile& Load(const g1s_writer::SG1S& d)
    {
        Drop();
        m_Bytes = g1s_writer::Build(d);
        m_pFile = pLoadFile(m_Bytes, &m_Allocator);
        EXPECT_NE(m_pFile, nullptr);
        return *m_pFile;
    }
    void Drop()
    {
        if (m_pFile != nullptr) {
            ASSERT_TRUE(m_pFile->bDecRef());
            m_pFile->InterRelease();
            m_pFile = nullptr;
        }
    }

    std::unique_ptr<uint8_t[]> m_Heap{new uint8_t[kHeapBytes]};
    ovra::CMemoryAllocator m_Allocator;
    g1s_writer::Bytes m_Bytes;
    ovra::CShaderFile* m_pFile = nullptr;
};

}  // namespace g1s_file_fixture
