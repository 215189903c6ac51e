// The message boxes are inert: nothing is written and no retry is asked for.
#include "core/lowlib/message_box.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/kernel/os_report.h"

namespace message_box_test {
namespace {

void CaptureSink(void* context, const char* text) { *static_cast<std::string*>(context) += text; }

TEST(MessageBox, BoxesShowAndWriteNothing) {
    std::string output;
    plat::DebugOutputSetSink(CaptureSink, &output);
    ErrMsg("error %d", 1);
    DbgErrMsg("debug error %s", "x");
    char text[] = "assertion";
    EXPECT_EQ(AssertMsg(text), 0);
    EXPECT_FALSE(bRetryMsg("retry?"));
    EXPECT_FALSE(bRetryMsg("%s", ""));
    plat::DebugOutputSetSink(nullptr, nullptr);
    EXPECT_EQ(output, "");
}

}  // namespace
}  // namespace message_box_test
