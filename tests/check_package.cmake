# Does what a user of the installed package does: installs the build into a scratch prefix, builds
# the consumer project against it with find_package(pelk 18.1) and runs the program without
# LD_LIBRARY_PATH. Requests for other interface versions are refused.
# BUILD_DIR: the build to install; CONSUMER_DIR: the consumer project; GENERATOR, CXX_COMPILER,
# CXX_FLAGS and EXE_LINKER_FLAGS: the build's, for the consumer.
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
    if(status EQUAL 0 OR NOT out MATCHES "pelkConfig.cmake, version: 18.1.0")
        fail("a request for pelk ${request} was not refused by version 18.1.0:\n${out}")
    endif()
endforeach()

file(REMOVE_RECURSE ${scratch})
message(STATUS "pelk 18.1 installs, is found, builds and runs; other versions are refused")
