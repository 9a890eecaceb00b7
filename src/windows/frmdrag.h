#pragma once
// Drag-and-run launcher: the student browses the disk and drags a file onto
// the picture of a computer; a bitmap is shown there, a program is started,
// and a file of the outside circuit simulator is opened in that simulator.
// A child window of the main window: showing the default instance puts it
// into the workspace (plat::Predeterminada<ventanas::frmDrag>::obtener()->show()).
//
// Programs are always started with an argument list, never through a shell,
// so a file name cannot change what runs. The simulator's location is the
// setting "Ewb32" of section "Predeterminados" (default c:\ewb50\Wewb32).
#include "platform/eventos.h"
#include "windows/comun.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QStringList>
#include <functional>

namespace ventanas {

// Starts a program detached with its arguments; true when it started. Tests
// install their own to record what would run.
using Lanzador = std::function<bool(const QString& programa, const QStringList& argumentos)>;
// Installs a launcher (nullptr: the real one) and returns the previous one.
Lanzador ponerLanzador(Lanzador l);
bool lanzarPrograma(const QString& programa, const QStringList& argumentos);

// The simulator's location (setting) and its default.
QString RutaSimulador();
inline constexpr const char* kRutaSimuladorPredeterminada = "c:\\ewb50\\Wewb32";

// Folder list: the subfolders of its path, ".." first.
class ListaCarpetas : public QListWidget {
    Q_OBJECT
public:
    explicit ListaCarpetas(QWidget* padre = nullptr);
    QString path() const { return path_; }
    // False when the folder cannot be read (the path stays as it was).
    bool setPath(const QString& carpeta);
signals:
    void cambio();
private:
    QString path_;
};

// File list: the files of its path matching its pattern ("*.bmp;*.exe;*.ewb",
// any case), and the selected one.
class ListaArchivos : public QListWidget {
    Q_OBJECT
public:
    explicit ListaArchivos(QWidget* padre = nullptr);
    QString path() const { return path_; }
    void setPath(const QString& carpeta);
    QString Pattern = QStringLiteral("*.bmp;*.exe;*.ewb");
    // The selected file's name, or empty.
    QString FileName() const;
    // Selects a file by name (false when it is not listed).
    bool seleccionar(const QString& nombre);
    std::function<void()> alEmpezarArrastre;
protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
private:
    QString path_;
    QPoint inicio_;
    bool presionado_ = false;
};

class frmDrag : public HijaMdi {
    Q_OBJECT
public:
    frmDrag();

    QComboBox* Drive1 = nullptr;
    ListaCarpetas* Dir1 = nullptr;
    ListaArchivos* File1 = nullptr;
    QWidget* Picture1 = nullptr;  // the computer
    QLabel* Image1 = nullptr;     // shows a dropped bitmap; receives the drop
    QLabel* Label1 = nullptr;     // instruction line

    void Form_Activate() override;
    void Drive1_Change();
    void Dir1_Change();
    // A file of File1 dropped on the computer.
    void Image1_DragDrop();

    // The full path of File1's selected file.
    QString rutaCompleta() const;

    plat::ModeloEventos ev{this};

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void aviso(const QString& linea1, const QString& linea2);
    void llenarUnidades();
};

} // namespace ventanas
