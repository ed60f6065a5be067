// The SettingItem record, made from its field table.
#include <pelk/SettingItem.h>

#include "core/Record.h"
#include "core/RecordCodecs.h"

namespace vusk::iface::pelk {

class SettingItemImpl {
public:
    virtual ~SettingItemImpl() = default;
    PELK_SETTING_ITEM_FIELDS(PELK_FIELD_MEMBER, PELK_OPTIONAL_MEMBER)
};

#define PELK_RECORD SettingItem
PELK_SETTING_ITEM_FIELDS(PELK_DEFINE_FIELD, PELK_DEFINE_OPTIONAL_FIELD)
#undef PELK_RECORD

}  // namespace vusk::iface::pelk

PELK_FIELD_LIST(vusk::iface::pelk::SettingItemImpl, PELK_SETTING_ITEM_FIELDS)
PELK_DEFINE_RECORD(SettingItem)
