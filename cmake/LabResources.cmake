# lab_add_resources(target script.rc [DEPENDS files...] [INCLUDES dirs...]): compiles the
# resource script with labrc at build time and builds the module's resource table into target.
# Files the script includes or names are tracked through labrc's depfile.
function(lab_add_resources target script)
    cmake_parse_arguments(ARG "" "" "DEPENDS;INCLUDES" ${ARGN})
    get_filename_component(script_abs "${script}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    get_filename_component(script_name "${script}" NAME_WE)
    set(out_dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_resources")
    set(out "${out_dir}/${script_name}_table.cpp")
    set(include_args "")
    foreach(dir ${ARG_INCLUDES})
        get_filename_component(dir_abs "${dir}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
        list(APPEND include_args -I "${dir_abs}")
    endforeach()
    add_custom_command(
        OUTPUT "${out}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${out_dir}"
        COMMAND labrc ${include_args} -o "${out}" -d "${out}.d" "${script_abs}"
        DEPENDS labrc "${script_abs}" ${ARG_DEPENDS}
        DEPFILE "${out}.d"
        COMMENT "Compiling resources ${script}"
        VERBATIM)
    target_sources(${target} PRIVATE "${out}")
endfunction()

# lab_build_pictures(files_var dir_var [SOURCE dir]): every picture drawn as text under SOURCE
# (default res/), in it or one folder down, is built at build time by tools/bmpbuild into
# <binary dir>/pictures/<same path>: NAME.ico.txt into NAME.ico, any other NAME.txt into NAME.bmp.
# files_var receives the built files (for DEPENDS), dir_var the folder (for INCLUDES).
function(lab_build_pictures files_var dir_var)
    cmake_parse_arguments(ARG "" "SOURCE" "" ${ARGN})
    if(NOT ARG_SOURCE)
        set(ARG_SOURCE res)
    endif()
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    get_filename_component(src "${ARG_SOURCE}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    set(script "${CMAKE_SOURCE_DIR}/tools/bmpbuild/bmpbuild.py")
    set(out_dir "${CMAKE_CURRENT_BINARY_DIR}/pictures")
    file(GLOB pictures CONFIGURE_DEPENDS "${src}/*.txt" "${src}/*/*.txt")
    set(built "")
    foreach(picture ${pictures})
        file(RELATIVE_PATH rel "${src}" "${picture}")
        if(rel MATCHES "\\.ico\\.txt$")
            string(REGEX REPLACE "\\.ico\\.txt$" ".ico" rel "${rel}")
        else()
            string(REGEX REPLACE "\\.txt$" ".bmp" rel "${rel}")
        endif()
        get_filename_component(out_sub "${out_dir}/${rel}" DIRECTORY)
        add_custom_command(
            OUTPUT "${out_dir}/${rel}"
            COMMAND ${CMAKE_COMMAND} -E make_directory "${out_sub}"
            COMMAND Python3::Interpreter "${script}" "${picture}" "${out_dir}/${rel}"
            DEPENDS "${script}" "${picture}"
            COMMENT "Building picture ${rel}"
            VERBATIM)
        list(APPEND built "${out_dir}/${rel}")
    endforeach()
    set(${files_var} "${built}" PARENT_SCOPE)
    set(${dir_var} "${out_dir}" PARENT_SCOPE)
endfunction()
