// The GPU stand-in on the gl backend for tests that call the GPU directly: a clean stand-in after
// GX2Init with the gl backend selected (the test fails without an EGL display), a context state,
// and an RGBA8 colour target of the size asked for with its viewport and no depth test; the null
// backend is current again and the stand-in shut down afterwards.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/gx2/gl/gl_test_images.h"
#include "platform/gx2/gx2_backend.h"
#include "platform/gx2/gx2_calls.h"

namespace gx2_gl_fixture {

class Gx2GlFixture : public ::testing::Test {
protected:
    // Call from the test's SetUp first; then check HasFatalFailure.
    void SetUpGl(uint32_t width, uint32_t height)
    {
        plat::Gx2Reset();
        GX2Init(nullptr, 0);
        std::string error;
        if (!plat::bGx2SelectBackend(plat::GX2_BACKEND_GL, &error)) {
            GTEST_FAIL() << "the gl backend needs an EGL display (Mesa, surfaceless): " << error;
        }
        GX2SetupContextStateEx(&m_State, 1);
        gl_test_images::MakeImage(&m_Target, GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, width, height);
        GX2SetColorBuffer(&m_Target.Buffer, 0);
        GX2SetViewport(0, 0, static_cast<float>(width), static_cast<float>(height), 0, 1);
        GX2SetDepthOnlyControl(0, 0, GX2_COMPARE_FUNCTION_ALWAYS);
    }
    void TearDown() override
    {
        GX2DrawDone();
        plat::bGx2SelectBackend(plat::GX2_BACKEND_NULL, nullptr);
        GX2Shutdown();
        plat::Gx2Reset();
    }

    GX2ContextState m_State = {};
    gl_test_images::SImage m_Target;
};

}  // namespace gx2_gl_fixture
