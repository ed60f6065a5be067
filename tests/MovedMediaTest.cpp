// MovedMedia: wire form, text and order.
#include "RecordChecks.h"

#include <pelk/MovedMediaMarshaller.h>

#include <gtest/gtest.h>

namespace {

using namespace pelk_test;
using namespace vusk::iface::pelk;

MovedMedia moved(int id, int position) {
    MovedMedia m;
    m.setMovedMediaId(id);
    m.setNewPosition(position);
    return m;
}

TEST(MovedMediaRecord, WireAndText) {
    expectWire<MovedMediaMarshaller>(MovedMedia(), zeros(8));
    expectText(MovedMedia(), "MovedMedia; moved_media_id=0; new_position=0");
    expectWire<MovedMediaMarshaller>(moved(3, -1), concat({le32(3), le32(-1)}));
    expectText(moved(3, -1), "MovedMedia; moved_media_id=3; new_position=-1");
}

TEST(MovedMediaRecord, OrderIsIdentifierThenPosition) {
    expectOrdered<MovedMedia>({
        {moved(1, 9), moved(2, 0)},
        {moved(-1, 9), moved(0, 0)},
        {moved(1, -1), moved(1, 0)},
    });
    expectEquivalent(moved(4, 4), moved(4, 4));
}

}  // namespace
