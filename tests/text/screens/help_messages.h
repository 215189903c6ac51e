// The message files of the help tests and of the others that read the content's texts through the
// game: compiled from source and read through an access in memory by the global message manager,
// which lives while the object does.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "message_compiler/msg_compiler.h"
#include "text/msg_test_manager.h"
#include "text/vqx_msg_mgr.h"

namespace help_messages {

class CHelpMessages {
public:
    // Compiles source and starts the global manager over it; a failure is a test failure.
    void Start(const std::string& source)
    {
        const msgc::SCompileResult result = msgc::Compile(source);
        ASSERT_TRUE(result.bOk) << result.strError;
        for (uint32_t k = 0; k < msgc::kSectionCount; ++k) {
            m_Access.files["Ux/Msg/VQXMSG0" + std::to_string(k) + ".vqx"] = result.aSection[k];
        }
        ASSERT_NE(InitVQXMSGMGR(m_Heap.pGet(), &m_Access), nullptr);
    }
    // Ends the global manager (before the screen that holds its memory goes).
    void Stop() { TermVQXMSGMGR(); }
    ~CHelpMessages() { Stop(); }

private:
    msg_test::CTestHeap m_Heap;
    msg_test::CMemoryFileAccess m_Access;
};

}  // namespace help_messages
