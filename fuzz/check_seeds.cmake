# Replays a committed corpus alone and fails unless its seeds reach what they are written for:
#   KIND=replies   the decoder of every record and list that a proxy gets back, and the reading of
#                  the reply of every proxy method with a result and of the connect handshake;
#   KIND=requests  every method of every fuzz implementation, through its stub, and the handshake.
# Seeds that carry no real replies, or leave requests out, show here.
# FUZZER: the target; CORPUS: its seeds; SYMBOLIZER: llvm-symbolizer, which names the functions.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "ASAN_OPTIONS=external_symbolizer_path=${SYMBOLIZER}"
            ${FUZZER} -runs=0 -print_coverage=1 ${CORPUS}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "replaying ${CORPUS} failed (${status}):\n${out}")
endif()

# One line per instrumented function: "COVERED_FUNC: hits: 3 edges: 2/5 <name> <file:line>".
string(REGEX MATCHALL "\nCOVERED_FUNC: [^\n]*" covered "${out}")
string(REGEX MATCHALL "\n(UN)?COVERED_FUNC: [^\n]*" listed "${out}")
if(NOT covered)
    message(FATAL_ERROR "the replay named no covered function:\n${out}")
endif()

set(ns "vusk::iface::pelk::")
set(missing "")

# Appends `what` to the missing ones unless a covered function's name holds `text`.
function(expect_covered text what)
    string(FIND "${covered}" "${text}" at)
    if(at EQUAL -1)
        set(missing ${missing} "${what}" PARENT_SCOPE)
    endif()
endfunction()

# Appends `what` unless a covered function reads a reply in freeAfter for the caller named `caller`.
function(expect_reply_read caller what)
    string(REGEX MATCH "\nCOVERED_FUNC: [^\n]*detail::freeAfter<[^\n]*${caller}\\(" found "${covered}")
    if(NOT found)
        set(missing ${missing} "${what}" PARENT_SCOPE)
    endif()
endfunction()

if(KIND STREQUAL "replies")
    foreach(record Media ProductSpecificParameters Parameter MediaFormat ReadResult ParameterDetail Range
                   SettingItem PossibleValues)
        expect_covered("detail::decodeFields<${ns}${record}Impl>(" ${record})
    endforeach()
    foreach(element Media MediaFormat ReadResult ParameterDetail SettingItem)
        expect_covered("Codec<std::vector<${ns}${element}, std::allocator<${ns}${element}> >, void>::decode("
                       "list of ${element}")
    endforeach()
    expect_covered("Codec<${ns}SpecialMediaIds, void>::decode(" SpecialMediaIds)

    # The proxy methods with a result: each decodes a reply once its request is answered.
    set(MediaCatalog getSettingsServer registerClient registerClientDetailed)
    set(ServerSession getMediaFormats getAvailableSpecialMedia getSpecialMedia writeSpecialMedia readSpecialMedia
        openCatalog writeCatalogInPreKiroFormat readMediaPack writeMediaPack isMediaEditAllowed isMpackExportAllowed
        writeCatalog readCatalog isMediacatalogFull getDefaultMedia getParameterDetails getEngineMediaList)
    set(MediaIterator getNextMedia nextMedia getMedia commit)
    set(Settings getSetting getPossibleValues)
    foreach(interface MediaCatalog ServerSession MediaIterator Settings)
        foreach(method IN LISTS ${interface})
            expect_reply_read("${ns}${interface}Proxy::${method}" "the reply of ${interface}.${method}")
        endforeach()
    endforeach()
    expect_reply_read("${ns}IMediaCatalogConnector::Connect" "the handshake's reply")
    set(reached "the decoder of every record and list that a proxy gets back, and every reply")
elseif(KIND STREQUAL "requests")
    # The implementations' methods as the listing names them, constructors and destructors aside.
    set(implementations Catalog Session Iterator Settings EngineClient Client DetailedClient)
    list(JOIN implementations "|" alternatives)
    string(REGEX MATCHALL " pelk_fuzz::(${alternatives})::[A-Za-z]+\\(" methods "${listed}")
    list(REMOVE_DUPLICATES methods)
    foreach(implementation IN LISTS implementations)
        list(FILTER methods EXCLUDE REGEX "^ pelk_fuzz::${implementation}::${implementation}\\($")
        string(FIND "${methods}" " pelk_fuzz::${implementation}::" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "the replay lists no method of pelk_fuzz::${implementation}:\n${out}")
        endif()
    endforeach()
    foreach(method IN LISTS methods)
        string(STRIP "${method}" name)
        string(REGEX REPLACE "\\($" "" name "${name}")
        expect_covered("${method}" ${name})
    endforeach()
    expect_covered("${ns}MediaCatalogStub::handshake(" "the handshake")
    list(LENGTH methods count)
    set(reached "all ${count} methods of the fuzz implementations and the handshake")
else()
    message(FATAL_ERROR "KIND must be replies or requests, not '${KIND}'")
endif()

if(missing)
    list(JOIN missing ", " missing)
    message(FATAL_ERROR "the seeds in ${CORPUS} never reach: ${missing}")
endif()
message(STATUS "the seeds in ${CORPUS} reach ${reached}")
