// A sound device for the sound library's tests: the host outputs' modes set, the stepped clock
// running, the device created in a block of its context size, and frames stepped by hand; the
// sound-effect manager created on it when a test asks.
#pragma once
#include "platform/ax/ax_sink.h"
#include "platform/kernel/os_time.h"
#include "sound/mela/mela_device.h"
#include "sound/mela/mela_se_manager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace melatest {

// A block of the device's context size, aligned to 32 as the engine's front end gives it.
struct SDeviceBlock {
    explicit SDeviceBlock(uint32_t size) : uiSize(size), pData(static_cast<uint8_t*>(std::aligned_alloc(32, (size + 31u) & ~31u))) {}
    ~SDeviceBlock() { std::free(pData); }
    SDeviceBlock(const SDeviceBlock&) = delete;
    SDeviceBlock& operator=(const SDeviceBlock&) = delete;
    uint32_t uiSize;
    uint8_t* pData;
};

class CDeviceTest : public ::testing::Test {
protected:
    void SetUp() override { plat::SteppedClockStart(OSMillisecondsToTicks(1000)); }
    void TearDown() override
    {
        if (m_pSe != nullptr) {
            m_pSe->DeleteInstance();
            m_pSe = nullptr;
        }
        if (m_pDevice != nullptr) {
            m_pDevice->DeleteInstance();
            m_pDevice = nullptr;
        }
        plat::AxSetDeviceMode(AX_DEVICE_TV, AX_TV_MODE_STEREO);
        plat::AxSetDeviceMode(AX_DEVICE_DRC, AX_DRC_MODE_STEREO);
        plat::AxJournalTake();
        plat::SteppedClockStop();
    }

    // Creates the device with the outputs in the modes given; fails the test when creation fails.
    CMelaDeviceCore* pCreate(uint32_t core = 1, uint32_t tvMode = AX_TV_MODE_STEREO, uint32_t drcMode = AX_DRC_MODE_STEREO)
    {
        plat::AxSetDeviceMode(AX_DEVICE_TV, tvMode);
        plat::AxSetDeviceMode(AX_DEVICE_DRC, drcMode);
        const MELADEVICEINITPARAM param{core};
        m_pBlock = std::make_unique<SDeviceBlock>(static_cast<uint32_t>(CMelaDevice::GetContextSize(param)));
        EXPECT_EQ(CMelaDevice::CreateInstance(&m_pDevice, param, m_pBlock->pData, m_pBlock->uiSize), 0);
        return static_cast<CMelaDeviceCore*>(m_pDevice);
    }

    // The game's manager: seven ports of one bank, 7 objects for 2-D plays and 53 for 3-D plays.
    static constexpr MELASEMANAGERINITPARAM kGameSeParam{0, 7, 1, 60, 7, 53};

    // Creates the sound-effect manager on the device; fails the test when creation fails.
    CMelaSeManagerCore* pCreateSe(const MELASEMANAGERINITPARAM& param = kGameSeParam)
    {
        m_pSeBlock = std::make_unique<SDeviceBlock>(static_cast<uint32_t>(CMelaSeManager::GetContextSize(param)));
        EXPECT_EQ(CMelaSeManager::CreateInstance(&m_pSe, m_pDevice, param, m_pSeBlock->pData, m_pSeBlock->uiSize), 0);
        return static_cast<CMelaSeManagerCore*>(m_pSe);
    }

    std::unique_ptr<SDeviceBlock> m_pBlock;
    CMelaDevice* m_pDevice = nullptr;
    std::unique_ptr<SDeviceBlock> m_pSeBlock;
    CMelaSeManager* m_pSe = nullptr;
};

}  // namespace melatest
