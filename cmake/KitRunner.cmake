# kit_add_runner(NAME SOURCE): a test runner built from the kit and one
# examinee source. The examinee's file gets the common warnings only, shown but
# never fatal.
function(kit_add_runner name examinee_source)
    add_executable(${name} "${examinee_source}")
    target_compile_options(${name} PRIVATE -Wall -Wextra)
    target_link_libraries(${name} PRIVATE kit_runner_main Kit::kit)
endfunction()
