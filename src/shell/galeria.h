#pragma once
// The gallery of possible designs: a small tool window with one picture
// button per circuit family, the two bypassed variants of the common-emitter
// stage, the lettered button and the guide-editor button. Pointing at a
// button describes the circuit on the main window's side panel; clicking
// opens a designer. Closing it ends the program (after every open designer
// has had its chance to save).
#include "platform/eventos.h"
#include "shell/tira.h"

#include <QLabel>
#include <QWidget>
#include <array>

namespace shell {

class Form16 : public QWidget {
    Q_OBJECT
public:
    Form16();
    ~Form16() override;

    std::array<BotonImagen*, 12> imgButton{};
    std::array<Marco*, 13> Shape1{};
    BotonImagen* Image1 = nullptr;  // the electrolytic capacitor: fully bypassed stage
    QLabel* image2 = nullptr;       // thumbnail of the partly bypassed stage
    QLabel* lblButton = nullptr;
    BotonImagen* Image29 = nullptr;

    void Form_Load();
    void Form_Activate();
    void Form_Deactivate();
    void Form_MouseMove();
    void imgButton_MouseMove(int Index, int Button, int Shift, double X, double Y);
    void imgButton_MouseDown(int Index);
    void imgButton_MouseUp(int Index);
    void imgButton_Click(int Index);
    void Image1_MouseMove();
    void image2_MouseMove();
    void Image1_Click();
    void image2_Click();
    void lblButton_MouseMove();
    void lblButton_MouseDown();
    void lblButton_MouseUp();
    void lblButton_Click();
    void Image29_MouseMove();
    void Image29_Click();
    // The exit question; true when the program ended.
    bool Form_QueryUnload();
    void GuardarPredeterminados();

    // Descriptions on the side panel (index 0..11) and the empty panel.
    void PresentarCircuito(int Index, int Button = 0, int Shift = 0, double X = 0, double Y = 0);
    void TodosLosCircuitos(int Button = 0, int Shift = 0, double X = 0, double Y = 0);

    void NuevoDiferencialSimple();
    void NuevoDiferencialCompuesto();
    void NuevoBaseComun();
    void NuevoFuenteCorriente();
    void NuevoParafase();
    void NuevoColectorComun();
    void NuevoClaseADarlington();
    void NuevoClaseASimple();
    void NuevoClaseB();
    void NuevoClaseBDarlington();
    void NuevoEmisorComun();

    // The lock that tells whether another copy of the program runs for the
    // same user. Tests point it elsewhere; the first gallery of a run takes
    // it for the run. An empty path means this user's own lock.
    static void usarCandado(const QString& ruta);
    static QString rutaCandadoDelUsuario();
    static bool otraInstanciaEnMarcha();

    plat::ModeloEventos ev{this};

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void descripcionDesacoplo(int cual);
    void abrir(const char* itemNuevo, bool ocultarPanel);
    bool cargado_ = false;
    bool terminando_ = false;
};

} // namespace shell
