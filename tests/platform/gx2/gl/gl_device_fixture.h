// The graphics device over the gl backend for the device's picture tests: created over the device
// fixture's heap, the gl backend selected (the test fails without an EGL display), reset for the
// game's TV mode; the null backend is current again afterwards.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "gfx/device/device_fixture.h"
#include "platform/gx2/gx2_backend.h"

namespace gl_device_fixture {

class GlDeviceFixture : public device_fixture::GraphicsDeviceFixture {
protected:
    void SetUp() override
    {
        GraphicsDeviceFixture::SetUp();
        m_pDevice = pCreate();
        ASSERT_NE(m_pDevice, nullptr);
        std::string error;
        if (!plat::bGx2SelectBackend(plat::GX2_BACKEND_GL, &error)) {
            GTEST_FAIL() << "the gl backend needs an EGL display (Mesa, surfaceless): " << error;
        }
        ASSERT_TRUE(m_pDevice->Reset(GameParams(6), nullptr));
    }
    void TearDown() override
    {
        plat::bGx2SelectBackend(plat::GX2_BACKEND_NULL, nullptr);
        GraphicsDeviceFixture::TearDown();
    }

    ovra::CCafeGraphicsDevice* m_pDevice = nullptr;
};

}  // namespace gl_device_fixture
