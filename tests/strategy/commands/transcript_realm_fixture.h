// Test support for the commits that speak: the strategy AI's realm in memory with the message
// transcript emptied before and after every test, and the numbered messages it holds.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "strategy/ai/ai_realm_fixture.h"
#include "text/mes_transcript.h"

namespace transcript_realm_fixture {

class CTranscriptRealmTest : public ai_realm_fixture::CAiRealmTest {
protected:
    void SetUp() override {
        CAiRealmTest::SetUp();
        mes_transcript::Clear();
    }
    void TearDown() override {
        mes_transcript::Clear();
        CAiRealmTest::TearDown();
    }
    // The numbered messages shown since the transcript was cleared.
    static std::vector<int32_t> Messages() {
        std::vector<int32_t> messages;
        for (uint32_t i = 0; const SMesTranscriptEntry* e = mes_transcript::pGetEntry(i); ++i) {
            messages.push_back(e->message.nMessage);
        }
        return messages;
    }
};

}  // namespace transcript_realm_fixture
