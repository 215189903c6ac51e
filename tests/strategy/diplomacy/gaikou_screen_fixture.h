// The negotiation screens' tests: a realm laid out in memory (the AI realm unless a test names
// another) with the widget screen started over it and its modal waits played from an input script,
// so that a dialog opened deep inside a negotiation is driven frame by frame as the player would.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

#include "strategy/ai/ai_realm_fixture.h"
#include "ui/dialogs/modal_script_fixture.h"

namespace gaikou_screen_fixture {

// The widget screen with the scripted modal waits, run by the realm test that owns it.
class CDialogScreen : public modal_script_fixture::ModalScriptFixture {
public:
    void TestBody() override {}
    // The screen started with the UI-part groups a dialog loads.
    void Start(std::initializer_list<int32_t> groups) {
        SetUp();
        WriteGroups(groups);
        m_bStarted = true;
    }
    void Stop() {
        TearDown();
        m_bStarted = false;
    }
    bool bStarted() const { return m_bStarted; }

    template <class F>
    auto Play(const std::string& lines, F run) {
        return Run(lines, run);
    }
    // Runs at every scripted frame before its input (none: an empty action).
    void EveryFrame(Action action) { m_EveryFrame = std::move(action); }
    // Whether what is watched holds at each frame while run plays, as '1' and '0', each run of equal
    // frames told once ("010": off, on for a while, off again).
    template <class FWatch, class FRun>
    std::string strRunsWhile(FWatch watch, FRun run) {
        std::string runs;
        EveryFrame([&] {
            const char frame = watch() ? '1' : '0';
            if (runs.empty() || runs.back() != frame) {
                runs += frame;
            }
        });
        run();
        EveryFrame(nullptr);
        return runs;
    }
    void Note(const std::string& line) { Log(line); }
    using ModalScriptFixture::ClearJournal;
    const std::string& strLog() const { return m_strLog; }
    ovra::IMemoryAllocator* pHeap() { return &m_Heap; }
    uint32_t uiHeapUsed() const { return m_Heap.GetUsedSize(); }
    uint32_t uiHeapBefore() const { return m_uiHeapBefore; }
    // The content folder the screen's system reads (a test adds the files its sounds need).
    std::filesystem::path GetContentFolder() const { return m_Folders.Content(); }

private:
    bool m_bStarted = false;
};

// A realm test TRealm with the dialog screen beside it; a test starts the screen with the groups its
// dialog loads.
template <class TRealm>
class TGaikouScreenTest : public TRealm {
protected:
    void TearDown() override {
        if (m_Screen.bStarted()) {
            m_Screen.Stop();
        }
        TRealm::TearDown();
    }

    CDialogScreen m_Screen;
};

using CGaikouScreenTest = TGaikouScreenTest<ai_realm_fixture::CAiRealmTest>;

}  // namespace gaikou_screen_fixture
