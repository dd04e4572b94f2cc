// Everything that a program does to the machine, in order, as words with a blank after each:
//
//   3C4<02  3CE<050F   a byte or a word written to a port
//   3C5>    3C0>>      a byte or a word read from a port
//   A0000+80           stores to 80 consecutive bytes of video memory
//   int10:0012         an interrupt, with AX
//   call:4F05          a call of the VESA window function, with AX
//   cli  sti           a change of the interrupt flag
#pragma once

#include "tests/model/fault.h"

namespace model {

class Log {
public:
    void add(const std::string& word) {
        end_stores();
        text_ += word + ' ';
    }

    void add_store(uint32_t address, int size) {
        if (address != first_stored_ + bytes_stored_) {
            end_stores();
            first_stored_ = address;
        }
        bytes_stored_ += size;
    }

    // Complete once a word has followed the last store.
    const std::string& text() const { return text_; }

private:
    void end_stores() {
        if (bytes_stored_ != 0) {
            text_ += hex(first_stored_, 5) + '+' + std::to_string(bytes_stored_) + ' ';
        }
        first_stored_ = bytes_stored_ = 0;
    }

    std::string text_;
    uint32_t first_stored_ = 0;
    uint32_t bytes_stored_ = 0;
};

}  // namespace model
