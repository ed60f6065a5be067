// The stand-ins for the logging library and the runtime's streams.
#include "TestSupport.h"

#include <keblog/capture.h>
#include <keblog/keblog.h>
#include <quorv/ByteStream.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace pelk_test;
using testing::HasSubstr;
using vusk::dravel::quorv::StreamError;

// The string argument itself contains "%s", so the expected "value x%sy and 3" holds only if
// arguments are inserted once and the finished message is not run through the formatter again.
TEST(Logging, FatalRecordsCarryTheirCallSiteAndFormattedMessage) {
    keblog::Capture capture;
    keb_zem_log("a.cpp", 7, "ns::f", "PELK", keb_zem_fatal(1, 11504, "value %s and %d", "x%sy", 3));
    ASSERT_EQ(capture.size(), 1u);
    const keblog::Record r = capture.records()[0];
    EXPECT_EQ(r.kind, keblog::Record::Kind::Fatal);
    EXPECT_EQ(r.file, "a.cpp");
    EXPECT_EQ(r.line, 7);
    EXPECT_EQ(r.function, "ns::f");
    EXPECT_EQ(r.component, "PELK");
    EXPECT_EQ(r.constant, 1);
    EXPECT_EQ(r.code, 11504);
    EXPECT_EQ(r.message, "value x%sy and 3");
}

// No Capture exists here, so the record falls through to stderr. The line has file, line,
// function, kind, component, code and message; the constant 1 is not printed.
TEST(Logging, RecordsGoToStderrWithoutACapture) {
    testing::internal::CaptureStderr();
    keb_zem_log("b.cpp", 9, "ns::g", "PELK", keb_zem_fatal(1, 11504, "Optional not assigned"));
    const std::string out = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, "b.cpp:9: ns::g: FATAL PELK 11504: Optional not assigned\n");
}

TEST(Logging, TheNewestCaptureTakesTheRecords) {
    keblog::Capture outer;
    {
        // While inner lives it takes the record alone: outer later holds exactly "outer", not
        // both. The end of this scope hands capturing back to outer.
        keblog::Capture inner;
        keb_zem_log("f", 1, "g", "PELK", keb_zem_fatal(1, 1, "inner"));
        EXPECT_EQ(inner.messages(), std::vector<std::string>{"inner"});
    }
    keb_zem_log("f", 1, "g", "PELK", keb_zem_fatal(1, 1, "outer"));
    EXPECT_EQ(outer.messages(), std::vector<std::string>{"outer"});
}

TEST(Logging, TracingFollowsTheConfiguredLevel) {
    keblog::Capture capture;
    keblog::SetTraceLevel(0);
    EXPECT_EQ(trace_enabled(2), 0);
    keblog::SetTraceLevel(2);
    EXPECT_NE(trace_enabled(2), 0);
    EXPECT_EQ(trace_enabled(3), 0);
    keb_trc_log("c.cpp", 3, "ns::h", "PELK", keb_trc_msg(""));
    // The level outlives the call that sets it, so it is put back before the first ASSERT, which
    // leaves the test on failure and would otherwise let level 2 leak into later tests.
    keblog::SetTraceLevel(-1);
    ASSERT_EQ(capture.size(), 1u);
    EXPECT_EQ(capture.records()[0].kind, keblog::Record::Kind::Trace);
    EXPECT_EQ(capture.records()[0].function, "ns::h");
    EXPECT_EQ(capture.records()[0].message, "");
}

TEST(ByteStream, WritesAppendAndReadsFollowInOrder) {
    ByteStream s(6);
    s.Write("ab", 2);
    s.Write("cdef", 4);
    EXPECT_EQ(s.Size(), 6u);
    // Reads ignore the borders between writes: the first three bytes come from "ab" and the start
    // of "cdef".
    EXPECT_EQ(std::string(static_cast<const char*>(s.Read(3)), 3), "abc");
    EXPECT_EQ(s.Remaining(), 3u);
    EXPECT_EQ(std::string(static_cast<const char*>(s.Read(3)), 3), "def");
    s.Read(0);
    EXPECT_EQ(s.Remaining(), 0u);
}

TEST(ByteStream, ReadingPastTheEndFailsInOrder) {
    auto s = streamWith({1, 2, 3});
    s->Read(2);
    try {
        s->Read(4);
        FAIL() << "no exception";
    } catch (const StreamError& e) {
        // One byte is left at position 2 of 3, so a read of 4 is 4 - 1 = 3 bytes short.
        EXPECT_THAT(e.what(), HasSubstr("read of 4 bytes at position 2 is 3 bytes short"));
    }
    EXPECT_EQ(s->Position(), 2u) << "a failed read consumes nothing";
    // In 32 bits, 2 + 0xFFFFFFFF wraps to 1, which would look like a position inside the stream;
    // the bounds check has to withstand that.
    EXPECT_THROW(s->Read(0xFFFFFFFFu), StreamError);
}

TEST(ByteStream, WritingPastTheAllocatedSizeFailsInOrder) {
    ByteStream s(3);
    s.Write("ab", 2);
    try {
        s.Write("xyz", 3);
        FAIL() << "no exception";
    } catch (const StreamError& e) {
        EXPECT_THAT(e.what(), HasSubstr("write of 3 bytes at position 2 goes 2 bytes past the allocated size 3"));
    }
    // One byte of "xyz" would still have fitted, but a refused write stores nothing at all.
    EXPECT_EQ(s.Bytes(), (Bytes{'a', 'b'}));
    ByteStream none(0);
    none.Write(nullptr, 0);
    EXPECT_THROW(none.Write("a", 1), StreamError);
}

// A stream built from bytes has a capacity equal to its size, so there is no room for even one
// more byte.
TEST(ByteStream, StreamsFromBytesAreFull) {
    auto s = streamWith({9, 8});
    EXPECT_EQ(s->Size(), 2u);
    EXPECT_EQ(s->Capacity(), 2u);
    EXPECT_EQ(s->Bytes(), (Bytes{9, 8}));
    EXPECT_THROW(s->Write("x", 1), StreamError);
}

}  // namespace
