// Fixture of the message tests written as message source: compiles the source, loads its files into
// a test manager with scripted parameters and makes messages.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "message_compiler/msg_compiler.h"
#include "message_compiler/msg_cp932.h"
#include "text/msg_test_manager.h"

namespace msg_test {

// The Shift-JIS form of a UTF-8 text (every character must have one).
inline std::string Sjis(std::string_view utf8)
{
    std::string out;
    size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = 0;
        size_t length = 0;
        std::string bytes;
        if (!msgc::bNextCodePoint(utf8, pos, cp, length) || !msgc::bEncodeCp932(cp, bytes)) {
            ADD_FAILURE() << "no Shift-JIS form at byte " << pos;
            return out;
        }
        out += bytes;
        pos += length;
    }
    return out;
}

class MsgSourceFixture : public ::testing::Test {
protected:
    void Load(std::string_view source)
    {
        const msgc::SCompileResult result = msgc::Compile(source);
        ASSERT_TRUE(result.bOk) << result.strError;
        m_Images = result.aSection;
        m_pManager = std::make_unique<CTestMessageManager>();
        for (uint32_t k = 0; k < msgc::kSectionCount; ++k) {
            m_pManager->SetSection(k, result.aSection[k]);
        }
        ASSERT_TRUE(m_pManager->bInitialize());
        m_pManager->SetParamSource(&m_Params);
    }
    std::string Make(uint32_t id) { return m_pManager->strDoMessage(id); }

    CScriptedParams m_Params;
    std::unique_ptr<CTestMessageManager> m_pManager;
    msgc::SectionImages m_Images;
};

}  // namespace msg_test
