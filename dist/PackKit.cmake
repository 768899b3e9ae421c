# Lays out the examinee's kit in STAGE and packs that folder into ARCHIVE, a
# file beside it, ready to hand in. Run with cmake -P. INPUTS names the file
# that sets SOURCE_DIR (the full kit), KIT_FILES (the kit's own files and
# templates), LIBRARIES (the precompiled modules and the files its Makefile
# builds them with), MAKEFILE (the kit's Makefile, its options filled in) and
# PACKAGER (the packager's sources) and PLUMBING (those of common/, which the
# packager is built on). How the kit hands in:
#   DESTINATION  user@host:folder on the examiner's server
#   PORT         the server's SSH port
#   KEY          the private key handed out as build/rsa; empty, none is
#   HOST_KEY     the server's host key: a known-hosts line, or the public host
#                key alone
#   KEYSCAN      instead of HOST_KEY, a host whose keys ssh-keyscan reads now
#   SIGNATURE_PATTERN  a regular expression that every signature must hold a
#                match of; empty, any signature will do
# The key is a secret: it is copied, never shown, and the kit that holds it
# can be read by its owner alone.
include("${INPUTS}")

if(NOT PORT MATCHES "^[1-9][0-9]*$" OR PORT GREATER 65535)
    message(FATAL_ERROR "KIT_SUBMIT_PORT must be a port number from 1 to 65535, not '${PORT}'")
endif()
if(NOT DESTINATION MATCHES "^[^@:]+@([^@:/]+):")
    message(FATAL_ERROR "KIT_SUBMIT_DESTINATION must be user@host:folder, not '${DESTINATION}'")
endif()
set(host "${CMAKE_MATCH_1}")
# How ssh names the server in a known-hosts file.
if(PORT STREQUAL "22")
    set(host_pattern "${host}")
else()
    set(host_pattern "[${host}]:${PORT}")
endif()
if(HOST_KEY AND KEYSCAN)
    message(FATAL_ERROR "Give the server's host key either as KIT_SUBMIT_HOST_KEY or through "
                        "KIT_SUBMIT_KEYSCAN, not both")
endif()
find_program(ssh_keygen ssh-keygen)

# Nobody but the owner reaches the kit while it is laid out and packed.
cmake_path(GET STAGE PARENT_PATH stage_parent)
cmake_path(GET STAGE FILENAME stage_name)
file(MAKE_DIRECTORY "${stage_parent}")
file(CHMOD "${stage_parent}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

file(REMOVE_RECURSE "${STAGE}")
file(MAKE_DIRECTORY "${STAGE}")
file(COPY "${SOURCE_DIR}/build/ArchivioMusicale.h" "${SOURCE_DIR}/build/ArchivioMusicale.cpp"
     DESTINATION "${STAGE}/build")
file(COPY "${SOURCE_DIR}/archive/Album.h" DESTINATION "${STAGE}/archive")
file(COPY ${LIBRARIES} DESTINATION "${STAGE}/lib")
file(COPY ${PACKAGER} DESTINATION "${STAGE}/submit")
file(COPY ${PLUMBING} DESTINATION "${STAGE}/common")
file(COPY "${MAKEFILE}" "${KIT_FILES}/README.md" "${KIT_FILES}/compile_flags.txt"
     DESTINATION "${STAGE}")

# The packager's destination, as a C string in a header that the kit's
# Makefile forces into its build.
string(REPLACE "\\" "\\\\" kit_destination_literal "${DESTINATION}")
string(REPLACE "\"" "\\\"" kit_destination_literal "${kit_destination_literal}")
string(REPLACE "\\" "\\\\" kit_signature_pattern_literal "${SIGNATURE_PATTERN}")
string(REPLACE "\"" "\\\"" kit_signature_pattern_literal "${kit_signature_pattern_literal}")
configure_file("${KIT_FILES}/Destination.h.in" "${STAGE}/submit/Destination.h" @ONLY)
configure_file("${KIT_FILES}/transfer.in" "${STAGE}/transfer" @ONLY)

# The private key, 0600 as ssh wants it. ssh-keygen checks that it is one,
# without a passphrase the examinees could not type, and private already.
if(KEY)
    if(NOT EXISTS "${KEY}" OR IS_DIRECTORY "${KEY}")
        message(FATAL_ERROR "KIT_SUBMIT_KEY: there is no file ${KEY}")
    endif()
    if(ssh_keygen)
        execute_process(COMMAND "${ssh_keygen}" -y -P "" -f "${KEY}" RESULT_VARIABLE status
                        OUTPUT_VARIABLE public_key ERROR_VARIABLE why
                        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_STRIP_TRAILING_WHITESPACE)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "KIT_SUBMIT_KEY: ${KEY} must be a private key without a "
                                "passphrase that only you can read; ssh-keygen -y says:\n${why}")
        endif()
        message(STATUS "The kit hands out ${KEY} as build/rsa. The server's authorized_keys "
                       "must hold its public half:\n${public_key}")
    endif()
    file(COPY_FILE "${KEY}" "${STAGE}/build/rsa")
    file(CHMOD "${STAGE}/build/rsa" PERMISSIONS OWNER_READ OWNER_WRITE)
else()
    message(STATUS "The kit ships no key: examinees cannot hand in until build/rsa holds one "
                   "(KIT_SUBMIT_KEY)")
endif()

# The server's host keys, under the name by which the transfer reaches it.
set(host_keys "${HOST_KEY}")
if(KEYSCAN)
    execute_process(COMMAND ssh-keyscan -p "${PORT}" -T 10 "${KEYSCAN}" RESULT_VARIABLE status
                    OUTPUT_VARIABLE host_keys ERROR_VARIABLE why)
    if(host_keys STREQUAL "")
        message(FATAL_ERROR "ssh-keyscan read no host key of ${KEYSCAN} at port ${PORT}:\n${why}")
    endif()
endif()
set(known_hosts "")
string(REPLACE "\n" ";" host_key_lines "${host_keys}")
foreach(line IN LISTS host_key_lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^#")
        continue()
    endif()
    # A line without a host name starts with the key's type; another one's
    # host name is replaced by the one the transfer uses.
    if(NOT line MATCHES "^(ssh|ecdsa|sk)-" AND line MATCHES "^[^ \t]+[ \t]+(.*)$")
        set(line "${CMAKE_MATCH_1}")
    endif()
    if(NOT line MATCHES "^(ssh|ecdsa|sk)-[^ \t]+[ \t]+[A-Za-z0-9+/]+=*([ \t].*)?$")
        message(FATAL_ERROR "KIT_SUBMIT_HOST_KEY: not a host key: ${line}")
    endif()
    string(APPEND known_hosts "${host_pattern} ${line}\n")
endforeach()
file(WRITE "${STAGE}/known_hosts" "${known_hosts}")
if(known_hosts STREQUAL "")
    message(STATUS "The kit knows no host key of the server: its hand-ins fail until "
                   "known_hosts holds one (KIT_SUBMIT_HOST_KEY or KIT_SUBMIT_KEYSCAN)")
elseif(ssh_keygen)
    execute_process(COMMAND "${ssh_keygen}" -l -f "${STAGE}/known_hosts"
                    OUTPUT_VARIABLE fingerprints OUTPUT_STRIP_TRAILING_WHITESPACE)
    message(STATUS "The kit trusts these host keys for ${host_pattern}; compare them with "
                   "ssh-keygen -l -f on the server's /etc/ssh/ssh_host_*_key.pub:\n${fingerprints}")
endif()

# Packed under a temporary name and made private before it is renamed, so
# that the kit's name never stands for a half-written or readable archive.
set(partial "${ARCHIVE}.partial")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar czf "${partial}" "${stage_name}"
                WORKING_DIRECTORY "${stage_parent}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    file(REMOVE "${partial}")
    message(FATAL_ERROR "Could not pack ${ARCHIVE}")
endif()
file(CHMOD "${partial}" PERMISSIONS OWNER_READ OWNER_WRITE)
file(RENAME "${partial}" "${ARCHIVE}")
