/*
 * Puts libx86emu behind a C++ class. The emulator's callbacks find their Processor through
 * _private and hand each access, interrupt and instruction to the bus by way of guarded, which
 * keeps the first exception in failure_. After that guarded leaves the bus alone, on_instruction
 * stops the emulator and run throws the exception again. failure_ is not cleared, so each later
 * run would throw it too.
 */
#include "tests/model/processor.h"

#include "tests/model/fault.h"

namespace model {

Processor::Processor(Bus& bus) : bus_(bus), emulator_(x86emu_new(0, 0)) {
    emulator_->_private = this;
    x86emu_set_memio_handler(emulator_, on_access);
    x86emu_set_intr_handler(emulator_, on_interrupt);
    x86emu_set_code_handler(emulator_, on_instruction);
}

Processor::~Processor() {
    x86emu_done(emulator_);
}

void Processor::load_segment(int index, uint16_t value) {
    x86emu_set_seg_register(emulator_, &registers().seg[index], value);
}

void Processor::run() {
    x86emu_run(emulator_, 0);
    if (failure_) std::rethrow_exception(failure_);
}

// An exception must not pass through the emulator's C frames, so the first is kept for run().
// Returns whether there has been one.
int Processor::guarded(x86emu_t* emulator, const auto& action) {
    auto& self = *static_cast<Processor*>(emulator->_private);
    try {
        if (!self.failure_) action(self.bus_);
    } catch (...) {
        self.failure_ = std::current_exception();
    }
    return self.failure_ != nullptr;
}

unsigned Processor::on_access(x86emu_t* emulator, u32 address, u32* value, unsigned type) {
    // The low byte of type is the width, the rest the kind of access. The default case below takes
    // data reads and instruction fetches.
    const unsigned width = type & 0xFF;
    const int size = width == X86EMU_MEMIO_32 ? 4 : width == X86EMU_MEMIO_16 ? 2 : 1;
    return guarded(emulator, [&](Bus& bus) {
        switch (type - width) {
        case X86EMU_MEMIO_W:
            return bus.write_memory(address, size, *value);
        case X86EMU_MEMIO_O:
            return bus.write_port(address, size, *value);
        case X86EMU_MEMIO_I:
            *value = bus.read_port(address, size);
            return;
        default:
            *value = bus.read_memory(address, size);
        }
    });
}

int Processor::on_interrupt(x86emu_t* emulator, u8 number, unsigned type) {
    guarded(emulator, [&](Bus& bus) {
        if (type != INTR_TYPE_SOFT) {
            throw Fault("processor fault " + hex(number, 2) + " at " +
                        hex(emulator->x86.saved_cs, 4) + ":" + hex(emulator->x86.saved_eip, 4));
        }
        bus.software_interrupt(number);
    });
    return 1;  // handled: there is no vector table
}

int Processor::on_instruction(x86emu_t* emulator) {
    // Stays false if the bus throws or is skipped, so a failure in any callback stops the emulator
    // before another instruction.
    bool go_on = false;
    guarded(emulator, [&](Bus& bus) { go_on = bus.may_execute(); });
    return !go_on;
}

}  // namespace model
