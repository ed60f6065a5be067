# Does what a user of the installed package does: installs the build into a scratch prefix, builds
# the consumer project against it with find_package(pelk 18.1) and runs the program without
# LD_LIBRARY_PATH. Requests for other interface versions are refused.
# BUILD_DIR: the build to install; VERSION: its version; CONSUMER_DIR: the consumer project;
# GENERATOR, CXX_COMPILER, CXX_FLAGS and EXE_LINKER_FLAGS: the build's, for the consumer.
execute_process(COMMAND mktemp -d OUTPUT_VARIABLE scratch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(prefix ${scratch}/prefix)

function(fail text)
    file(REMOVE_RECURSE ${scratch})
    message(FATAL_ERROR "${text}")
endfunction()

# Runs a step and keeps its output in `output`.
function(step what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT status EQUAL 0)
        fail("${what} failed (${status}):\n${out}")
    endif()
    set(output "${out}" PARENT_SCOPE)
endfunction()

step("installing" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

# Each installed library finds the others next to itself: its run path is $ORIGIN and nothing else
# (another directory, such as the build tree's, exists on the build machine only), and the
# libraries it needs lie beside it. The consumer does not show this under clang: clang links it
# with all three libraries, and its own run path finds them.
find_program(READELF readelf REQUIRED)
foreach(name pelk quorv keblog)
    file(GLOB_RECURSE library ${prefix}/lib${name}.so)
    if(NOT library)
        fail("lib${name}.so is not installed")
    endif()
    step("reading lib${name}.so" ${READELF} -d ${library})
    string(REGEX MATCHALL "Library (rpath|runpath): \\[[^\n]*\\]" paths "${output}")
    string(REGEX REPLACE "Library (rpath|runpath): \\[([^\n]*)\\]" "\\2" paths "${paths}")
    list(REMOVE_DUPLICATES paths)
    if(NOT paths STREQUAL "$ORIGIN")
        fail("the run path of the installed lib${name}.so is '${paths}', not $ORIGIN")
    endif()
    get_filename_component(directory ${library} DIRECTORY)
    string(REGEX MATCHALL "Shared library: \\[lib(pelk|quorv|keblog)[^\n]*\\]" needed "${output}")
    foreach(entry IN LISTS needed)
        string(REGEX REPLACE "Shared library: \\[(.*)\\]" "\\1" entry "${entry}")
        if(NOT EXISTS ${directory}/${entry})
            fail("${entry}, needed by lib${name}.so, is not installed next to it")
        endif()
    endforeach()
endforeach()
step("configuring the consumer" ${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${scratch}/consumer -G ${GENERATOR}
     -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
     "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${EXE_LINKER_FLAGS}")
step("building the consumer" ${CMAKE_COMMAND} --build ${scratch}/consumer)
step("running the consumer" ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH ${scratch}/consumer/pelk_consumer)
string(STRIP "${output}" output)
message(STATUS "${output}")

# A project that asks for another interface version sees the package and turns it down.
file(WRITE ${scratch}/other/CMakeLists.txt
     "cmake_minimum_required(VERSION 3.25)\nproject(other LANGUAGES NONE)\nfind_package(pelk \${REQUEST} CONFIG REQUIRED)\n")
foreach(request 17 18.0 18.2)
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${scratch}/other -B ${scratch}/other/${request}
                            -DCMAKE_PREFIX_PATH=${prefix} -DREQUEST=${request}
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    string(FIND "${out}" "pelkConfig.cmake, version: ${VERSION}\n" seen)
    if(status EQUAL 0 OR seen EQUAL -1)
        fail("a request for pelk ${request} was not refused by version ${VERSION}:\n${out}")
    endif()
endforeach()

file(REMOVE_RECURSE ${scratch})
message(STATUS "pelk 18.1 installs, is found, builds and runs; other versions are refused")
