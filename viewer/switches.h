// The command line.
#pragma once

// Sets `adapter_code` and the ViewerOptions. /VER and a bare "?" print and end the program.
void parse_command_line();
