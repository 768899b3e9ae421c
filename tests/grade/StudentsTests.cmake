# The unit tests of grade/students: the roster, matching, standing hand-ins,
# times, marks and gradebooks. Included by this folder's CMakeLists.txt.
foreach(unit Csv Folding Roster Matching Standing HandInTime Points Gradebook)
    add_executable(${unit}Test ${unit}Test.cpp)
    target_compile_definitions(${unit}Test PRIVATE "ROSTERS=\"${CMAKE_CURRENT_SOURCE_DIR}/rosters\"")
    target_link_libraries(${unit}Test PRIVATE kit_students kit_test_support kit_warnings
                                              GTest::gtest_main)
    gtest_discover_tests(${unit}Test)
endforeach()
