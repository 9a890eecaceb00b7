#pragma once
// The report-editor protocol, as the designers use it for their report icon:
//
//   editores::EditorInformes* e = editores::EditorInformesActual();
//   if (!e->InformeEnUso) {          // nobody has worked on the sheet yet
//       e->Show();
//       e->WindowState(0);           // normal
//       e->txtEdit->setPlainText(hoja);
//   } else {
//       // ask before overwriting, or only e->Show()
//   }
//
// EditorInformesActual() is the default window of the Spanish report editor
// frmEdito2 while the program speaks Spanish and of the English one frmEdito3
// while it speaks English; it is created on first use (loading the guide that
// shell::ArchivoEditor names, which the sheet then replaces) and stays hidden
// until shown. Writing txtEdit marks the document changed, so leaving the
// editor through New, Open or Exit asks whether to save it.
#include "editors/editor.h"

namespace editores {

using EditorInformes = EditorTexto;

// The report editor of the current language (created on first use).
EditorInformes* EditorInformesActual();
// The report editor of the current language only if it exists, else nullptr.
EditorInformes* EditorInformesSiExiste();

} // namespace editores
