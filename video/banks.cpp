#include "video/banks.h"

#include "video/adapter.h"
#include "video/chipsets.h"
#include "video/machine/interrupts.h"
#include "video/vesa.h"

namespace {

// Tseng and Oak keep a bank for reading and one for writing in the halves of a byte.
uint8_t in_both_halves(uint8_t bank) {
    return (bank & 0x0F) * 0x11;
}

void select_paradise_bank(uint8_t bank) {
    write_register(GRAPHICS_INDEX, PARADISE_LOCK, PARADISE_UNLOCKED);
    write_register(GRAPHICS_INDEX, PARADISE_BANK, bank * PARADISE_GRANULES_PER_BANK);
}

// Here and on the Trident an index is written and then read through: an interrupt handler must not
// change it in between.
void select_ati_bank(uint8_t bank) {
    mask_interrupts();
    const uint8_t other_bits = read_register(ati_extended_port, ATI_BANK) & ~ATI_BANK_BITS;
    write_register(ati_extended_port, ATI_BANK, other_bits | bank << ATI_BANK_SHIFT);
    unmask_interrupts();
}

void select_trident_bank(uint8_t bank) {
    mask_interrupts();
    const uint8_t miscellaneous = read_register(GRAPHICS_INDEX, GRAPHICS_MISCELLANEOUS);
    write_register(GRAPHICS_INDEX, GRAPHICS_MISCELLANEOUS, miscellaneous | MAP_64K_WINDOW);
    // Reading the version switches the chip to the register set that holds the bank.
    read_register(SEQUENCER_INDEX, TRIDENT_VERSION);
    write_register(SEQUENCER_INDEX, TRIDENT_BANK, bank ^ TRIDENT_INVERTED_BIT);
    unmask_interrupts();
}

void select_tseng_bank(uint8_t bank) {
    unlock_tseng(COLOUR_BASE + MODE_CONTROL);
    write_port(TSENG_SEGMENT_SELECT, in_both_halves(bank));
}

void select_oak_bank(uint8_t bank) {
    write_register(OAK_INDEX, OAK_BANK, in_both_halves(bank));
}

}  // namespace

void switch_bank(uint8_t bank) {
    current_bank = bank;
    switch (adapter_code) {
    case ADAPTER_PARADISE:
        return select_paradise_bank(bank);
    case ADAPTER_ATI:
        return select_ati_bank(bank);
    case ADAPTER_TRIDENT:
        return select_trident_bank(bank);
    case ADAPTER_TSENG:
        return select_tseng_bank(bank);
    case ADAPTER_OAK:
        return select_oak_bank(bank);
    case ADAPTER_VESA:
        return select_vesa_bank(bank);
    default:
        return;
    }
}
