// The player's pictures of the battle's control schemes: six texture files at the explanation's
// resource ids, each small enough for the explanation cache; every button a scheme uses named with
// what it does, the names lettered where the picture says them; the id-coded set without them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "content_builder/control_scheme_pictures.h"
#include "content_builder/sample_startup.h"
#include "shell/cafe_cache_manager.h"
#include "ui/widgets/control_explanation.h"

namespace control_scheme_pictures_test {

using content_builder::kControlPictureHeight;
using content_builder::kControlPictureWidth;

// The pixels of a picture region (x, y, w, h) that are light lettering (every channel above 200).
int32_t nLightPixels(const content_builder::Bytes& pixels, int32_t x0, int32_t y0, int32_t w, int32_t h)
{
    int32_t count = 0;
    for (int32_t y = y0; y < y0 + h; ++y) {
        for (int32_t x = x0; x < x0 + w; ++x) {
            const uint8_t* p = pixels.data() + (static_cast<size_t>(y) * kControlPictureWidth + x) * 4;
            count += p[0] > 200 && p[1] > 200 && p[2] > 200 ? 1 : 0;
        }
    }
    return count;
}

// Each picture is a texture file of its own at the id the explanation asks for (the GamePad's from
// 652, the Pro Controller's from 655), no larger than the cache that takes it; the id-coded set has
// none of them.
TEST(ControlSchemePictures, TheSixTexturesLieWhereTheExplanationLooksAndFitItsCache)
{
    const std::vector<content_builder::SContentResource> resources = content_builder::ControlSchemePictureResources();
    std::set<uint32_t> ids;
    for (const content_builder::SContentResource& r : resources) {
        ids.insert(r.uiId);
        ASSERT_GE(r.data.size(), 4u);
        EXPECT_EQ(std::string(r.data.begin(), r.data.begin() + 4), "G1TG") << r.uiId;
        EXPECT_LE(r.data.size(), CCafeCacheManager::kCtrlExpSize) << r.uiId;
    }
    std::set<uint32_t> asked;
    for (int32_t pad = 0; pad < 2; ++pad) {
        for (int32_t scheme = 0; scheme < 3; ++scheme) {
            asked.insert(control_explanation::uiPicture(pad, scheme));
        }
    }
    EXPECT_EQ(ids, asked);
    for (const content_builder::SBundleWriter& writer : content_builder::SampleBundleWriters(content_builder::EPartLook::ID_CODED)) {
        for (const content_builder::SContentResource& r : writer.resources) {
            EXPECT_EQ(asked.count(r.uiId), 0u) << writer.pcName << " writes " << r.uiId << " into the id-coded set";
        }
    }
}

// Every scheme names the fourteen controls it uses, each once and each with an action; the standard
// schemes differ in A and X (the second orders with X), the expert scheme in the shoulder buttons.
TEST(ControlSchemePictures, EverySchemeNamesEachControlWithWhatItDoes)
{
    const auto action = [](int32_t scheme, const char* button) -> std::string {
        for (const content_builder::SControlLabel& label : content_builder::ControlSchemeLabels(scheme)) {
            if (std::strcmp(label.pcButton, button) == 0) {
                return label.pcAction;
            }
        }
        return "";
    };
    for (int32_t scheme = 0; scheme < 3; ++scheme) {
        std::set<std::string> buttons;
        for (const content_builder::SControlLabel& label : content_builder::ControlSchemeLabels(scheme)) {
            EXPECT_TRUE(buttons.insert(label.pcButton).second) << scheme << " " << label.pcButton;
            EXPECT_GT(std::strlen(label.pcAction), 3u) << scheme << " " << label.pcButton;
        }
        EXPECT_EQ(buttons.size(), 14u) << scheme;
    }
    const struct {
        int32_t nScheme;
        const char* pcButton;
        const char* pcAction;
    } cases[] = {
        {0, "A", "Select / order"}, {1, "A", "Select"},        {1, "X", "Order"},
        {0, "ZL", "Delegation"},    {2, "ZL", "Group selection"}, {2, "Y", "Way point"},
        {0, "Y", "Tactic"},         {2, "R", "Enemy cursor"},  {1, "+", "Function menu"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(action(c.nScheme, c.pcButton), c.pcAction) << c.nScheme << " " << c.pcButton;
    }
}

// Each picture letters its controller's name and every action in its row (the left column's ending at the
// column's inner edge, the right column's from its start), and no two pictures are alike.
TEST(ControlSchemePictures, EachPictureLettersItsTitleAndEveryRow)
{
    std::vector<content_builder::Bytes> pictures;
    for (int32_t pad = 0; pad < 2; ++pad) {
        for (int32_t scheme = 0; scheme < 3; ++scheme) {
            SCOPED_TRACE(std::to_string(pad) + "/" + std::to_string(scheme));
            const content_builder::Bytes pixels = content_builder::ControlSchemePixels(pad, scheme);
            ASSERT_EQ(pixels.size(), static_cast<size_t>(kControlPictureWidth) * kControlPictureHeight * 4);
            EXPECT_GT(nLightPixels(pixels, 300, 86, 680, 30), 100) << "the controller's name";
            // The rows' actions, left column (x 130..330) and right column (x 1046..1250), by row top.
            // (The Pro Controller's - and + rows lie higher, by its buttons at the top.)
            const int32_t minusRow = pad == 1 ? 254 : 520;
            const int32_t plusRow = pad == 1 ? 244 : 520;
            for (const int32_t y : {168, 212, 296, 386, 430, minusRow}) {
                EXPECT_GT(nLightPixels(pixels, 130, y, 200, 22), 30) << "left row " << y;
            }
            for (const int32_t y : {168, 212, 276, 320, 364, 408, 466, plusRow}) {
                EXPECT_GT(nLightPixels(pixels, 1046, y, 204, 22), 30) << "right row " << y;
            }
            EXPECT_GT(nLightPixels(pixels, 40, 596, 1200, 26), 100) << "the chords";
            pictures.push_back(pixels);
        }
    }
    for (size_t a = 0; a < pictures.size(); ++a) {
        for (size_t b = a + 1; b < pictures.size(); ++b) {
            EXPECT_NE(pictures[a], pictures[b]) << a << " " << b;
        }
    }
}

}  // namespace control_scheme_pictures_test
