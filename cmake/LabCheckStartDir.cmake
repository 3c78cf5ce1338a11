# Installs the laboratory into its start directory, as `make install` does, and checks that the
# directory then holds the laboratory only: every installed file, no directory the installation
# does not make, and nothing of a build tree.
#   cmake -DBUILD_DIR=<build folder> -DSTART_DIR=<start directory> -P LabCheckStartDir.cmake

cmake_minimum_required(VERSION 3.25)

foreach(var BUILD_DIR START_DIR)
    if(NOT ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()

execute_process(
    COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${START_DIR}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE log
    ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "Installing into ${START_DIR} failed (${status}):\n${errors}")
endif()

# The files of the installation, as the installer lists them, relative to the start directory.
string(REPLACE "\n" ";" lines "${log}")
set(installed "")
set(made_dirs "")
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^-- (Installing|Up-to-date): (.+)$")
        continue()
    endif()
    file(RELATIVE_PATH file "${START_DIR}" "${CMAKE_MATCH_2}")
    if(file MATCHES "^\\.\\./")
        message(FATAL_ERROR "The installer wrote ${CMAKE_MATCH_2}, outside ${START_DIR}")
    endif()
    list(APPEND installed "${file}")
    cmake_path(GET file PARENT_PATH dir)
    while(dir)
        list(APPEND made_dirs "${dir}")
        cmake_path(GET dir PARENT_PATH dir)
    endwhile()
endforeach()
if(NOT installed)
    message(FATAL_ERROR "The installer listed no files:\n${log}")
endif()

# Names a build tree leaves behind.
set(build_names CMakeFiles CMakeCache.txt CMakeScripts Testing cmake_install.cmake
    CTestTestfile.cmake install_manifest.txt compile_commands.json build.ninja rules.ninja
    .ninja_log .ninja_deps Makefile)
set(build_suffixes "\\.(ninja|cmake|o|obj|a|d|rsp|gcda|gcno)$")

set(problems "")
foreach(file IN LISTS installed)
    if(NOT EXISTS "${START_DIR}/${file}")
        list(APPEND problems "missing: ${file}")
    endif()
endforeach()
file(GLOB_RECURSE entries RELATIVE "${START_DIR}" LIST_DIRECTORIES true "${START_DIR}/*")
set(flagged "")  # directories found wrong: what they hold is not listed again
foreach(entry IN LISTS entries)
    set(within FALSE)
    foreach(dir IN LISTS flagged)
        cmake_path(IS_PREFIX dir "${entry}" within)
        if(within)
            break()
        endif()
    endforeach()
    if(within)
        continue()
    endif()
    cmake_path(GET entry FILENAME name)
    if(name IN_LIST build_names OR name MATCHES "${build_suffixes}")
        list(APPEND problems "of the build tree: ${entry}")
    elseif(IS_DIRECTORY "${START_DIR}/${entry}" AND NOT entry IN_LIST made_dirs)
        list(APPEND problems "a directory the installation does not make: ${entry}")
    else()
        continue()
    endif()
    if(IS_DIRECTORY "${START_DIR}/${entry}")
        list(APPEND flagged "${entry}")
    endif()
endforeach()

if(problems)
    list(LENGTH problems count)
    list(SUBLIST problems 0 40 shown)
    list(JOIN shown "\n  " text)
    message(FATAL_ERROR "The start directory ${START_DIR} holds more than the laboratory "
        "(${count} findings):\n  ${text}")
endif()
list(LENGTH installed count)
message(STATUS "The start directory ${START_DIR} holds the laboratory only (${count} files)")
