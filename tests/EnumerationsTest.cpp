#include "TestSupport.h"
#include "core/EnumInfo.h"

#include <pelk/EnumerationMarshallers.h>
#include <pelk/Enumerations.h>
#include <pelk/ToString.h>

#include <gtest/gtest.h>

#include <functional>
#include <iomanip>
#include <map>
#include <set>
#include <sstream>

namespace {

using namespace pelk_test;
using namespace vusk::iface::pelk;

// The interface's table: each enumeration with its count, first and last enumerator.
struct Expected {
    int count;
    std::string first;
    std::string last;
};
const std::map<std::string, Expected> kInterface = {
    {"Coating", {2, "COATING_UNCOATED", "COATING_COATED"}},
    {"ColorCurve", {4, "COLORCURVE_UNCOATED", "COLORCURVE_LINEAR"}},
    {"CommitResult", {3, "COMMITRESULT_FAILED", "COMMITRESULT_OK"}},
    {"CustomShape", {3, "CUSTOMSHAPE_NORMAL", "CUSTOMSHAPE_LETTER_HEAD"}},
    {"Direction", {2, "DIRECTION_UP", "DIRECTION_DOWN"}},
    {"FiberDetection", {3, "FIBERDETECTION_OFF", "FIBERDETECTION_VERTICAL"}},
    {"FormatId", {41, "FORMATID_FORMAT_A3", "FORMATID_FORMAT_LETTER_825X10"}},
    {"GroupCurve", {10, "GROUPCURVE_LINEAR", "GROUPCURVE_GROUP8"}},
    {"Halftoning", {2, "HALFTONING_DS3", "HALFTONING_DS4"}},
    {"InsertType", {2, "INSERTTYPE_COLD", "INSERTTYPE_WARM"}},
    {"NfcDotgain", {4, "NFCDOTGAIN_UNCOATED", "NFCDOTGAIN_CUSTOM"}},
    {"ParameterType", {4, "PARAMETERTYPE_INTEGER", "PARAMETERTYPE_ENUM"}},
    {"ReadError", {7, "READERROR_NO_FILE", "READERROR_MEDIACATALOG_FULL"}},
    {"ReadMpackResult", {8, "READMPACKRESULT_READ_MPACK_SUCCESSFUL", "READMPACKRESULT_UNABLE_TO_LOAD"}},
    {"Region", {3, "REGION_US", "REGION_REST_OF_THE_WORLD"}},
    {"ScopeType", {2, "SCOPETYPE_MEDIA", "SCOPETYPE_PRINT_MODE"}},
    {"SpecialMediaId", {8, "SPECIALMEDIAID_SLIP_SHEET", "SPECIALMEDIAID_WHITE_SHEET_TEST"}},
    {"Surface", {11, "SURFACE_NORMAL", "SURFACE_CARBONLESS"}},
    {"SurfaceZanto", {10, "SURFACEZANTO_NORMAL", "SURFACEZANTO_COTTON"}},
    {"SurfaceMerix", {10, "SURFACEMERIX_NORMAL", "SURFACEMERIX_COTTON"}},
    {"SurfaceQuilo", {12, "SURFACEQUILO_NORMAL", "SURFACEQUILO_TRANSPARENT_FILM"}},
    {"SurfaceBravik", {13, "SURFACEBRAVIK_NORMAL", "SURFACEBRAVIK_TRANSLUCENT_FILM"}},
    {"Unit", {12, "UNIT_MM", "UNIT_STEP"}},
    {"UsageType", {4, "USAGETYPE_EDITABLE", "USAGETYPE_NOT_VISIBLE"}},
};

template <class E, class Marshaller>
void checkEnumeration(const std::string& name, std::set<std::string>& seen) {
    SCOPED_TRACE(name);
    seen.insert(name);
    ASSERT_TRUE(kInterface.count(name));
    const Expected& expected = kInterface.at(name);
    using Info = detail::EnumInfo<E>;
    static_assert(std::is_same_v<std::underlying_type_t<E>, int>);
    ASSERT_EQ(Info::count, expected.count);

    keblog::Capture capture;
    for (int i = 0; i < expected.count; ++i) {
        const E value = static_cast<E>(i);
        const std::string text = ToString(value);
        EXPECT_EQ(FromString<E>(text), value) << text;
        if (i == 0) {
            EXPECT_EQ(text, expected.first);
        }
        if (i == expected.count - 1) {
            EXPECT_EQ(text, expected.last);
        }

        auto stream = emptyStream(4);
        Marshaller::Encode(stream, value, nullptr);
        EXPECT_EQ(stream->Bytes(), le32(i));
        EXPECT_EQ(Marshaller::Decode(stream, nullptr), value);
    }
    EXPECT_EQ(capture.size(), 0u) << "round trips write no record";

    // Numbers outside the enumerators print as unknown, travel unchanged and take 4 bytes.
    for (int outside : {-1, expected.count, 0x7fffffff}) {
        const E value = static_cast<E>(outside);
        EXPECT_EQ(ToString(value), "unknown " + name);
        EXPECT_EQ(Marshaller::SizeOf(value), 4);
        auto stream = emptyStream(4);
        Marshaller::Encode(stream, value, nullptr);
        EXPECT_EQ(static_cast<int>(Marshaller::Decode(stream, nullptr)), outside);
    }

    // A text that names no enumerator: the record, then the enumerator of value 0.
    EXPECT_EQ(FromString<E>("no such name"), static_cast<E>(0));
    ASSERT_EQ(capture.size(), 1u);
    EXPECT_EQ(capture.records()[0].message, "Value is not a " + name + ": no such name");
}

TEST(Enumerations, EveryEnumerationMatchesTheInterfaceTable) {
    std::set<std::string> seen;
#define PELK_ENUM_BEGIN(Name) checkEnumeration<Name, Name##Marshaller>(#Name, seen);
#include <pelk/Enumerations.def>
    EXPECT_EQ(seen.size(), 24u);
}

TEST(Enumerations, NamesAsSpelledInTheInterface) {
    EXPECT_EQ(ToString(static_cast<Unit>(10)), "UNIT_TENTH_DEGREE_CELCIUS");
    EXPECT_EQ(ToString(static_cast<Coating>(2)), "unknown Coating");
    EXPECT_EQ(ToString(static_cast<Coating>(-1)), "unknown Coating");
    EXPECT_EQ(ToString(static_cast<FormatId>(41)), "unknown FormatId");
    EXPECT_EQ(ToString(static_cast<SurfaceZanto>(10)), "unknown SurfaceZanto");
    EXPECT_EQ(static_cast<int>(FORMATID_FORMAT_LETTER_825X10), 40);
    EXPECT_EQ(static_cast<int>(SURFACEBRAVIK_TRANSLUCENT_FILM), 12);
}

TEST(Enumerations, TheNameIsWrittenAsOneString) {
    std::ostringstream os;
    os << std::setw(18) << std::setfill('.') << COATING_COATED << '|' << std::setw(17) << static_cast<Coating>(5);
    EXPECT_EQ(os.str(), "....COATING_COATED|..unknown Coating");
}

TEST(Enumerations, FromStringMatchesWholeNamesOnly) {
    for (const std::string text : {"unit_mm", " UNIT_MM", "UNIT_MM ", "", "UNIT_M", "UNIT_MMX"}) {
        keblog::Capture capture;
        EXPECT_EQ(FromString<Unit>(text), UNIT_MM) << '"' << text << '"';
        ASSERT_EQ(capture.size(), 1u) << '"' << text << '"';
        const keblog::Record record = capture.records()[0];
        EXPECT_EQ(record.message, "Value is not a Unit: " + text);
        EXPECT_EQ(record.function, "vusk::iface::pelk::FromString");
        EXPECT_EQ(record.component, "PELK");
        EXPECT_EQ(record.code, 11504);
        EXPECT_EQ(record.constant, 1);
        EXPECT_EQ(record.kind, keblog::Record::Kind::Fatal);
        EXPECT_NE(record.file.find("Enumerations.cpp"), std::string::npos);
    }
}

TEST(Enumerations, FromStringRecordsKeepTheTextAsIs) {
    keblog::Capture capture;
    EXPECT_EQ(FromString<Coating>("unknown Coating"), COATING_UNCOATED);
    EXPECT_EQ(FromString<InsertType>("x"), INSERTTYPE_COLD);
    EXPECT_EQ(FromString<UsageType>("%s%n%d"), USAGETYPE_EDITABLE);
    EXPECT_EQ(FromString<Direction>("DIRECTION_DOWN"), DIRECTION_DOWN);
    EXPECT_EQ(capture.messages(), (std::vector<std::string>{"Value is not a Coating: unknown Coating",
                                                            "Value is not a InsertType: x",
                                                            "Value is not a UsageType: %s%n%d"}));
}

TEST(Enumerations, StreamInputReadsTheWholeTextAndLeavesTheStreamAlone) {
    keblog::Capture capture;
    std::istringstream in("DIRECTION_DOWN");
    Direction value = DIRECTION_UP;
    in >> value;
    EXPECT_EQ(value, DIRECTION_DOWN);
    value = DIRECTION_UP;
    in >> value;
    EXPECT_EQ(value, DIRECTION_DOWN) << "a second read sees the same text";
    EXPECT_TRUE(in.good());
    EXPECT_EQ(in.tellg(), 0);
    EXPECT_EQ(capture.size(), 0u);

    std::istringstream two("DIRECTION_DOWN DIRECTION_UP");
    std::string first;
    two >> first;  // what was extracted does not matter
    value = DIRECTION_DOWN;
    two >> value;
    EXPECT_EQ(value, DIRECTION_UP);
    EXPECT_FALSE(two.fail()) << "no fail bit, the record is the only sign";
    EXPECT_EQ(capture.messages(),
              (std::vector<std::string>{"Value is not a Direction: DIRECTION_DOWN DIRECTION_UP"}));
}

TEST(Enumerations, WireForms) {
    struct Case {
        std::function<void(std::shared_ptr<ByteStream>)> encode;
        Bytes wire;
    };
    const std::vector<Case> cases = {
        {[](auto s) { CoatingMarshaller::Encode(s, COATING_COATED, nullptr); }, {1, 0, 0, 0}},
        {[](auto s) { FormatIdMarshaller::Encode(s, FORMATID_FORMAT_LETTER_825X10, nullptr); }, {0x28, 0, 0, 0}},
        {[](auto s) { CoatingMarshaller::Encode(s, static_cast<Coating>(7), nullptr); }, {7, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        auto s = emptyStream(4);
        c.encode(s);
        EXPECT_EQ(s->Bytes(), c.wire);
    }
    const Coating decoded = CoatingMarshaller::Decode(streamWith({0xFF, 0xFF, 0xFF, 0xFF}), nullptr);
    EXPECT_EQ(static_cast<int>(decoded), -1);
    EXPECT_EQ(ToString(decoded), "unknown Coating");
    EXPECT_THROW(CoatingMarshaller::Decode(streamWith({1, 0}), nullptr), vusk::dravel::quorv::StreamError);
}

TEST(ToStringOfPrimitives, StandardStreamOutput) {
    EXPECT_EQ(ToString(true), "1");
    EXPECT_EQ(ToString(false), "0");
    EXPECT_EQ(ToString<unsigned char>(65), "A");
    EXPECT_EQ(ToString<unsigned char>(48), "0");
    EXPECT_EQ(ToString(-17), "-17");
    EXPECT_EQ(ToString(-9000000000LL), "-9000000000");
    EXPECT_EQ(ToString(0.5), "0.5");
    EXPECT_EQ(ToString(1.0 / 3), "0.333333");
    EXPECT_EQ(ToString(100.0), "100");
    EXPECT_EQ(ToString(1e20), "1e+20");
    EXPECT_EQ(ToString(std::string("  spaced  ")), "  spaced  ");
}

}  // namespace
