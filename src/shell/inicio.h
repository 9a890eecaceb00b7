#pragma once
// Start-up of the program.
namespace shell {
// Reads the settings, fixes the number locale, opens the maximised main
// window with its strip, the start-up designer and the gallery.
void Main();
} // namespace shell
