// Rules that the catalog records share: optional fields, presence bytes and enumeration values
// that name no enumerator.
#include "RecordChecks.h"

#include <pelk/CatalogChanges.h>
#include <pelk/HtProfileSetMarshaller.h>
#include <pelk/Media.h>
#include <pelk/MediaFormatMarshaller.h>
#include <pelk/MediapackCmSetMarshaller.h>
#include <pelk/MediaQueryMarshaller.h>
#include <pelk/ParameterDetailMarshaller.h>
#include <pelk/ParameterMarshaller.h>
#include <pelk/ReadResultMarshaller.h>

#include <gtest/gtest.h>

namespace {

using namespace pelk_test;
using namespace vusk::iface::pelk;

// Checks the catalog records' encodings byte by byte, along with their printed text and the way
// they fail on bad input. The first test puts the optional fields of several records through one
// shared check, and the second feeds in unusual presence bytes and compares what is written back.
// The last two cover enumeration values outside the known range, and lengths or counts that the
// input cannot satisfy. The tests share no state; their byte strings follow the order of a
// record's fields, so a change to that order breaks them.
TEST(CatalogRecords, EveryOptionalFieldFollowsOneSetOfRules) {
    const std::string s = "v";
    const std::string fallback = "fallback";
    expectOptionalField(PELK_TEST_OPTIONAL_FIELD(Parameter, Value, s, fallback));
    expectOptionalField(PELK_TEST_OPTIONAL_FIELD(ParameterDetail, Range, rangeOf(1, 2), rangeOf(-3, 4)));
    expectOptionalField(PELK_TEST_OPTIONAL_FIELD(ParameterDetail, Unit, UNIT_STEP, UNIT_MM));
    // Many rows use a value that could be mistaken for nothing, such as an empty list, an empty
    // string, 0, -1 or false. A field set to one of these must still count as present, so presence
    // cannot be worked out from the value.
    expectOptionalField(PELK_TEST_OPTIONAL_FIELD(ParameterDetail, EnumValues, EnumValues{}, EnumValues{"x"}));
    expectOptionalField(PELK_TEST_OPTIONAL_FIELD(MediaQuery, Name, s, fallback));
    expectOptionalField(PELK_TEST_OPTIONAL_FIELD(MediaQuery, Type, std::string(), fallback));
    expectOptionalField(PELK_TEST_OPTIONAL_FIELD(MediaQuery, IsTab, false, true));
    expectOptionalField(PELK_TEST_OPTIONAL_FIELD(MediaQuery, IsInsert, true, false));
    expectOptionalField(PELK_TEST_OPTIONAL_FIELD(MediaQuery, MinWidth, 0, 5));
    expectOptionalField(PELK_TEST_OPTIONAL_FIELD(MediaQuery, MaxWidth, -1, 5));
    expectOptionalField(PELK_TEST_OPTIONAL_FIELD(MediaQuery, MinLength, 1, 5));
    expectOptionalField(PELK_TEST_OPTIONAL_FIELD(MediaQuery, MaxLength, INT32_MAX, 5));
    expectOptionalField(PELK_TEST_OPTIONAL_FIELD(MediaQuery, MinWeight, INT32_MIN, 5));
    expectOptionalField(PELK_TEST_OPTIONAL_FIELD(MediaQuery, MaxWeight, 200, 5));
    expectOptionalField(PELK_TEST_OPTIONAL_FIELD(MediaQuery, ColorName, s, fallback));
    expectOptionalField(PELK_TEST_OPTIONAL_FIELD(MediaQuery, PunchCount, 3, 5));
    expectOptionalField(PELK_TEST_OPTIONAL_FIELD(MediaQuery, CycleLength, 4, 5));
    expectOptionalField(PELK_TEST_OPTIONAL_FIELD(Media, InsertType, INSERTTYPE_COLD, INSERTTYPE_WARM));
    expectOptionalField(PELK_TEST_OPTIONAL_FIELD(Media, Thickness, 0, 7));
    expectOptionalField(PELK_TEST_OPTIONAL_FIELD(Media, ThicknessAccuracy, -1, 7));
    ProductSpecificParameters oriented;
    // This call is the one difference between the two parameter sets compared below.
    oriented.setOriented(false);
    expectOptionalField(
        PELK_TEST_OPTIONAL_FIELD(Media, ProductSpecificParameters, ProductSpecificParameters(), oriented));
    expectOptionalField(PELK_TEST_OPTIONAL_FIELD(CatalogChanges, Added, MediaList{}, MediaList{Media()}));
    // Here and for Moved the filled list comes first and the empty one second, the reverse of
    // Added and Deleted, so list fields are tried both ways round.
    expectOptionalField(PELK_TEST_OPTIONAL_FIELD(CatalogChanges, Changed, MediaList{Media()}, MediaList{}));
    expectOptionalField(PELK_TEST_OPTIONAL_FIELD(CatalogChanges, Deleted, MediaIds{}, MediaIds{1}));
    expectOptionalField(PELK_TEST_OPTIONAL_FIELD(CatalogChanges, Moved, MovedMediaList{MovedMedia()}, MovedMediaList{}));
}

// The first argument is the input and the second is what encoding the decoded record must give. A
// presence byte of 2 is read as present but written as 1, so the bytes that come out need not
// equal those that went in.
TEST(CatalogRecords, AnyNonZeroPresenceByteMeansPresent) {
    expectReencodedAs<ParameterMarshaller>(concat({zeros(4), {2}, wireString("v"), {0}}),
                                           concat({zeros(4), {1}, wireString("v"), {0}}));
    // The leading twelve zeros are an empty key, an empty group and type 0. Range, unit and the
    // enumeration values follow, each behind its own presence byte: 0xff, 2 and 0x80. The last
    // twelve are four flag bytes, the scope and an empty default value.
    expectReencodedAs<ParameterDetailMarshaller>(
        concat({zeros(12), {0xff}, le32(1), le32(5), {2}, le32(3), {0x80}, le32(1), wireString("e"), zeros(12)}),
        concat({zeros(12), {1}, le32(1), le32(5), {1}, le32(3), {1}, le32(1), wireString("e"), zeros(12)}));
    // The 2 marks a Boolean field as present and the 7 is its value, which is also written back as
    // 1. The number -9 behind 0xfe passes unchanged, and the closing zeros are eight absent
    // fields.
    expectReencodedAs<MediaQueryMarshaller>(concat({zeros(2), {2, 7}, zeros(1), {0xfe}, le32(-9), zeros(8)}),
                                            concat({zeros(2), {1, 1}, zeros(1), {1}, le32(-9), zeros(8)}));
    // This looks at the decoded value itself, since a round trip alone would not show which getter
    // it lands in. The fourteen zeros are two absent fields and the same twelve-byte tail as
    // above.
    const ParameterDetail d = ParameterDetailMarshaller::Decode(
        streamWith(concat({zeros(12), {0xff}, le32(1), le32(5), zeros(14)})), nullptr);
    EXPECT_EQ(d.getRange(), rangeOf(1, 5));
}

TEST(CatalogRecords, UnknownEnumerationValuesPrintAsUnknownAndTravelUnchanged) {
    ParameterDetail detail;
    detail.setParameterType(static_cast<ParameterType>(7));
    detail.setUnit(static_cast<Unit>(12));
    detail.setScope(static_cast<ScopeType>(-1));
    expectText(detail,
               "ParameterDetail; key=; group=; parameter_type=unknown ParameterType; range='none'; unit=unknown Unit; "
               "enum_values='none'; visible=0; editable=0; licensed=0; critical=0; scope=unknown ScopeType; "
               "defaultvalue=");
    // The absent range takes a single 0 byte, while the unit takes a 1 and then its number, 12.
    // The scope of -1 travels as four 0xff bytes.
    expectWire<ParameterDetailMarshaller>(
        detail, concat({zeros(8), le32(7), {0}, {1}, le32(12), {0}, zeros(4), le32(-1), zeros(4)}));

    MediaFormat format;
    format.setId(static_cast<FormatId>(41));
    format.setRegionList(RegionList{static_cast<Region>(7)});
    expectText(format,
               "MediaFormat; id=unknown FormatId; width=0; length=0; region_list=[unknown Region]; name=; "
               "imperial_name=");
    // The region list is a count of 1 followed by the number 7; the eight zeros on either side are
    // width and length, then two empty strings.
    expectWire<MediaFormatMarshaller>(format, concat({le32(41), zeros(8), le32(1), le32(7), zeros(8)}));

    ReadResult result;
    result.setError(static_cast<ReadError>(9));
    expectText(result, "ReadResult; error=unknown ReadError; line=0; message=");
    expectWire<ReadResultMarshaller>(result, concat({le32(9), zeros(8)}));
    EXPECT_EQ(ReadResultMarshaller::Decode(streamWith(concat({le32(9), zeros(8)})), nullptr).getError(), 9);
}

TEST(CatalogRecords, HostileLengthsAndCountsFailInOrder) {
    // Each claims far more than the few bytes that follow it.
    expectNothingDecodes<ReadResultMarshaller>(concat({zeros(8), le32(INT32_MAX), text("abc")}));
    // A leading word of -2 has to make decoding fail rather than pass as an empty value.
    expectNothingDecodes<HtProfileSetMarshaller>(concat({le32(-2), zeros(8)}));
    expectNothingDecodes<MediapackCmSetMarshaller>(concat({zeros(12), le32(INT32_MAX), zeros(12)}));
    // The first two presence bytes are 0, so the count belongs to the enumeration values, and
    // twelve bytes cannot hold that many entries.
    expectNothingDecodes<ParameterDetailMarshaller>(concat({zeros(12), {0, 0, 1}, le32(INT32_MAX), zeros(12)}));
}

}  // namespace
