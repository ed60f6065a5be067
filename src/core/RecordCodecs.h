// The internal codecs of the records, defined with each record (PELK_DEFINE_RECORD).
#pragma once

#include "core/Wire.h"

namespace vusk::iface::pelk {

// Declares a Codec specialisation for each listed record by expanding one list twice, first into
// forward declarations and then into codec declarations. Lists, optional fields and marshallers
// can then use a record's codec without its definition. A listed record also needs
// PELK_DEFINE_RECORD in some source, or uses of its codec fail to link.
#define PELK_RECORDS(X)            \
    X(CatalogChanges)              \
    X(HtProfileSet)                \
    X(Media)                       \
    X(MediaFormat)                 \
    X(MediaQuery)                  \
    X(MediapackCmSet)              \
    X(MovedMedia)                  \
    X(Parameter)                   \
    X(ParameterDetail)             \
    X(PossibleValues)              \
    X(ProductSpecificParameters)   \
    X(Range)                       \
    X(ReadResult)                  \
    X(SettingItem)

// An incomplete class is enough: the codec declarations use the record only as a reference
// parameter and a return type.
#define PELK_FORWARD_RECORD(Record) class Record;
PELK_RECORDS(PELK_FORWARD_RECORD)
#undef PELK_FORWARD_RECORD

namespace detail {

#define PELK_DECLARE_RECORD_CODEC(Record)                                         \
    template <>                                                                   \
    struct Codec<Record> {                                                        \
        static std::size_t size(const Record& record);                            \
        static void encode(ByteStream& s, const Record& record, const Connection& c); \
        static Record decode(ByteStream& s, const Connection& c);                 \
    };
PELK_RECORDS(PELK_DECLARE_RECORD_CODEC)

}  // namespace detail
}  // namespace vusk::iface::pelk
