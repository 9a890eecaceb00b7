#pragma once
// The toolkit's own words in the program's language: the buttons of the
// message and input boxes, the file, font and colour dialogs, the right-click
// menus of the text boxes, the window frames' menus. Spanish loads the
// toolkit's Spanish translation (Debian's qt6-translations-l10n); English
// speaks the toolkit's own English. The program's own texts are not touched.
#include <QString>

namespace plat {

// Puts the toolkit's words in the language of IdiomaIngles. Cheap when they
// already are. False, with the reason in *motivo, when the Spanish
// translation cannot be loaded: the toolkit then speaks English.
bool IdiomaDelToolkit(QString* motivo = nullptr);

// The file with the toolkit's Spanish words.
QString ArchivoToolkitEspanol();

} // namespace plat
