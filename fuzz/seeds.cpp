// Writes the seed corpus of the decoder fuzz target: real values, encoded, each behind the byte
// that chooses its decoder.
#include "Decoders.h"
#include "core/RecordCodecs.h"
#include "core/Wire.h"

#include <quorv/ByteStream.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using namespace vusk::iface::pelk;
using detail::Codec;
using vusk::dravel::quorv::ByteStream;

template <class T>
struct Tag {};

// Representative values of each type.
template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
std::vector<E> samples(Tag<E>) {
    return {static_cast<E>(1), static_cast<E>(-1)};
}
std::vector<SettingKeys> samples(Tag<SettingKeys>) { return {{"a", "", "key"}}; }
std::vector<SettingValues> samples(Tag<SettingValues>) { return {{"x", "y"}}; }
std::vector<EnumValues> samples(Tag<EnumValues>) { return {{"one"}}; }
std::vector<RegionList> samples(Tag<RegionList>) { return {{REGION_ASIA, static_cast<Region>(7)}}; }
std::vector<SpecialMediaIds> samples(Tag<SpecialMediaIds>) { return {{SPECIALMEDIAID_BANNER}}; }
std::vector<MediaIds> samples(Tag<MediaIds>) { return {{7, -1}}; }
std::vector<SettingValuesList> samples(Tag<SettingValuesList>) { return {{SettingValues{"x"}, SettingValues{}}}; }

struct Writer {
    std::string directory;
    int selector = 0;
    int written = 0;

    template <class T>
    void operator()() {
        for (const T& value : samples(Tag<T>{})) {
            ByteStream stream(Codec<T>::size(value));
            Codec<T>::encode(stream, value, nullptr);
            std::ofstream out(directory + "/seed-" + std::to_string(selector) + "-" + std::to_string(written++),
                              std::ios::binary);
            out.put(static_cast<char>(selector));
            out.write(reinterpret_cast<const char*>(stream.Data()), static_cast<std::streamsize>(stream.Size()));
        }
        ++selector;
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <directory>\n", argv[0]);
        return 2;
    }
    Writer writer{argv[1]};
    forEachFuzzType(writer);
    std::printf("%d seeds for %d types written to %s\n", writer.written, writer.selector, argv[1]);
    return 0;
}
