// The image list's least form: the focused item kept and every call recorded.
#include "ui/lists/image_list_base.h"

#include "gamedata/stand_in_journal.h"

void CImageListBase::SetFocus(uint32_t item, int32_t animate)
{
    if (m_nFocus == static_cast<int32_t>(item)) {
        return;
    }
    m_nFocus = static_cast<int32_t>(item);
    g_StandInJournal.Record("CImageListBase::SetFocus", static_cast<int32_t>(item), animate);
}

void CImageListBase::AdjustImageArea() { g_StandInJournal.Record("CImageListBase::AdjustImageArea"); }

void CImageListBase::RefreshBtn() { g_StandInJournal.Record("CImageListBase::RefreshBtn"); }

bool CImageListBase::isInViewAbs(const CNPOINT& point) const
{
    return point.x >= m_rgView.x && point.y >= m_rgView.y && point.x < m_rgView.x + m_rgView.width &&
           point.y < m_rgView.y + m_rgView.height;
}
