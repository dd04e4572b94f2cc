// selfpic-run EXECUTABLE SCREENSHOT.png [SWITCHES...]: the DOSBox half of scripts/run.

#include <png.h>

#include <cstdlib>
#include <iostream>

#include "runner/dosbox.h"
#include "runner/poll.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr char MACHINE[] = "svga_s3";  // it can show every depth
constexpr auto TIME_LIMIT = 150s;      // enough for /W99

// A picture is a window that holds still for longer than a step of a fade does. A blank one is more
// likely the text screen, or a picture that is yet to be faded in.
constexpr auto STILL_TIME = 600ms;
constexpr auto BLANK_STILL_TIME = 4s;
constexpr int CURSOR_WIDTH = 9, CURSOR_HEIGHT = 16;

void wait_until(const auto& is_ready) {
    if (!poll(TIME_LIMIT, is_ready)) throw std::runtime_error("DOSBox took too long");
}

// Black, but for the text cursor's place at the top left.
bool is_blank(const Frame& frame) {
    for (int y = 0; y < frame.height; ++y) {
        for (int x = y < CURSOR_HEIGHT ? CURSOR_WIDTH : 0; x < frame.width; ++x) {
            if (frame.at(x, y) != BLACK) return false;
        }
    }
    return true;
}

// Empty if the program ends first. The search goes on a little longer, for /DIS leaves its picture.
Frame wait_for_picture(Dosbox& dosbox, const VirtualScreen& screen) {
    wait_until([&] { return dosbox.program_has_started(); });
    Frame frame;
    Clock::time_point changed = Clock::now(), last_running = changed;
    bool is_still = false;
    wait_until([&] {
        if (Frame latest = screen.window(); latest != frame) {
            frame = std::move(latest);
            changed = Clock::now();
        }
        const Clock::time_point now = Clock::now();
        if (!dosbox.program_has_ended()) last_running = now;
        is_still = now - changed > (is_blank(frame) ? BLANK_STILL_TIME : STILL_TIME);
        return is_still || now - last_running > 2 * STILL_TIME;
    });
    return is_still ? frame : Frame{};
}

void save_png(const Frame& frame, const fs::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = frame.width;
    image.height = frame.height;
    image.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&image, path.c_str(), 0, frame.pixels.data(), 0, nullptr)) {
        throw std::runtime_error(path.string() + ": " + image.message);
    }
}

void report(const Dosbox& dosbox) {
    std::cout << dosbox.console_text() << "exit code " << dosbox.exit_code() << '\n';
}

void run_on_display(const fs::path& executable, const std::string& switches) {
    Dosbox dosbox(executable, switches, MACHINE, nullptr);
    while (!poll(TIME_LIMIT, [&] { return dosbox.program_has_ended(); })) continue;
    report(dosbox);
}

void run_unseen(const fs::path& executable, const std::string& switches,
                const fs::path& screenshot) {
    fs::remove(screenshot);
    const VirtualScreen screen;
    Dosbox dosbox(executable, switches, MACHINE, &screen);

    if (const Frame picture = wait_for_picture(dosbox, screen); picture.empty()) {
        std::cout << "No display here, and no picture stayed on the screen to be saved.\n";
    } else {
        save_png(picture, screenshot);
        std::cout << "No display here: saved the screen as " << screenshot.string()
                  << " and pressed Enter." << std::endl;
        screen.press("Return");
    }
    wait_until([&] { return dosbox.program_has_ended(); });
    report(dosbox);
}

// A DISPLAY that nobody answers at counts as none: DOSBox would wait for a key unseen.
bool has_display() {
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (wayland && *wayland) return true;
    const ScratchFolder folder;
    return Process({"xdotool", "getdisplaygeometry"}, folder / "answer").wait() == 0;
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc < 3) throw std::runtime_error("usage: EXECUTABLE SCREENSHOT.png [SWITCHES...]");
    std::string switches;
    for (int i = 3; i < argc; ++i) switches += argv[i] + std::string(" ");

    if (has_display()) {
        run_on_display(argv[1], switches);
    } else {
        run_unseen(argv[1], switches, argv[2]);
    }
} catch (const std::exception& error) {
    std::cerr << "selfpic-run: " << error.what() << '\n';
    return EXIT_FAILURE;
}
