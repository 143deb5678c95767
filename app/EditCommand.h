#pragma once

#include <string>
#include <vector>

// "dstutor edit [FILE]": the program starts as usual, then opens the graph editor over the main
// menu, with the file in it when one is named. The arguments are those after "edit".
int RunEditCommand(int& argc, char** argv, const std::vector<std::string>& arguments);
