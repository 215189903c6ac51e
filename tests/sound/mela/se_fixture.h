// The sound-effect library's tests: the device and the manager up, banks built with the content
// builder and installed on port 0, the back end reached through the manager's driver, and frames
// stepped by hand (each frame advances the stepped clock 3 ms; a work step may follow each).
#pragma once
#include "content_builder/se_bank_content.h"
#include "mela_fixture.h"
#include "platform/ax/ax_state.h"
#include "sound/mela/wii_se.h"

#include <memory>
#include <vector>

namespace melatest {

class CSeTest : public CDeviceTest {
protected:
    void SetUp() override
    {
        CDeviceTest::SetUp();
        pCreate();
        pCreateSe();
    }

    CWiiSe& Se() { return static_cast<CMelaSeManagerCore*>(m_pSe)->GetDriver().GetBackEnd(); }

    // Installs the bank's blocks (kept for the test) on a port, bank 0; the install's result.
    int32_t Install(const content_builder::SSeBankFiles& files, uint8_t port = 0)
    {
        m_banks.push_back(std::make_unique<content_builder::SSeBankFiles>(files));
        const content_builder::SSeBankFiles& kept = *m_banks.back();
        const MELASEBANKINFO info{kept.header.data(), kept.data.data(), static_cast<uint32_t>(kept.header.size()),
                                  static_cast<uint32_t>(kept.data.size())};
        return m_pSe->SetBankData(port, 0, info);
    }
    int32_t Install(const content_builder::SSeBankSpec& spec, uint8_t port = 0)
    {
        return Install(content_builder::BuildSeBank(spec), port);
    }

    // A 2-D play on the back end itself (port, bank 0, note 60 unless given), outside the work step.
    int32_t Play2D(uint8_t port, uint8_t program, uint32_t object, float pan = 0.0f, float pitch = 0.0f,
                   uint8_t note = 60, uint32_t startOffset = 0, float send = 1.0f, int32_t route = 0)
    {
        const SSePlayValues values{0, startOffset, route, 1.0f, pitch, pan, send};
        return Se().Play2D(0, port, 0, program, note, object, values);
    }

    // The active program object filed under an object index, or null.
    CProgramObject* pPlay(uint32_t object)
    {
        for (uint32_t i = 0; i < CWiiSe::kPrograms; ++i) {
            CProgramObject& po = Se().GetProgramObject(i);
            if (po.m_uiActive != 0 && po.m_uiObjectIndex == object) {
                return &po;
            }
        }
        return nullptr;
    }
    bool bSounding(uint8_t port, uint8_t program, uint32_t object) { return Se().GetStatus(port, 0, program, 60, object) == 1; }

    // Frames rendered one at a time, the clock 3 ms on after each, a work step after each when asked.
    void Frames(uint32_t count, bool bWork = true, std::vector<int16_t>* tvLeft = nullptr)
    {
        for (uint32_t f = 0; f < count; ++f) {
            plat::AxRenderFrames(1);
            if (tvLeft != nullptr) {
                int16_t mix[kAxFrameSamples * kAxMaxChannels];
                AXDeviceFinalOutputInfo info{};
                ASSERT_EQ(AXGetDeviceFinalOutput(AX_DEVICE_TV, mix, sizeof(mix), &info), 0);
                for (uint32_t i = 0; i < info.samples; ++i) {
                    tvLeft->push_back(mix[i * info.channels]);
                }
            }
            plat::SteppedClockAdvance(OSMillisecondsToTicks(3));
            if (bWork) {
                m_pDevice->DoWork(0);
            }
        }
    }

    std::vector<std::unique_ptr<content_builder::SSeBankFiles>> m_banks;
};

// A bank of one program of one part on a sample, with the program's fields set by the caller.
inline content_builder::SSeBankSpec OneProgramBank(const content_builder::SSeSampleSpec& sample,
                                                   const content_builder::SSeProgramSpec& program)
{
    content_builder::SSeBankSpec spec;
    spec.samples = {sample};
    spec.programs = {program};
    if (spec.programs[0].parts.empty()) {
        spec.programs[0].parts = {content_builder::SSePartSpec{}};
    }
    return spec;
}

// A looped PCM tone of 100 ms at 32,000 Hz.
inline content_builder::SSeSampleSpec LoopedTone()
{
    content_builder::SSeSampleSpec sample;
    sample.pcm = content_builder::SeTone(320.0, 100, 32000, 0.4);
    sample.bLoop = true;
    sample.nLengthMs = 100;
    return sample;
}

}  // namespace melatest
