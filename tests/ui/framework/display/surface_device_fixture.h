// The graphics device for the surface drawing tests on the null backend: created over the device
// fixture's heap and reset for the game's TV mode.
#pragma once
#include <gtest/gtest.h>

#include "gfx/device/device_fixture.h"

namespace surface_device_fixture {

class SurfaceDeviceFixture : public device_fixture::GraphicsDeviceFixture {
protected:
    void SetUp() override
    {
        GraphicsDeviceFixture::SetUp();
        m_pDevice = pCreate();
        ASSERT_NE(m_pDevice, nullptr);
        ASSERT_TRUE(m_pDevice->Reset(GameParams(6), nullptr));
    }

    ovra::CCafeGraphicsDevice* m_pDevice = nullptr;
};

}  // namespace surface_device_fixture
