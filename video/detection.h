// Telling the four standard adapters apart.
#pragma once

// Sets `adapter_code` to VGA, EGA, CGA, Hercules or none. Interrupts must be enabled.
void detect_adapter();
