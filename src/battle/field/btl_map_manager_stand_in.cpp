// Least forms of the battle map: the cell-depth reading (a recorded call that opens no file) and the
// zoom the effects follow (bitmap size, scales and screen offset).
#include "battle/field/btl_map_manager.h"
#include "gamedata/stand_in_journal.h"

bool CBtlMapManager::LoadCellDepth(uint32_t map, int32_t mode)
{
    g_StandInJournal.Record("CBtlMapManager::LoadCellDepth", static_cast<int32_t>(map), mode);
    return false;
}

int32_t CBtlMapManager::nBmpWidthAtLevel(int32_t level)
{
    return 1280 * level / 10 + (30720 - 3072 * level) / 10;
}

int32_t CBtlMapManager::nBmpHeightAtLevel(int32_t level)
{
    return 1120 * level / 10 + (26880 - 2688 * level) / 10;
}

void CBtlMapManager::SetStage(uint32_t stage, int32_t referenceWidth, int32_t referenceHeight)
{
    m_uiStage = stage;
    m_nReferenceWidth = referenceWidth;
    m_nReferenceHeight = referenceHeight;
}

namespace {

// A city map's bitmap side: from the reference height on a screen taller than 4:3, else from the width.
int32_t nCitySide(int32_t screenWidth, int32_t screenHeight, int32_t referenceWidth, int32_t referenceHeight,
                  int32_t numerator)
{
    if (screenHeight * 4 > screenWidth * 3) {
        return referenceHeight * numerator / 1350;
    }
    return referenceWidth * numerator / 2400;
}

}  // namespace

int32_t CBtlMapManager::GetCxMapBmp2(EZoomMode mode) const
{
    if (bCityMapStageID(m_uiStage)) {
        return nCitySide(m_nScreenWidth, m_nScreenHeight, m_nReferenceWidth, m_nReferenceHeight, 3600);
    }
    return mode == 0 ? kFullBmpWidth : m_nBmpWidth;
}

int32_t CBtlMapManager::GetCyMapBmp2(EZoomMode mode) const
{
    if (bCityMapStageID(m_uiStage)) {
        return nCitySide(m_nScreenWidth, m_nScreenHeight, m_nReferenceWidth, m_nReferenceHeight, 3152);
    }
    return mode == 0 ? kFullBmpHeight : m_nBmpHeight;
}

void CBtlMapManager::ChangeZoom(EZoomLevel /*oldLevel*/, EZoomLevel newLevel)
{
    if (bCityMapStageID(m_uiStage)) {
        return;
    }
    const int32_t oldWidth = m_nBmpWidth;
    const int32_t oldHeight = m_nBmpHeight;
    m_nBmpWidth = nBmpWidthAtLevel(newLevel);
    m_nBmpHeight = nBmpHeightAtLevel(newLevel);
    m_fMapScale = static_cast<float>(m_nBmpWidth) / kFullBmpWidth;
    m_fEffectScale = (m_fMapScale + 1.0f) * 0.5f;
    // The bitmap point under the screen's centre stays there.
    const int32_t halfWidth = m_nScreenWidth / 2;
    const int32_t halfHeight = m_nScreenHeight / 2;
    if (oldWidth != 0 && oldHeight != 0) {
        const int32_t centreX = (halfWidth - m_ptScreenOffset.x) * m_nBmpWidth / oldWidth;
        const int32_t centreY = (halfHeight - m_ptScreenOffset.y) * m_nBmpHeight / oldHeight;
        m_ptScreenOffset = CNPOINT(halfWidth - centreX, halfHeight - centreY);
    }
}
