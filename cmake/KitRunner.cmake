include(CheckLinkerFlag)

# gold links a runner in about a third of the time that the default linker
# takes, and the examinee waits for that link after every edit.
check_linker_flag(CXX -fuse-ld=gold KIT_HAS_GOLD_LINKER)

# CMake's precompiled headers open with "#pragma GCC system_header", which
# would make the kit's two headers system headers for the examinee's file.
set(CMAKE_PCH_PROLOGUE "")

# The sources of the kit's own targets, as absolute paths.
function(kit_sources_of result)
    set(paths)
    foreach(target IN LISTS ARGN)
        get_target_property(folder ${target} SOURCE_DIR)
        get_target_property(sources ${target} SOURCES)
        list(TRANSFORM sources PREPEND "${folder}/")
        list(APPEND paths ${sources})
    endforeach()
    set(${result} ${paths} PARENT_SCOPE)
endfunction()

# The standard library's debug mode stops at what the sanitizers cannot see,
# such as the first album of an empty list, with a report of its own. It
# changes the layout of the standard containers, so a program is built with
# it whole: the examinee's source and every module of the kit that the
# program links, never a library built without it (GoogleTest's, which the
# kit's own tests link, is not: they keep the plain modules). The link wraps
# the call that writes the report, so that it starts on a line of its own
# (runner/DebugModeReport.cpp).
set(kit_checks_definition _GLIBCXX_DEBUG)
set(kit_checks_link_option "LINKER:--wrap=_ZNK11__gnu_debug16_Error_formatter8_M_errorEv")

# kit_add_checked_copy(COPY ORIGINALS...): the sources of the kit's targets
# ORIGINALS compiled again with the debug mode, as the static library COPY.
function(kit_add_checked_copy copy)
    kit_sources_of(sources ${ARGN})
    add_library(${copy} STATIC EXCLUDE_FROM_ALL ${sources})
    target_compile_definitions(${copy} PUBLIC ${kit_checks_definition})
    foreach(original IN LISTS ARGN)
        target_include_directories(${copy}
            PRIVATE $<TARGET_PROPERTY:${original},INCLUDE_DIRECTORIES>)
    endforeach()
    target_link_libraries(${copy} PRIVATE kit_warnings kit_module_options)
endfunction()

# `text` as one word of a POSIX shell command line.
function(kit_shell_word result text)
    if(text MATCHES "^[A-Za-z0-9_./+=:,-]+$")
        set(${result} "${text}" PARENT_SCOPE)
    else()
        string(REPLACE "'" "'\\''" quoted "${text}")
        set(${result} "'${quoted}'" PARENT_SCOPE)
    endif()
endfunction()

# `text` between the quotes of a C string literal.
function(kit_c_string result text)
    string(REPLACE "\\" "\\\\" escaped "${text}")
    string(REPLACE "\"" "\\\"" escaped "${escaped}")
    set(${result} "${escaped}" PARENT_SCOPE)
endfunction()

# What the program `name`, built from `examinee_source`, knows of its build
# (runner/ProgramBuild.h): the source, the command that rebuilds it, and the
# command that builds a scratch main against the source with the examinee's
# options.
function(kit_add_program_build name examinee_source rebuild checked)
    if(rebuild STREQUAL "")
        kit_shell_word(folder "${CMAKE_BINARY_DIR}")
        set(rebuild "cmake --build ${folder} --target ${name}")
    endif()
    set(scratch "${CMAKE_CXX_COMPILER} -std=c++17")
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
    if(checked)
        list(APPEND flags "-D${kit_checks_definition}")
    endif()
    foreach(word IN LISTS flags KIT_EXAMINEE_OPTIONS)
        kit_shell_word(word "${word}")
        string(APPEND scratch " ${word}")
    endforeach()
    foreach(folder IN ITEMS "${PROJECT_SOURCE_DIR}/build" "${PROJECT_SOURCE_DIR}/archive")
        kit_shell_word(word "-I${folder}")
        string(APPEND scratch " ${word}")
    endforeach()
    kit_shell_word(source "${examinee_source}")
    string(APPEND scratch " scratch.cpp ${source} -o scratch && ./scratch")

    add_library(${name}_build OBJECT "${PROJECT_SOURCE_DIR}/runner/ProgramBuild.cpp")
    target_link_libraries(${name}_build PRIVATE kit_headers kit_warnings)
    kit_c_string(source "${examinee_source}")
    kit_c_string(rebuild "${rebuild}")
    kit_c_string(scratch "${scratch}")
    target_compile_definitions(${name}_build PRIVATE "PROGRAM_BUILD_SOURCE=\"${source}\""
        "PROGRAM_BUILD_REBUILD=\"${rebuild}\"" "PROGRAM_BUILD_SCRATCH=\"${scratch}\"")
    target_link_libraries(${name} PRIVATE ${name}_build)
endfunction()

# The include lines that open the examinee's source, and nothing else,
# precompiled for the program `name`: they are read again whenever the source
# changes, and compiled again only when they change.
function(kit_precompile_opening_includes name examinee_source)
    set(folder "${CMAKE_CURRENT_BINARY_DIR}/${name}_includes")
    set(header "${folder}/opening-includes.h")
    get_filename_component(source_folder "${examinee_source}" DIRECTORY)
    add_custom_command(
        OUTPUT "${folder}/stamp"
        BYPRODUCTS "${header}"
        COMMAND "${CMAKE_COMMAND}" "-DSOURCE=${examinee_source}" "-DFOLDER=${source_folder}"
                "-DHEADER=${header}" "-DSTAMP=${folder}/stamp"
                -P "${PROJECT_SOURCE_DIR}/cmake/OpeningIncludes.cmake"
        DEPENDS "${examinee_source}" "${PROJECT_SOURCE_DIR}/cmake/OpeningIncludes.cmake"
                "${PROJECT_SOURCE_DIR}/cmake/opening-includes.awk"
        VERBATIM)
    target_sources(${name} PRIVATE "${folder}/stamp")
    target_precompile_headers(${name} PRIVATE "${header}")
    # The header lies elsewhere than the source; with the source's folder
    # first, its quoted includes find the files that the source's own find.
    target_include_directories(${name} BEFORE PRIVATE "${source_folder}")
endfunction()

# kit_add_examinee_program(NAME SOURCE [PRECOMPILED_INCLUDES] [CHECKED]
#                          [REBUILD command] LIBRARIES libraries...): a program
# of the kit built with one examinee source. The examinee's file gets the
# common warnings only, shown but never fatal, and the examinee's compile
# options. CHECKED: the libraries are checked copies, and a scratch main is
# built with the debug mode too.
function(kit_add_examinee_program name examinee_source)
    cmake_parse_arguments(PARSE_ARGV 2 program "PRECOMPILED_INCLUDES;CHECKED" "REBUILD"
                          "LIBRARIES")
    get_filename_component(examinee_source "${examinee_source}" ABSOLUTE)
    add_executable(${name} "${examinee_source}")
    target_compile_options(${name} PRIVATE -Wall -Wextra ${KIT_EXAMINEE_OPTIONS})
    target_link_libraries(${name} PRIVATE ${program_LIBRARIES})
    if(KIT_HAS_GOLD_LINKER)
        target_link_options(${name} PRIVATE -fuse-ld=gold)
    endif()
    kit_add_program_build(${name} "${examinee_source}" "${program_REBUILD}" "${program_CHECKED}")
    if(program_PRECOMPILED_INCLUDES)
        kit_precompile_opening_includes(${name} "${examinee_source}")
    endif()
endfunction()

# kit_add_tool_program(NAME SOURCE CHECKED_LIBRARIES PLAIN_LIBRARIES [CHECKED]
#                      [options]): a tool of the kit built with that examinee
# source, linked with its checked libraries when CHECKED is given or
# KIT_STANDARD_LIBRARY_CHECKS is on, with its plain ones otherwise; the
# options as for kit_add_examinee_program.
function(kit_add_tool_program name examinee_source checked_libraries plain_libraries)
    cmake_parse_arguments(PARSE_ARGV 4 tool "CHECKED" "" "")
    if(tool_CHECKED OR KIT_STANDARD_LIBRARY_CHECKS)
        kit_add_examinee_program(${name} "${examinee_source}" ${tool_UNPARSED_ARGUMENTS}
                                 CHECKED LIBRARIES ${checked_libraries})
    else()
        kit_add_examinee_program(${name} "${examinee_source}" ${tool_UNPARSED_ARGUMENTS}
                                 LIBRARIES ${plain_libraries})
    endif()
endfunction()

# kit_add_runner(NAME SOURCE [CHECKED] [options]): a test runner for that
# examinee source.
function(kit_add_runner name examinee_source)
    kit_add_tool_program(${name} "${examinee_source}" kit_checked_runner_main
                         "kit_runner_main;Kit::kit" ${ARGN})
endfunction()

# kit_add_explain(NAME SOURCE [CHECKED] [options]): the explain tool for that
# examinee source.
function(kit_add_explain name examinee_source)
    kit_add_tool_program(${name} "${examinee_source}" kit_checked_explain
                         "kit_explain_main;kit_explain" ${ARGN})
endfunction()
