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
