// Shader objects over G1S files built by the test writer: the file loaded from a stream, the shader
// created on the test device's state manager with program slots and an option buffer, and a probe
// shader class whose option check compares a chosen option word and counts its failures.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <vector>

#include "core/lowlib/big_endian.h"
#include "core/system/cafe_system.h"
#include "gfx/g1s/g1s_file_fixture.h"
#include "gfx/g1s/g1s_writer.h"
#include "gfx/g1s/shader_file.h"
#include "gfx/shaderlib/shader.h"
#include "shader_manager_fixture.h"

namespace shader_object_fixture {

using g1s_writer::Bytes;

// Option records here are words; the probe accepts a candidate whose word 0 equals the request's.
class CProbeShader : public ovra::CShader {
public:
    bool IsOptionSettingOK(const uint8_t* candidate, const uint8_t* request) const override
    {
        return uiReadBe32(candidate) == uiReadBe32(request);
    }
    void OnOptionSettingFailed() override { ++m_uiFailures; }
    uint32_t m_uiFailures = 0;
};

// A compiled program the device accepts.
inline Bytes VertexProgram()
{
    shader_packer::SShader vertex;
    vertex.attributes.push_back({"aPosition", 0, 4});
    return shader_packer::Build({vertex}, {}).bytes;
}
inline Bytes PixelProgram(const std::vector<shader_packer::SSampler>& samplers = {})
{
    shader_packer::SShader pixel;
    pixel.samplers = samplers;
    return shader_packer::Build({}, {pixel}).bytes;
}

// Option records of one word each.
inline void SetOptionWords(g1s_writer::SG1S& d, std::initializer_list<uint32_t> words)
{
    d.auiCounts[ovra::CShader::kSettingOption] = static_cast<uint32_t>(words.size());
    d.uiOptionRecordSize = 4;
    d.aSettings[ovra::CShader::kSettingOption].clear();
    g1s_writer::AppendWords(d.aSettings[ovra::CShader::kSettingOption], words);
}

class ShaderObjectFixture : public shader_manager_fixture::ShaderManagerFixture {
protected:
    void TearDown() override
    {
        Drop();
        ShaderManagerFixture::TearDown();
    }

    // Loads the file and creates a shader of class T over it (the shader holds the file); null
    // (with the test failed) when either fails.
    template <typename T = CProbeShader>
    T* pCreate(const g1s_writer::SG1S& d, const ovra::S_SHLIB_SHADER_PARAM_DECL_LIST* decls = nullptr,
               std::vector<ovra::CShaderStateTable*> userTables = {})
    {
        Drop();
        m_Bytes = g1s_writer::Build(d);
        m_pFile = g1s_file_fixture::pLoadFile(m_Bytes, &m_Allocator);
        EXPECT_NE(m_pFile, nullptr);
        if (m_pFile == nullptr) {
            return nullptr;
        }
        m_Vertex.assign(d.vertexPrograms.size() + 1, nullptr);
        m_Pixel.assign(d.pixelPrograms.size() + 1, nullptr);
        m_Options.assign(2 * d.uiOptionRecordSize + 4, 0);
        if (decls != nullptr) {
            m_ParameterTable.assign(ovra::CShaderStateTable::uiTableBytes(decls) / 8 + 1, 0);
        }
        void* block = m_Allocator.Alloc(sizeof(T), ovra::MakeAllocInfo(6));
        T* shader = new (block) T;
        m_pShader = shader;
        const bool created = shader->Create(
            m_pDevice, &m_Allocator, m_pFile,
            decls != nullptr ? reinterpret_cast<ovra::CShaderStateTable*>(m_ParameterTable.data()) : nullptr, decls,
            static_cast<uint32_t>(userTables.size()), userTables.data(), m_Vertex.data(), m_Pixel.data(),
            m_Options.data(), m_pManager);
        EXPECT_TRUE(created);
        return shader;
    }
    void Drop()
    {
        if (m_pShader != nullptr) {
            ovra::bReleaseResource(m_pShader);
            m_pShader = nullptr;
        }
        if (m_pFile != nullptr) {
            if (m_pFile->bDecRef()) {
                m_pFile->InterRelease();
            }
            m_pFile = nullptr;
        }
    }
    // The index entry's settings of the current combination, as indices.
    std::vector<uint32_t> Indices() const
    {
        std::vector<uint32_t> out;
        for (uint32_t k = 0; k < ovra::CShader::kSettingKinds; ++k) {
            out.push_back(m_pShader->uiGetSettingIndex(static_cast<ovra::CShader::ESettingKind>(k)));
        }
        return out;
    }

    Bytes m_Bytes;
    ovra::CShaderFile* m_pFile = nullptr;
    ovra::CShader* m_pShader = nullptr;
    std::vector<ovra::CShaderLibVertexShader*> m_Vertex;
    std::vector<ovra::CShaderLibPixelShader*> m_Pixel;
    std::vector<uint8_t> m_Options;
    std::vector<uint64_t> m_ParameterTable;
};

}  // namespace shader_object_fixture
