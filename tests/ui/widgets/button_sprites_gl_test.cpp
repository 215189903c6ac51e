// A text button's sprites in the sprite list, on the gl backend from the id-coded UI parts: focused, the
// base sprite shows the normal image and the focus sprite (two priorities above) the focus image over
// it, with the caption layer three above; pushed and focused, the base shows the push image, the push
// highlight the push-and-focus image, and the caption layer stands (2, 1) off. Each shown sprite's
// picture is decoded into the parts it shows across its middle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/part_picture.h"
#include "ui/framework/sprite_list_dump.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "widget_screen_fixture.h"

namespace button_sprites_gl_test {

using part_picture::CPartPicture;

// A sprite as the list shows it, with the parts its picture shows at the left end, the middle and the
// right end of its middle row.
struct SShown {
    uint32_t uiPriority;
    CREGION rcArea;
    CREGION rcSource;
    std::vector<int32_t> parts;

    bool operator==(const SShown& other) const = default;
};

std::ostream& operator<<(std::ostream& out, const SShown& s)
{
    out << s.uiPriority << " area(" << s.rcArea.x << ',' << s.rcArea.y << ',' << s.rcArea.width << ','
        << s.rcArea.height << ") src(" << s.rcSource.x << ',' << s.rcSource.y << ',' << s.rcSource.width << ','
        << s.rcSource.height << ") parts";
    for (const int32_t p : s.parts) {
        out << ' ' << p;
    }
    return out;
}

class ButtonSpritesGl : public widget_screen_fixture::WidgetScreenFixture {
protected:
    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        StartGlDevice();
        StartScreen({79, 225, 226, 227, 228, 229, 269});
    }

    // The parts a sprite's picture shows across its middle row at its left end, its middle and its right
    // end: each the one of candidates the pixel shows exactly, else the first it shows as a blend (a
    // stretched piece may blend its rim into its inside), -1 for none.
    static std::vector<int32_t> PartsAcross(const CQuorSurface* surface, const CREGION& source,
                                            const std::vector<int32_t>& candidates)
    {
        std::vector<int32_t> parts;
        if (surface == nullptr) {
            return parts;
        }
        const CPartPicture picture = CPartPicture::FromSurface(*surface, source);
        const int32_t y = picture.nHeight() / 2;
        for (const int32_t x : {6, picture.nWidth() / 2, picture.nWidth() - 7}) {
            int32_t shown = -1;
            for (const int32_t part : candidates) {
                if (picture.nAt(x, y) == part) {
                    shown = part;
                }
            }
            for (const int32_t part : candidates) {
                if (shown < 0 && picture.bShows(x, y, part)) {
                    shown = part;
                }
            }
            parts.push_back(shown);
        }
        return parts;
    }

    // The visible sprites of the button (base, highlights, caption layer), each found in the sprite list.
    static std::vector<SShown> Shown(const CQuorStrButton& button)
    {
        std::vector<int32_t> candidates;
        for (int32_t s = 0; s < BTN_STATE_COUNT; ++s) {
            for (int32_t piece = 0; piece < 3; ++piece) {
                candidates.push_back(button.eGetStatePart(static_cast<EButtonState>(s)) + piece);
            }
        }
        std::vector<const CQuorSprite*> sprites = {button.pcGetBaseSprite()};
        for (int32_t kind = 0; kind < BTN_FOCUS_COUNT; ++kind) {
            sprites.push_back(button.pcGetFocusSprite(static_cast<E_BTN_FOCUS>(kind)));
        }
        sprites.push_back(button.pcGetOverSprite());
        const std::vector<SSpriteDumpRecord> list = SpriteListDump();
        std::vector<SShown> shown;
        for (const CQuorSprite* sprite : sprites) {
            if (sprite == nullptr || !sprite->isVisible()) {
                continue;
            }
            const CREGION area(sprite->ptGetAreaPosAbs(),
                               CNPOINT(sprite->rcGetArea().width, sprite->rcGetArea().height));
            const SShown s{sprite->uiGetPriority(), area, sprite->rcGetSrcRegion(),
                           sprite == button.pcGetOverSprite() ? std::vector<int32_t>{}
                                                              : PartsAcross(sprite->pGetSurface(), sprite->rcGetSrcRegion(), candidates)};
            bool listed = false;
            for (const SSpriteDumpRecord& r : list) {
                listed = listed || (r.bVisible && r.uiPriority == s.uiPriority && r.rcArea == s.rcArea &&
                                    r.rcSource == s.rcSource);
            }
            EXPECT_TRUE(listed) << "not in the sprite list: " << s;
            shown.push_back(s);
        }
        return shown;
    }

    CView m_Root;
};

TEST_F(ButtonSpritesGl, FocusedAndPushedTextButtonsInTheSpriteList)
{
    CQuorStrButton button;
    button.Create(7, 10, CREGION(100, 50, 120, 28), &m_Root, &m_Heap);
    m_Root.AddView(&button);
    m_Root.bAddToManager();
    LayoutHelper::SetButtonMultiParts(&button, static_cast<ESurfaceParts>(739));
    button.SetString("Go", nullptr, TEXT_LOCATE_CENTER);
    // The focus arrives, then the frame's own update.
    g_WindowSystem.SetFocusView(&button, 0);
    button.Update(0.0f);
    const CREGION at(100, 50, 120, 28);
    const CREGION whole(0, 0, 120, 28);
    EXPECT_EQ(Shown(button), (std::vector<SShown>{{10, at, whole, {739, 740, 741}},
                                                  {12, at, whole, {742, 743, 744}},
                                                  {13, at, whole, {}}}));

    button.SetHeld(true);
    button.DrawView();
    button.Update(0.0f);
    EXPECT_EQ(Shown(button), (std::vector<SShown>{{10, at, whole, {745, 746, 747}},
                                                  {12, at, whole, {4650, 4651, 4652}},
                                                  {13, CREGION(102, 51, 120, 28), whole, {}}}));
    g_WindowSystem.SetFocusView(nullptr, 1);
    m_Root.bRemoveFromManager();
    m_Root.DelView(&button);
    button.Destroy();
}

}  // namespace button_sprites_gl_test
