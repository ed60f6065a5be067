// The wire coders inside the library. They work on the stream directly and inline; the exported
// marshallers wrap them with the shared-pointer signatures.
//
// Codec<T> has, for every type that travels:
//   size(value)                    the bytes that encode writes, as std::size_t
//   encode(stream, value, conn)    appends the value
//   decode(stream, conn)           reads one value
// The connection is handed on to every nested coder; only interface references use it.
#pragma once

#include <pelk/Runtime.h>
#include <quorv/ByteStream.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vusk::iface::pelk::detail {

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "the wire carries integers in the machine's order, which must be little-endian");
static_assert(sizeof(int) == 4, "the wire's integers are 32 bits");

using Connection = std::shared_ptr<ConnectionHandler>;

// The largest size the wire's signed 32-bit sizes and counts can carry.
constexpr std::size_t kMaxWireSize = INT32_MAX;

// Sizes add up without wrapping; anything past kMaxWireSize is refused where it becomes an int.
inline std::size_t addSize(std::size_t a, std::size_t b) { return b > SIZE_MAX - a ? SIZE_MAX : a + b; }

[[noreturn]] void throwTooLarge(const char* what, std::size_t size);
[[noreturn]] void throwNegativeLength(std::int32_t length);

// A size as the wire and the runtime count it.
inline int wireSize(std::size_t size) {
    if (size > kMaxWireSize) throwTooLarge("encoding", size);
    return static_cast<int>(size);
}

inline ByteStream& streamOf(const std::shared_ptr<ByteStream>& stream) {
    if (!stream) throw std::invalid_argument("pelk: no stream");
    return *stream;
}

// --- primitives ------------------------------------------------------------------------------

inline void writeByte(ByteStream& s, std::uint8_t v) { s.Write(&v, 1); }
inline std::uint8_t readByte(ByteStream& s) {
    std::uint8_t v;
    std::memcpy(&v, s.Read(1), 1);
    return v;
}

inline void writeInt(ByteStream& s, std::int32_t v) { s.Write(&v, 4); }
inline std::int32_t readInt(ByteStream& s) {
    std::int32_t v;
    std::memcpy(&v, s.Read(4), 4);
    return v;
}

// A bool is written as 1 or 0; any byte other than 0 reads as true.
inline void writeBool(ByteStream& s, bool v) { writeByte(s, v ? 1 : 0); }
inline bool readBool(ByteStream& s) { return readByte(s) != 0; }

// The presence byte of an optional field has the same form as a bool.
inline void writePresence(ByteStream& s, bool present) { writeBool(s, present); }
inline bool readPresence(ByteStream& s) { return readBool(s); }

inline std::size_t stringSize(std::string_view v) {
    if (v.size() > kMaxWireSize - 4) throwTooLarge("string", v.size());
    return 4 + v.size();
}

inline void writeString(ByteStream& s, std::string_view v) {
    if (v.size() > kMaxWireSize - 4) throwTooLarge("string", v.size());
    writeInt(s, static_cast<std::int32_t>(v.size()));
    s.Write(v.data(), static_cast<unsigned>(v.size()));
}

inline std::string readString(ByteStream& s) {
    const std::int32_t length = readInt(s);
    if (length == 0) return {};
    if (length < 0) throwNegativeLength(length);
    const char* bytes = static_cast<const char*>(s.Read(static_cast<unsigned>(length)));
    return std::string(bytes, static_cast<std::size_t>(length));
}

// --- codecs ----------------------------------------------------------------------------------

template <class T, class = void>
struct Codec;

template <>
struct Codec<int> {
    static std::size_t size(int) { return 4; }
    static void encode(ByteStream& s, int v, const Connection&) { writeInt(s, v); }
    static int decode(ByteStream& s, const Connection&) { return readInt(s); }
};

template <>
struct Codec<bool> {
    static std::size_t size(bool) { return 1; }
    static void encode(ByteStream& s, bool v, const Connection&) { writeBool(s, v); }
    static bool decode(ByteStream& s, const Connection&) { return readBool(s); }
};

template <>
struct Codec<unsigned char> {
    static std::size_t size(unsigned char) { return 1; }
    static void encode(ByteStream& s, unsigned char v, const Connection&) { writeByte(s, v); }
    static unsigned char decode(ByteStream& s, const Connection&) { return readByte(s); }
};

template <>
struct Codec<std::string> {
    static std::size_t size(const std::string& v) { return stringSize(v); }
    static void encode(ByteStream& s, const std::string& v, const Connection&) { writeString(s, v); }
    static std::string decode(ByteStream& s, const Connection&) { return readString(s); }
};

// An enumeration travels as its number, unchecked in both directions.
template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static_assert(sizeof(E) == 4, "enumerations travel as 32-bit integers");
    static std::size_t size(E) { return 4; }
    static void encode(ByteStream& s, E v, const Connection&) { writeInt(s, static_cast<std::int32_t>(v)); }
    static E decode(ByteStream& s, const Connection&) { return static_cast<E>(readInt(s)); }
};

// Lists: the standard vector and the list classes derived from it.
template <class L, class = void>
struct IsList : std::false_type {};
template <class L>
struct IsList<L, std::void_t<typename L::value_type>>
    : std::is_base_of<std::vector<typename L::value_type>, L> {};

template <class T>
constexpr bool kFixedFour = std::is_same_v<T, int> || std::is_enum_v<T>;

// A signed 32-bit count, then the elements. A count of 0 or less reads as an empty list; the
// decoder grows the list only by the elements it has read, never from the count.
template <class L>
struct Codec<L, std::enable_if_t<IsList<L>::value>> {
    using Element = typename L::value_type;

    static std::size_t size(const L& list) {
        if constexpr (kFixedFour<Element>) {
            if (list.size() > (kMaxWireSize - 4) / 4) throwTooLarge("list", list.size());
            return 4 + 4 * list.size();
        } else {
            std::size_t total = 4;
            for (const Element& e : list) total = addSize(total, Codec<Element>::size(e));
            return total;
        }
    }

    static void encode(ByteStream& s, const L& list, const Connection& c) {
        if (list.size() > kMaxWireSize) throwTooLarge("list", list.size());
        writeInt(s, static_cast<std::int32_t>(list.size()));
        if constexpr (kFixedFour<Element>) {
            if (list.size() > (kMaxWireSize - 4) / 4) throwTooLarge("list", list.size());
            s.Write(list.data(), static_cast<unsigned>(4 * list.size()));
        } else {
            for (const Element& e : list) Codec<Element>::encode(s, e, c);
        }
    }

    static L decode(ByteStream& s, const Connection& c) {
        const std::int32_t count = readInt(s);
        L list;
        for (std::int32_t i = 0; i < count; ++i) list.push_back(Codec<Element>::decode(s, c));
        return list;
    }
};

}  // namespace vusk::iface::pelk::detail
