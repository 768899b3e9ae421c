# kit_add_runner(NAME SOURCE): a test runner built from the kit and one
# examinee source. The examinee's file gets the common warnings only, shown but
# never fatal.
function(kit_add_runner name examinee_source)
    add_executable(${name} "${examinee_source}")
    target_compile_options(${name} PRIVATE -Wall -Wextra)
    target_link_libraries(${name} PRIVATE kit_runner_main Kit::kit)
endfunction()

# kit_add_explain(NAME SOURCE): the explain tool built from the kit and one
# examinee source, with the same warnings for the examinee's file.
function(kit_add_explain name examinee_source)
    add_executable(${name} "${examinee_source}")
    target_compile_options(${name} PRIVATE -Wall -Wextra)
    target_link_libraries(${name} PRIVATE kit_explain_main kit_explain)
endfunction()
