// A 386 in real mode, on libx86emu.
#pragma once

#include <x86emu.h>

#include <cstdint>
#include <exception>

namespace model {

using Registers = x86emu_regs_t;

// What the processor is wired to. Sizes are in bytes; any of these may throw.
class Bus {
public:
    virtual ~Bus() = default;
    virtual uint32_t read_memory(uint32_t address, int size) = 0;
    virtual void write_memory(uint32_t address, int size, uint32_t value) = 0;
    virtual uint32_t read_port(uint16_t port, int size) = 0;
    virtual void write_port(uint16_t port, int size, uint32_t value) = 0;
    virtual void software_interrupt(uint8_t number) = 0;
    // Asked before each instruction; false makes Processor::run return instead.
    virtual bool may_execute() = 0;
};

class Processor {
public:
    explicit Processor(Bus& bus);
    Processor(const Processor&) = delete;
    ~Processor();

    Registers& registers() { return emulator_->x86; }
    void load_segment(int index, uint16_t value);

    // Throws a Fault for a processor exception, and whatever the bus threw.
    void run();

private:
    static int guarded(x86emu_t* emulator, const auto& action);
    static unsigned on_access(x86emu_t* emulator, u32 address, u32* value, unsigned type);
    static int on_interrupt(x86emu_t* emulator, u8 number, unsigned type);
    static int on_instruction(x86emu_t* emulator);

    Bus& bus_;
    x86emu_t* emulator_;
    std::exception_ptr failure_;
};

}  // namespace model
