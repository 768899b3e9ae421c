# Lays out the examinee's kit in STAGE and packs that folder into ARCHIVE.
# Run with cmake -P; SOURCE_DIR is the full kit, KIT_FILES the kit's own
# README and clangd flags, MAKEFILE its Makefile, LIBRARIES the precompiled
# modules and the files its Makefile builds them with, PACKAGER the packager's
# sources and DESTINATION_HEADER the header fixing its destination.
file(REMOVE_RECURSE "${STAGE}")
file(MAKE_DIRECTORY "${STAGE}")
file(COPY "${SOURCE_DIR}/build/ArchivioMusicale.h" "${SOURCE_DIR}/build/ArchivioMusicale.cpp"
     DESTINATION "${STAGE}/build")
file(COPY "${SOURCE_DIR}/archive/Album.h" DESTINATION "${STAGE}/archive")
file(COPY ${LIBRARIES} DESTINATION "${STAGE}/lib")
file(COPY ${PACKAGER} "${DESTINATION_HEADER}" DESTINATION "${STAGE}/submit")
file(COPY "${MAKEFILE}" "${KIT_FILES}/README.md" "${KIT_FILES}/compile_flags.txt"
     DESTINATION "${STAGE}")

cmake_path(GET STAGE PARENT_PATH stage_parent)
cmake_path(GET STAGE FILENAME stage_name)
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar czf "${ARCHIVE}" "${stage_name}"
                WORKING_DIRECTORY "${stage_parent}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "Could not pack ${ARCHIVE}")
endif()
