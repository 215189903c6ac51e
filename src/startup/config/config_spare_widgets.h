// The configuration module's two spare widgets, which no screen opens: a slider that lets the player
// hear a sound at the volume chosen, and a start-up dialog meant to run over the configuration dialog.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "startup/startup_base_dialog.h"
#include "ui/dialogs/slider_view.h"

enum eSE_ID : int32_t;

class CConfigSliderView : public CSliderView {
public:
    // Sounds from this number on are voices; below it sound effects.
    static constexpr int32_t kFirstVoice = 207;

    CConfigSliderView() = default;
    ~CConfigSliderView() override = default;

    // The slider, with every press sound silenced.
    void Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent, ovra::IMemoryAllocator* allocator);
    // The press sounds of the step buttons (with all set also of the end buttons) silenced. The
    // framework's slider is worked by the pad and the pointer alone and has no buttons of its own, so
    // there is nothing to silence.
    void PushSEClear(int32_t all);
    // Every change of the value is heard through sound.
    void ChangePushSE(eSE_ID sound);

    void OnMouseMove(EVENT_DATA* event) override;
    void OnMouseLeftDown(EVENT_DATA* event) override;
    void OnMouseLeftUp(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;

    int32_t isPreviewOn() const { return m_nPreview; }
    int32_t nGetValueAtPress() const { return m_nValueAtPress; }

private:
    // The sound at the slider's value: effects and voices stopped, their volume set, the sound played
    // unless it plays already.
    void Preview();

    int32_t m_nPreview = 0;
    int32_t m_nValueAtPress = 0;
    int32_t m_nSound = -1;
};

class CStratupSubCommandDialog : public CStartupBaseDialog {
public:
    CStratupSubCommandDialog() { m_nResult = 0; }
    ~CStratupSubCommandDialog() override = default;

    // Runs over parent: over a configuration dialog its view is hidden and its buttons become a single
    // cancel button for the while; any parent is shown again at the end. The frame's result.
    virtual int32_t DoModal(CView* parent);
    using CStartupBaseDialog::DoModal;
    // The region of the configuration dialog's cancel button while this dialog ran over it.
    CREGION GetPrevBottomDeco() const { return m_rgSaved; }

private:
    CREGION m_rgSaved;
};
