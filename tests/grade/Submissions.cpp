/*
 * Supplies grading tests with archive members and a kit folder: names become paths of example
 * sources, files are read into members under build/, and the two submission overloads assemble a
 * whole hand-in, the one that takes a path passing its file on to the other.
 */
#include "Submissions.h"

#include "Files.h"

namespace fs = std::filesystem;

fs::path examinee(const std::string& name) { return fs::path(EXAMINEES) / (name + ".cpp"); }

fs::path gradeExaminee(const std::string& name) {
    return fs::path(GRADE_EXAMINEES) / (name + ".cpp");
}

Member fileFrom(const std::string& name, const fs::path& source) {
    return {"build/" + name, readFile(source)};
}

std::vector<Member> submission(const Member& source, const std::string& signature) {
    return {source,
            fileFrom("ArchivioMusicale.h", KIT_HEADER),
            fileFrom("CorrectQueries.h", fs::path(EXAMINEES) / "CorrectQueries.h"),
            {"signature", signature}};
}

std::vector<Member> submission(const fs::path& examinee, const std::string& signature) {
    return submission(fileFrom("ArchivioMusicale.cpp", examinee), signature);
}

fs::path kitCopyIn(const fs::path& folder) {
    fs::create_directories(folder / "build");
    fs::create_directories(folder / "archive");
    // copy_file throws when the target exists, so kitCopyIn works only once for a folder.
    fs::copy_file(KIT_HEADER, folder / "build" / "ArchivioMusicale.h");
    fs::copy_file(fs::path(KIT_SOURCE) / "archive" / "Album.h", folder / "archive" / "Album.h");
    return folder;
}
