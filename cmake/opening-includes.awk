# Prints the include lines that open an examinee's source: from the top, past
# blank lines and // comments, each #include (a // comment after it may follow) of a header in <> or of one of
# the kit's two headers, up to the first other line. Precompiled, they give
# the file's compile exactly what its own first lines give it: a header that
# the file does not include changes nothing of what compiles.
#
#   awk -v dir=FOLDER -f opening-includes.awk SOURCE
#
# FOLDER is the source's own folder. The file's own #include lines come again
# after the precompiled ones, so a kit header that lies there must guard
# itself with #pragma once; one that does not ends the lines taken.

function guarded(name,    path, line, status, found) {
    path = dir "/" name
    status = (getline line < path)
    # Not in the source's folder: the kit's own header, from the include path.
    if (status < 0) return 1
    found = 0
    while (status > 0 && !found) {
        found = line ~ /^[ \t]*#[ \t]*pragma[ \t]+once/
        status = (getline line < path)
    }
    close(path)
    return found
}

{ sub(/\r$/, "") }

# A line that ends in a backslash goes on on the next one, even in a comment.
/\\$/ { exit }

/^[ \t]*$/ || /^[ \t]*\/\// { next }

/^[ \t]*#[ \t]*include[ \t]*<[^>]+>[ \t]*(\/\/.*)?$/ { print; next }

/^[ \t]*#[ \t]*include[ \t]*"(ArchivioMusicale|Album)\.h"[ \t]*(\/\/.*)?$/ {
    name = $0
    sub(/^[^"]*"/, "", name)
    sub(/".*$/, "", name)
    if (!guarded(name)) exit
    print
    next
}

{ exit }
