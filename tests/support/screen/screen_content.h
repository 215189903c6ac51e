// The content root of a screen test: the test's own volume folders with the sample-content builder's
// small sample written under /vol/content, so that a screen opens the files it opens in the game.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "content_builder/sample_content.h"
#include "core/fs/core_fs_fixture.h"

namespace screen_test {

class CScreenContent {
public:
    // Writes the sample content; a failure names what could not be written.
    ::testing::AssertionResult Write() {
        std::string error;
        if (!content_builder::bWriteContentFiles(m_Folders.Content().string(), content_builder::SampleContent(),
                                                 error)) {
            return ::testing::AssertionFailure() << "sample content not written: " << error;
        }
        return ::testing::AssertionSuccess();
    }
    fstest::CVolumeFolders& Folders() { return m_Folders; }

private:
    fstest::CVolumeFolders m_Folders;
};

}  // namespace screen_test
