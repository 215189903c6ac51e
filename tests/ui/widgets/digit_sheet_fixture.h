// The widget screen with a sprite-number manager of the test's own in place of the program's, over
// digit sheets the test writes, and a reading of which digits a number shows.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/resource/resource_fixture.h"
#include "ui/framework/quor_sprite.h"
#include "ui/widgets/sprite_number.h"
#include "ui/widgets/sprite_number_manager.h"
#include "widget_screen_fixture.h"

namespace digit_sheet_fixture {

class DigitSheetFixture : public widget_screen_fixture::WidgetScreenFixture {
protected:
    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        m_pSaved = g_pSpriteNumberManager;
        g_pSpriteNumberManager = &m_Numbers;
    }
    void TearDown() override
    {
        m_Numbers.Terminate();
        g_pSpriteNumberManager = m_pSaved;
        WidgetScreenFixture::TearDown();
    }
    void StartWithSheets(const restest::Bytes& sheets, std::initializer_list<int32_t> groups = {})
    {
        m_Resources[CSpriteNumberManager::kSheetResource] = sheets;
        StartScreen(groups);
    }

    // The digits a number shows, leftmost first, as the cells its visible sprites take ("-" hidden).
    static std::string Shown(const CSpriteNumber& number, uint32_t cellWidth)
    {
        std::string text;
        for (int32_t i = 0; i < number.nGetDigits(); ++i) {
            const CQuorSprite* s = number.pGetDigitSprite(static_cast<uint32_t>(i));
            text += s->isVisible() ? static_cast<char>('0' + s->rcGetSrcRegion().x / static_cast<int32_t>(cellWidth))
                                   : '-';
        }
        return text;
    }

    CSpriteNumberManager m_Numbers;
    CSpriteNumberManager* m_pSaved = nullptr;
};

}  // namespace digit_sheet_fixture
