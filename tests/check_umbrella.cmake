# Fails when an exported header is missing from pelk.h.
file(READ ${INCLUDE_DIR}/pelk.h umbrella)
file(GLOB headers RELATIVE ${INCLUDE_DIR} ${INCLUDE_DIR}/*.h)
foreach(header IN LISTS headers)
    if(NOT header STREQUAL "pelk.h" AND NOT umbrella MATCHES "#include <pelk/${header}>")
        message(FATAL_ERROR "pelk.h does not include ${header}")
    endif()
endforeach()
