// The one list coder and the one list text output behind all sixteen list types.
#include "SettingSupport.h"
#include "TestSupport.h"
#include "core/RecordCodecs.h"
#include "core/Wire.h"

#include <pelk/ListMarshallers.h>
#include <pelk/Lists.h>
#include <pelk/SettingItem.h>
#include <pelk/SettingItemMarshaller.h>
#include <pelk/ToString.h>

#include <gtest/gtest.h>

#include <climits>
#include <sstream>

namespace vusk::iface::pelk::detail {

// An element that claims any size, to try the size arithmetic without building huge lists.
struct Claimed {
    // The size is a plain claim with no data behind it, so a list of two elements can stand for
    // gigabytes of wire data.
    std::size_t size;
};
// The list coder finds this specialization through Codec<Claimed> and adds up whatever size()
// reports. The size test neither encodes nor decodes, so those two functions write nothing and
// return an element of size 0.
template <>
struct Codec<Claimed> {
    static std::size_t size(const Claimed& c) { return c.size; }
    static void encode(ByteStream&, const Claimed&, const Connection&) {}
    static Claimed decode(ByteStream&, const Connection&) { return {}; }
};

}  // namespace vusk::iface::pelk::detail

namespace {

using namespace pelk_test;
using namespace vusk::iface::pelk;
using detail::Codec;
using vusk::dravel::quorv::StreamError;

// Default-constructed connection argument for the direct coder calls; the lists here hold strings,
// numbers and records that are coded with no peer attached.
const detail::Connection none;

// Returns the list's wire bytes and, on the way, checks that size() predicted exactly what
// encode() wrote. A caller that allocates by size() depends on the two agreeing.
template <class L>
Bytes encoded(const L& list) {
    auto s = emptyStream();
    Codec<L>::encode(*s, list, none);
    EXPECT_EQ(s->Size(), Codec<L>::size(list));
    return s->Bytes();
}

// Returns the stream output after checking that ToString gives the same text, so each expectation
// on printed() covers both ways to print.
template <class L>
std::string printed(const L& list) {
    std::ostringstream os;
    os << list;
    EXPECT_EQ(ToString(list), os.str()) << "ToString is the stream output";
    return os.str();
}

// Checks both directions of the empty form: an empty list is written as four zero bytes, and a
// count of zero or less reads back as an empty list.
template <class L>
void expectEmptyListForm() {
    const L empty;
    EXPECT_EQ(encoded(empty), zeros(4));
    EXPECT_EQ(printed(empty), "[]");
    for (std::int32_t count : {0, -1, INT_MIN}) {
        // The extra 0xAB after the count shows where decoding stops. With count -1 the stream
        // holds five bytes, four are read and one remains; a coder that took -1 as a huge unsigned
        // count would read on into it.
        auto s = streamWith(concat({le32(count), {0xAB}}));
        EXPECT_TRUE(Codec<L>::decode(*s, none).empty()) << count;
        EXPECT_EQ(s->Remaining(), 1u) << "only the count is read";
    }
}

TEST(Lists, EveryListTypeHasTheSameEmptyForm) {
    expectEmptyListForm<SettingKeys>();
    expectEmptyListForm<SettingValues>();
    expectEmptyListForm<EnumValues>();
    expectEmptyListForm<RegionList>();
    expectEmptyListForm<SpecialMediaIds>();
    expectEmptyListForm<MediaIds>();
    expectEmptyListForm<SettingItems>();
    expectEmptyListForm<SettingValuesList>();
}

TEST(Lists, WireFormIsTheCountThenTheElementsInOrder) {
    // Count 2, then each number as four little-endian bytes: 7 is 07 00 00 00 and -1 is FF FF FF
    // FF, 12 bytes together.
    EXPECT_EQ(encoded(MediaIds{7, -1}), (Bytes{2, 0, 0, 0, 7, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
    // A string is its length and then its bytes, with no terminator: "a" takes 4 + 1 bytes and ""
    // still takes the 4 of its length.
    EXPECT_EQ(encoded(SettingKeys{"a", ""}), (Bytes{2, 0, 0, 0, 1, 0, 0, 0, 'a', 0, 0, 0, 0}));
    EXPECT_EQ(encoded(RegionList{REGION_ASIA}), (Bytes{1, 0, 0, 0, 1, 0, 0, 0}));
    // Inner lists use the same form again, so the empty second list still costs a count of 0: 4 +
    // 4 + 5 + 4 = 17 bytes.
    EXPECT_EQ(encoded(SettingValuesList{{"x"}, {}}),
              concat({le32(2), le32(1), wireString("x"), le32(0)}));
    EXPECT_EQ(encoded(SettingItems{settingItem("k", "1")}), concat({le32(1), wireString("k"), wireString("1")}));
}

TEST(Lists, DecodingKeepsTheWireOrderAndUnknownEnumerationValues) {
    // Keys are deliberately out of order and the last item is blank; a decoder that sorted or
    // skipped blanks would not give back an equal list.
    const SettingItems items{settingItem("b", "2"), settingItem("a", "1"), settingItem("", "")};
    auto s = streamWith(encoded(items));
    EXPECT_EQ(Codec<SettingItems>::decode(*s, none), items);

    const SettingValuesList nested{{"x", "y"}, {}, {"z"}};
    auto n = streamWith(encoded(nested));
    EXPECT_EQ(Codec<SettingValuesList>::decode(*n, none), nested);

    // 7 matches none of the named regions. It must survive decoding as the number 7, and it
    // becomes "unknown Region" only when printed.
    auto r = streamWith(concat({le32(2), le32(REGION_US), le32(7)}));
    const RegionList regions = Codec<RegionList>::decode(*r, none);
    ASSERT_EQ(regions.size(), 2u);
    EXPECT_EQ(static_cast<int>(regions[1]), 7);
    EXPECT_EQ(printed(regions), "[REGION_US, unknown Region]");
}

TEST(Lists, TextIsTheElementsInBrackets) {
    EXPECT_EQ(printed(SettingKeys{"a", "b c"}), "[a, b c]");
    EXPECT_EQ(printed(MediaIds{3, -1}), "[3, -1]");
    EXPECT_EQ(printed(RegionList{static_cast<Region>(7)}), "[unknown Region]");
    EXPECT_EQ(printed(SpecialMediaIds{SPECIALMEDIAID_BANNER}), "[SPECIALMEDIAID_BANNER]");
    EXPECT_EQ(printed(SettingValuesList{{"x"}, {}}), "[[x], []]");
    // An element's own ", " and "]" look just like the list's separators, so this two-element list
    // reads like three. The text is for people and cannot be parsed back.
    EXPECT_EQ(printed(EnumValues{"a, b", "]"}), "[a, b, ]]") << "strings are not escaped";
    EXPECT_EQ(printed(SettingItems{settingItem("k", "1"), settingItem("", "")}),
              "[SettingItem; key=k; value=1, SettingItem; key=; value=]");
}

TEST(Lists, ListClassesCompareElementByElementWithAProperPrefixFirst) {
    EXPECT_EQ(SettingKeys({"a", "b"}), SettingKeys({"a", "b"}));
    EXPECT_NE(SettingKeys({"a"}), SettingKeys({"a", ""}));
    // With equal leading elements the shorter list comes first, even when the extra element is an
    // empty string.
    EXPECT_LT(SettingKeys({"a"}), SettingKeys({"a", ""}));
    // Strings compare by character code, not alphabetically: 'B' is 66 and 'a' is 97.
    EXPECT_LT(SettingKeys({"B"}), SettingKeys({"a"}));
    // The first difference decides before length does: -1 < 0 puts the longer list first. An
    // unsigned comparison would turn this around.
    EXPECT_LT(MediaIds({-1, 9}), MediaIds({0}));
    EXPECT_FALSE(MediaIds({1}) < MediaIds({1}));
}

TEST(Lists, ACountLargerThanWhatFollowsFailsInOrder) {
    const Bytes cases[] = {
        concat({le32(INT_MAX), wireString("a")}),            // SettingKeys: one string of many
        concat({le32(3), wireString("a"), le32(1000)}),      // a string length past the end
        concat({le32(2), le32(1), wireString("x"), le32(INT_MAX)}),  // a nested count
    };
    // Each byte sequence is read as both list types, and both must run out of data. The third,
    // read as SettingKeys, takes the inner count 1 as a string length, then finds 00 00 00 'x' as
    // the next length, far more than what is left.
    for (const Bytes& wire : cases) {
        EXPECT_THROW(Codec<SettingValuesList>::decode(*streamWith(wire), none), StreamError);
        EXPECT_THROW(Codec<SettingKeys>::decode(*streamWith(wire), none), StreamError);
    }
    // The expected type matters: a decoder that reserved INT_MAX elements up front could fail with
    // an allocation error instead of StreamError.
    EXPECT_THROW(Codec<MediaIds>::decode(*streamWith(concat({le32(INT_MAX), le32(1)})), none), StreamError);
    EXPECT_THROW(Codec<SettingItems>::decode(*streamWith(concat({le32(INT_MAX), wireString("k")})), none),
                 StreamError);
}

TEST(Lists, ASizePastTheIntRangeIsRefusedWithoutWrapping) {
    using Claims = std::vector<detail::Claimed>;
    // The largest size that still fits: 4 bytes of count + (INT_MAX - 8) + 4 = INT_MAX.
    EXPECT_EQ(detail::wireSize(Codec<Claims>::size(Claims{{INT_MAX - 8}, {4}})), INT_MAX);
    // The first list is one byte over. The other two would wrap in std::size_t: 4 + SIZE_MAX +
    // SIZE_MAX comes to 2, and two halves of the range cancel to 0, leaving 4 + 8 = 12. Both look
    // like harmless sizes, so the sum has to be guarded while adding, not just compared with
    // INT_MAX at the end.
    for (const Claims& huge : {Claims{{INT_MAX - 7}, {4}}, Claims{{SIZE_MAX}, {SIZE_MAX}}, Claims{{SIZE_MAX / 2 + 1}, {SIZE_MAX / 2 + 1}, {8}}}) {
        EXPECT_THROW(detail::wireSize(Codec<Claims>::size(huge)), std::length_error);
    }
}

TEST(Lists, MarshallersWrapTheCoder) {
    const SettingItems items{settingItem("k", "1")};
    auto s = emptyStream();
    // The marshaller takes the stream pointer itself and accepts a null connection here. Decode
    // below reads the same stream back, as writing does not move the read position.
    SettingItemsMarshaller::Encode(s, items, nullptr);
    EXPECT_EQ(SettingItemsMarshaller::SizeOf(items), static_cast<int>(s->Size()));
    EXPECT_EQ(SettingItemsMarshaller::Decode(s, nullptr), items);
    // 4 for the count, 4 + 1 for "a" and 4 for "" make 13.
    EXPECT_EQ(SettingKeysMarshaller::SizeOf(SettingKeys{"a", ""}), 13);
    EXPECT_EQ(MediaIdsMarshaller::SizeOf(MediaIds{7, -1}), 12);
    // A null stream is a caller's mistake and is reported as std::invalid_argument, apart from the
    // StreamError of damaged data.
    EXPECT_THROW(SettingKeysMarshaller::Decode(nullptr, nullptr), std::invalid_argument);
}

}  // namespace
