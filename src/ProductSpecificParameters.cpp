/*
 * Builds a record whose fields are all optional and come from ProductSpecificParameters.def. That
 * file is included three times, with PELK_PSP_FIELD set to make the members, then the field
 * definitions, then the visits of FieldList.
 */
#include <pelk/ProductSpecificParameters.h>

#include "core/Record.h"
#include "core/RecordCodecs.h"

namespace vusk::iface::pelk {

class ProductSpecificParametersImpl {
public:
    ProductSpecificParametersImpl() = default;
    // Copies can be constructed member by member but not assigned, so existing contents are
    // replaced by making a new Impl.
    ProductSpecificParametersImpl(const ProductSpecificParametersImpl&) = default;
    ProductSpecificParametersImpl& operator=(const ProductSpecificParametersImpl&) = delete;
    virtual ~ProductSpecificParametersImpl() = default;

#define PELK_PSP_FIELD PELK_OPTIONAL_MEMBER
#include <pelk/ProductSpecificParameters.def>
#undef PELK_PSP_FIELD
};

#define PELK_RECORD ProductSpecificParameters
#define PELK_PSP_FIELD PELK_DEFINE_OPTIONAL_FIELD
#include <pelk/ProductSpecificParameters.def>
#undef PELK_PSP_FIELD
#undef PELK_RECORD

}  // namespace vusk::iface::pelk

namespace vusk::iface::pelk::detail {

// Written out by hand because the table is an include file, not a macro that PELK_FIELD_LIST could
// take.
template <>
struct FieldList<ProductSpecificParametersImpl> {
    using Impl = ProductSpecificParametersImpl;
    template <class Visit>
    static bool forEach(Visit&& visit) {
#define PELK_PSP_FIELD PELK_VISIT_FIELD
#include <pelk/ProductSpecificParameters.def>
#undef PELK_PSP_FIELD
        // Reached when the walk gets to the end of the table.
        return true;
    }
};

}  // namespace vusk::iface::pelk::detail

PELK_DEFINE_RECORD(ProductSpecificParameters)
