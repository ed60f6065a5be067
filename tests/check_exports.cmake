# Fails when the shared library exports an internal part, or misses a sample of the interface.
find_program(NM nm REQUIRED)
execute_process(COMMAND ${NM} -D --defined-only -C ${LIBRARY}
                OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${symbols}")

set(internal "")
foreach(line IN LISTS lines)
    # Only the library's own names; instances of standard templates are the standard library's.
    if(NOT line MATCHES " (typeinfo |typeinfo name |vtable |VTT )?(for )?vusk::iface::pelk::")
        continue()
    endif()
    if(line MATCHES "pelk::detail::|Proxy|Stub|Impl\\b|Impl\\(|clone[A-Za-z]*Impl|make[A-Za-z]*Impl|Connector|BadCast|(Bool|Byte|Int|String)Marshaller")
        list(APPEND internal "${line}")
    endif()
endforeach()
if(internal)
    list(JOIN internal "\n" text)
    message(FATAL_ERROR "internal symbols are exported:\n${text}")
endif()

foreach(expected
        "vusk::iface::pelk::CoatingMarshaller::Encode"
        "vusk::iface::pelk::FromString<vusk::iface::pelk::Unit>"
        "vusk::iface::pelk::ToString<int>"
        "vusk::iface::pelk::operator<<(std::ostream&, vusk::iface::pelk::Direction const&)"
        "vusk::iface::pelk::SettingKeysMarshaller::SizeOf"
        "typeinfo for vusk::iface::pelk::ISettings"
        "vusk::iface::pelk::SettingsMarshaller::Decode"
        "vusk::iface::pelk::SettingItemsMarshaller::Encode"
        "vusk::iface::pelk::PossibleValuesMarshaller::SizeOf"
        "vusk::iface::pelk::ToString<std::shared_ptr<vusk::iface::pelk::ISettings> >")
    string(FIND "${symbols}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "not exported: ${expected}")
    endif()
endforeach()
message(STATUS "exports are the programming interface only")
