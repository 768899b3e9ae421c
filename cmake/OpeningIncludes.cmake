# Writes HEADER, the include lines that open SOURCE as opening-includes.awk
# picks them (FOLDER being SOURCE's folder), and touches STAMP. HEADER is
# left as it is when those lines have not changed, so that its precompiled
# form is built again only when they do. Run with cmake -P.
get_filename_component(folder "${HEADER}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
execute_process(
    COMMAND awk -v "dir=${FOLDER}" -f "${CMAKE_CURRENT_LIST_DIR}/opening-includes.awk" "${SOURCE}"
    OUTPUT_FILE "${HEADER}.new" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "Could not read the include lines of ${SOURCE}")
endif()
file(COPY_FILE "${HEADER}.new" "${HEADER}" ONLY_IF_DIFFERENT)
file(REMOVE "${HEADER}.new")
file(TOUCH "${STAMP}")
