/*
 * Runs an Xvfb server in a scratch folder and works it from outside. Pixels are read straight from
 * the server's screen file, while xdotool finds the window and sends keys. The constructor must
 * learn the display number first, for the setting made from it goes into each xdotool call.
 */
#include "runner/virtual_screen.h"

#include <arpa/inet.h>

#include <cstdio>
#include <cstring>

#include "runner/poll.h"

namespace {

constexpr int WIDTH = 800, HEIGHT = 600;
constexpr int PIXEL_BYTES = 4;  // blue, green, red, unused

// Xvfb keeps its screen in a file: a header of big-endian words, a colour table, the pixels.
constexpr int HEADER_SIZE_WORD = 0, COLOUR_COUNT_WORD = 19;
constexpr size_t COLOUR_BYTES = 12;

// A header of 160 bytes and 256 colours, for instance, put the first pixel at 160 + 256 * 12 =
// 3232.
size_t first_pixel_of(const std::string& dump) {
    const auto word = [&](int number) {
        uint32_t value;
        std::memcpy(&value, &dump.at(number * sizeof value), sizeof value);
        return ntohl(value);
    };
    return word(HEADER_SIZE_WORD) + word(COLOUR_COUNT_WORD) * COLOUR_BYTES;
}

// Xvfb picks a free display and writes its number into the file once it is ready.
std::vector<std::string> server_command(const ScratchFolder& folder) {
    const std::string screen = std::to_string(WIDTH) + 'x' + std::to_string(HEIGHT) + "x24";
    // The folder reaches the script as $0, so its path needs no escaping. exec gives Xvfb the
    // shell's process id, so that signals reach the server itself.
    return {"sh", "-c",
            "exec Xvfb -nocursor -noreset -displayfd 3 -screen 0 " + screen +
                " -fbdir \"$0\" 3>\"$0/display\"",
            folder.path()};
}

}  // namespace

// folder_ is declared before server_: it exists when the server starts and is removed only after
// the server has ended.
VirtualScreen::VirtualScreen() : server_(server_command(folder_), folder_ / "log") {
    std::string number;
    poll(std::chrono::seconds(30), [&] {
        number = read_file(folder_ / "display");
        // The newline shows that the number is complete. A server that has ended will write none,
        // so the wait stops early.
        return number.ends_with('\n') || server_.has_ended();
    });
    if (!number.ends_with('\n')) {
        throw std::runtime_error("Xvfb did not start:\n" + read_file(folder_ / "log"));
    }
    display_setting_ = "DISPLAY=:" + std::to_string(std::stoi(number));
    // With no window manager, keys go to the window under the pointer.
    xdotool({"mousemove", "10", "10"});
}

Frame VirtualScreen::window() const {
    const std::string geometry = xdotool({"search", "--name", "DOSBox", "getwindowgeometry"});
    const size_t size_at = geometry.find("Geometry:");
    int width = 0, height = 0;
    // Without a match the size stays 0 x 0, which makes an empty frame.
    if (size_at != geometry.npos)
        std::sscanf(&geometry[size_at], "Geometry: %dx%d", &width, &height);

    const std::string dump = read_file(folder_ / "Xvfb_screen0");
    const auto* pixels = reinterpret_cast<const uint8_t*>(&dump.at(first_pixel_of(dump)));
    // The window is taken to start at the screen's top left corner, and is cut to the screen
    // because the file holds no pixels beyond it.
    return make_frame(std::min(width, WIDTH), std::min(height, HEIGHT), [&](int x, int y) {
        const uint8_t* pixel = pixels + (y * WIDTH + x) * PIXEL_BYTES;
        return Colour{pixel[2], pixel[1], pixel[0]};
    });
}

void VirtualScreen::press(const std::string& key) const {
    xdotool({"key", key});
}

std::string VirtualScreen::xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), {"env", display_setting_, "xdotool"});
    const int status = Process(arguments, folder_ / "answer").wait();
    const std::string answer = read_file(folder_ / "answer");
    // env also returns 127 if xdotool is missing. Other failures, such as finding no window, are
    // left to the caller, who sees only what was printed.
    if (status == CANNOT_START) throw std::runtime_error(answer);
    return answer;
}
