include(CheckLinkerFlag)

# gold links a runner in about a third of the time that the default linker
# takes, and the examinee waits for that link after every edit.
check_linker_flag(CXX -fuse-ld=gold KIT_HAS_GOLD_LINKER)

# A program of the kit built with one examinee source, linked with the given
# libraries. The examinee's file gets the common warnings only, shown but
# never fatal, and the examinee's compile options.
function(kit_add_examinee_program name examinee_source)
    add_executable(${name} "${examinee_source}")
    target_compile_options(${name} PRIVATE -Wall -Wextra ${KIT_EXAMINEE_OPTIONS})
    target_link_libraries(${name} PRIVATE ${ARGN})
    if(KIT_HAS_GOLD_LINKER)
        target_link_options(${name} PRIVATE -fuse-ld=gold)
    endif()
endfunction()

# kit_add_runner(NAME SOURCE): a test runner for that examinee source.
function(kit_add_runner name examinee_source)
    kit_add_examinee_program(${name} "${examinee_source}" kit_runner_main Kit::kit)
endfunction()

# kit_add_explain(NAME SOURCE): the explain tool for that examinee source.
function(kit_add_explain name examinee_source)
    kit_add_examinee_program(${name} "${examinee_source}" kit_explain_main kit_explain)
endfunction()
