// Media: wire form, text, order, the nested product-specific record and deep copies.
#include "PspFields.h"
#include "RecordChecks.h"

#include <pelk/ListMarshallers.h>
#include <pelk/MediaMarshaller.h>
#include <pelk/ParameterMarshaller.h>
#include <pelk/ProductSpecificParametersMarshaller.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace pelk_test;
using namespace vusk::iface::pelk;

const std::string kDefaultText =
    "Media; name=; type=; id=0; is_tab=0; is_insert=0; width=0; length=0; weight=0; color_name=; punch_count=0; "
    "cycle_length=0; rgb_value=0; insert_type='none'; thickness='none'; thickness_accuracy='none'; "
    "product_specific_parameters='none'; generic_parameters=[]; media_parameters=[]; adjustment_parameters=[]; "
    "has_default_adjustments=0; has_undefined_parameters=0";

// The bytes before the product-specific presence byte in a default Media, and those after it.
constexpr std::size_t kHead = 45;
constexpr std::size_t kTail = 14;

// Every field set, none to its default.
Media fullMedia() {
    Media m;
    m.setName("Plain A4");
    m.setType("plain");
    m.setId(17);
    m.setIsTab(true);
    m.setIsInsert(false);
    m.setWidth(2100);
    m.setLength(2970);
    m.setWeight(80);
    m.setColorName("white");
    m.setPunchCount(3);
    m.setCycleLength(-1);
    m.setRgbValue(0xffffff);
    m.setInsertType(INSERTTYPE_WARM);
    m.setThickness(104);
    m.setThicknessAccuracy(-2);
    m.setProductSpecificParameters(fullPsp(Sample::Own));
    m.setGenericParameters({parameterOf("g1", "1", true)});
    m.setMediaParameters({parameterOf("m1", false), parameterOf("m2", "", true)});
    m.setAdjustmentParameters({parameterOf("a1", "x", false)});
    m.setHasDefaultAdjustments(false);
    m.setHasUndefinedParameters(true);
    return m;
}

TEST(MediaRecord, DefaultWireAndText) {
    expectWire<MediaMarshaller>(Media(), zeros(60));
    expectText(Media(), kDefaultText);
    EXPECT_EQ(MediaMarshaller::Decode(streamWith(zeros(60)), nullptr), Media());
}

TEST(MediaRecord, AnEmptyProductSpecificRecordTakesItsPresenceBytes) {
    Media m;
    m.setProductSpecificParameters(ProductSpecificParameters());
    expectWire<MediaMarshaller>(m, concat({zeros(kHead), {1}, zeros(247), zeros(kTail)}));
    EXPECT_EQ(MediaMarshaller::SizeOf(m), 307);

    const std::string text = m.toString();
    const std::string entry = "; product_specific_parameters=" + ProductSpecificParameters().toString() + ";";
    EXPECT_NE(text.find("; thickness_accuracy='none'" + entry + " generic_parameters=[]"), std::string::npos) << text;
    EXPECT_NE(text.find("; l_bypass_motor_spd='none'; generic_parameters=[]; "), std::string::npos) << text;

    m.clearProductSpecificParameters();
    expectText(m, kDefaultText);
    expectWire<MediaMarshaller>(m, zeros(60));
}

TEST(MediaRecord, EveryFieldInOrder) {
    const Media m = fullMedia();
    const ProductSpecificParameters psp = fullPsp(Sample::Own);
    expectWire<MediaMarshaller>(
        m, concat({wireString("Plain A4"), wireString("plain"), le32(17), {1, 0}, le32(2100), le32(2970), le32(80),
                   wireString("white"), le32(3), le32(-1), le32(0xffffff), {1}, le32(1), {1}, le32(104), {1}, le32(-2),
                   {1}, encodedBytes<ProductSpecificParametersMarshaller>(psp), le32(1), encodedBytes<ParameterMarshaller>(parameterOf("g1", "1", true)), le32(2), encodedBytes<ParameterMarshaller>(parameterOf("m1", false)),
                   encodedBytes<ParameterMarshaller>(parameterOf("m2", "", true)), le32(1), encodedBytes<ParameterMarshaller>(parameterOf("a1", "x", false)), {0, 1}}));
    expectText(m, "Media; name=Plain A4; type=plain; id=17; is_tab=1; is_insert=0; width=2100; length=2970; weight=80; "
                  "color_name=white; punch_count=3; cycle_length=-1; rgb_value=16777215; insert_type=INSERTTYPE_WARM; "
                  "thickness=104; thickness_accuracy=-2; product_specific_parameters=" +
                      psp.toString() +
                      "; generic_parameters=[Parameter; key=g1; value=1; is_defined=1]; "
                      "media_parameters=[Parameter; key=m1; value='none'; is_defined=0, Parameter; key=m2; value=; "
                      "is_defined=1]; adjustment_parameters=[Parameter; key=a1; value=x; is_defined=0]; "
                      "has_default_adjustments=0; has_undefined_parameters=1");
}

TEST(MediaRecord, DecodingKeepsExactlyTheNestedFieldsThatWerePresent) {
    Media m;
    m.setProductSpecificParameters(examplePsp());
    const auto size = static_cast<std::size_t>(MediaMarshaller::SizeOf(m));
    EXPECT_EQ(size, 60 + 263u);
    auto stream = emptyStream(size);
    MediaMarshaller::Encode(stream, m, nullptr);
    const ProductSpecificParameters back = MediaMarshaller::Decode(stream, nullptr).getProductSpecificParameters();
    EXPECT_EQ(back, examplePsp());
    for (const auto& field : pspFields()) {
        EXPECT_EQ(field->has(back), field->number() == 1 || field->number() == 5 || field->number() == 78)
            << field->stem();
    }
}

TEST(MediaRecord, ZeroThicknessIsPresent) {
    Media m;
    m.setThickness(0);
    expectWire<MediaMarshaller>(m, concat({zeros(43), {1}, zeros(4), zeros(2 + kTail)}));
    const std::string text = m.toString();
    EXPECT_NE(text.find("; thickness=0; thickness_accuracy='none'"), std::string::npos) << text;
    expectOrdered<Media>({{Media(), m}});
}

TEST(MediaRecord, AnyNonZeroPresenceByteMeansPresent) {
    // Presence bytes 2, 0xff, 0x80 and 7, the last one before a product-specific record whose first field
    // has the presence byte 9.
    const Bytes received = concat({zeros(42), {2}, le32(1), {0xff}, le32(5), {0x80}, le32(-1), {7}, {9}, le32(3),
                                   zeros(246), zeros(kTail)});
    const Bytes canonical = concat({zeros(42), {1}, le32(1), {1}, le32(5), {1}, le32(-1), {1}, {1}, le32(3),
                                    zeros(246), zeros(kTail)});
    expectReencodedAs<MediaMarshaller>(received, canonical);
    const Media m = MediaMarshaller::Decode(streamWith(received), nullptr);
    EXPECT_EQ(m.getInsertType(), INSERTTYPE_WARM);
    EXPECT_EQ(m.getThickness(), 5);
    EXPECT_EQ(m.getThicknessAccuracy(), -1);
    EXPECT_EQ(m.getProductSpecificParameters().getSurface(), static_cast<Surface>(3));
}

TEST(MediaRecord, InsertTypesOutsideTheEnumerationPrintAsUnknownAndTravelUnchanged) {
    for (const int value : {2, -1, INT32_MAX}) {
        SCOPED_TRACE(value);
        Media m;
        m.setInsertType(static_cast<InsertType>(value));
        const Bytes wire = concat({zeros(42), {1}, le32(value), zeros(3 + kTail)});
        expectWire<MediaMarshaller>(m, wire);
        const std::string text = m.toString();
        EXPECT_NE(text.find("; insert_type=unknown InsertType; thickness='none'"), std::string::npos) << text;
        EXPECT_EQ(static_cast<int>(MediaMarshaller::Decode(streamWith(wire), nullptr).getInsertType()), value);
    }
}

TEST(MediaRecord, OrderFollowsTheFields) {
    auto with = [](auto change) { return recordWith<Media>(change); };
    const Media blank;
    ProductSpecificParameters lastFieldOnly;
    lastFieldOnly.setLBypassMotorSpd(-1);
    expectOrdered<Media>({
        {with([](auto& m) { m.setName("\x7f"); }), with([](auto& m) { m.setName("\x80"); })},
        {with([](auto& m) { m.setName("a"); }), with([](auto& m) { m.setName("ab"); })},
        {with([](auto& m) { m.setId(-1); }), blank},
        {blank, with([](auto& m) { m.setIsInsert(true); })},
        {blank, with([](auto& m) { m.setInsertType(INSERTTYPE_COLD); })},
        {with([](auto& m) { m.setInsertType(static_cast<InsertType>(-1)); }),
         with([](auto& m) { m.setInsertType(INSERTTYPE_COLD); })},
        {blank, with([](auto& m) { m.setThicknessAccuracy(INT32_MIN); })},
        {blank, with([](auto& m) { m.setProductSpecificParameters(ProductSpecificParameters()); })},
        {with([](auto& m) { m.setProductSpecificParameters(ProductSpecificParameters()); }),
         with([&](auto& m) { m.setProductSpecificParameters(lastFieldOnly); })},
        {with([&](auto& m) { m.setProductSpecificParameters(lastFieldOnly); }),
         with([](auto& m) { m.setProductSpecificParameters(examplePsp()); })},
        {with([](auto& m) { m.setGenericParameters({parameterOf("a", true)}); }),
         with([](auto& m) { m.setGenericParameters({parameterOf("a", true), parameterOf("", false)}); })},
        {with([](auto& m) { m.setMediaParameters({parameterOf("a", true), parameterOf("z", true)}); }),
         with([](auto& m) { m.setMediaParameters({parameterOf("b", false)}); })},
        {with([](auto& m) { m.setAdjustmentParameters({parameterOf("k", true)}); }),
         with([](auto& m) { m.setAdjustmentParameters({parameterOf("k", "", true)}); })},
        {blank, with([](auto& m) { m.setHasUndefinedParameters(true); })},
        // The first field that differs decides, whatever follows it.
        {with([](auto& m) {
             m.setWidth(1);
             m.setProductSpecificParameters(examplePsp());
             m.setHasDefaultAdjustments(true);
         }),
         with([](auto& m) { m.setWidth(2); })},
        {with([](auto& m) { m.setThickness(9); }), with([](auto& m) { m.setInsertType(INSERTTYPE_COLD); })},
    });
    expectEquivalent(fullMedia(), fullMedia());
    expectEquivalent(with([](auto& m) { m.setProductSpecificParameters(examplePsp()); }),
                     with([](auto& m) { m.setProductSpecificParameters(examplePsp()); }));
}

TEST(MediaRecord, ACopyNeverSharesItsProductSpecificRecord) {
    auto original = std::make_unique<Media>(fullMedia());
    Media copy(*original);
    Media assigned;
    assigned = *original;
    MediaList list{*original};

    // Changes made in place through the original reach none of the copies.
    original->setProductSpecificParameters(examplePsp());
    original->clearProductSpecificParameters();
    original->setProductSpecificParameters(ProductSpecificParameters());
    original.reset();
    for (const Media* m : {&copy, &assigned, &list[0]}) {
        EXPECT_EQ(m->getProductSpecificParameters(), fullPsp(Sample::Own)) << "a copy outlives its original";
        EXPECT_EQ(*m, fullMedia());
    }

    // What the getter returns is a record of its own, and so is what the setter stored.
    ProductSpecificParameters fetched = copy.getProductSpecificParameters();
    fetched.setMediaFamily("changed");
    fetched.clearSurface();
    ProductSpecificParameters source = examplePsp();
    Media m;
    m.setProductSpecificParameters(source);
    source.setVersion("after");
    source.clearMediaFamily();
    ProductSpecificParameters fromDefault = m.getOrDefaultProductSpecificParameters(ProductSpecificParameters());
    fromDefault.setOriented(true);
    EXPECT_EQ(copy.getProductSpecificParameters(), fullPsp(Sample::Own));
    EXPECT_EQ(m.getProductSpecificParameters(), examplePsp());

    // A copy made from a copy, and assignment over a present record, keep them apart as well.
    Media second(copy);
    copy.setProductSpecificParameters(examplePsp());
    EXPECT_EQ(second.getProductSpecificParameters(), fullPsp(Sample::Own));
    second = copy;
    copy.clearProductSpecificParameters();
    EXPECT_EQ(second.getProductSpecificParameters(), examplePsp());
}

TEST(MediaRecord, ParameterListsAreCopiedToo) {
    Media m = fullMedia();
    Parameters fetched = m.getMediaParameters();
    fetched[0].setKey("changed");
    fetched.push_back(Parameter());
    Parameters source{parameterOf("s", true)};
    m.setGenericParameters(source);
    source[0].setValue("later");
    EXPECT_EQ(m.getMediaParameters(), (Parameters{parameterOf("m1", false), parameterOf("m2", "", true)}));
    EXPECT_EQ(m.getGenericParameters(), Parameters{parameterOf("s", true)});
}

TEST(MediaRecord, HostileLengthsAndCountsFailInOrder) {
    expectNothingDecodes<MediaMarshaller>(concat({le32(INT32_MAX), text("abc")}));
    expectNothingDecodes<MediaMarshaller>(concat({zeros(26), le32(-5), zeros(30)}));
    expectNothingDecodes<MediaMarshaller>(concat({zeros(46), le32(INT32_MAX), zeros(12)}));
    expectNothingDecodes<MediaMarshaller>(concat({zeros(54), le32(INT32_MAX), zeros(4)}));
    expectNothingDecodes<MediaListMarshaller>(concat({le32(INT32_MAX), zeros(60)}));
}

TEST(MediaList, CarriesMediaWithTheirNestedRecords) {
    Media withPsp;
    withPsp.setProductSpecificParameters(examplePsp());
    const MediaList list{Media(), withPsp};
    expectWire<MediaListMarshaller>(list, concat({le32(2), zeros(60), zeros(kHead), {1}, encodedBytes<ProductSpecificParametersMarshaller>(examplePsp()),
                                                  zeros(kTail)}));
    expectText(list, "[" + kDefaultText + ", " + withPsp.toString() + "]");
    EXPECT_TRUE(MediaList{Media()} < list) << "a proper prefix comes first";
    EXPECT_TRUE(list < MediaList{withPsp});
    EXPECT_FALSE(MediaList{withPsp} < list);
}

}  // namespace
