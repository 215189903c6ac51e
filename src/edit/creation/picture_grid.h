// The candidate table of the editors' picture choosers (faces, item pictures): pictures dealt into
// categories of places shown in pages, the current category and page, which categories and pages hold
// a picture, and the steps between them that the choosers' shoulder keys take.
#pragma once

#include <cstdint>

template <int32_t kCategories, int32_t kPlaces, int32_t kPerPage>
class TPictureGrid {
public:
    static constexpr int32_t kPages = kPlaces / kPerPage;

    // Every place empty (-1), no category filled, category 0 page 0.
    void Clear()
    {
        for (auto& category : m_anPlace) {
            for (int32_t& place : category) {
                place = -1;
            }
        }
        for (int32_t& filled : m_anCategoryFilled) {
            filled = 0;
        }
        m_nCategory = 0;
        m_nPage = 0;
        UpdatePageFlags();
    }
    // Picture at place of category (both within the table), the category then filled.
    void Put(int32_t category, int32_t place, int32_t picture)
    {
        if (category >= 0 && category < kCategories && place >= 0 && place < kPlaces) {
            m_anPlace[category][place] = picture;
            m_anCategoryFilled[category] = 1;
        }
    }
    void MarkFilled(int32_t category)
    {
        if (category >= 0 && category < kCategories) {
            m_anCategoryFilled[category] = 1;
        }
    }
    // Place p of category c (-1 empty or outside).
    int32_t nPlace(int32_t c, int32_t p) const
    {
        return c >= 0 && c < kCategories && p >= 0 && p < kPlaces ? m_anPlace[c][p] : -1;
    }
    // The picture behind the k-th button of the current page.
    int32_t nOnPage(int32_t k) const { return nPlace(m_nCategory, m_nPage * kPerPage + k); }
    bool isCategoryFilled(int32_t c) const { return c >= 0 && c < kCategories && m_anCategoryFilled[c] != 0; }
    // Which pages of the current category hold a picture.
    void UpdatePageFlags()
    {
        for (int32_t page = 0; page < kPages; ++page) {
            m_anPageFilled[page] = 0;
            for (int32_t k = 0; k < kPerPage; ++k) {
                m_anPageFilled[page] |= m_anPlace[m_nCategory][page * kPerPage + k] != -1 ? 1 : 0;
            }
        }
    }
    // The pages of the current category that hold a picture.
    int32_t nFilledPages() const
    {
        int32_t pages = 0;
        for (int32_t filled : m_anPageFilled) {
            pages += filled != 0 ? 1 : 0;
        }
        return pages;
    }
    // The category and page where picture stands (not found, or below 0: category 0, page 0); the page
    // flags follow.
    void Find(int32_t picture)
    {
        m_nCategory = 0;
        m_nPage = 0;
        for (int32_t c = 0; c < kCategories && picture >= 0; ++c) {
            for (int32_t p = 0; p < kPlaces; ++p) {
                if (m_anPlace[c][p] == picture) {
                    m_nCategory = c;
                    m_nPage = p / kPerPage;
                    UpdatePageFlags();
                    return;
                }
            }
        }
        UpdatePageFlags();
    }
    // To the next filled category in the direction, wrapping, on its page 0; false (nothing moved)
    // when no category is filled.
    bool bStepCategory(int32_t step)
    {
        bool any = false;
        for (int32_t filled : m_anCategoryFilled) {
            any = any || filled != 0;
        }
        if (!any) {
            return false;
        }
        do {
            m_nCategory = (m_nCategory + step + kCategories) % kCategories;
        } while (m_anCategoryFilled[m_nCategory] == 0);
        UpdatePageFlags();
        m_nPage = 0;
        return true;
    }
    // To the next page of the current category's filled pages in the direction, wrapping; false
    // (nothing moved) when none holds a picture.
    bool bStepPage(int32_t step)
    {
        const int32_t pages = nFilledPages();
        if (pages <= 0) {
            return false;
        }
        do {
            m_nPage = (m_nPage + step + pages) % pages;
        } while (m_anPageFilled[m_nPage] == 0);
        return true;
    }
    int32_t nCategory() const { return m_nCategory; }
    int32_t nPage() const { return m_nPage; }

private:
    int32_t m_anPlace[kCategories][kPlaces];
    int32_t m_anCategoryFilled[kCategories] = {};
    int32_t m_anPageFilled[kPages] = {};
    int32_t m_nCategory = 0;
    int32_t m_nPage = 0;
};
