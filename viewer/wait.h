// The timed wait.
#pragma once

// Waits `wait_setting` seconds. Under /KEY a key ends the wait and becomes the exit code.
void wait_seconds();
