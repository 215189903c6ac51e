// The error log records nothing: what callers hand it reaches neither the debug output nor standard
// error; a test's tap sees the texts.
#include "core/file/err_log_file.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/kernel/os_report.h"

namespace {

void Append(void* context, const char* text) { *static_cast<std::string*>(context) += text; }

TEST(ErrLogFile, WhatItIsHandedReachesNoOutput)
{
    std::string debugOutput;
    plat::DebugOutputSetSink(&Append, &debugOutput);
    testing::internal::CaptureStderr();
    g_ErrLogFile.Open();
    g_ErrLogFile.Write("begin openning\n");
    g_ErrLogFile.Write(nullptr);
    g_ErrLogFile.WriteLastError(1550100);
    g_ErrLogFile.Write("CRC error\n");
    g_ErrLogFile.Close();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    plat::DebugOutputSetSink(nullptr, nullptr);
    EXPECT_EQ(debugOutput, "");

    std::string tapped;
    CErrLogFile::SetTap(&Append, &tapped);
    g_ErrLogFile.Write("end openning\n");
    g_ErrLogFile.Write(nullptr);
    CErrLogFile::SetTap(nullptr, nullptr);
    g_ErrLogFile.Write("after the tap\n");
    EXPECT_EQ(tapped, "end openning\n");
}

}  // namespace
