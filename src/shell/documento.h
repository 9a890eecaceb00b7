#pragma once
// The circuit document interface: what the shell's File menu asks of the
// designer window in front. Every designer implements it (through the
// designer framework's base); a child window without it (an editor) makes
// Save and Save as do nothing.
#include <QString>

class QWidget;

namespace shell {

class DocumentoCircuito {
public:
    virtual ~DocumentoCircuito() = default;

    // The open dialog failed or was cancelled.
    virtual bool OperCancelo() const = 0;
    virtual void setOperCancelo(bool fOperCanceloA) = 0;
    // The file dialog filter in the current language ("description|*.EXT").
    virtual QString MiFiltro() const = 0;
    virtual bool modificado() const = 0;
    virtual void setModificado(bool fModificadoA) = 0;
    // Reads the file NombreArchivo into the window.
    virtual void Abrir() = 0;
    // Writes Datos() to NombreArchivo. False when the write failed (the
    // student has been told why and the design stays marked changed).
    virtual bool Guardar() = 0;
    // The whole design as file text.
    virtual QString Datos() const = 0;
    // Asks for a file name to save under. False when cancelled (nothing changes).
    virtual bool CDL_GuardarDatos() = 0;
    // Asks for a file and opens it; on failure sets OperCancelo and closes the window.
    virtual void CDL_AbrirDatos() = 0;
    virtual QString NombreArchivo() const = 0;
    virtual void setNombreArchivo(const QString& sNombreArchivoA) = 0;
};

// The document interface of a window (or of the widget inside an MDI
// sub-window), or nullptr when it has none.
DocumentoCircuito* documentoDe(QWidget* w);

} // namespace shell
