// The start directory: the directory of the program's own file, wherever it was started from.
#pragma once

#include <string>

// The program's own file, links resolved (the program module's file name), however it was
// started: never a name looked up in the current directory or PATH.
std::string ProgramFile();

// A line for the standard error when users other than the owner may write into the directory
// (a module they put there would run inside the program); empty otherwise.
std::string StartDirectoryWarning(const std::string& dir);
