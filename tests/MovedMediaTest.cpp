// MovedMedia: wire form, text and order.
#include "RecordChecks.h"

#include <pelk/MovedMediaMarshaller.h>

#include <gtest/gtest.h>

namespace {

using namespace pelk_test;
using namespace vusk::iface::pelk;

TEST(MovedMediaRecord, WireAndText) {
    expectWire<MovedMediaMarshaller>(MovedMedia(), zeros(8));
    expectText(MovedMedia(), "MovedMedia; moved_media_id=0; new_position=0");
    expectWire<MovedMediaMarshaller>(movedMediaOf(3, -1), concat({le32(3), le32(-1)}));
    expectText(movedMediaOf(3, -1), "MovedMedia; moved_media_id=3; new_position=-1");
}

TEST(MovedMediaRecord, OrderIsIdentifierThenPosition) {
    expectOrdered<MovedMedia>({
        {movedMediaOf(1, 9), movedMediaOf(2, 0)},
        {movedMediaOf(-1, 9), movedMediaOf(0, 0)},
        {movedMediaOf(1, -1), movedMediaOf(1, 0)},
    });
    expectEquivalent(movedMediaOf(4, 4), movedMediaOf(4, 4));
}

}  // namespace
