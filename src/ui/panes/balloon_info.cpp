// The information balloon's least form: its shown flag and its manager's made flag.
#include "ui/panes/balloon_info.h"

#include <cstring>

#include "gamedata/stand_in_journal.h"
#include "ui/framework/text_area_base.h"

namespace {
CBalloonInfo s_BalloonInfo;
bool s_bBalloonInfoCreated = false;
}  // namespace

void CBalloonInfo::Hide()
{
    g_StandInJournal.Record("CBalloonInfo::Hide");
    m_bVisible = false;
}

void CBalloonInfo::SetVisible(int32_t visible)
{
    if (visible != 0) {
        Show();
    } else {
        Hide();
    }
}

void CBalloonInfo::SetString(const char* text)
{
    m_szText[0] = '\0';
    if (text != nullptr) {
        std::strncpy(m_szText, text, kTextSize - 1);
        m_szText[kTextSize - 1] = '\0';
        CutAtCharacterBoundary(m_szText);
    }
}

void CBalloonInfo::UpdateData() { g_StandInJournal.Record("CBalloonInfo::UpdateData", m_nType); }

void CBalloonInfo::BringToTop() { g_StandInJournal.Record("CBalloonInfo::BringToTop"); }

void CBalloonInfo::SetData_CityMapLM(ECity city)
{
    m_eFromCity = static_cast<ECity>(-1);
    m_eCity = city;
    g_StandInJournal.Record("CBalloonInfo::SetData_CityMapLM", city);
}

void CBalloonInfo::SetData_CityMMapYusou(ECity from, ECity city)
{
    m_eFromCity = from;
    m_eCity = city;
    g_StandInJournal.Record("CBalloonInfo::SetData_CityMMapYusou", from, city);
}

void CBalloonInfo::SetData_CityMMapIdou(ECity from, ECity city)
{
    m_eFromCity = from;
    m_eCity = city;
    g_StandInJournal.Record("CBalloonInfo::SetData_CityMMapIdou", from, city);
}

void CBalloonInfo::SetData_CitySMap(ECity city)
{
    m_eFromCity = static_cast<ECity>(-1);
    m_eCity = city;
    g_StandInJournal.Record("CBalloonInfo::SetData_CitySMap", city);
}

void CBalloonInfo::UpdatePosition()
{
    g_StandInJournal.Record("CBalloonInfo::UpdatePosition", m_rgAnchor.x, m_rgAnchor.y, m_nBelow);
}

bool CBalloonInfoManager::Create(ovra::IMemoryAllocator* allocator)
{
    g_StandInJournal.Record("CBalloonInfoManager::Create");
    static_cast<void>(allocator);
    s_bBalloonInfoCreated = true;
    return true;
}

void CBalloonInfoManager::Destroy()
{
    g_StandInJournal.Record("CBalloonInfoManager::Destroy");
    if (s_bBalloonInfoCreated) {
        s_BalloonInfo.Hide();
        s_bBalloonInfoCreated = false;
    }
}

bool CBalloonInfoManager::isCreated() { return s_bBalloonInfoCreated; }

CBalloonInfo* pGetBalloonInfo() { return &s_BalloonInfo; }
