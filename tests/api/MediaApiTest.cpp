// Media, with its product-specific record, and CatalogChanges through the shared library alone.
#include "../RecordChecks.h"

#include <pelk/CatalogChangesMarshaller.h>
#include <pelk/ListMarshallers.h>
#include <pelk/MediaMarshaller.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace pelk_test;
using namespace vusk::iface::pelk;

Media mediaWithPsp() {
    ProductSpecificParameters psp;
    psp.setSurface(SURFACE_COATED_1SIDED);
    psp.setMediaFamily("Bond");
    Media m;
    m.setName("n");
    m.setInsertType(static_cast<InsertType>(9));
    m.setProductSpecificParameters(psp);
    Parameter p;
    p.setKey("k");
    m.setMediaParameters({p});
    return m;
}

TEST(MediaApi, TravelsWithItsProductSpecificRecord) {
    const Media m = mediaWithPsp();
    const auto size = static_cast<std::size_t>(MediaMarshaller::SizeOf(m));
    EXPECT_EQ(size, 60u + 1 + 4 + 247 + 4 + 8 + 7);
    auto stream = emptyStream(size);
    MediaMarshaller::Encode(stream, m, nullptr);
    EXPECT_EQ(stream->Size(), size);
    expectWire<MediaMarshaller>(m, stream->Bytes());
    EXPECT_EQ(MediaMarshaller::Decode(streamWith(stream->Bytes()), nullptr).getProductSpecificParameters(),
              m.getProductSpecificParameters());
    EXPECT_NE(m.toString().find("; insert_type=unknown InsertType;"), std::string::npos);
    EXPECT_NE(ToString(m).find("; product_specific_parameters=ProductSpecificParameters; surface=SURFACE_COATED_1SIDED;"),
              std::string::npos);
    expectWire<MediaListMarshaller>(MediaList{m, Media()}, concat({le32(2), stream->Bytes(), zeros(60)}));
}

TEST(MediaApi, OptionalGettersAndDeepCopies) {
    expectOptionalField(PELK_TEST_OPTIONAL_FIELD(Media, Thickness, 0, 7));
    expectOptionalField(
        PELK_TEST_OPTIONAL_FIELD(Media, ProductSpecificParameters, ProductSpecificParameters(),
                                 mediaWithPsp().getProductSpecificParameters()));
    expectOptionalField(PELK_TEST_OPTIONAL_FIELD(CatalogChanges, Added, MediaList{}, MediaList{Media()}));

    auto original = std::make_unique<Media>(mediaWithPsp());
    Media copy(*original);
    ProductSpecificParameters fetched = original->getProductSpecificParameters();
    fetched.clearSurface();
    original.reset();
    EXPECT_EQ(copy, mediaWithPsp());
    EXPECT_EQ(copy.getProductSpecificParameters().getMediaFamily(), "Bond");
}

TEST(MediaApi, CatalogChangesCarryTheirMedia) {
    CatalogChanges c;
    c.setChanged({mediaWithPsp()});
    c.setDeleted(MediaIds{});
    auto stream = emptyStream(static_cast<std::size_t>(CatalogChangesMarshaller::SizeOf(c)));
    CatalogChangesMarshaller::Encode(stream, c, nullptr);
    const CatalogChanges back = CatalogChangesMarshaller::Decode(stream, nullptr);
    EXPECT_EQ(back, c);
    EXPECT_EQ(back.getChanged()[0].getProductSpecificParameters().getSurface(), SURFACE_COATED_1SIDED);
    expectText(CatalogChanges(), "CatalogChanges; added='none'; changed='none'; deleted='none'; moved='none'");
    expectOrdered<CatalogChanges>({{CatalogChanges(), c}});
}

}  // namespace
