#pragma once
// The remembered folder "dir.fle" beside the program, shared by the image browser and the
// animation manager: line 1 the drive of the drive box ("/" here), line 2 the folder. Only line
// 2 is read back; the writer replaces the whole file.
#include <string>

class TDirectoryListBox;
class TStrings;

std::string dirFilePath();
bool dirFileExists();
// Through the safe writer; EStreamError when the file cannot be written.
void saveDirFile(const TStrings& lines);
// The file's lines into `lines`; EStreamError when it cannot be read.
void loadDirFile(TStrings& lines);
// "MR": the folder list moves to the remembered folder (read through `lines`). A file that
// cannot be read, holds less than two lines or names a folder that has gone changes nothing
// and says nothing. False when there is no file at all.
bool recallDirFile(TStrings& lines, TDirectoryListBox& folders);
