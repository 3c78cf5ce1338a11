# The start directory: where `cmake --install` puts the laboratory (LAB_START_DIR unless an
# install prefix is given). It holds the laboratory only, so it may be neither a build folder of
# this tree nor hold one, nor lie in the output folder.

if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
    set(CMAKE_INSTALL_PREFIX "${LAB_START_DIR}" CACHE PATH "Install prefix" FORCE)
endif()

# What the build folder of lab/ held when it was the start directory as well; removed from the
# start directory once it is a directory of its own.
set(LAB_FORMER_BUILD_FILES CMakeFiles cmake_install.cmake CTestTestfile.cmake
    "lab_tests[1]_include.cmake" "lab_tests[1]_tests.cmake" labsounds_resources waves)

# Checks the start directory against every build folder of the tree, clears what an earlier
# layout of the tree left in it, and adds the test of its contents. Called once every directory
# has been added.
function(lab_check_start_dir)
    cmake_path(ABSOLUTE_PATH LAB_START_DIR NORMALIZE OUTPUT_VARIABLE start)
    string(REGEX REPLACE "(.)/+$" "\\1" start "${start}")

    set(pending "${CMAKE_SOURCE_DIR}")
    set(build_dirs "")
    while(pending)
        list(POP_FRONT pending dir)
        get_property(binary DIRECTORY "${dir}" PROPERTY BINARY_DIR)
        get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
        list(APPEND build_dirs "${binary}")
        list(APPEND pending ${subdirs})
    endwhile()
    foreach(binary IN LISTS build_dirs)
        cmake_path(IS_PREFIX start "${binary}" NORMALIZE holds)
        if(holds)
            message(FATAL_ERROR "The start directory ${LAB_START_DIR} is, or holds, the build "
                "folder ${binary}; set LAB_START_DIR to a directory of its own.")
        endif()
    endforeach()
    cmake_path(IS_PREFIX LAB_OUTPUT_DIR "${start}" NORMALIZE inside)
    cmake_path(IS_PREFIX start "${LAB_OUTPUT_DIR}" NORMALIZE holds)
    if(inside OR holds)
        message(FATAL_ERROR "The start directory ${LAB_START_DIR} and the build's output folder "
            "${LAB_OUTPUT_DIR} overlap; set LAB_START_DIR to a directory of its own.")
    endif()

    if(IS_DIRECTORY "${start}/CMakeFiles" AND EXISTS "${start}/cmake_install.cmake")
        message(STATUS "Removing build files an earlier layout left in ${start}")
        foreach(name IN LISTS LAB_FORMER_BUILD_FILES)
            file(REMOVE_RECURSE "${start}/${name}")
        endforeach()
    endif()

    if(LAB_TESTS)
        add_test(NAME lab_start_directory_clean
            COMMAND "${CMAKE_COMMAND}" "-DBUILD_DIR=${CMAKE_BINARY_DIR}" "-DSTART_DIR=${start}"
                    -P "${CMAKE_SOURCE_DIR}/cmake/LabCheckStartDir.cmake")
        set_tests_properties(lab_start_directory_clean PROPERTIES TIMEOUT 120)
    endif()
endfunction()
