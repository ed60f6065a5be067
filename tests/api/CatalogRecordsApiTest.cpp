// The catalog records and their lists through the shared library alone.
#include "../RecordChecks.h"

#include <pelk/CatalogChangesMarshaller.h>
#include <pelk/HtProfileSetMarshaller.h>
#include <pelk/ListMarshallers.h>
#include <pelk/MediaFormatMarshaller.h>
#include <pelk/MediaMarshaller.h>
#include <pelk/MediaQueryMarshaller.h>
#include <pelk/MediapackCmSetMarshaller.h>
#include <pelk/MovedMediaMarshaller.h>
#include <pelk/ParameterDetailMarshaller.h>
#include <pelk/ParameterMarshaller.h>
#include <pelk/RangeMarshaller.h>
#include <pelk/ReadResultMarshaller.h>

#include <gtest/gtest.h>

#include <utility>

namespace {

using namespace pelk_test;
using namespace vusk::iface::pelk;

// A record, its marshaller and the size of a default record on the wire.
template <class R, class M, int Size>
struct RecordCase {
    using Record = R;
    using Marshaller = M;
    // Bytes a default record takes on the wire. A field added to a record's wire form changes this
    // number, and the entry in RecordCases has to follow.
    static constexpr int kDefaultSize = Size;
};

// Empty on purpose: all that a test needs comes from its RecordCase, so a new record is covered by
// adding one entry to the type list.
template <class C>
class RecordApi : public testing::Test {};

using RecordCases = testing::Types<RecordCase<Parameter, ParameterMarshaller, 6>, RecordCase<Range, RangeMarshaller, 8>,
                                   RecordCase<ParameterDetail, ParameterDetailMarshaller, 27>,
                                   RecordCase<MediaFormat, MediaFormatMarshaller, 24>,
                                   RecordCase<MediaQuery, MediaQueryMarshaller, 13>,
                                   RecordCase<MovedMedia, MovedMediaMarshaller, 8>,
                                   RecordCase<ReadResult, ReadResultMarshaller, 12>,
                                   RecordCase<HtProfileSet, HtProfileSetMarshaller, 12>,
                                   RecordCase<MediapackCmSet, MediapackCmSetMarshaller, 20>,
                                   RecordCase<Media, MediaMarshaller, 60>,
                                   RecordCase<CatalogChanges, CatalogChangesMarshaller, 4>>;
TYPED_TEST_SUITE(RecordApi, RecordCases);

TYPED_TEST(RecordApi, DefaultRecordTravelsAsZeros) {
    using R = typename TypeParam::Record;
    const R record;
    expectWire<typename TypeParam::Marshaller>(record, zeros(TypeParam::kDefaultSize));
    expectText(record, record.toString());
}

TYPED_TEST(RecordApi, SpecialMembersKeepValueSemantics) {
    using R = typename TypeParam::Record;
    const R original;
    R copy(original);
    expectEquivalent(copy, original);
    R moved(std::move(copy));
    // Moving takes the implementation out of the source, and using it then throws instead of
    // reading through an empty pointer. The cast to void marks the result as deliberately unused.
    EXPECT_THROW((void)copy.toString(), std::logic_error) << "a moved-from record has no implementation";
    // Assignment must work on a moved-from record too and make it usable again.
    copy = moved;
    expectEquivalent(copy, original);
    R target;
    // The target already has an implementation of its own here, so this covers replacing one by a
    // move.
    target = std::move(moved);
    expectEquivalent(target, original);
}

// A list of records with its marshaller.
template <class L, class M>
struct ListCase {
    using List = L;
    using Marshaller = M;
};

template <class C>
class RecordListApi : public testing::Test {};

using ListCases = testing::Types<ListCase<Parameters, ParametersMarshaller>,
                                 ListCase<ParameterDetails, ParameterDetailsMarshaller>,
                                 ListCase<MediaFormatList, MediaFormatListMarshaller>,
                                 ListCase<MovedMediaList, MovedMediaListMarshaller>,
                                 ListCase<ReadResultList, ReadResultListMarshaller>,
                                 ListCase<HtProfileSetList, HtProfileSetListMarshaller>,
                                 ListCase<MediapackCmSetList, MediapackCmSetListMarshaller>,
                                 ListCase<MediaList, MediaListMarshaller>>;
TYPED_TEST_SUITE(RecordListApi, ListCases);

TYPED_TEST(RecordListApi, CountThenElements) {
    using List = typename TypeParam::List;
    using M = typename TypeParam::Marshaller;
    expectWire<M>(List(), zeros(4));
    expectText(List(), "[]");

    const List two(2);
    // The size of a one-element list less its four-byte count is the size of one element. For
    // MovedMedia that is 12 - 4 = 8, so the two-element list below takes 4 + 16 = 20 bytes.
    const int elementSize = (M::SizeOf(List(1)) - 4);
    expectWire<M>(two, concat({le32(2), zeros(2 * static_cast<std::size_t>(elementSize))}));
    const std::string element = two[0].toString();
    expectText(two, "[" + element + ", " + element + "]");

    // The extra 0xaa byte acts as a marker: if the decoder tried to read an element after the
    // count of -1, it would be consumed or the read would fail.
    auto stream = streamWith(concat({le32(-1), {0xaa}}));
    EXPECT_TRUE(M::Decode(stream, nullptr).empty());
    EXPECT_EQ(stream->Remaining(), 1u) << "a negative count reads as an empty list and nothing more";
}

TYPED_TEST(RecordListApi, AHostileCountFailsWithoutReservingForIt) {
    using M = typename TypeParam::Marshaller;
    // The stream ends right after the count, so reading the first element must fail with
    // out_of_range. Reserving room for 2147483647 elements beforehand could raise bad_alloc or
    // length_error instead, and neither of these would satisfy the check.
    EXPECT_THROW(M::Decode(streamWith(le32(INT32_MAX)), nullptr), std::out_of_range);
}

}  // namespace
