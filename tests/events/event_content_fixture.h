// Test support of the event tests: a temporary folder mapped as the content, event sets compiled into
// it by the event builder, and the file images edited in place to make damaged files.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "evb_content.h"
#include "event_builder.h"
#include "support/temp_dir.h"

namespace event_test {

using Bytes = std::vector<uint8_t>;

inline uint32_t uiLe32(const Bytes& b, size_t at) {
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 | static_cast<uint32_t>(b[at + 2]) << 16 |
           static_cast<uint32_t>(b[at + 3]) << 24;
}
inline void PutLe32(Bytes& b, size_t at, uint32_t v) {
    for (size_t i = 0; i < 4; ++i) {
        b[at + i] = static_cast<uint8_t>(v >> (8 * i));
    }
}

class EventContentFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_Mount.bMount(m_Folder.str())); }
    void TearDown() override { m_Mount.Unmount(); }

    // Compiles source into the content folder.
    void Compile(const std::string& source) {
        const evb::SCompileResult result = evb::Compile(source);
        ASSERT_TRUE(result.bOk) << result.strError;
        for (const evb::SOutputFile& file : result.aFile) {
            Write(file.strName, file.aBytes);
        }
    }
    void Write(const std::string& name, const Bytes& bytes) const {
        const std::filesystem::path path = m_Folder.Path() / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    Bytes Read(const std::string& name) const {
        std::ifstream in(m_Folder.Path() / name, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void Remove(const std::string& name) const { std::filesystem::remove(m_Folder.Path() / name); }

    testsupport::CTempDir m_Folder{"quor_events"};
    evb::CContentMount m_Mount;
};

// One trigger of kind k for event e, with empty blocks.
inline std::string Trigger(int k, int e) {
    return "trigger " + std::to_string(k) + " chunk 0 event " + std::to_string(e) +
           " chapter 0\n condition\n end\n simple\n end\n result\n end\nend\n";
}

// A set of every scenario with one trigger of kinds 0 and 3 each and two chunks.
inline const char kCommonSet[] = R"(
set ECF00000
bounds 600 70 300
key 0x1234ABCD
include 0 1 2
trigger 0 chunk 0 event 0 chapter 1 flags repeat
  condition
    inspect ge var(3) num(1600)
  end
  simple
  end
  result
  end
end
trigger 3 chunk 1 event 1 chapter 0
  condition
  end
  simple
  end
  result
    update 0 1 flag(1)
  end
end
chunk 0
  update 0 1 done(0)
  cmd 44 0
end
chunk 1
  cmd 29 0 60
  cmd 44 0
end
)";

}  // namespace event_test
