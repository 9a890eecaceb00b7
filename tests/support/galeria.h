#pragma once
// The fit check's covering rule over the gallery: what a student must read
// or type in that lies under the gallery.
#include <string>
#include <vector>

class QWidget;

namespace prueba {

// Each label, box and editor text the gallery's frame covers, as
// "window.control 'text'": in the windows of the main window's workspace
// (less what windows in front of them hide there) and in the program's
// other windows. Empty while the gallery is hidden.
std::vector<std::string> bajoLaGaleria(const QWidget* galeria);

} // namespace prueba
