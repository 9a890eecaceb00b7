// The menu bar: every caption in both languages, the language items, the
// default-language items and what the exit stores, and the activation.
#include "apoyo.h"

#include "platform/aplicacion.h"
#include "platform/twips.h"

#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

using namespace prueba_shell;
using plat::IdiomaIngles;

namespace {

// One row of kMenus: the action's object name, the name of the menu that holds it, and the caption
// expected in Spanish and in English. An empty parent string marks a menu-bar item; contenedor and
// the order check both rely on that.
struct Fila { const char* nombre; const char* padre; const char* es; const char* en; };

// The menu tree as the program must show it: name, parent, Spanish and
// English caption ("-" a separator line).
const Fila kMenus[] = {
    {"mnuArchivo", "", "&Archivo", "&Archive"},
    {"mnuCirc", "mnuArchivo", "&Nuevos", "New"},
    {"mnuDif", "mnuCirc", "&Diferenciales", "Differential"},
    {"uno", "mnuDif", "Diferencial &Simple", "Long Tail Pairs"},
    {"Dos", "mnuDif", "Diferencial &Compuesto", "Long Tail Pairs Compound"},
    {"mnuBasCom", "mnuCirc", "&Base Común", "Common Base"},
    {"tres", "mnuBasCom", "Base &Común", "Common Base"},
    {"cuatro", "mnuBasCom", "&Fuente de Corriente", "D.C. Source"},
    {"mnuColCom", "mnuCirc", "&Colector Común", "Common Collector"},
    {"cinco", "mnuColCom", "&Parafase", "Paraphase"},
    {"seis", "mnuColCom", "&Colector Común", "Common Collector"},
    {"mnuPota", "mnuCirc", "&Potencia Clase A", "Power Class A"},
    {"siete", "mnuPota", "Clase A - &Darlington", "(Class A Darlington)"},
    {"ocho", "mnuPota", "Clase A &Simple", "Class A - Simple"},
    {"mnuPotB", "mnuCirc", "&Potencia Clase B", "Power Class B"},
    {"nueve", "mnuPotB", "Clase B &Simple", "Class B Simple"},
    {"diez", "mnuPotB", "Clase B - &Darlington", "Class B Darlington"},
    {"mnuEmCom", "mnuCirc", "&Emisor Común", "Common Emitter"},
    {"once", "mnuEmCom", "&Emisor Común", "Common Emitter"},
    {"mnuRealten", "mnuEmCom", "&Realimentado por Tensión", "Feedback for Voltage"},
    {"doce", "mnuRealten", "Circuito &Simple", "Circuits Simple"},
    {"trece", "mnuRealten", "Circuito &Estable", "Circuits Stable"},
    {"mnuFile(0)", "mnuArchivo", "A&brir", "Open"},
    {"mnudifB", "mnuFile(0)", "&Diferenciales", "Differential"},
    {"unoB", "mnudifB", "Diferencial &Simple", "Long Tail Pairs"},
    {"dosB", "mnudifB", "Diferencial &Compuesto", "Long Tail Pairs Compound"},
    {"mnuBasComB", "mnuFile(0)", "&Base Común", "Common Base"},
    {"tresB", "mnuBasComB", "&Base Común", "Common Base"},
    {"cuatroB", "mnuBasComB", "&Fuente de Corriente", "D.C. Source"},
    {"mnuColComB", "mnuFile(0)", "C&olector Común", "Common Collector"},
    {"cincoB", "mnuColComB", "&Parafase", "Paraphase"},
    {"seisB", "mnuColComB", "&Colector Común", "Common Collector"},
    {"mnuPotaB", "mnuFile(0)", "&Potencia Clase A", "Power Class A"},
    {"sieteB", "mnuPotaB", "Clase A - &Simple", "Class A - Simple"},
    {"ochoB", "mnuPotaB", "Clase A - &Darlington", "(Class A Darlington)"},
    {"mnuPotbB", "mnuFile(0)", "&Potencia Clase B", "Power Class B"},
    {"nueveB", "mnuPotbB", "Clase B &Simple", "Class B Simple"},
    {"diezB", "mnuPotbB", "Clase B - &Darlington", "Class B Darlington"},
    {"mnuEmComB", "mnuFile(0)", "E&misor Común", "Common Emitter"},
    {"onceB", "mnuEmComB", "&Emisor Común", "Common Emitter"},
    {"mnuEmisor", "onceB", "Emisor Común", "Emisor Común"},
    {"mnuDesac", "onceB", "Totalmente Desacoplado", "Totalmente Desacoplado"},
    {"MnuParc", "onceB", "Parcialmente  Desacoplado", "Parcialmente  Desacoplado"},
    {"mnuRealTenB", "mnuEmComB", "&Realimentado por Tensión", "Feedback for Voltage"},
    {"doceB", "mnuRealTenB", "Circuito &Simple", "Circuits Simple"},
    {"treceB", "mnuRealTenB", "Circuito &Estable", "Circuits Stable"},
    {"mnuFile(1)", "mnuArchivo", "&Salvar", "Save"},
    {"mnuFile(2)", "mnuArchivo", "Sa&lvar como", "Save as"},
    {"mnuFile(3)", "mnuArchivo", "&Cerrar", "Close"},
    {"sep", "mnuArchivo", "-", "-"},
    {"mnuSalir2", "mnuArchivo", "&Irse (Sin salvar)", "&Exit (No save)"},
    {"mnuVer", "", "&Ventana", "&Window"},
    {"mnuCas", "mnuVer", "&Cascada", "Cascade"},
    {"mnuHoriz", "mnuVer", "&Horizontal", "&Horizontal"},
    {"mnuVert", "mnuVer", "&Vertical", "&Vertical"},
    {"mnuTools", "", "&Herramientas", "&Tools"},
    {"mnuEdit", "mnuTools", "Edit", "Edit"},
    {"mnuImpor", "mnuTools", "&Importar", "Import"},
    {"mnuOp", "", "&Opciones", "&Options"},
    {"mnuid", "mnuOp", "&Idioma", "Language"},
    {"mnuIng", "mnuid", "&Ingles", "English"},
    {"mnuEsp", "mnuid", "&Español", "Spain"},
    {"mnuBarra", "mnuOp", "&Barra de Circuitos", "Circuit Bar"},
    {"mnuBaja", "mnuBarra", "&Baja Potencia", "Fixed"},
    {"mnuFlotante", "mnuBarra", "&Alta Potencia", "Float"},
    {"sep2", "mnuOp", "-", "-"},
    {"mnuPrederminados", "mnuOp", "&Predeterminar", "Default"},
    {"mnuPredet(0)", "mnuPrederminados", "&Lenguaje", "Language"},
    {"mnuLenguaje(0)", "mnuPredet(0)", "&Ingles", "English"},
    {"mnuLenguaje(1)", "mnuPredet(0)", "&Español", "Spanish"},
    {"mnuPredet(1)", "mnuPrederminados", "&Pantalla", "Screen"},
    {"mnuScreen(1)", "mnuPredet(1)", "&Solo Barra ", "Only  Bar"},
    {"mnuayu", "", "A&yuda", "&Help"},
    {"mnuayuda", "mnuayu", "&Ayuda", "Help"},
    {"mnuvac", "mnuayu", "&Acerca de...", "About..."},
    {"mnuAcerca", "mnuvac", "&Autor", "Author"},
    {"mnuActu", "mnuvac", "&Contactar", "New design"},
    {"mnuProy", "mnuvac", "&Proyecto", "&Project"},
    {"mnudise", "", "&Diseños", "&Designs"},
};

// Items whose caption compararCaptions takes from the Spanish column even in English. Their
// English column repeats the Spanish text, so the table and this list agree either way.
const char* const kFijos[] = {"mnuEmisor", "mnuDesac", "MnuParc", "mnuEdit"};

// A linear, case-sensitive match of an object name against kFijos, so "MnuParc" matches only with
// its capital M.
bool esFijo(const QString& n) {
    for (const char* f : kFijos)
        if (n == QLatin1String(f)) return true;
    return false;
}

// The menu (or the menu bar) that holds an action.
QWidget* contenedor(shell::MDIForm1* m, const Fila& f) {
    // An empty parent string marks a top-level item, which the menu bar holds. Any other parent is
    // looked up by name and may come back null, which the caller asserts.
    if (!*f.padre) return m->menuBar();
    return m->menu(QString::fromUtf8(f.padre));
}

// Walks kMenus in order and checks each action's caption for one language. A failing ASSERT here
// ends only this helper, not the calling test. Rows whose Spanish column is "-" only have to be
// separators and skip the caption check.
void compararCaptions(shell::MDIForm1* m, bool ingles) {
    for (const Fila& f : kMenus) {
        const QString n = QString::fromUtf8(f.nombre);
        QAction* a = m->item(n);
        ASSERT_NE(a, nullptr) << f.nombre;
        if (QString::fromUtf8(f.es) == "-") {
            EXPECT_TRUE(a->isSeparator()) << f.nombre;
            continue;
        }
        // The English column is used only when English is asked for and the item isn't fixed. In
        // English "mnuCirc" must read "New", while "mnuEdit" reads "Edit" in both languages.
        const char* esperado = (ingles && !esFijo(n)) ? f.en : f.es;
        EXPECT_EQ(a->text(), QString::fromUtf8(esperado)) << f.nombre << (ingles ? " (English)" : " (Spanish)");
    }
}

// Holds no state of its own; every test works on the main window m that ConPrincipal provides.
class Menus : public ConPrincipal {};

} // namespace

// Runs on a freshly built window, with no Load call. Every table row must exist, sit in its
// parent's action list and have no keyboard shortcut.
TEST_F(Menus, TreeHasEveryItemUnderItsParentInOrder) {
    for (const Fila& f : kMenus) {
        QAction* a = m->item(QString::fromUtf8(f.nombre));
        ASSERT_NE(a, nullptr) << f.nombre;
        QWidget* padre = contenedor(m, f);
        ASSERT_NE(padre, nullptr) << f.padre;
        EXPECT_TRUE(padre->actions().contains(a)) << f.nombre << " under " << f.padre;
        EXPECT_TRUE(a->shortcut().isEmpty()) << f.nombre;
    }
    // Order inside each menu is the order of the table.
    std::map<QString, QList<QAction*>> porPadre;
    // Appending in table order gives, for each parent, the exact list expected; the empty key
    // collects the menu-bar items.
    for (const Fila& f : kMenus) porPadre[QString::fromUtf8(f.padre)] << m->item(QString::fromUtf8(f.nombre));
    for (const auto& [padre, lista] : porPadre) {
        // The cast gives both branches of the conditional the common type QWidget*.
        QWidget* w = padre.isEmpty() ? static_cast<QWidget*>(m->menuBar()) : m->menu(padre);
        // Compares whole lists, so an extra action, a missing one or a different order each fail.
        EXPECT_EQ(w->actions(), lista) << padre.toStdString();
    }
    // Designs is a menu-bar item without a drop-down.
    EXPECT_EQ(m->item("mnudise")->menu(), nullptr);
}

TEST_F(Menus, NoCheckMarkWhenCreated) {
    // Construction alone leaves every item unchecked, language and default-language items
    // included; the later tests see marks only after Load or a handler has run.
    for (const Fila& f : kMenus) EXPECT_FALSE(m->item(QString::fromUtf8(f.nombre))->isChecked()) << f.nombre;
}

TEST_F(Menus, SpanishCaptions) {
    // Runs Load and then Activate, leaving IdiomaIngles untouched; the expected Spanish captions
    // show it is false here. The title is compared exactly, leading space included.
    m->MDIForm_Load();
    m->MDIForm_Activate();
    compararCaptions(m, false);
    EXPECT_EQ(m->windowTitle(), " El que no sabe dar, no sabe vivir...");
}

TEST_F(Menus, EnglishStartShowsTheEnglishTree) {
    // The language is set before Load, so Load and Activate build the English tree. The two
    // circuit-bar items and the language marks are also checked by name, beyond the table.
    IdiomaIngles = true;
    m->MDIForm_Load();
    m->MDIForm_Activate();
    compararCaptions(m, true);
    EXPECT_EQ(m->item("mnuBaja")->text(), "Fixed");
    EXPECT_EQ(m->item("mnuFlotante")->text(), "Float");
    EXPECT_EQ(m->windowTitle(), "Who doesn't know how to give, doesn't know how to live... ");
    EXPECT_TRUE(m->item("mnuIng")->isChecked());
    EXPECT_FALSE(m->item("mnuEsp")->isChecked());
}

TEST_F(Menus, LanguageItemsSwitchEveryCaptionAtOnce) {
    m->MDIForm_Load();
    m->MDIForm_Activate();
    // pulsar on the English item sets IdiomaIngles and recaptions the whole tree and the title
    // labels in one step; mnuEsp itself then reads "Spain".
    m->pulsar("mnuIng");
    EXPECT_TRUE(IdiomaIngles);
    compararCaptions(m, true);
    EXPECT_TRUE(m->item("mnuIng")->isChecked());
    EXPECT_FALSE(m->item("mnuEsp")->isChecked());
    EXPECT_EQ(m->item("mnuEsp")->text(), "Spain");
    EXPECT_EQ(m->Label3->text(), "Design and Analysis of: ");
    m->pulsar("mnuEsp");
    EXPECT_FALSE(IdiomaIngles);
    compararCaptions(m, false);
    EXPECT_FALSE(m->item("mnuIng")->isChecked());
    EXPECT_TRUE(m->item("mnuEsp")->isChecked());
    // The current language again: same captions, the other steps run too.
    registrarFalsa("Form14", [] { return new QWidget; });
    // Form14 is a plain QWidget made by the factory registered above. Showing it and Picture3 lets
    // the next click prove that choosing the current language again still hides both, while the
    // captions stay as they were.
    QWidget* tabla = shell::ventanaPredeterminada("Form14");
    tabla->show();
    m->Picture3->show();
    m->pulsar("mnuEsp");
    compararCaptions(m, false);
    EXPECT_TRUE(tabla->isHidden());
    EXPECT_TRUE(m->Picture3->isHidden());
}

TEST_F(Menus, TitleLabelsFollowTheLanguage) {
    // Activate alone, without Load, captions the title labels. Label2's credit must be four lines
    // split by bare newlines, with no carriage returns; Label35 reads the same in both languages.
    m->MDIForm_Activate();
    EXPECT_EQ(m->Label35->text(), "Velmora");
    EXPECT_EQ(m->Label3->text(), QString::fromUtf8("Diseño y Análisis de : "));
    EXPECT_EQ(m->Label4->text(), QString::fromUtf8("Software de Análisis y Diseño"));
    QStringList credito = m->Label2->text().split('\n');
    ASSERT_EQ(credito.size(), 4);
    EXPECT_EQ(credito[0], QString::fromUtf8("Software Didáctico para Escuelas Técnicas "));
    EXPECT_FALSE(m->Label2->text().contains('\r'));
    IdiomaIngles = true;
    m->MDIForm_Activate();
    EXPECT_EQ(m->Label35->text(), "Velmora");
    EXPECT_EQ(m->Label3->text(), "Design and Analysis of: ");
    EXPECT_EQ(m->Label4->text(), "Software of Analysis and Design ");
    credito = m->Label2->text().split('\n');
    ASSERT_EQ(credito.size(), 4);
    EXPECT_EQ(credito[0], "Didactic software for Technical Schools ");
}

TEST_F(Menus, ActivationByTheWindowSystemRecaptions) {
    // Form14 is registered as a plain QWidget, so the table window that activation hides can be
    // shown and then checked.
    registrarFalsa("Form14", [] { return new QWidget; });
    m->MDIForm_Load();
    prueba::mostrarYEsperar(m);
    EXPECT_EQ(m->item("mnuArchivo")->text(), "&Archivo");
    // Another top-level window takes the activation; the language changes
    // meanwhile; the main window gets the activation back.
    QWidget otra;
    // Showing a second top-level window takes the activation from m. The assertion makes sure the
    // later activateWindow is a real change of active window.
    otra.resize(200, 100);
    prueba::mostrarYEsperar(&otra);
    ASSERT_FALSE(m->isActiveWindow());
    // The language changes while m is inactive. Only the returning activation can bring the
    // English captions, the title, the mnuIng mark, and the hiding of Form14 and Picture12.
    IdiomaIngles = true;
    QWidget* tabla = shell::ventanaPredeterminada("Form14");
    tabla->show();
    m->Picture12->show();
    m->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m));
    EXPECT_EQ(m->item("mnuArchivo")->text(), "&Archive");
    EXPECT_EQ(m->windowTitle(), "Who doesn't know how to give, doesn't know how to live... ");
    EXPECT_TRUE(m->item("mnuIng")->isChecked());
    EXPECT_TRUE(tabla->isHidden());
    EXPECT_TRUE(m->Picture12->isHidden());
}

TEST_F(Menus, ActivationCreatesTheResistorTableHidden) {
    registrarFalsa("Form14", [] { return new QWidget; });
    // Precondition: no Form14 exists yet, so the one found afterwards must have been created by
    // Activate.
    ASSERT_EQ(shell::ventanaPredeterminadaSiExiste("Form14"), nullptr);
    m->MDIForm_Activate();
    QWidget* tabla = shell::ventanaPredeterminadaSiExiste("Form14");
    ASSERT_NE(tabla, nullptr);
    EXPECT_TRUE(tabla->isHidden());
}

TEST_F(Menus, DefaultLanguageMarksFollowTheStartLanguage) {
    m->MDIForm_Load();
    // With IdiomaIngles false, Load checks index 1 (Spanish) of the default-language items; index
    // 0 is English.
    EXPECT_TRUE(m->item("mnuLenguaje(1)")->isChecked());
    EXPECT_FALSE(m->item("mnuLenguaje(0)")->isChecked());
    // descargar discards the default instance, so m is fetched again from instancia() and that
    // window is loaded with IdiomaIngles true.
    plat::Predeterminada<shell::MDIForm1>::descargar();
    IdiomaIngles = true;
    m = shell::MDIForm1::instancia();
    m->MDIForm_Load();
    EXPECT_TRUE(m->item("mnuLenguaje(0)")->isChecked());
    EXPECT_FALSE(m->item("mnuLenguaje(1)")->isChecked());
}

TEST_F(Menus, DefaultLanguageItemsMoveTheMarkAndRestoreThePreviousDefault) {
    m->MDIForm_Load();
    m->MDIForm_Activate();
    // Clicking a default-language item moves the check mark to it. It sets IdiomaIngles to the
    // language the previous mark stood for, without recaptioning. Trace: the mark starts on 1
    // (Spanish). Clicking 0 gives false. Clicking 0 again, with English now the previous mark,
    // gives true. Clicking 1 gives true, and clicking 1 again gives false.
    m->pulsar("mnuLenguaje(0)");
    EXPECT_TRUE(m->item("mnuLenguaje(0)")->isChecked());
    EXPECT_FALSE(m->item("mnuLenguaje(1)")->isChecked());
    EXPECT_FALSE(IdiomaIngles);  // the previous default was Spanish
    compararCaptions(m, false);  // no re-captioning
    m->pulsar("mnuLenguaje(0)");
    EXPECT_TRUE(IdiomaIngles);  // now the previous default is English
    compararCaptions(m, false);  // still no re-captioning
    m->pulsar("mnuLenguaje(1)");
    EXPECT_TRUE(m->item("mnuLenguaje(1)")->isChecked());
    EXPECT_FALSE(m->item("mnuLenguaje(0)")->isChecked());
    EXPECT_TRUE(IdiomaIngles);  // previous default English
    m->pulsar("mnuLenguaje(1)");
    EXPECT_FALSE(IdiomaIngles);
    // Index 2 matches neither item, so the marks and IdiomaIngles stay as the last click left
    // them.
    m->mnuLenguaje_Click(2);  // any other index: nothing
    EXPECT_TRUE(m->item("mnuLenguaje(1)")->isChecked());
    EXPECT_FALSE(IdiomaIngles);
}

TEST_F(Menus, ExitStoresTheDefaultLanguageMarksNotTheCurrentLanguage) {
    const QString app = plat::TituloPrograma();
    auto guardado = [&] { return plat::GetSetting(app, "Predeterminados", "fCastIng", "<none>"); };
    m->MDIForm_Load();
    m->pulsar("mnuIng");  // current language English, default still Spanish
    // fCastIng follows the default-language marks, not IdiomaIngles: the Spanish mark stores "0"
    // although the current language is English.
    m->GuardarPredeterminados();
    EXPECT_EQ(guardado(), "0");
    m->pulsar("mnuLenguaje(0)");
    m->GuardarPredeterminados();
    EXPECT_EQ(guardado(), "1");
    // Neither item checked: English.
    m->item("mnuLenguaje(0)")->setChecked(false);
    // With both marks cleared the stored value is "1", the same as for the English mark.
    m->item("mnuLenguaje(1)")->setChecked(false);
    m->GuardarPredeterminados();
    EXPECT_EQ(guardado(), "1");
    // The screen mode is stored from shell::ModoPantalla under the key Pantalla.
    shell::ModoPantalla = 1;
    m->GuardarPredeterminados();
    EXPECT_EQ(plat::GetSetting(app, "Predeterminados", "Pantalla"), "1");
}

TEST_F(Menus, ClickingTheMenuActionTogglesNothingByItself) {
    m->MDIForm_Load();
    m->MDIForm_Activate();
    // A real trigger of a check item: the handler decides the marks.
    m->item("mnuEsp")->trigger();
    // After a real trigger the marks are the ones the handler sets, not a plain toggle: mnuCas
    // stays checked after two triggers in a row.
    EXPECT_TRUE(m->item("mnuEsp")->isChecked());
    EXPECT_FALSE(m->item("mnuIng")->isChecked());
    m->item("mnuCas")->trigger();
    EXPECT_TRUE(m->item("mnuCas")->isChecked());
    m->item("mnuCas")->trigger();
    EXPECT_TRUE(m->item("mnuCas")->isChecked());
}

TEST_F(Menus, AMessageBoxClosingIsNoActivation) {
    m->MDIForm_Load();
    prueba::mostrarYEsperar(m);
    // A message box takes the activation and gives it back.
    QMessageBox caja(QMessageBox::Information, "t", "x", QMessageBox::Ok);
    caja.setModal(false);
    prueba::mostrarYEsperar(&caja);
    ASSERT_FALSE(m->isActiveWindow());
    // The language changes and Picture3 is shown while the box is active. When m becomes active
    // again after the box closes, the captions stay Spanish and Picture3 stays shown, so none of
    // the activation steps run.
    IdiomaIngles = true;
    m->Picture3->show();
    caja.hide();
    m->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m));
    EXPECT_EQ(m->item("mnuArchivo")->text(), "&Archivo");
    EXPECT_FALSE(m->Picture3->isHidden());
    // Another window of the program does activate it.
    QWidget otra;
    // When a plain QWidget of the program takes the activation and gives it back, the recaption
    // and the hiding of Picture3 do happen, with IdiomaIngles still true from above.
    prueba::mostrarYEsperar(&otra);
    m->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m));
    EXPECT_EQ(m->item("mnuArchivo")->text(), "&Archive");
    EXPECT_TRUE(m->Picture3->isHidden());
}
