# A program of the kit built with one examinee source, linked with the given
# libraries. The examinee's file gets the common warnings only, shown but
# never fatal.
function(kit_add_examinee_program name examinee_source)
    add_executable(${name} "${examinee_source}")
    target_compile_options(${name} PRIVATE -Wall -Wextra)
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# kit_add_runner(NAME SOURCE): a test runner for that examinee source.
function(kit_add_runner name examinee_source)
    kit_add_examinee_program(${name} "${examinee_source}" kit_runner_main Kit::kit)
endfunction()

# kit_add_explain(NAME SOURCE): the explain tool for that examinee source.
function(kit_add_explain name examinee_source)
    kit_add_examinee_program(${name} "${examinee_source}" kit_explain_main kit_explain)
endfunction()
