// The texts a player reads: every message source of the content compiled and served by a message
// manager of its own, so that a test renders a message its code made as the player's set shows it.
// Needs QUOR_MESSAGE_CONTENT_DIR (the folder of the *_messages.txt sources) and the message compiler.
#pragma once

#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "message_compiler/msg_compiler.h"
#include "support/key_marks.h"
#include "text/msg_args.h"
#include "text/msg_test_manager.h"
#include "text/quor_message_manager.h"

namespace content_messages {

// The sources in name order, each on lines of its own, as the content build joins them.
inline std::string strContentSource() {
    std::vector<std::string> names;
    if (DIR* dir = opendir(QUOR_MESSAGE_CONTENT_DIR); dir != nullptr) {
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name.size() > 13 && name.compare(name.size() - 13, 13, "_messages.txt") == 0) {
                names.push_back(name);
            }
        }
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    std::string source;
    for (const std::string& name : names) {
        std::ifstream in(std::string(QUOR_MESSAGE_CONTENT_DIR) + "/" + name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        source += text.str() + "\n";
    }
    return source;
}

// A shown text as a reader takes it: its line feeds as blanks, without the colour codes (ESC [ n x).
inline std::string strPlainText(const std::string& text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\x1b' && text.find('x', i) != std::string::npos) {
            i = text.find('x', i);
        } else {
            plain += text[i] == '\n' ? ' ' : text[i];
        }
    }
    return plain;
}

// A message manager over the compiled content; bReady() false (with a test failure) when the
// content does not compile or the manager does not start.
class CContentMessages {
public:
    CContentMessages() {
        const msgc::SCompileResult compiled = msgc::Compile(strContentSource());
        EXPECT_TRUE(compiled.bOk) << compiled.strError;
        if (!compiled.bOk) {
            return;
        }
        for (uint32_t k = 0; k < msgc::kSectionCount; ++k) {
            m_Access.files["Ux/Msg/VQXMSG0" + std::to_string(k) + ".vqx"] = compiled.aSection[k];
        }
        m_pManager = std::make_unique<CQuorMessageManager>(&m_Access);
        m_bReady = m_pManager->bInitialize(m_Heap.pGet());
        EXPECT_TRUE(m_bReady) << "the message manager does not start over the content";
    }

    bool bReady() const { return m_bReady; }

    // The text of args with its line feeds as blanks and without the colour codes (ESC [ n x);
    // "<none>" for no message.
    std::string strShown(const CMsgArgs* args) const {
        if (args == nullptr || !m_bReady) {
            return "<none>";
        }
        return strPlainText(m_pManager->strCreateMessage(*args));
    }

    // The same for a message the code made; "<none>" when it made none.
    std::string strShown(const SCreatedMessage* made) const { return strShown(made != nullptr ? &made->args : nullptr); }

    // The first message the code made since the record was cleared whose number is one of numbers,
    // as strShown gives it; "<none>" when it made none.
    std::string strShownMade(std::initializer_list<uint32_t> numbers) const {
        for (uint32_t i = 0; const SCreatedMessage* made = pGetCreatedMessage(i); ++i) {
            if (std::find(numbers.begin(), numbers.end(), made->args.uiGetMessageNumber()) != numbers.end()) {
                return strShown(made);
            }
        }
        return "<none>";
    }

private:
    msg_test::CTestHeap m_Heap;
    msg_test::CMemoryFileAccess m_Access;
    std::unique_ptr<CQuorMessageManager> m_pManager;
    bool m_bReady = false;
};

// Whether text holds a byte outside ASCII: a Japanese word the player's English set would show.
inline bool bHasJapanese(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// The texts a dialog asks for by number (its key guides among them) served from a content while a
// test runs it: ServeDialogTexts names the content (null: none), and pszDialogText is the source the
// test hands to SetDialogMessageSource; null for a number while no content is named.
inline const CContentMessages*& rServedContent() {
    static const CContentMessages* s_pContent = nullptr;
    return s_pContent;
}
inline void ServeDialogTexts(const CContentMessages* content) { rServedContent() = content; }
inline const char* pszDialogText(int32_t number) {
    static std::map<int32_t, std::string> s_Texts;
    const CContentMessages* content = rServedContent();
    if (content == nullptr) {
        return nullptr;
    }
    const CMsgArgs args(static_cast<uint32_t>(number));
    return s_Texts.insert_or_assign(number, content->strShown(&args)).first->second.c_str();
}

// The key pictures a key guide's text holds, under the name the content tests use.
namespace key_mark = ::key_mark;

}  // namespace content_messages
