/*
 * Runs one executable against a card and gathers what it did into an Outcome. Pc is the Bus of its
 * own Processor, so each access and interrupt comes back to its overrides, which sort it between
 * RAM, the card and a few DOS and BIOS services. run loads the file and lets the processor go in
 * stretches: may_execute ends one when a tick is due or the program has exited, and timer_tick
 * leads into the next. The program's hook runs nested in a tick, on its own stack, while in_hook_
 * changes what is counted and allowed. A Pc serves one run, as its Outcome is moved out.
 */
#include "tests/model/pc.h"

#include <algorithm>
#include <cstring>

#include "tests/model/log.h"
#include "tests/model/processor.h"
#include "tests/model/vesa.h"
#include "tests/model/words.h"

namespace model {

namespace {

// Half-open: start belongs to the range and end does not, so the end of VIDEO_MEMORY can be the
// start of VIDEO_ROM.
struct Range {
    uint32_t start, end;

    bool holds(uint32_t address) const { return address >= start && address < end; }
};

constexpr uint32_t MEGABYTE = 0x100000;
constexpr Range VIDEO_MEMORY = {0xA0000, 0xC0000};
constexpr Range VIDEO_ROM = {0xC0000, 0xC8000};

constexpr uint16_t PREFIX_SEGMENT = 0x0813;
// The prefix takes 10h paragraphs, so the image begins at 0823:0000, which is linear 8230h.
constexpr uint16_t IMAGE_SEGMENT = PREFIX_SEGMENT + 0x10;
constexpr uint32_t IMAGE = IMAGE_SEGMENT * 16;

// In the image: the picture data's offset, the variables, the Tseng probe's ports and 160 bytes of
// the stack, whose rest is the BIOS's.
constexpr Range STACK = {0x2960 - 160, 0x2960};
constexpr Range WRITABLE[] = {{0x0009, 0x000B}, {0x0684, 0x14A1}, {0x275C, 0x2760}, STACK};

// Where the timer interrupt keeps its stack, where it calls the hook from, and whose hook it was.
constexpr uint16_t TIMER_STACK_SEGMENT = 0x0300;
constexpr uint16_t TIMER_STACK_BYTES = 0x80;
// Segment in the high half, offset in the low. Nothing is executed here: may_execute stops as soon
// as the hook's iret brings CS to F000h.
constexpr uint32_t TIMER_RETURN = 0xF000'FEA5;
constexpr uint32_t RESIDENT_HOOK = 0x0500'0123;

constexpr uint64_t INSTRUCTIONS_A_TICK = 1009;  // a prime, so that no loop keeps step with it
constexpr uint64_t INSTRUCTION_LIMIT = 400'000'000;
constexpr uint32_t DIRT = 0xDEAD'BEEF;

class Pc : Bus {
public:
    Pc(Card& card, const User& user)
        : card_(card), keys_(user.keys), ticks_at_once_(user.ticks_at_once) {
        write_prefix(user);
    }

    Outcome run(const Bytes& executable) {
        load(executable);
        // The processor stops for a due tick or for the exit, and only the tick needs service
        // before it goes on.
        for (processor_.run(); !ended(); processor_.run()) timer_tick();

        outcome_.log = log_.text();
        outcome_.image.assign(&ram_[IMAGE], &ram_[IMAGE + image_bytes_]);
        outcome_.keys_left = keys_.size();
        outcome_.tick_vector_restored = tick_vector_ == RESIDENT_HOOK;
        return std::move(outcome_);
    }

private:
    bool ended() const { return outcome_.exit_code >= 0; }

    // ---- Loading

    void write_prefix(const User& user) {
        // Offset 80h holds the length, then come the text and a carriage return. At most 127 bytes
        // are copied, up to FFh, right before the image; a tail of 127 characters or more loses
        // its return.
        uint8_t* tail = &ram_[PREFIX_SEGMENT * 16 + 0x80];
        tail[0] = user.tail_length.value_or(user.tail.size());
        (user.tail + '\r').copy(reinterpret_cast<char*>(tail + 1), 127);
    }

    void load(const Bytes& file) {
        const uint32_t header_bytes = word_at(file, 0x08) * 16;
        // The header counts the bytes used in the last page of 512, with 0 for a full one: 0 gives
        // 0 unused bytes, 1F0h gives 16.
        const uint32_t unused_bytes = (512 - word_at(file, 0x02)) % 512;
        const uint32_t file_bytes = word_at(file, 0x04) * 512 - unused_bytes;
        image_bytes_ = file_bytes - header_bytes;
        if (word_at(file, 0x00) != 0x5A4D || word_at(file, 0x06) != 0 ||
            file_bytes != file.size() || IMAGE + image_bytes_ > VIDEO_MEMORY.start) {
            throw Fault("DOS cannot load this file");
        }
        std::copy(file.begin() + header_bytes, file.end(), &ram_[IMAGE]);

        enter(IMAGE_SEGMENT + word_at(file, 0x16), word_at(file, 0x14),
              IMAGE_SEGMENT + word_at(file, 0x0E), word_at(file, 0x10));
        // enter leaves interrupts masked, as suits the hook. A program starts with them on, which
        // agrees with interrupts_enabled_, so that no sti is logged at the start.
        cpu_.R_FLG |= F_IF;
    }

    // Starts code with nothing set but where it is and where its stack is.
    void enter(uint16_t cs, uint16_t ip, uint16_t ss, uint16_t sp) {
        dirty_registers();
        for (const int index : {R_DS_INDEX, R_ES_INDEX}) processor_.load_segment(index, 0x0040);
        processor_.load_segment(R_CS_INDEX, cs);
        processor_.load_segment(R_SS_INDEX, ss);
        cpu_.R_EIP = ip;
        // Dirt above SP makes an access through the whole of ESP fault. The direction flag is set
        // below, so string code that counts upwards has to clear it first.
        cpu_.R_ESP = DIRT << 16 | sp;
        cpu_.R_FLG = F_ALWAYS_ON | F_DF;
    }

    void dirty_registers() {
        // A different value for each, so that none passes for another: EAX gets DFAEBFF0h, EBX
        // E0AFC0F1h. DS, ES and the stack stay as they are, since video_service uses this in the
        // middle of a program.
        uint32_t dirt = DIRT;
        for (u32* general : {&cpu_.R_EAX, &cpu_.R_EBX, &cpu_.R_ECX, &cpu_.R_EDX, &cpu_.R_ESI,
                             &cpu_.R_EDI, &cpu_.R_EBP}) {
            *general = dirt += 0x0101'0101;
        }
        for (const int index : {R_FS_INDEX, R_GS_INDEX}) processor_.load_segment(index, 0x0070);
    }

    uint32_t stack_address() const { return cpu_.R_SS_BASE + cpu_.R_SP; }

    // ---- Memory and ports

    uint32_t read_memory(uint32_t address, int size) override {
        uint32_t value = 0;
        if (address + size <= VIDEO_MEMORY.start) {
            std::memcpy(&value, &ram_[address], size);
        } else {
            // Byte by byte, because a read may cross from one owner to another. Addresses beyond
            // the megabyte wrap, 100000h to 0.
            for (int i = 0; i < size; ++i) value |= read_byte((address + i) % MEGABYTE) << 8 * i;
        }
        return value;
    }

    uint32_t read_byte(uint32_t address) {
        if (VIDEO_MEMORY.holds(address)) return card_.read_memory(address);
        if (VIDEO_ROM.holds(address)) return card_.rom[address - VIDEO_ROM.start];
        return ram_[address];
    }

    void write_memory(uint32_t address, int size, uint32_t value) override {
        // An access counts as one store whatever its size, while the log counts its bytes. Writes
        // do not wrap as reads do: past the megabyte they end in a Fault.
        if (VIDEO_MEMORY.holds(address)) {
            ++outcome_.video_stores;
            log_.add_store(address, size);
        }
        for (int i = 0; i < size; ++i) write_byte(address + i, value >> 8 * i);
    }

    void write_byte(uint32_t address, uint8_t value) {
        if (VIDEO_MEMORY.holds(address)) return card_.write_memory(address, value);
        // The subtractions are unsigned, so an address below IMAGE or below the timer's stack
        // becomes a huge offset that fails the test.
        const bool allowed =
            std::ranges::any_of(WRITABLE, [&](Range own) { return own.holds(address - IMAGE); }) ||
            (in_hook_ && address - TIMER_STACK_SEGMENT * 16 < TIMER_STACK_BYTES);
        if (!allowed) throw Fault("stray write to " + hex(address, 8));
        ram_[address] = value;
        if (STACK.holds(address - IMAGE)) {
            // Measured from the top of the stack: a write to its lowest byte, offset 28C0h, gives
            // 160.
            outcome_.stack_bytes = std::max<int>(outcome_.stack_bytes, IMAGE + STACK.end - address);
        }
    }

    uint32_t read_port(uint16_t port, int size) override {
        log_.add(hex(port, 3) + std::string(size, '>'));
        uint32_t value = 0;
        for (int i = 0; i < size; ++i) value |= card_.read_port(port + i) << 8 * i;
        return value;
    }

    void write_port(uint16_t port, int size, uint32_t value) override {
        log_.add(hex(port, 3) + '<' + hex(value, 2 * size));
        // Low byte first, so the word 050Fh sent to 3CEh puts 0Fh in the index port and then 05h
        // in the data port, 3CFh.
        for (int i = 0; i < size; ++i) card_.write_port(port + i, value >> 8 * i);
    }

    // ---- Time

    bool may_execute() override {
        if (in_hook_) {
            if (cpu_.R_CS == TIMER_RETURN >> 16) return false;
            if (!(cpu_.R_FLG & F_IF)) ++outcome_.masked_hook_instructions;
        } else {
            // Compared before each instruction, so a change is logged ahead of whatever the next
            // instruction does. A tick that falls due under cli waits for sti.
            if (const bool enabled = cpu_.R_FLG & F_IF; enabled != interrupts_enabled_) {
                interrupts_enabled_ = enabled;
                log_.add(enabled ? "sti" : "cli");
            }
            const bool tick_is_due = interrupts_enabled_ && outcome_.instructions >= next_tick_;
            if (ended() || tick_is_due) return false;
        }
        if (++outcome_.instructions > INSTRUCTION_LIMIT) throw Fault("the program does not end");
        return true;
    }

    void timer_tick() {
        ++tick_count_;
        if (tick_vector_ != RESIDENT_HOOK) {
            for (int i = 0; i < ticks_at_once_; ++i) call_hook();
        }
        // Counted from the end of the hook, so its instructions do not shorten the program's next
        // stretch.
        next_tick_ = outcome_.instructions + INSTRUCTIONS_A_TICK;
    }

    void call_hook() {
        if (outcome_.hooked_ticks == 0) outcome_.screen = card_.frame();
        const Registers interrupted = cpu_;
        // Must precede the pushes below, for write_byte admits the timer's stack only while this
        // is set.
        in_hook_ = true;

        enter(tick_vector_ >> 16, tick_vector_, TIMER_STACK_SEGMENT, TIMER_STACK_BYTES);
        // Taken before the pushes: iret pops the same six bytes, so a hook that leaves its stack
        // unbalanced is caught by ESP.
        const auto before = kept_registers();
        cpu_.R_SP -= 6;
        write_memory(stack_address(), 4, TIMER_RETURN);
        write_memory(stack_address() + 4, 2, cpu_.R_FLG);
        processor_.run();
        if (kept_registers() != before) throw Fault("the tick hook changed a register");

        in_hook_ = false;
        cpu_ = interrupted;
        ++outcome_.hooked_ticks;
    }

    std::vector<uint32_t> kept_registers() const {
        return {cpu_.R_EAX, cpu_.R_EBX, cpu_.R_ECX, cpu_.R_EDX, cpu_.R_ESI, cpu_.R_EDI, cpu_.R_EBP,
                cpu_.R_ESP, cpu_.R_DS,  cpu_.R_ES,  cpu_.R_FS,  cpu_.R_GS,  cpu_.R_SS};
    }

    // ---- Services

    void software_interrupt(uint8_t number) override {
        // Built before the service runs, because the answer overwrites AX.
        const std::string name =
            (number == WINDOW_FUNCTION_INTERRUPT ? "call" : "int" + hex(number, 2)) + ':' +
            hex(cpu_.R_AX, 4);
        if (!in_hook_) log_.add(name);

        if (number == 0x10 || number == WINDOW_FUNCTION_INTERRUPT) return video_service();
        switch (number << 8 | cpu_.R_AH) {
        case 0x16'00:
            return read_key();
        case 0x16'01:
            return check_key();
        case 0x1A'00:
            cpu_.R_AL = 0;
            cpu_.R_CX = tick_count_ >> 16;
            cpu_.R_DX = tick_count_;
            return;
        case 0x21'09:
            return print(cpu_.R_DS_BASE + cpu_.R_DX);
        case 0x21'25:
            vector(cpu_.R_AL) = cpu_.R_DS << 16 | cpu_.R_DX;
            // So that a wait takes the same ticks however long the way to it was.
            next_tick_ = outcome_.instructions + INSTRUCTIONS_A_TICK;
            return;
        case 0x21'35:
            processor_.load_segment(R_ES_INDEX, vector(cpu_.R_AL) >> 16);
            cpu_.R_BX = vector(cpu_.R_AL);
            return;
        case 0x21'4C:
            outcome_.exit_code = cpu_.R_AL;
            return;
        case 0x21'62:
            cpu_.R_BX = PREFIX_SEGMENT;
            return;
        default:
            throw Fault("unknown service " + name);
        }
    }

    // The worst of video BIOSes: it destroys every register that carries no answer.
    void video_service() {
        VideoCall call{cpu_.R_AX, cpu_.R_BX, cpu_.R_CX, cpu_.R_DX};
        card_.video_service(call);
        // DI is needed before dirty_registers destroys it. write_byte keeps the BIOS's answer out
        // of the log and the store count, yet still objects to a buffer in the wrong place.
        uint32_t address = cpu_.R_ES_BASE + cpu_.R_DI;
        for (const uint8_t value : call.buffer) write_byte(address++, value);

        const bool answers_in_bx = cpu_.R_AH == 0x12;
        dirty_registers();
        cpu_.R_AX = call.ax;
        if (answers_in_bx) cpu_.R_BX = call.bx;
    }

    void read_key() {
        // A program that blocks gets the first key whatever its tick says; only check_key looks at
        // that.
        if (keys_.empty()) throw Fault("the program waits for a key that never comes");
        outcome_.screen = card_.frame();
        report_first_key();
        keys_.pop_front();
    }

    void check_key() {
        // A set zero flag means no key, and AX then holds dirt. A key that is due clears the flag
        // but stays in the queue until read_key takes it.
        cpu_.R_FLG |= F_ZF;
        cpu_.R_AX = DIRT & 0xFFFF;
        if (keys_.empty() || keys_.front().tick > outcome_.hooked_ticks) return;
        cpu_.R_FLG &= ~F_ZF;
        report_first_key();
    }

    void report_first_key() {
        constexpr uint8_t SOME_SCAN_CODE = 0x3B;
        cpu_.R_AX = SOME_SCAN_CODE << 8 | keys_.front().character;
    }

    void print(uint32_t address) {
        while (ram_.at(address) != '$') outcome_.console += ram_[address++];
        cpu_.R_AL = '$';
    }

    uint32_t& vector(uint8_t number) {
        if (number != 0x1C) throw Fault("unknown vector " + hex(number, 2));
        return tick_vector_;
    }

    Card& card_;
    // Has to be declared before cpu_, which refers to the registers inside it.
    Processor processor_{*this};
    Registers& cpu_ = processor_.registers();
    Bytes ram_ = Bytes(MEGABYTE);
    std::deque<Key> keys_;
    int ticks_at_once_;
    Log log_;
    Outcome outcome_;

    uint32_t image_bytes_ = 0;
    uint32_t tick_vector_ = RESIDENT_HOOK;
    // Two ticks on, the low word wraps and carries: CX:DX goes from 0001:FFFE to 0002:0000.
    uint32_t tick_count_ = 0x0001'FFFE;
    uint64_t next_tick_ = INSTRUCTIONS_A_TICK;
    bool interrupts_enabled_ = true;
    bool in_hook_ = false;
};

}  // namespace

Outcome run(Card& card, const Bytes& executable, const User& user) {
    return Pc(card, user).run(executable);
}

}  // namespace model
