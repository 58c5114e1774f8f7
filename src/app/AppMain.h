#pragma once
// The program's start: fixes the application folder, shows the About box, then the start screen.
namespace tarvex {

int runProgram(int argc, char** argv);

} // namespace tarvex
