// Test helper: text in a heap block of exactly its size, so a read past the terminator is caught.
#pragma once

#include <cstring>
#include <memory>

namespace sjis_test {

class CExactText {
public:
    explicit CExactText(const char* text) : m_size(std::strlen(text) + 1), m_bytes(new char[m_size])
    {
        std::memcpy(m_bytes.get(), text, m_size);
    }
    char* get() { return m_bytes.get(); }

private:
    size_t m_size;
    std::unique_ptr<char[]> m_bytes;
};

}  // namespace sjis_test
