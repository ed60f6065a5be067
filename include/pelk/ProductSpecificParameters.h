// The engine tuning parameters of a medium: 247 optional fields, listed in
// pelk/ProductSpecificParameters.def, each with getX, getOrDefaultX, setX, hasX and clearX.
#pragma once

#include <pelk/Enumerations.h>
#include <pelk/Export.h>
#include <pelk/ImplPtr.h>
#include <pelk/ToString.h>
#include <pelk/detail/Record.h>

#include <iosfwd>
#include <string>

namespace vusk::iface::pelk {

class ProductSpecificParametersImpl;

class PELK_EXPORT ProductSpecificParameters {
    PELK_DECLARE_RECORD_MEMBERS(ProductSpecificParameters)
#define PELK_PSP_FIELD PELK_DECLARE_OPTIONAL_FIELD
#include <pelk/ProductSpecificParameters.def>
#undef PELK_PSP_FIELD
};
PELK_DECLARE_RECORD_FUNCTIONS(ProductSpecificParameters)

extern template PELK_EXPORT std::string ToString<ProductSpecificParameters>(const ProductSpecificParameters&);

}  // namespace vusk::iface::pelk
