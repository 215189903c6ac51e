// The item negotiation dialog and the prisoner negotiation dialog: one treasure item, or one prisoner
// officer, chosen from an image list as a demand or a tribute of a negotiation.
#pragma once

#include "strategy/diplomacy/gaikou_select_cmd_dialog.h"

class CGaikouItemCmdDialog : public CGaikouSelectCmdDialog {
public:
    CGaikouItemCmdDialog();
    ~CGaikouItemCmdDialog() override = default;

protected:
    CImageListCtrl* pNewImageList(const CREGION& area, uint32_t count) override;
    void CreateSeparator() override;
    int32_t nObjectNumber(const void* object) const override;
    const char* strParticular(int32_t row, void* object) const override;
    LIST_TAB_PARAM* pGetTabSet(int32_t set) const override;
    void SetListContext(int32_t shinshou, CForce* a, CForce* b, CPerson* envoy) override;
};

class CGaikouHoryoCmdDialog : public CGaikouSelectCmdDialog {
public:
    CGaikouHoryoCmdDialog();
    ~CGaikouHoryoCmdDialog() override = default;
    // The prisoner dialog also redraws the faces as the rows follow the candidate.
    void UpdateAll() override;

protected:
    CImageListCtrl* pNewImageList(const CREGION& area, uint32_t count) override;
    void CreateSeparator() override;
    int32_t nObjectNumber(const void* object) const override;
    const char* strParticular(int32_t row, void* object) const override;
    LIST_TAB_PARAM* pGetTabSet(int32_t set) const override;
    void SetListContext(int32_t shinshou, CForce* a, CForce* b, CPerson* envoy) override;
    void EndListContext() override;
};
