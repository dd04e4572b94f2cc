// One run of a DOS program in DOSBox.
#pragma once

#include "runner/virtual_screen.h"

class Dosbox {
public:
    // `machine` is DOSBox's name for the adapter. With no screen given the window opens on the
    // user's own.
    Dosbox(const fs::path& executable, const std::string& switches, const std::string& machine,
           const VirtualScreen* screen);

    // Both throw if DOSBox has closed before the program's end.
    bool program_has_started();
    bool program_has_ended();

    // Once the program has ended.
    int exit_code() const;
    std::string console_text() const;

private:
    bool has_written(const char* name);

    ScratchFolder drive_;
    std::optional<Process> process_;
};
