#include "DirFile.h"

#include "FileControls.h"
#include "ProgramFolder.h"
#include "TStrings.h"

std::string dirFilePath() {
    return ProgramFolder::MapPathString("dir.fle");
}

bool dirFileExists() {
    return ProgramFolder::FileExists("dir.fle");
}

void saveDirFile(const TStrings& lines) {
    lines.SaveToFile(dirFilePath());
}

void loadDirFile(TStrings& lines) {
    lines.LoadFromFile(dirFilePath());
}

bool recallDirFile(TStrings& lines, TDirectoryListBox& folders) {
    if (!dirFileExists()) return false;
    try {
        loadDirFile(lines);
        if (lines.Count() >= 2) folders.SetDirectory(lines.Get(1));
    } catch (const std::exception&) {
        // Unreadable, or a folder that has gone since: the lists stay where they are.
    }
    return true;
}
