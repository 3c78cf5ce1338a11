# Test, benchmark and fuzz helpers shared by every library of the laboratory.

# lab_test_support: header-only support every test, benchmark and fuzz target is given
# (tests/support, included as "lab_testing/NAME.h"); never used by the laboratory itself.
add_library(lab_test_support INTERFACE)
target_include_directories(lab_test_support INTERFACE "${CMAKE_SOURCE_DIR}/tests/support")

if(LAB_TESTS)
    enable_testing()
    find_package(GTest REQUIRED)
    include(GoogleTest)
endif()
if(LAB_BENCHMARKS)
    find_package(benchmark REQUIRED)
endif()
if(LAB_FUZZ AND NOT TARGET fuzzers)
    add_custom_target(fuzzers)
endif()

# lab_use_font_file(TARGET): the target registers the laboratory's real font file, scenekit.FON,
# from LAB_FONT_FILE.
function(lab_use_font_file target)
    add_dependencies(${target} scenekit_fon)
    target_compile_definitions(${target} PRIVATE LAB_FONT_FILE="${LAB_OUTPUT_DIR}/scenekit.FON")
endfunction()

# lab_add_tests(NAME SOURCES... LIBS libs... [FONT_FILE]): one GoogleTest binary, each test a
# CTest case; FONT_FILE for tests that draw text in the laboratory's own faces.
function(lab_add_tests name)
    if(NOT LAB_TESTS)
        return()
    endif()
    cmake_parse_arguments(ARG "FONT_FILE" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} lab_test_support GTest::gtest GTest::gmock
        GTest::gtest_main)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "LAB_OUTPUT_DIR=${LAB_OUTPUT_DIR}")
    target_compile_definitions(${name} PRIVATE LAB_TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    if(ARG_FONT_FILE)
        lab_use_font_file(${name})
    endif()
endfunction()

# lab_add_benchmark(NAME SOURCES... LIBS libs... [FONT_FILE]): one Google Benchmark binary in
# build/bench.
function(lab_add_benchmark name)
    if(NOT LAB_BENCHMARKS)
        return()
    endif()
    cmake_parse_arguments(ARG "FONT_FILE" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} lab_test_support benchmark::benchmark
        benchmark::benchmark_main)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
    if(ARG_FONT_FILE)
        lab_use_font_file(${name})
    endif()
endfunction()

# lab_add_fuzzer(NAME SOURCES... LIBS libs... CORPUS dir [SEEDS files... DEPENDS targets...]): a
# libFuzzer target, built with LAB_FUZZ. Its seeds are the files of the corpus directory and the
# SEEDS, files made at build time by the DEPENDS targets; build/fuzz/NAME.corpus lists them, one
# path a line, for tools/run-fuzzers.sh.
function(lab_add_fuzzer name)
    if(NOT LAB_FUZZ)
        return()
    endif()
    cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;LIBS;SEEDS;DEPENDS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined
        -fno-sanitize-recover=undefined)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} lab_test_support)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/fuzz")
    list(JOIN ARG_SEEDS "\n" seeds)
    file(WRITE "${CMAKE_BINARY_DIR}/fuzz/${name}.corpus" "${ARG_CORPUS}\n${seeds}")
    if(ARG_DEPENDS)
        add_dependencies(${name} ${ARG_DEPENDS})
    endif()
    add_dependencies(fuzzers ${name})
endfunction()

# The input storm: simshot plays random input on every simulation of every module made by
# lab_add_simulation_module (the global property LAB_SIMULATION_MODULES), one CTest case per
# module and seed, labelled "storm". The sanitizer build plays longer storms.
if(LAB_SANITIZE)
    set(LAB_STORM_EVENTS 20000 CACHE STRING "Input events per simulation in each storm test")
    set(LAB_STORM_SEEDS 1 2 3 CACHE STRING "Seeds of the storm tests")
else()
    set(LAB_STORM_EVENTS 10000 CACHE STRING "Input events per simulation in each storm test")
    set(LAB_STORM_SEEDS 1 2 CACHE STRING "Seeds of the storm tests")
endif()

function(lab_add_storm_tests)
    if(NOT TARGET simshot)
        return()
    endif()
    get_property(modules GLOBAL PROPERTY LAB_SIMULATION_MODULES)
    foreach(module IN LISTS modules)
        foreach(seed IN LISTS LAB_STORM_SEEDS)
            add_test(NAME storm.${module}.seed${seed}
                COMMAND simshot $<TARGET_FILE:${module}> --sim all --storm ${LAB_STORM_EVENTS}
                    --seed ${seed})
            set_tests_properties(storm.${module}.seed${seed} PROPERTIES
                LABELS storm
                TIMEOUT 900
                FAIL_REGULAR_EXPRESSION "ERROR: [A-Za-z]+Sanitizer;runtime error:")
        endforeach()
    endforeach()
endfunction()
if(LAB_TESTS)
    # After every directory, so that modules added anywhere are found.
    cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL lab_add_storm_tests)
endif()
