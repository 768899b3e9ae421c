# Writes OUTPUT, a C++ source that defines kitVersion(): the git commit of
# SOURCE_DIR when it is a checkout, with "-dirty" when tracked files differ
# from it; otherwise FALLBACK, the version the build was given. Run at every
# build, and the file is rewritten only when the version changed.
set(version "")
find_program(git_program git)
if(git_program)
    execute_process(COMMAND "${git_program}" -C "${SOURCE_DIR}" rev-parse --short=12 HEAD
                    OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE commit_status ERROR_QUIET)
    if(commit_status EQUAL 0 AND commit MATCHES "^[0-9a-f]+$")
        # --no-optional-locks: a build must not take the index lock from the developer.
        execute_process(COMMAND "${git_program}" -C "${SOURCE_DIR}" --no-optional-locks status
                                --porcelain --untracked-files=no
                        OUTPUT_VARIABLE changes RESULT_VARIABLE status_status ERROR_QUIET)
        set(version "${commit}")
        if(NOT status_status EQUAL 0 OR NOT changes STREQUAL "")
            string(APPEND version "-dirty")
        endif()
    endif()
endif()
if(version STREQUAL "")
    set(version "${FALLBACK}")
endif()
if(version STREQUAL "")
    set(version "unknown")
endif()
string(REPLACE "\\" "\\\\" literal "${version}")
string(REPLACE "\"" "\\\"" literal "${literal}")
set(text "// Written by cmake/WriteVersion.cmake at build time.\n#include \"KitVersion.h\"\n\nconst char* kitVersion() { return \"${literal}\"; }\n")
set(old "")
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
    file(WRITE "${OUTPUT}" "${text}")
endif()
