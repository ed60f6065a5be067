// Wire coder of SettingItem: the key, then the value, each as a string.
#pragma once

#include <pelk/Export.h>
#include <pelk/Runtime.h>
#include <pelk/SettingItem.h>

#include <memory>

namespace vusk::iface::pelk {

class PELK_EXPORT SettingItemMarshaller {
public:
    static SettingItem Decode(std::shared_ptr<ByteStream> stream, std::shared_ptr<ConnectionHandler> connection);
    static void Encode(std::shared_ptr<ByteStream> stream, const SettingItem& value,
                       std::shared_ptr<ConnectionHandler> connection);
    static int SizeOf(const SettingItem& value);
};

}  // namespace vusk::iface::pelk
