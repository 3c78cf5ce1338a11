// The statements file of the problems: lines ".problem N" start statement N, the lines after it
// up to the next such line are its text; lines starting with ';' are comments. The file is code
// page 1251, or UTF-8 when it starts with the UTF-8 byte order mark.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Name of the statements file in the start directory.
extern const char* const ProblemStatementsFile;

// Statement `number` of a file's bytes, in code page 1251: its lines joined by '\n', blank
// lines at both ends dropped. Nothing when the file has no such statement.
std::optional<std::string> FindStatement(std::string_view fileBytes, int number);
// Statement `number` of the statements file of the start directory, or the text saying that it
// was not found.
std::string LoadStatement(int number);
