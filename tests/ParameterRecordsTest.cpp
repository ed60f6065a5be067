// Parameter, Range and ParameterDetail: wire form, text, order, optional fields and deep copies.
#include "RecordChecks.h"

#include <pelk/ParameterDetailMarshaller.h>
#include <pelk/ParameterMarshaller.h>
#include <pelk/RangeMarshaller.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace pelk_test;
using namespace vusk::iface::pelk;

// Every field set, none of them to its default.
ParameterDetail fullDetail() {
    ParameterDetail d;
    d.setKey("k");
    d.setGroup("g");
    d.setParameterType(PARAMETERTYPE_ENUM);
    d.setRange(rangeOf(-1, 7));
    d.setUnit(UNIT_PERCENT);
    d.setEnumValues(EnumValues{"a", "bc"});
    d.setVisible(true);
    d.setLicensed(true);
    d.setCritical(true);
    d.setScope(SCOPETYPE_PRINT_MODE);
    d.setDefaultvalue("a");
    return d;
}

const Bytes kFullDetailWire = concat({wireString("k"), wireString("g"), le32(3), {1}, le32(-1), le32(7), {1}, le32(6),
                                      {1}, le32(2), wireString("a"), wireString("bc"), {1, 0, 1, 1}, le32(1),
                                      wireString("a")});

TEST(ParameterRecord, WireAndText) {
    expectWire<ParameterMarshaller>(Parameter(), zeros(6));
    expectText(Parameter(), "Parameter; key=; value='none'; is_defined=0");

    const Parameter withValue = parameterOf("k", "5", true);
    expectWire<ParameterMarshaller>(withValue, concat({wireString("k"), {1}, wireString("5"), {1}}));
    expectText(withValue, "Parameter; key=k; value=5; is_defined=1");
    expectText(parameterOf("k", true), "Parameter; key=k; value='none'; is_defined=1");
}

TEST(ParameterRecord, AnEmptyValueIsPresent) {
    const Parameter empty = parameterOf("", "", false);
    EXPECT_TRUE(empty.hasValue());
    expectWire<ParameterMarshaller>(empty, concat({zeros(4), {1}, zeros(4), {0}}));
    expectText(empty, "Parameter; key=; value=; is_defined=0");
    expectOrdered<Parameter>({{Parameter(), empty}});
}

TEST(ParameterRecord, OrderIsKeyThenValueThenDefined) {
    expectOrdered<Parameter>({
        {parameterOf("a", "z", true), parameterOf("b", "a", false)},
        {parameterOf("a", true), parameterOf("ab", false)},
        {parameterOf("\x7f", true), parameterOf("\x80", false)},
        {parameterOf("a", true), parameterOf("a", "", false)},
        {parameterOf("a", "a", true), parameterOf("a", "b", false)},
        {parameterOf("a", "ab", true), parameterOf("a", "b", false)},
        {parameterOf("a", "v", false), parameterOf("a", "v", true)},
    });
    expectEquivalent(parameterOf("a", "v", true), parameterOf("a", "v", true));
}

TEST(RangeRecord, WireTextAndOrder) {
    expectWire<RangeMarshaller>(Range(), zeros(8));
    expectText(Range(), "Range; min=0; max=0");
    expectWire<RangeMarshaller>(rangeOf(-5, 10), concat({le32(-5), le32(10)}));
    expectText(rangeOf(-5, 10), "Range; min=-5; max=10");
    expectText(rangeOf(9, -9), "Range; min=9; max=-9");
    expectOrdered<Range>({
        {rangeOf(-1, 100), rangeOf(0, -100)},
        {rangeOf(3, -1), rangeOf(3, 0)},
        {rangeOf(INT32_MIN, 0), rangeOf(INT32_MAX, 0)},
    });
}

TEST(ParameterDetailRecord, DefaultWireAndText) {
    expectWire<ParameterDetailMarshaller>(ParameterDetail(), zeros(27));
    expectText(ParameterDetail(),
               "ParameterDetail; key=; group=; parameter_type=PARAMETERTYPE_INTEGER; range='none'; unit='none'; "
               "enum_values='none'; visible=0; editable=0; licensed=0; critical=0; scope=SCOPETYPE_MEDIA; "
               "defaultvalue=");
}

TEST(ParameterDetailRecord, OptionalFieldsAddTheirBytes) {
    ParameterDetail d;
    d.setRange(rangeOf(1, 5));
    d.setUnit(UNIT_MM);
    d.setEnumValues(EnumValues{});
    expectWire<ParameterDetailMarshaller>(
        d, concat({zeros(12), {1}, le32(1), le32(5), {1}, le32(0), {1}, le32(0), zeros(12)}));
    EXPECT_EQ(ParameterDetailMarshaller::SizeOf(d), 43);
    expectText(d,
               "ParameterDetail; key=; group=; parameter_type=PARAMETERTYPE_INTEGER; range=Range; min=1; max=5; "
               "unit=UNIT_MM; enum_values=[]; visible=0; editable=0; licensed=0; critical=0; scope=SCOPETYPE_MEDIA; "
               "defaultvalue=");
}

TEST(ParameterDetailRecord, EveryFieldInOrder) {
    const ParameterDetail d = fullDetail();
    expectWire<ParameterDetailMarshaller>(d, kFullDetailWire);
    expectText(d,
               "ParameterDetail; key=k; group=g; parameter_type=PARAMETERTYPE_ENUM; range=Range; min=-1; max=7; "
               "unit=UNIT_PERCENT; enum_values=[a, bc]; visible=1; editable=0; licensed=1; critical=1; "
               "scope=SCOPETYPE_PRINT_MODE; defaultvalue=a");
    EXPECT_EQ(d.getRange(), rangeOf(-1, 7));
    EXPECT_EQ(d.getEnumValues(), (EnumValues{"a", "bc"}));
    EXPECT_EQ(d.getDefaultvalue(), "a");
}

TEST(ParameterDetailRecord, ClearedFieldsShowAsNone) {
    ParameterDetail d = fullDetail();
    d.clearRange();
    d.clearUnit();
    d.clearEnumValues();
    EXPECT_FALSE(d.hasRange() || d.hasUnit() || d.hasEnumValues());
    expectText(d,
               "ParameterDetail; key=k; group=g; parameter_type=PARAMETERTYPE_ENUM; range='none'; unit='none'; "
               "enum_values='none'; visible=1; editable=0; licensed=1; critical=1; scope=SCOPETYPE_PRINT_MODE; "
               "defaultvalue=a");
    EXPECT_EQ(ParameterDetailMarshaller::SizeOf(d), 27 + 3);
}

TEST(ParameterDetailRecord, OrderFollowsTheFields) {
    auto with = [](auto change) { return recordWith<ParameterDetail>(change); };
    const ParameterDetail blank;
    expectOrdered<ParameterDetail>({
        {blank, with([](auto& d) { d.setRange(rangeOf(INT32_MIN, INT32_MIN)); })},
        {with([](auto& d) { d.setRange(rangeOf(1, 5)); }), with([](auto& d) { d.setRange(rangeOf(1, 6)); })},
        {blank, with([](auto& d) { d.setUnit(UNIT_MM); })},
        {blank, with([](auto& d) { d.setEnumValues(EnumValues{}); })},
        {with([](auto& d) { d.setEnumValues(EnumValues{"a"}); }),
         with([](auto& d) { d.setEnumValues(EnumValues{"a", ""}); })},
        {with([](auto& d) { d.setEnumValues(EnumValues{"a", "z"}); }),
         with([](auto& d) { d.setEnumValues(EnumValues{"b"}); })},
        // An earlier field decides before any later one.
        {with([](auto& d) {
             d.setParameterType(PARAMETERTYPE_INTEGER);
             d.setRange(rangeOf(9, 9));
         }),
         with([](auto& d) { d.setParameterType(PARAMETERTYPE_STRING); })},
        {with([](auto& d) { d.setParameterType(static_cast<ParameterType>(-1)); }), blank},
        {with([](auto& d) { d.setCritical(true); }), with([](auto& d) { d.setLicensed(true); })},
        {with([](auto& d) { d.setDefaultvalue("a"); }), with([](auto& d) { d.setScope(SCOPETYPE_PRINT_MODE); })},
    });
    expectEquivalent(fullDetail(), fullDetail());
}

TEST(ParameterDetailRecord, ACopyOwnsItsRange) {
    auto original = std::make_unique<ParameterDetail>(fullDetail());
    ParameterDetail copy(*original);
    ParameterDetail assigned;
    assigned = *original;
    Range fetched = original->getRange();
    original->setRange(rangeOf(100, 200));
    EXPECT_EQ(copy.getRange(), rangeOf(-1, 7));
    original.reset();
    EXPECT_EQ(copy.getRange(), rangeOf(-1, 7)) << "the copy outlives the original";
    EXPECT_EQ(assigned.getRange(), rangeOf(-1, 7));
    EXPECT_EQ(fetched, rangeOf(-1, 7));

    Range source = rangeOf(1, 2);
    ParameterDetail d;
    d.setRange(source);
    source.setMax(50);
    fetched = d.getRange();
    fetched.setMin(-50);
    EXPECT_EQ(d.getRange(), rangeOf(1, 2)) << "neither the argument nor the result is shared";
    EXPECT_EQ(d.getOrDefaultRange(rangeOf(0, 0)), rangeOf(1, 2));
}

}  // namespace
