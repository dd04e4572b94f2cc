#include "runner/dosbox.h"

namespace {

constexpr int MAX_EXIT_CODE = 255;

// Pixels reach the window one for one, at about the speed of a 386.
constexpr char COMMON_SETTINGS[] =
    "[sdl]\noutput=surface\nusescancodes=false\nautolock=false\nwaitonerror=false\n"
    "[render]\nscaler=none\naspect=false\n"
    "[cpu]\ncycles=fixed 6000\n"
    "[mixer]\nnosound=true\n"
    "[midi]\nmididevice=none\n";

std::string settings(const std::string& machine, const fs::path& drive) {
    std::string text = COMMON_SETTINGS;
    text += "[dosbox]\nmachine=" + machine + "\n";
    text += "[autoexec]\nmount c \"" + drive.string() + "\"\nc:\nRUN.BAT\n";
    return text;
}

// DOS tells only whether the exit code is at least some number, so all are asked in turn. The
// endless loop keeps the prompt off a picture that /DIS has left on the screen.
std::string batch_file(const std::string& switches) {
    std::string batch = "@ECHO OFF\r\nCLS\r\nECHO yes>STARTED.TXT\r\n";
    batch += "SELFPIC.EXE " + switches + ">CONSOLE.TXT\r\n";
    for (int code = 0; code <= MAX_EXIT_CODE; ++code) {
        const std::string number = std::to_string(code);
        batch += "IF ERRORLEVEL " + number + " SET CODE=" + number + "\r\n";
    }
    return batch + "ECHO %CODE% >CODE.TXT\r\n:IDLE\r\nPAUSE>NUL\r\nGOTO IDLE\r\n";
}

}  // namespace

Dosbox::Dosbox(const fs::path& executable, const std::string& switches, const std::string& machine,
               const VirtualScreen* screen) {
    fs::copy_file(executable, drive_ / "SELFPIC.EXE");
    write_file(drive_ / "RUN.BAT", batch_file(switches));
    write_file(drive_ / "settings", settings(machine, drive_.path()));

    std::vector<std::string> command = {"env", "SDL_AUDIODRIVER=dummy"};
    if (screen) {
        command.insert(command.end(), {screen->display_setting(), "SDL_VIDEODRIVER=x11",
                                       "SDL_VIDEO_WINDOW_POS=0,0"});
    }
    command.insert(command.end(), {"dosbox", "-conf", drive_ / "settings"});
    process_.emplace(command, drive_ / "log");
}

bool Dosbox::program_has_started() {
    return has_written("STARTED.TXT");
}

bool Dosbox::program_has_ended() {
    return has_written("CODE.TXT");
}

int Dosbox::exit_code() const {
    return std::stoi(read_file(drive_ / "CODE.TXT"));
}

std::string Dosbox::console_text() const {
    return read_file(drive_ / "CONSOLE.TXT");
}

bool Dosbox::has_written(const char* name) {
    if (read_file(drive_ / name).ends_with('\n')) return true;
    if (process_->has_ended()) {
        const std::string reason = process_->wait() == 0 ? "" : ":\n" + read_file(drive_ / "log");
        throw std::runtime_error("DOSBox closed before the program had ended" + reason);
    }
    return false;
}
