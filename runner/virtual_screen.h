// An X display without a monitor, for DOSBox alone.
#pragma once

#include "runner/frame.h"
#include "runner/process.h"

class VirtualScreen {
public:
    VirtualScreen();

    // The environment setting that sends a program here.
    const std::string& display_setting() const { return display_setting_; }

    // What DOSBox's window shows; empty while there is none.
    Frame window() const;

    // Takes an X key name, such as "a" or "Return".
    void press(const std::string& key) const;

private:
    std::string xdotool(std::vector<std::string> arguments) const;

    ScratchFolder folder_;
    Process server_;
    std::string display_setting_;
};
