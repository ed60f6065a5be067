# Replays the committed replies corpus alone and fails unless it reaches the decoder of every
# record and list that a proxy gets back: seeds that carry no real replies show here.
# FUZZER: the replies target; CORPUS: its seeds; SYMBOLIZER: llvm-symbolizer, which names the
# covered functions.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "ASAN_OPTIONS=external_symbolizer_path=${SYMBOLIZER}"
            ${FUZZER} -runs=0 -print_coverage=1 ${CORPUS}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "replaying ${CORPUS} failed (${status}):\n${out}")
endif()

string(REGEX MATCHALL "\nCOVERED_FUNC: [^\n]*" covered "${out}")
if(NOT covered)
    message(FATAL_ERROR "the replay named no covered function:\n${out}")
endif()

set(ns "vusk::iface::pelk::")
set(missing "")
foreach(record Media ProductSpecificParameters Parameter MediaFormat ReadResult ParameterDetail Range
               SettingItem PossibleValues)
    string(FIND "${covered}" "decodeFields<${ns}${record}Impl>" at)
    if(at EQUAL -1)
        list(APPEND missing ${record})
    endif()
endforeach()
foreach(element Media MediaFormat ReadResult ParameterDetail SettingItem)
    string(FIND "${covered}" "Codec<std::vector<${ns}${element}, " at)
    if(at EQUAL -1)
        list(APPEND missing "list of ${element}")
    endif()
endforeach()
string(FIND "${covered}" "Codec<${ns}SpecialMediaIds, void>::decode" at)
if(at EQUAL -1)
    list(APPEND missing SpecialMediaIds)
endif()

if(missing)
    list(JOIN missing ", " missing)
    message(FATAL_ERROR "the seeds in ${CORPUS} never decode: ${missing}")
endif()
message(STATUS "the seeds reach the decoder of every record and list that a proxy gets back")
