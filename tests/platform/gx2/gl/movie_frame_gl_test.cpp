// The company-logo movie of the sample content decoded by the movie player's decoding, its frame 12
// drawn through the movie shaders on the gl backend and kept as a golden picture: the bands of frame
// 12's colours above the digits 0012.
#include <gtest/gtest.h>

#include <cstring>

#include "for_cafe/video/movie_driver.h"
#include "for_cafe/video/movie_table.h"
#include "gfx/shaders/game_shader_images.h"
#include "platform/h264/h264dec.h"
#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gl/sprite_2d_gl_fixture.h"
#include "sample_movies.h"
#include "support/temp_dir.h"

namespace movie_frame_gl_test {

using gl_test_images::SImage;

// One number ties the test together: it picks the picture the driver captures, the entry of
// m_Pictures whose time is checked, and the band colours expected on the screen.
constexpr int32_t kFrame = 12;

class MovieFrameGl : public sprite_2d_gl_fixture::Sprite2DGlFixture {};

TEST_F(MovieFrameGl, DrawsTheDecodedFrameTwelveOfTheCompanyLogo)
{
    const movie_builder::SMovieSpec spec = movie_builder::SampleMovieSpec(movie_table::kCompanyLogo);
    SetUpSprites(spec.width, spec.height);
    // A fatal assertion inside SetUpSprites returns from that function alone, so the test has to
    // stop here itself.
    ASSERT_FALSE(HasFatalFailure());
    testsupport::CTempDir dir("quor_movie_gl");
    const std::string movie = moviedrv::EncodeToString(spec, (dir.Path() / "LOGO_company.mp4").string());
    ASSERT_FALSE(movie.empty());
    moviedrv::CMovieDriver driver;
    driver.UseImage(movie);
    // Set before PlayToEnd, since the picture is captured while the movie plays; m_Captured is
    // read only after End.
    driver.m_nCaptureFrame = kFrame;
    ASSERT_EQ(driver.Open(), 0);
    ASSERT_EQ(driver.PlayToEnd(), 0);
    ASSERT_EQ(driver.End(), 0);
    ASSERT_FALSE(driver.m_Captured.empty());
    // At 30 frames a second, frame 12 is due at 12 * 1000 / 30 = 400 ms.
    EXPECT_EQ(driver.m_Pictures[kFrame].pts, kFrame * 1000 / 30);

    // The frame buffer's two planes as the frame drawing reads them: luma of the coded width and
    // height, chroma pairs at half of each.
    const uint32_t w = spec.width;
    const uint32_t h = spec.height;
    // The bytes from one decoded row to the next, which can exceed the visible width w.
    const uint32_t pitch = H264DecPitch(w);
    SImage luma;
    SImage chroma;
    gl_test_images::MakeImage(&luma, GX2_SURFACE_FORMAT_TC_R8_UNORM, w, h);
    gl_test_images::MakeImage(&chroma, GX2_SURFACE_FORMAT_TC_R8_G8_UNORM, w / 2, h / 2);
    // Copied row by row because the decoder's pitch and the texture's can differ; only the w
    // visible bytes of each row are taken.
    for (uint32_t y = 0; y < h; ++y) {
        std::memcpy(luma.Memory.data() + y * luma.Texture.surface.pitch, driver.m_Captured.data() + y * pitch, w);
    }
    // The chroma plane follows the luma plane's coded height, not h: H.264 codes whole 16-pixel
    // macroblocks, so padding rows may lie between the picture's last row and the first pairs.
    const uint8_t* pairs = driver.m_Captured.data() + pitch * H264DecCodedSize(h);
    for (uint32_t y = 0; y < h / 2; ++y) {
        // The surface's pitch counts texels and a pair takes two bytes, hence the doubling; w / 2
        // pairs again make w bytes.
        std::memcpy(chroma.Memory.data() + y * chroma.Texture.surface.pitch * 2, pairs + y * pitch, w);
    }
    for (uint32_t unit = 0; unit < 2; ++unit) {
        SImage* image = unit == 0 ? &luma : &chroma;
        // The planes were written by the CPU, so they are invalidated before the GPU samples them.
        GX2Invalidate(GX2_INVALIDATE_MODE_TEXTURE | GX2_INVALIDATE_MODE_CPU, image->Memory.data(),
                      static_cast<uint32_t>(image->Memory.size()));
        GX2SetPixelTexture(&image->Texture, unit);
    }
    GX2Sampler sampler = {};
    // Point filtering takes each sample from a single texel, without blending neighbours.
    GX2InitSampler(&sampler, GX2_TEX_CLAMP_MODE_CLAMP, GX2_TEX_XY_FILTER_MODE_POINT);
    GX2SetPixelSampler(&sampler, 0);
    GX2SetPixelSampler(&sampler, 1);

    ovra::S_GFX2_SHADER records[2] = {};
    const S_GAME_SHADER_IMAGE vertexImage = GetGameShaderImage(E_GAME_SHADER_MOVIE_VERTEX);
    const S_GAME_SHADER_IMAGE pixelImage = GetGameShaderImage(E_GAME_SHADER_MOVIE_PIXEL);
    ASSERT_TRUE(sprite_2d_gl_fixture::bRecord(vertexImage.pData, vertexImage.uiSize, ovra::E_GFX2_STAGE_VERTEX,
                                              &records[0]));
    ASSERT_TRUE(sprite_2d_gl_fixture::bRecord(pixelImage.pData, pixelImage.uiSize, ovra::E_GFX2_STAGE_PIXEL,
                                              &records[1]));
    GX2VertexShader vertex = {records[0].uiProgramSize, records[0].pProgram, records[0].pcSource};
    GX2PixelShader pixel = {records[1].uiProgramSize, records[1].pProgram, records[1].pcSource};
    // Each vertex is x, y, z, u, v, in strip order; v is 0 at the top edge (y = 1), so the
    // picture's first row is drawn uppermost.
    const float quad[4][5] = {{-1, 1, 0, 0, 0}, {1, 1, 0, 1, 0}, {-1, -1, 0, 0, 1}, {1, -1, 0, 1, 1}};
    // The position fills bytes 0 to 11 and the texture coordinates start at 12, giving the 20-byte
    // stride set below.
    const GX2AttribStream attribs[] = {{0, 0, 0, GX2_ATTRIB_FORMAT_FLOAT_32_32_32},
                                       {1, 0, 12, GX2_ATTRIB_FORMAT_FLOAT_32_32}};
    GX2FetchShader fetch = {0, nullptr, 2, attribs};
    GX2SetFetchShader(&fetch);
    GX2SetVertexShader(&vertex);
    GX2SetPixelShader(&pixel);
    const float fetchType[4] = {0, 0, 0, 0};
    GX2SetPixelUniformReg(0, 4, fetchType);
    GX2SetAttribBuffer(0, sizeof(quad), 20, quad);
    GX2DrawEx(GX2_PRIMITIVE_MODE_TRIANGLE_STRIP, 4, 0, 1);
    const plat::SGx2Frame f = Picture();
    EXPECT_TRUE(picture_golden::MatchesGolden("movie_decoded_frame", f));

    // The bands show frame 12's colours.
    for (uint32_t k = 0; k < movie_builder::kBandCount; ++k) {
        uint32_t x0, x1, y0, y1;
        movie_builder::BandRect(w, h, k, &x0, &x1, &y0, &y1);
        // Read at the band's centre, away from edges where halved chroma and lossy coding mix
        // neighbouring colours; the tolerance of 40 allows for coding and colour conversion.
        const auto px = At(f, (x0 + x1) / 2, (y0 + y1) / 2);
        const movie_builder::SRgb want = movie_builder::BandColour(kFrame, k);
        EXPECT_NEAR(px[0], want.r, 40) << "band " << k;
        EXPECT_NEAR(px[1], want.g, 40) << "band " << k;
        EXPECT_NEAR(px[2], want.b, 40) << "band " << k;
    }
}

}  // namespace movie_frame_gl_test
