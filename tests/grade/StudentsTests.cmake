# The unit tests of grade/students: the roster, matching, standing hand-ins,
# times, marks and gradebooks. Included by this folder's CMakeLists.txt.
foreach(unit Csv Folding Roster Matching Standing HandInTime Points Gradebook)
    add_executable(${unit}Test ${unit}Test.cpp)
    target_compile_definitions(${unit}Test PRIVATE "ROSTERS=\"${CMAKE_CURRENT_SOURCE_DIR}/rosters\"")
    target_link_libraries(${unit}Test PRIVATE kit_students kit_test_support kit_warnings
                                              GTest::gtest_main)
    gtest_discover_tests(${unit}Test)
endforeach()

# The whole grader with a roster, a deadline, marks and gradebooks, and its
# report in headless Chromium.
add_executable(RosterGradeTest RosterGradeTest.cpp)
target_compile_definitions(RosterGradeTest PRIVATE
    "GRADE_PROGRAM=\"$<TARGET_FILE:grade>\"" "ROSTERS=\"${CMAKE_CURRENT_SOURCE_DIR}/rosters\"")
target_link_libraries(RosterGradeTest PRIVATE grade_test_support kit_test_support kit_warnings
                                              nlohmann_json::nlohmann_json GTest::gtest_main)
add_dependencies(RosterGradeTest grade)
# One process, so that the class is graded once for all of its tests; it
# grades, so it takes its turn with the other graders.
add_test(NAME RosterGradeTest COMMAND RosterGradeTest)
kit_own_grading_ids(RosterGradeTest)
