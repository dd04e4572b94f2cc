// selfpic-join: a PNG in, a self-displaying DOS executable out.

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "joiner/depth.h"
#include "joiner/executable.h"
#include "joiner/file_error.h"
#include "joiner/output_file.h"
#include "joiner/png_reader.h"

namespace {

constexpr char USAGE[] = "usage: selfpic-join [--packed] IN.png OUT.EXE";
constexpr char HELP[] = R"(

Makes a DOS executable that shows the picture IN.png, which may have up to 256
colours. No screen shows more than its top left 640 x 480 pixels (720 x 348 on
a Hercules card).

  --packed  run-length code the lines: smaller for flat areas, larger for noise
  --help    print this text
)";

constexpr int EXIT_USAGE = 2;
constexpr size_t KILOBYTE = 1024;
constexpr size_t MAX_KILOBYTES = 600;  // what DOS can have free of its 640

// `size` is that of the whole executable, viewer included; exactly 600 x 1024 = 614,400 bytes
// still pass. The advice names whichever packing was not chosen, as either can turn out smaller.
void check_size(const std::string& input, size_t size, Packing packing) {
    if (size <= MAX_KILOBYTES * KILOBYTE) return;
    throw FileError(input, "would take " + std::to_string(size) + " bytes, over the " +
                               std::to_string(MAX_KILOBYTES) +
                               " KB that DOS can load; scale it down, use fewer colours or try " +
                               (packing == PACKING_RAW ? "--packed" : "without --packed"));
}

// The output is not touched until replace_file, so a picture that cannot be read or is too large
// leaves an existing executable alone.
void join_files(const std::string& input, const std::string& output, Packing packing) {
    Picture picture = read_png(input);
    // This compares the files themselves, not their names, so another path or a link to the
    // picture is caught too. If the output does not exist yet, the overload with an error code
    // returns false instead of throwing.
    if (std::error_code missing; std::filesystem::equivalent(input, output, missing)) {
        throw FileError(output, "is the picture itself; give the executable another name");
    }

    // This has to come before encode, because it may renumber the pixels to fit into `bits` bits.
    const int bits = reduce_depth(picture);
    const Bytes executable = join(encode(picture, bits, packing));
    check_size(input, executable.size(), packing);
    replace_file(output, executable);

    std::cout << output << ": " << picture.width << " x " << picture.height << ", " << bits
              << (bits == 1 ? " bit, " : " bits, ") << executable.size() << " bytes\n";
}

// Exit code 2 tells a wrong command line from a failed conversion, which ends with EXIT_FAILURE.
int usage_error(const std::string& problem) {
    std::cerr << "selfpic-join: " << problem << "; " << USAGE << '\n';
    return EXIT_USAGE;
}

}  // namespace

int main(int argc, char** argv) {
    Packing packing = PACKING_RAW;
    std::vector<std::string> files;
    // Options may stand before, between or after the file names, and are taken in order: --help
    // ends the program before later arguments are looked at. A file whose name starts with a
    // hyphen has to be given with a path, as in ./-a.png.
    for (const std::string& argument : std::vector<std::string>(argv + 1, argv + argc)) {
        if (argument == "--help") {
            std::cout << USAGE << HELP;
            return EXIT_SUCCESS;
        } else if (argument == "--packed") {
            packing = PACKING_RUN_LENGTH;
        } else if (argument.starts_with('-')) {
            return usage_error("unknown option " + argument);
        } else {
            files.push_back(argument);
        }
    }
    if (files.size() != 2) return usage_error("two file names are needed");

    // The handler takes any std::exception, not just FileError, so running out of memory also ends
    // in a message and an exit code.
    try {
        join_files(files[0], files[1], packing);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "selfpic-join: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
