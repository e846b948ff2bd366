# Natively GoogleTest comes from the system; for Windows it is built from
# Debian's sources with the cross compiler and run through Wine.
if(CMAKE_CROSSCOMPILING)
    set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    set(VOKABIX_GTEST_LIBS GTest::gtest GTest::gmock GTest::gtest_main)
    if(NOT TARGET GTest::gtest)
        add_library(GTest::gtest ALIAS gtest)
        add_library(GTest::gmock ALIAS gmock)
        add_library(GTest::gtest_main ALIAS gtest_main)
    endif()
else()
    find_package(GTest REQUIRED)
    set(VOKABIX_GTEST_LIBS GTest::gtest GTest::gmock GTest::gtest_main)
endif()
include(GoogleTest)

# GoogleTest's headers dominate the compile time of every test file: one precompiled copy
# serves all test programs, which share their compile options.
add_library(vokabix_test_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/test_pch.cpp)
target_link_libraries(vokabix_test_pch PRIVATE ${VOKABIX_GTEST_LIBS})
target_include_directories(vokabix_test_pch PRIVATE ${PROJECT_SOURCE_DIR}/tests)
vokabix_defaults(vokabix_test_pch)
target_precompile_headers(vokabix_test_pch PRIVATE <gtest/gtest.h> <gmock/gmock.h>)

# vokabix_test(name [DISPLAY] SOURCES a.cpp ... LIBS lib ...)
# DISPLAY: the program opens windows and reads the screen (under Wine).
function(vokabix_test name)
    cmake_parse_arguments(ARG "DISPLAY" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} ${VOKABIX_GTEST_LIBS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    vokabix_defaults(${name})
    target_precompile_headers(${name} REUSE_FROM vokabix_test_pch)
    set(test_data "VOKABIX_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data")
    if(CMAKE_CROSSCOMPILING)
        # Under Wine a process takes longer to start than most whole test programs take
        # to run, so each program is one test; the emulator is put in front by CTest.
        # The programs with windows share one display, where a window of one would cover
        # the pixels another reads off the screen: they run one at a time.
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${test_data}")
        if(ARG_DISPLAY)
            set_tests_properties(${name} PROPERTIES RESOURCE_LOCK display)
        endif()
    else()
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${test_data}")
    endif()
endfunction()
