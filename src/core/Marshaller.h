// The exported marshallers: the specified shared-pointer signatures around the internal codecs.
#pragma once

#include "core/RecordCodecs.h"
#include "core/Wire.h"

// Generates the bodies of marshaller classes. Decode and Encode unwrap the stream with streamOf,
// which throws std::invalid_argument on a null pointer, and leave the bytes to Codec<T>, so an
// exported marshaller and a nested field of the same type share one format. SizeOf narrows the
// codec's std::size_t through wireSize, which throws above INT32_MAX instead of wrapping to a
// negative int. The macros name detail:: relatively, so expand them inside vusk::iface::pelk with
// the type's codec already declared. PELK_DEFINE_LIST pastes names: MediaList needs a class
// MediaListMarshaller.
#define PELK_DEFINE_MARSHALLER(Marshaller, T)                                                                  \
    T Marshaller::Decode(std::shared_ptr<ByteStream> stream, std::shared_ptr<ConnectionHandler> connection) {   \
        return detail::Codec<T>::decode(detail::streamOf(stream), connection);                                 \
    }                                                                                                          \
    void Marshaller::Encode(std::shared_ptr<ByteStream> stream, const T& value,                                \
                            std::shared_ptr<ConnectionHandler> connection) {                                   \
        detail::Codec<T>::encode(detail::streamOf(stream), value, connection);                                 \
    }                                                                                                          \
    int Marshaller::SizeOf(const T& value) { return detail::wireSize(detail::Codec<T>::size(value)); }

// A list's marshaller, its text output and its ToString.
#define PELK_DEFINE_LIST(List)                                                                     \
    PELK_DEFINE_MARSHALLER(List##Marshaller, List)                                                 \
    std::ostream& operator<<(std::ostream& os, const List& list) {                                 \
        detail::printList(os, list);                                                               \
        return os;                                                                                 \
    }                                                                                              \
    template PELK_EXPORT std::string ToString<List>(const List&);
