// The design steps of the common-emitter designer: what each input box does
// on Enter, Esc, leaving, focus, click and mouse over, written as step cards
// of the designer framework. The numbers and texts come from calculos.h and
// textos.h; this file only reads the controls, calls the step, writes the
// results back and moves the chain on.
#include "designers/form2/calculos.h"
#include "designers/form2/form2.h"
#include "designers/form2/textos.h"
#include "platform/dialogos.h"
#include "platform/idioma.h"
#include "platform/instancias.h"
#include "platform/numeros.h"
#include "platform/twips.h"
#include "shell/modulo.h"
#include "windows/comun.h"
#include "windows/form21.h"

#include <algorithm>

namespace disenos {

namespace {

namespace tx = ::form2::textos;
namespace lim = ::form2::limites;
using tx::Bilingue;

// Every numeric read of another box goes through this, so a step function gets the box text as
// parsed by plat::Val when the handler runs, not a value kept from when it was typed.
double val(const QLineEdit* c) { return plat::Val(c->text()); }

// The topic help window, loaded hidden when needed.
ventanas::Form21* ayudaTemas() { return plat::Predeterminada<ventanas::Form21>::obtener(); }

// Keeps the topic help window's current width, converted from pixels with plat::tw so both
// arguments are in twips, and changes only its height; Text7 asks for 1815 and Text18 for 7380.
void alturaAyuda(int altoTw) {
    auto* f = ayudaTemas();
    f->ponerTamanoTw(plat::tw(f->width()), altoTw);
}

// Copies the bounds into the card, so each card holds its own value rather than referring to the
// table entry.
void limites(PasoCaja& p, const ::form2::LimiteCaja& l) { p.limite = l; }

} // namespace

// Fills one PasoCaja per input box through paso(), then wraps the leave handlers of the line
// edits. The stored lambdas run long after this method returns, which is why the cards capture the
// local helpers by value with [=, this]; capturing them by reference would leave dangling
// references.
void Form2::describirPasos() {
    // ---- small helpers of the cards ----
    auto explica = [this](const Bilingue& b) { explicar(b.es, b.en); };
    auto indica = [this](const Bilingue& b) { indicar(b.es, b.en); };
    // Moves the focus without enabling the target, unlike siguiente; it is used where the student
    // is sent back to a box rather than moved on.
    auto enfocar = [this](QWidget* w) { ev.SetFocus(w); };
    // The next box of the chain: enabled, then focused.
    auto siguiente = [this](QWidget* w) {
        w->setEnabled(true);
        ev.SetFocus(w);
    };
    // Each index names one balloon: status[i] and Line[i] are hidden together.
    auto ocultar = [this](std::initializer_list<int> n) {
        for (int i : n) {
            status[i]->hide();
            Line[i]->hide();
        }
    };
    // Mouse-over cards first hide the neighbouring balloons with ocultar, so the earlier balloons
    // do not stay up next to this one.
    auto globo = [this](int n, const Bilingue& b) { mostrarGlobo(status[n], Line[n], b.es, b.en); };
    // Balloons stay hidden while a bootstrapping button is offered.
    auto reglaBootstrap = [this](std::initializer_list<int> n, bool tambienPicture7) {
        if (plat::Visible(Picture2) || (tambienPicture7 && plat::Visible(Picture7)))
            for (int i : n) {
                status[i]->hide();
                Line[i]->hide();
            }
    };
    // Used as `return imposible();`: when a step function gives no result, the message is shown
    // and the handler stops before writing any of that step's results.
    auto imposible = [] { mostrar(tx::kCalculoImposible); };
    // The chain moves the student forward by locking boxes. A disabled Qt widget does not take
    // focus, so a locked box stays unreachable until some step enables it again.
    auto deshabilitar = [](std::initializer_list<QWidget*> l) {
        for (QWidget* w : l) w->setEnabled(false);
    };

    // ------------------------------------------------------------ Text1 %dQIc
    {
        PasoCaja& p = paso(Text1);
        p.alEntrar = [=, this] {
            Picture6->show();
            Label21->hide();
            // Whether Text19 is enabled chooses kExplicacionFocoFinal over the first-step
            // explanation.
            explica(plat::Enabled(Text19) ? tx::t1::kExplicacionFocoFinal : tx::t1::kExplicacionFoco);
            indica(tx::t1::kInstruccionFoco);
            // Entering Text1 locks every later box, so the student has to advance one box at a
            // time again: each Enter or Esc step enables only the next box.
            deshabilitar({Text2, Text3, Text4, Voltaje, Text8, Text15, Text9, Text10, Text11, Text12, Text16, Text13,
                          Text14, Text5, Text6, Text7, Text21});
            RestaurarAyuda();
        };
        p.alClick = [this] {
            Picture11->show();
            Picture6->show();
            Label21->hide();
        };
        p.vacioEnter = vacio::A;
        p.enter = [=, this] {
            // Picture11 is shown by this box's click step. When it is up, Enter also hides it and
            // Picture10, sets the instruction and unloads the topic help window before moving on
            // to Text3.
            if (plat::Visible(Picture11)) {
                Picture10->hide();
                Picture11->hide();
                indica(tx::t1::kInstruccionEnter);
                Text3->setEnabled(true);
                ventanas::descargar<ventanas::Form21>();
            }
            siguiente(Text3);
        };
        p.escDefecto = QStringLiteral("10");
        // Esc toggles the pictures: with Picture11 up, Picture10 and Picture11 are hidden,
        // otherwise Picture10 is shown. Either way the chain goes on to Text3.
        p.esc = [=, this] {
            if (plat::Visible(Picture11)) {
                Picture10->hide();
                Picture11->hide();
            } else {
                Picture10->show();
            }
            indica(tx::t1::kInstruccionEnter);
            siguiente(Text3);
        };
        // Label24, which Text19's leave step fills, is hidden each time Text1 is left.
        p.antesDeSalir = [this] { Label24->hide(); };
        limites(p, lim::kText1Salir);
        // The order of the two tests matters. Example: with Picture10, Picture6 and Picture11 all
        // up, the first block hides Picture6, so the second test fails and Picture11 and Picture10
        // stay visible.
        p.alSalir = [this] {
            if (plat::Visible(Picture1) || plat::Visible(Picture10)) {
                if (plat::Visible(Picture6)) {
                    Picture6->hide();
                } else {
                    Picture1->show();
                    image2->show();
                }
            }
            if (plat::Visible(Picture6) && plat::Visible(Picture11)) {
                Picture6->hide();
                Picture11->hide();
                Picture10->hide();
                Picture1->hide();
            }
            // Resets the shared ambient temperature on every leave. Text3's entry step formats
            // this value into Text3, so a temperature typed before is replaced when the student
            // comes back through Text1.
            shell::TemperaturaAmbiente = 75;
        };
        p.alPasarRaton = [=, this] {
            ocultar({2, 3});
            globo(1, tx::t1::kGlobo);
            explica(tx::t1::kExplicacionMouse);
            indica(tx::t1::kInstruccionMouse);
            reglaBootstrap({1}, true);
        };
    }

    // ------------------------------------------------------------ Text3 T
    {
        PasoCaja& p = paso(Text3);
        p.alEntrar = [=, this] {
            // Every entry overwrites the box from shell::TemperaturaAmbiente, which Text1's leave
            // step sets to 75.
            Text3->setText(::form2::TextoTemperaturaAmbiente(shell::TemperaturaAmbiente.toDouble()));
            if (plat::Visible(Picture6)) {
                Picture6->hide();
                Picture1->hide();
                Picture10->hide();
            }
            // Text18 and Text19 are locked here; the steps further on enable them again with
            // siguiente.
            deshabilitar({Text18, Text19});
            Label24->hide();
            SSPanel1->show();
            explica(tx::t3::kExplicacionFoco);
            RestaurarAyuda();
        };
        p.alClick = [this] { RestaurarAyuda(); };
        p.vacioEnter = vacio::BCifra;
        p.enter = [=, this] {
            indica(tx::t3::kInstruccionEnter);
            siguiente(Text4);
        };
        p.escDefecto = QStringLiteral("70");
        p.esc = [=, this] {
            indica(tx::t3::kInstruccionEnter);
            ventanas::descargar<ventanas::Form21>();
            siguiente(Text4);
        };
        limites(p, lim::kText3Salir);
        p.alPasarRaton = [=, this] {
            ocultar({1, 3});
            globo(2, tx::t3::kGlobo);
            explica(tx::t3::kExplicacionMouse);
            indica(tx::t3::kExplicacionFoco);
            reglaBootstrap({2}, true);
        };
    }

    // ------------------------------------------------------------ Text4 dVbe
    {
        PasoCaja& p = paso(Text4);
        p.alEntrar = [=, this] {
            explica(tx::t4::kExplicacionFoco);
            RestaurarAyuda();
        };
        p.alClick = [this] { RestaurarAyuda(); };
        p.vacioEnter = vacio::BCifra;
        p.enter = [=, this] {
            siguiente(Text8);
            ventanas::descargar<ventanas::Form21>();
            indica(tx::t4::kInstruccionEnter);
        };
        p.escDefecto = QStringLiteral("2.5");
        p.esc = [=, this] {
            siguiente(Text8);
            indica(tx::t4::kInstruccionEsc);
        };
        // Voltaje and Text8 are enabled on every leave, whether or not the computation in alSalir
        // succeeds.
        p.antesDeSalir = [this] {
            Voltaje->setEnabled(true);
            Text8->setEnabled(true);
        };
        limites(p, lim::kText4Salir);
        p.alSalir = [=, this] {
            // SalirText4 combines this box's text with T (Text3) and %dQIc (Text1), so those boxes
            // must already hold the chain's values. Without an eres the message is shown and
            // neither ERes nor Voltaje changes.
            const auto r = ::form2::SalirText4(Text4->text(), val(Text3), val(Text1));
            if (!r.eres) return imposible();
            ERes = *r.eres;
            Voltaje->setText(r.voltaje);
        };
        p.alPasarRaton = [=, this] {
            ocultar({1, 2});
            globo(3, tx::t4::kGlobo);
            explica(tx::t4::kExplicacionMouse);
            indica(tx::t4::kGlobo);
            reglaBootstrap({3}, true);
        };
    }
    // Voltaje has no step card, only a mouse-over handler. It shows balloons 4 and 6 at once, the
    // value and its formula, and the bootstrapping rule hides both.
    ev.on(Voltaje).MouseMove = [=, this](int, int, double, double) {
        ocultar({3, 5});
        globo(4, tx::voltaje::kGlobo);
        globo(6, tx::voltaje::kFormula);
        explica(tx::voltaje::kExplicacion);
        reglaBootstrap({4, 6}, true);
    };

    // ------------------------------------------------------------ Text8 QIc
    {
        PasoCaja& p = paso(Text8);
        p.alEntrar = [=, this] {
            // Locks Text1, Text3 and Text4, the values that EnterText8, EscText8 and SalirText8
            // read below.
            deshabilitar({Text1, Text3, Text4});
            explica(tx::t8::kExplicacionFoco);
            RestaurarAyuda();
        };
        p.alClick = [this] { RestaurarAyuda(); };
        p.enter = [=, this] {
            // QIc is first clamped to kText8Enter and written back, so both the emitter branch and
            // EnterText8 see the clamped text.
            const auto a = ::form2::Acotar(lim::kText8Enter, Text8->text());
            Text8->setText(a.texto);
            // With emitter bias nothing is computed here: the chain detours to the negative supply
            // box Text21 and hides res, and Text21's Enter is what reaches Text15.
            if (EsPolarizadoPorEmisor()) {
                Text21->show();
                siguiente(Text21);
                res->hide();
                return;
            }
            const auto r = ::form2::EnterText8(Text8->text(), val(Text3), val(Text4), val(Text1));
            if (!r) return imposible();
            ERes = r->eres;
            res->setText(r->res_);
            statu17->setText(r->statu17);
            sta1->hide();
            status40->hide();
            res->show();
            statu17->show();
            Text15->show();
            siguiente(Text15);
            indica(tx::t8::kInstruccionEnter);
            status40->hide();
        };
        p.escDefecto = QStringLiteral("1");
        p.esc = [=, this] {
            if (EsPolarizadoPorEmisor()) {
                Label19->show();
                Text21->show();
                // The student types the negative supply there next.
                siguiente(Text21);
                res->hide();
                return;
            }
            // Unlike Enter, EscText8 gets no text from Text8, only T, dVbe and %dQIc.
            const auto r = ::form2::EscText8(val(Text3), val(Text4), val(Text1));
            if (!r) return imposible();
            ERes = r->eres;
            res->setText(r->res_);
            statu17->setText(r->statu17);
            sta1->hide();
            status40->hide();
            res->show();
            siguiente(Text15);
            indica(tx::t8::kInstruccionEsc);
            status40->hide();
            sta1->hide();
            res->show();
            statu17->show();
        };
        // On success the leave step rewrites Text8 itself, as well as ERes and Text15, so leaving
        // can change the QIc the student typed.
        p.alSalir = [=, this] {
            Text15->show();
            Text18->show();
            const auto r = ::form2::SalirText8(Text8->text(), val(Text3), val(Text4), val(Text1));
            if (!r) return imposible();
            Text8->setText(r->text8);
            ERes = r->eres;
            Text15->setText(r->text15);
        };
        p.alPasarRaton = [=, this] {
            ocultar({6, 4, 7});
            globo(5, tx::t8::kGlobo);
            if (!plat::IdiomaIngles) explica(tx::t8::kExplicacionMouse);
            reglaBootstrap({5}, true);
        };
    }

    // ------------------------------------------------------------ Text21 -Es
    {
        PasoCaja& p = paso(Text21);
        p.enter = [=, this] {
            // An empty box only repeats the instruction and keeps the focus here. Nothing is
            // computed and the chain does not advance.
            if (Text21->text().isEmpty()) {
                indica(tx::t21::kInstruccionVacia);
                return;
            }
            // EnterText21 uses the negative supply and QIc from Text8. Its proposal for Text15 is
            // written after Text15 has already been enabled and focused.
            const auto r = ::form2::EnterText21(Text21->text(), val(Text8));
            if (!r) return imposible();
            Text21->setText(r->text21);
            res->setText(r->res_);
            statu17->setText(r->statu17);
            res->show();
            statu17->show();
            sta1->hide();
            siguiente(Text15);
            Text15->setText(r->text15);
            indica(tx::t21::kInstruccionEnter);
        };
        // Leaving reformats the box with SalirText21 from its own text and the stored ERes. This
        // step has no failure path, so the returned text is written as it is.
        p.alSalir = [this] { Text21->setText(::form2::SalirText21(Text21->text(), ERes.toDouble())); };
        p.alPasarRaton = [this] { Label19->show(); };
    }

    // ------------------------------------------------------------ Text15 Res
    {
        PasoCaja& p = paso(Text15);
        p.alEntrar = [=, this] {
            RestaurarAyuda();
            explica(tx::t15::kExplicacionFoco);
        };
        p.alClick = [this] { RestaurarAyuda(); };
        p.enter = [=, this] {
            // HayFuenteNegativa chooses the emitter path. Here the card itself checks Res for
            // emptiness, and the result rewrites both Res and QIc (Text8) from the negative supply
            // in Text21.
            if (HayFuenteNegativa()) {
                if (Text15->text().isEmpty()) {
                    mostrar(vacio::B);
                    enfocar(Text15);
                    return;
                }
                Text21->setEnabled(true);
                const auto r = ::form2::EnterText15Emisor(Text15->text(), val(Text21));
                if (!r) return imposible();
                Text15->setText(r->text15);
                Text8->setText(r->text8);
                indica(tx::t15::kInstruccionEnter);
                siguiente(Text9);
                return;
            }
            // The base path reads seven values, ERes among them. The texts for Text15, Text8 and
            // VRes are written before the superaIcMax check, so they remain even when the student
            // is held in Text15.
            const auto r = ::form2::EnterText15Base(Text15->text(), ERes.toDouble(), val(Text3), val(Text4),
                                                    val(Text1), val(Text8), val(Text6));
            if (!r) return imposible();
            Text15->setText(r->text15);
            // When eresRecalculada is false, res keeps its text and only Label19 is hidden; when
            // it is true, both ERes and res take the new value.
            if (r->eresRecalculada) {
                ERes = r->eres;
                res->setText(*r->res_);
            } else {
                Label19->hide();
            }
            res->hide();
            statu17->hide();
            Text8->setText(r->text8);
            VRes->setText(r->vres);
            sta1->show();
            // Text6 is enabled before the Ic(max) check, so it stays enabled even when the student
            // is kept in Text15.
            Text6->setEnabled(true);
            if (r->superaIcMax) {
                mostrar(tx::t15::kMensajeIcMax);
                enfocar(Text15);
                return;
            }
            siguiente(Text9);
            indica(tx::t15::kInstruccionEnter);
        };
        limites(p, lim::kText15Salir);
        p.alPasarRaton = [=, this] {
            ocultar({5});
            explica(tx::t15::kExplicacionMouse);
        };
    }

    // ------------------------------------------------------------ Text9 RLw
    {
        PasoCaja& p = paso(Text9);
        p.alEntrar = [=, this] {
            // Entering RLw turns off Text6 and Text16 and turns on Text17, whose value is filled
            // in later by Text11's leave step.
            Text6->setEnabled(false);
            Text17->setEnabled(true);
            Text16->setEnabled(false);
            explica(tx::t9::kExplicacion);
        };
        p.enter = [=, this] {
            siguiente(Text10);
            indica(tx::t9::kInstruccionEnter);
        };
        p.escDefecto = QStringLiteral("10");
        // esc gets a copy of the enter function as it is at this point; a later change to p.enter
        // would not reach Esc.
        p.esc = p.enter;
        limites(p, lim::kText9Salir);
        p.alSalir = [this] {
            // SalirText9 has no failure path: its result always sets RLw and statu35. RLw is
            // replaced again later by Text11's leave step and by Text12's entry step.
            const auto r = ::form2::SalirText9(Text9->text());
            RLw = r.cargaRLw;
            statu35->setText(r.statu35);
        };
        p.alPasarRaton = [=, this] {
            ocultar({5, 6, 8});
            globo(7, tx::t9::kGlobo);
            explica(tx::t9::kExplicacion);
            reglaBootstrap({7}, true);
        };
    }

    // ------------------------------------------------------------ Text10 S
    {
        PasoCaja& p = paso(Text10);
        p.alEntrar = [=, this] { explica(tx::t10::kExplicacionFoco); };
        p.enter = [=, this] {
            siguiente(Text11);
            indica(tx::t10::kInstruccionEnter);
        };
        p.escDefecto = QStringLiteral("10");
        p.esc = [=, this] {
            siguiente(Text11);
            indica(tx::t10::kInstruccionEnter);
            status40->hide();
        };
        // Like Text6, Text11, Text12, Text13 and Text14, this card points focoSiVacio at an
        // earlier box of the chain; Text16 is the only card that points at itself.
        p.vacioSalir = vacio::B;
        p.focoSiVacio = Text9;
        limites(p, lim::kText10Salir);
        p.alPasarRaton = [=, this] {
            ocultar({7});
            globo(8, tx::t10::kGlobo);
            ocultar({5, 6, 9});
            explica(tx::t10::kExplicacionFoco);
            reglaBootstrap({8}, true);
        };
    }

    // ------------------------------------------------------------ Text11 Vg
    {
        PasoCaja& p = paso(Text11);
        // A click does not touch this form's SSCommand1. It shows the one on the topic help
        // window, which ayudaTemas loads if needed.
        p.alClick = [] { ayudaTemas()->SSCommand1->setVisible(true); };
        p.alEntrar = [=, this] {
            SSCommand1->hide();
            explica(tx::t11::kExplicacionFoco);
        };
        p.enter = [=, this] {
            status40->hide();
            ER->show();
            statu19->show();
            statu18->show();
            siguiente(Text17);
            indica(tx::t11::kInstruccionEnter);
            status40->hide();
        };
        p.escDefecto = QStringLiteral("5");
        p.esc = [=, this] {
            sta2->hide();
            status40->hide();
            indica(tx::t11::kInstruccionEnter);
            statu18->show();
            statu19->show();
            siguiente(Text17);
            ventanas::descargar<ventanas::Form21>();
        };
        p.antesDeSalir = [this] { SSCommand1->show(); };
        p.vacioSalir = vacio::C;
        p.focoSiVacio = Text10;
        limites(p, lim::kText11Salir);
        p.alSalir = [=, this] {
            // SalirText11 takes variante() with QIc, Res, the stored Rlac and RLw. Rlac, statu18
            // and RLw are written for every outcome, before the outcome is checked.
            const auto r = ::form2::SalirText11(Text11->text(), variante(), val(Text8), val(Text15), Rlac.toDouble(),
                                                val(Text9));
            if (!r) return imposible();
            Rlac = r->rlac;
            statu18->setText(r->statu18);
            RLw = r->rlw;
            // Too small a load sends the student back to QIc; RL, statu19 and Text17 keep their
            // previous contents in this case.
            if (r->resultado == ::form2::ResultadoGanancia::CargaInsuficiente) {
                mostrar(tx::t11::kMensajeCarga);
                siguiente(Text8);
                return;
            }
            RL = r->rl;
            statu19->setText(r->statu19);
            Text17->setText(r->text17);
            // Any outcome other than RLBaja ends here, with RL, statu19 and Text17 already
            // updated.
            if (r->resultado != ::form2::ResultadoGanancia::RLBaja) return;
            Text18->hide();
            Text15->hide();
            // status40 is raised and repainted at once, so the warning is drawn on top before the
            // messages appear; it is hidden again after the second message.
            status40->setText(tx::t11::kStatus40());
            status40->show();
            status40->raise();
            status40->repaint();
            mostrar(tx::t11::kMensajeElevarVg);
            siguiente(Text8);
            // A second message follows depending on r->segundo; with Ninguno only kMensajeElevarVg
            // has been shown.
            switch (r->segundo) {
            case ::form2::SegundoMensajeRL::ElevarVg: mostrar(tx::t11::kMensajeElevarVg2); break;
            case ::form2::SegundoMensajeRL::DisminuirVg: mostrar(tx::t11::kMensajeDisminuirVg); break;
            case ::form2::SegundoMensajeRL::Ninguno: break;
            }
            status40->hide();
        };
        p.alPasarRaton = [=, this] {
            ocultar({8, 10});
            globo(9, tx::t11::kGlobo);
            explica(tx::t11::kExplicacionFoco);
            reglaBootstrap({9}, true);
        };
    }

    // ------------------------------------------------------------ Text17 RL
    {
        PasoCaja& p = paso(Text17);
        p.alEntrar = [=, this] {
            ayudaTemas()->SSCommand1->setVisible(true);
            explica(tx::t17::kExplicacion);
            sta2->hide();
        };
        p.vacioEnter = vacio::B;
        p.enter = [=, this] {
            // EnterText17 works from the typed RL, the stored RL (set by Text11's leave step or
            // Text12's entry step) and QIc. It stores ERL, which Text16's entry step uses with
            // ERes to propose Es.
            const auto r = ::form2::EnterText17(Text17->text(), RL.toDouble(), val(Text8));
            if (!r) return imposible();
            Text17->setText(r->text17);
            statu19->hide();
            ERL = r->erl;
            ER->setText(r->er);
            ER->show();
            sta2->show();
            siguiente(Text12);
            indica(tx::t17::kInstruccionEnter);
        };
        p.antesDeSalir = [this] { sta2->show(); };
        limites(p, lim::kText17Salir);
        p.alPasarRaton = [=, this] { explica(tx::t17::kExplicacion); };
    }

    // ------------------------------------------------------------ Text12 fo
    {
        PasoCaja& p = paso(Text12);
        p.alEntrar = [=, this] {
            deshabilitar({Text16, Text2, Text5, Text6, Text7, Text19, Text18, Text13, Text14});
            // The last argument tells FocoText12 whether Picture10 or Picture1 is up; the same
            // pair of pictures chooses the branches in Text18 and Text19.
            const auto r = ::form2::FocoText12(val(Text17), val(Text9), Text15->text(), val(Text8),
                                               plat::Visible(Picture10) || plat::Visible(Picture1));
            // Arriving here only refreshes the gain: without usable values
            // the labels keep what they show.
            if (!r) return;
            RL = r->rl;
            RLw = r->rlw;
            Rlac = r->rlac;
            statu18->show();
            statu18->setText(r->statu18);
            res->setText(r->res_);
            // Arriving here rewrites Vg (Text11) along with RL, RLw and Rlac, so a Vg typed
            // earlier is replaced by the computed value.
            Text11->setText(r->text11);
        };
        p.enter = [=, this] {
            statu18->hide();
            indica(tx::t12::kInstruccionEnter);
            siguiente(Text13);
        };
        p.escDefecto = QStringLiteral("20");
        p.esc = p.enter;
        p.vacioSalir = vacio::B;
        p.focoSiVacio = Text11;
        limites(p, lim::kText12Salir);
        p.alPasarRaton = [=, this] {
            ocultar({9});
            globo(10, tx::t12::kGlobo);
            ocultar({11});
            explica(tx::t12::kExplicacionMouse);
            reglaBootstrap({10}, false);
        };
    }

    // ------------------------------------------------------------ Text13 Eopp
    {
        PasoCaja& p = paso(Text13);
        p.alEntrar = [=, this] { explica(tx::t13::kExplicacionFoco); };
        p.enter = [=, this] {
            statu21->show();
            // EnterText13 takes RL, QIc and Vg. With rlBaja the student goes back to fo and Text14
            // is left unchanged; otherwise Text14 is filled and the chain moves on to Es.
            const auto r = ::form2::EnterText13(Text13->text(), val(Text17), val(Text8), val(Text11));
            if (!r) return imposible();
            Text13->setText(r->text13);
            if (r->rlBaja) {
                siguiente(Text12);
                mostrar(tx::t13::kMensajeRLBaja);
            } else {
                siguiente(Text16);
                Text14->setText(r->text14);
            }
            indica(tx::t13::kInstruccionEnter);
        };
        p.escDefecto = QStringLiteral("1");
        p.esc = [=, this] {
            indica(tx::t13::kInstruccionEsc);
            statu21->hide();
            // Esc skips Es and goes to Ein (Text14), whose Enter brings the student back to
            // Text13.
            siguiente(Text14);
        };
        // Left empty: back to the frequency box, enabled for the correction.
        p.antesDeSalir = [this] {
            if (Text13->text().isEmpty()) Text12->setEnabled(true);
        };
        p.vacioSalir = vacio::C;
        p.focoSiVacio = Text12;
        p.alPasarRaton = [=, this] {
            ocultar({10});
            globo(11, tx::t13::kGlobo);
            ocultar({12});
            explica(tx::t13::kExplicacionMouse);
            reglaBootstrap({11}, false);
        };
    }

    // ------------------------------------------------------------ Text14 Ein
    {
        PasoCaja& p = paso(Text14);
        p.alEntrar = [=, this] { explica(tx::t14::kExplicacion); };
        p.enter = [=, this] {
            // EnterText14 reads Ein, Eopp and Vg and also rewrites Eopp. The focus returns to
            // Text13 through enfocar, which does not enable it.
            const auto r = ::form2::EnterText14(Text14->text(), val(Text13), val(Text11));
            if (!r) return imposible();
            Text14->setText(r->text14);
            indica(tx::t14::kInstruccionEnter);
            statu21->show();
            Text13->setText(r->text13);
            enfocar(Text13);
        };
        p.vacioSalir = vacio::B;
        p.focoSiVacio = Text13;
        limites(p, lim::kText14Salir);
        p.alPasarRaton = [=, this] {
            ocultar({11});
            globo(12, tx::t14::kGlobo);
            explica(tx::t14::kExplicacion);
            reglaBootstrap({12}, false);
        };
    }

    // ------------------------------------------------------------ Text16 Es
    {
        PasoCaja& p = paso(Text16);
        p.alClick = [this] { Text16->setEnabled(true); };
        p.alEntrar = [=, this] {
            Text16->setEnabled(true);
            // Every entry replaces the box with a proposal built from ERes, ERL and Eopp, so a
            // value typed before is lost when the student returns; Text5 is enabled alongside.
            Text16->setText(::form2::PropuestaFuente(ERes.toDouble(), ERL.toDouble(), val(Text13)));
            Text5->setEnabled(true);
            explica(tx::t16::kExplicacionFoco);
            indica(tx::t16::kInstruccionFoco);
        };
        p.vacioEnter = vacio::B;
        p.enter = [=, this] {
            statu21->hide();
            const bool emisor = EsPolarizadoPorEmisor();
            // Both variants read QIc, RL and Ec(max), and the base variant also reads Res; the
            // result kind then decides the route.
            const auto r = emisor ? ::form2::EnterText16Emisor(Text16->text(), val(Text8), val(Text17), val(Text5))
                                  : ::form2::EnterText16Base(Text16->text(), val(Text8), val(Text15), val(Text17),
                                                             val(Text5));
            if (!r) return imposible();
            Text16->setText(r->text16);
            switch (r->resultado) {
            // EqBaja shows two messages, with statu25 set between them. In emitter mode the
            // student stays in Es; otherwise volverAEopp_ is raised before going to Eopp.
            case ::form2::ResultadoFuente::EqBaja:
                mostrar(emisor ? tx::t16::kMensajeEqBaja1Emisor : tx::t16::kMensajeEqBaja1);
                statu25->setText(r->statu25);
                mostrar(tx::t16::kMensajeEqBaja2);
                if (emisor) {
                    siguiente(Text16);
                } else {
                    // Back to the output signal, which leaving this box must not lock.
                    volverAEopp_ = true;
                    siguiente(Text13);
                }
                return;
            // SuperaEcMax keeps the focus in Es. The emitter variant enables Beta (Text2) and
            // leaves statu25 as it was; the base variant updates statu25.
            case ::form2::ResultadoFuente::SuperaEcMax:
                if (emisor) {
                    Text2->setEnabled(true);
                } else {
                    statu25->setText(r->statu25);
                }
                mostrar(tx::t16::kMensajeEcMax);
                enfocar(Text16);
                return;
            case ::form2::ResultadoFuente::Acepta: break;
            }
            if (emisor) {
                Label19->hide();
                statu25->setText(r->statu25);
                statu25->show();
                indica(tx::t16::kInstruccionBetaEmisor);
            } else {
                statu25->setText(r->statu25);
                statu25->show();
                indica(tx::t16::kInstruccionBeta);
            }
            siguiente(Text2);
        };
        p.esc = [=, this] {
            const bool emisor = EsPolarizadoPorEmisor();
            // The Esc value depends on the bias kind. In emitter mode Esc stops after writing it,
            // without computing anything or moving on.
            Text16->setText(*::form2::ValorEsc(::form2::Caja::Text16, emisor));
            statu21->hide();
            if (emisor) return;
            const auto r = ::form2::EscText16Base(val(Text8), val(Text15), val(Text17));
            if (!r) return imposible();
            statu25->setText(r->statu25);
            // When suficiente is false, statu25 gets the new text, but this step neither shows it
            // nor moves the focus.
            if (!r->suficiente) return;
            statu25->show();
            indica(tx::t16::kInstruccionBetaEsc);
            siguiente(Text2);
        };
        p.antesDeSalir = [this] {
            // The flag is read and cleared first, so only the one leave right after an EqBaja
            // detour spares Text13. Example: with the flag set, the loop disables eight of its
            // nine boxes and skips Text13, which siguiente has just enabled.
            const bool aEopp = volverAEopp_;
            volverAEopp_ = false;
            for (QWidget* w : {Text8, Text9, Text10, Text11, Text12, Text13, Text14, Text15, Text17})
                if (!(aEopp && w == Text13)) w->setEnabled(false);
        };
        p.vacioSalir = vacio::B;
        p.focoSiVacio = Text16;
        p.alSalir = [=, this] {
            // statu22 is built from Res and S only. Text7's Enter shows it, and Text18's and
            // Text19's Enter steps can hide it.
            const auto r = ::form2::SalirText16(val(Text15), val(Text10));
            if (!r) return imposible();
            statu22->setText(*r);
        };
    }

    // ------------------------------------------------------------ Text2 Beta
    {
        PasoCaja& p = paso(Text2);
        // Beta's click and entry enable Es, and its leave step disables it again.
        p.alClick = [this] { Text16->setEnabled(true); };
        p.alEntrar = [=, this] {
            Text16->setEnabled(true);
            explica(tx::t2::kExplicacionFoco);
        };
        p.vacioEnter = vacio::BCifra;
        p.enter = [=, this] {
            indica(tx::t2::kInstruccionEnter);
            siguiente(Text6);
        };
        p.escDefecto = QStringLiteral("80");
        p.esc = p.enter;
        // Ec(max) is locked on every leave of Beta. Its own entry and click do not enable it; here
        // only Text16's entry step does.
        p.antesDeSalir = [this] { Text5->setEnabled(false); };
        limites(p, lim::kText2Salir);
        p.alSalir = [this] { Text16->setEnabled(false); };
        p.alPasarRaton = [=, this] {
            ocultar({14});
            globo(13, tx::t2::kGlobo);
            reglaBootstrap({13}, true);
        };
    }

    // ------------------------------------------------------------ Text5 Ec(max)
    {
        PasoCaja& p = paso(Text5);
        p.alClick = [=, this] {
            Text16->setEnabled(true);
            indica(tx::t5::kInstruccionClick);
        };
        p.alEntrar = [this] { Text16->setEnabled(true); };
        p.enter = [=, this] {
            // Text5's entry and click enable Text16, so this branch runs unless Text16 has been
            // locked since: it clamps Ec(max) to kText5Enter and returns to Es. The other branch
            // checks for empty text itself before going on to Ic(max).
            if (plat::Enabled(Text16)) {
                Text5->setText(::form2::Acotar(lim::kText5Enter, Text5->text()).texto);
                indica(tx::t5::kInstruccionClick);
                siguiente(Text16);
                return;
            }
            if (Text5->text().isEmpty()) {
                mostrar(vacio::BCifra);
                enfocar(Text5);
                return;
            }
            status40->hide();
            indica(tx::t5::kInstruccionClick);
            siguiente(Text6);
        };
        p.alPasarRaton = [=, this] {
            ocultar({13, 15});
            globo(14, tx::t5::kGlobo);
            reglaBootstrap({14}, true);
        };
    }

    // ------------------------------------------------------------ Text6 Ic(max)
    {
        PasoCaja& p = paso(Text6);
        p.alEntrar = [=, this] {
            indica(tx::t6::kInstruccionFoco);
            explica(tx::t6::kExplicacionFoco);
        };
        p.enter = [=, this] {
            // Ic(max) is clamped and written back before the check, so QIcSuperaLimite compares
            // QIc with the clamped value; if the check fails, the student stays here.
            Text6->setText(::form2::Acotar(lim::kText6Enter, Text6->text()).texto);
            indica(tx::t6::kInstruccionEnter);
            if (::form2::QIcSuperaLimite(val(Text8), val(Text6))) {
                mostrar(tx::t6::kMensajeLimite);
                enfocar(Text6);
                return;
            }
            // With Es still empty, the student is sent back to Res (Text15) without enabling it;
            // otherwise the chain continues to Vbe.
            if (!Text16->text().isEmpty()) siguiente(Text7);
            else enfocar(Text15);
        };
        p.escDefecto = QStringLiteral("100");
        p.esc = [=, this] {
            indica(tx::t6::kInstruccionEnter);
            siguiente(Text7);
        };
        p.vacioSalir = vacio::BCifra;
        p.focoSiVacio = Text5;
        p.alPasarRaton = [=, this] {
            ocultar({16, 14, 13});
            globo(15, tx::t6::kGlobo);
            reglaBootstrap({15}, true);
        };
    }

    // ------------------------------------------------------------ Text7 Vbe
    {
        PasoCaja& p = paso(Text7);
        p.alEntrar = [=, this] {
            // Text7 and Text18 each set their own help height on entry, so the window height
            // follows whichever of them was entered last.
            alturaAyuda(1815);
            explica(tx::t7::kExplicacionFoco);
        };
        p.vacioEnter = vacio::BCifra;
        p.enter = [=, this] {
            sta3->hide();
            indica(tx::t7::kInstruccionEnter);
            statu22->show();
            siguiente(Text18);
        };
        p.escDefecto = QStringLiteral("0.6");
        p.esc = p.enter;
        limites(p, lim::kText7Salir);
        p.alPasarRaton = [=, this] {
            ocultar({15});
            globo(16, tx::t7::kGlobo);
            reglaBootstrap({16}, true);
        };
    }

    // ------------------------------------------------------------ Text18 Rb2
    {
        PasoCaja& p = paso(Text18);
        p.alEntrar = [=, this] {
            alturaAyuda(7380);
            explica(tx::t18::kExplicacionFoco);
        };
        p.vacioEnter = vacio::B;
        p.enter = [=, this] {
            // With neither Picture1 nor Picture10 up, the full set of result labels appears;
            // otherwise only statu24 appears, with the no-Rb1 text. Text19's leave step branches
            // on the same test.
            if (!plat::Visible(Picture1) && !plat::Visible(Picture10)) {
                sta4->hide();
                indica(tx::t18::kInstruccionEnter);
                statu22->hide();
                for (QWidget* w : {static_cast<QWidget*>(statu23), static_cast<QWidget*>(statu24),
                                   static_cast<QWidget*>(statu30), static_cast<QWidget*>(sta3)})
                    w->show();
            } else {
                indica(tx::t18::kInstruccionEnterVariante);
                statu24->show();
                statu24->setText(tx::t18::kSinRb1Enter());
            }
            siguiente(Text19);
        };
        limites(p, lim::kText18Salir);
        p.alSalir = [=, this] {
            // Without S (Text10) nothing is computed and only the empty-box message is shown.
            // Text10 can also be rewritten by Text19's entry step.
            if (Text10->text().isEmpty()) {
                mostrar(vacio::B);
                return;
            }
            ::form2::DatosDivisor d;
            d.text18 = Text18->text();
            d.res = val(Text15);
            d.qic = val(Text8);
            d.beta = val(Text2);
            d.vbe = val(Text7);
            d.es = val(Text16);
            d.fo = val(Text12);
            d.rlwK = val(Text9);
            d.picture1 = plat::Visible(Picture1);
            d.picture10 = plat::Visible(Picture10);
            const auto r = ::form2::SalirText18(d);
            if (!r) return imposible();
            Text18->setText(r->text18);
            statu23->setText(r->statu23);
            if (r->sinRb1) Label20->show();
            statu24->setText(r->statu24);
            // statu30, statu31 and statu61 are optional: when the step leaves them empty, those
            // labels keep their previous text, while the other labels are overwritten.
            if (r->statu30) statu30->setText(*r->statu30);
            if (r->statu31) statu31->setText(*r->statu31);
            if (r->statu61) statu61->setText(*r->statu61);
            statu71->setText(r->statu71);
            statu32->setText(r->statu32);
            statu33->setText(r->statu33);
            statu62->setText(r->statu62);
            if (r->rb2MenorQueRes) mostrar(tx::t18::kMensajeRb2MenorRes);
            // The computed Rb1 preset is written into Text19 before the student reaches that box.
            Text19->setText(r->text19);
        };
    }

    // ------------------------------------------------------------ Text19 Rb1 preset
    {
        PasoCaja& p = paso(Text19);
        p.alClick = [=, this] { indica(tx::t19::kInstruccionClick); };
        p.alEntrar = [=, this] {
            SSPanel1->show();
            explica(plat::Visible(Label20) ? tx::t19::kExplicacionFocoSinRb1 : tx::t19::kExplicacionFoco);
            // FocoText19 uses Rb2 and Res. Without a result, the explanation still changes but res
            // and S keep their texts.
            const auto r = ::form2::FocoText19(val(Text18), val(Text15));
            if (!r) return;
            res->setText(r->res_);
            Text10->setText(r->text10);
        };
        p.enter = [=, this] {
            ::form2::DatosPreset d = datosPreset();
            const auto r = ::form2::EnterText19(d, variante());
            if (!r) return imposible();
            Text19->setText(r->text19);
            // When bootstrapping is offered, Picture2 appears and the focus goes to Picture4, yet
            // the switch below still runs and disables Picture2 again for SinRb1 and Desacoplado.
            if (r->ofrecerBootstrapping) {
                Picture2->show();
                enfocar(Picture4);
            }
            switch (r->caso) {
            // SinRb1 clears Text19, fills Text20 and three result labels, and returns before the
            // label swap at the end. Otro reaches that swap directly.
            case ::form2::CasoPreset::SinRb1:
                Text19->clear();
                Text20->show();
                statu31->show();
                statu31->setText(*r->statu31);
                statu32->show();
                statu33->show();
                statu32->setText(*r->statu32);
                statu33->setText(*r->statu33);
                Text20->setText(r->text20);
                indica(tx::t19::kInstruccionSinBootstrapping);
                enfocar(Picture4);
                Picture2->setEnabled(false);
                return;
            case ::form2::CasoPreset::Desacoplado:
                for (QWidget* w : {static_cast<QWidget*>(Picture1), static_cast<QWidget*>(Picture6),
                                   static_cast<QWidget*>(Picture2), static_cast<QWidget*>(Picture7)})
                    w->hide();
                Text20->show();
                Text20->setText(r->text20);
                indica(tx::t19::kInstruccionSinBootstrapping);
                Picture2->setEnabled(false);
                break;
            case ::form2::CasoPreset::Base: indica(tx::t19::kInstruccionBootstrapping); break;
            case ::form2::CasoPreset::Otro: break;
            }
            // These two loops run for Desacoplado, Base and Otro: the divider labels give way to
            // the preset labels, Boost and sta4.
            for (QWidget* w : {statu22, statu23, statu24}) w->hide();
            for (QWidget* w : {statu31, statu32, statu33, Boost, sta4}) w->show();
        };
        limites(p, lim::kText19);
        p.alSalir = [=, this] {
            // This test, also used in Text18's Enter, splits the leave step between checking the
            // preset and finishing the design.
            if (!plat::Visible(Picture1) && !plat::Visible(Picture10)) {
                Picture7->hide();
                // ComprobarPreset gets the same snapshot as EnterText19 and stores ERes, RL and
                // Ic. Out of tolerance sends the student back to Text19, and in this branch the
                // end-of-design steps below never run.
                const auto r = ::form2::ComprobarPreset(datosPreset());
                if (!r) return imposible();
                ERes = r->eres;
                RL = r->rl;
                Ic = r->ic;
                statu24->show();
                statu24->setText(tx::t19::kAjustePreset());
                Label24->show();
                Label24->setText(r->label24);
                if (r->fueraDeTolerancia) {
                    mostrar(tx::t19::kMensajeIc);
                    enfocar(Text19);
                }
                return;
            }
            // Only Picture10 without Picture1 gives the no-Rb1 label; any other mix shows the
            // preset text and a Label24 built from Ic as last stored.
            if (plat::Visible(Picture10) && !plat::Visible(Picture1)) {
                Label20->show();
                statu24->setText(tx::t19::kSinRb1());
            } else {
                statu24->show();
                statu24->setText(tx::t19::kAjustePreset());
                Label24->show();
                Label24->setText(::form2::TextoLabel24(Ic.toDouble()));
            }
            // The end of the design.
            Text19->clear();
            // At least 1500 twips wide, and never narrower than the box was
            // made to hold the bias text.
            Text21->resize(std::max(plat::px(1500), Text21->width()), Text21->height());
            // At the end, Text21 is reused to show the bias text built from QIc and Res.
            Text21->setText(::form2::TextoEbias(val(Text8), val(Text15)));
            deshabilitar({Text2, Text6, Text7, Text19, Picture2});
            // Example: with Picture1 up and Picture10 hidden, the four pictures are hidden, so the
            // next test fails and Beta stays locked. With both up, the pictures remain and Text2
            // is enabled again.
            if (plat::Visible(Picture1) && !plat::Visible(Picture10)) {
                Picture1->hide();
                Picture6->hide();
                Picture2->hide();
                Picture7->hide();
            }
            if (plat::Visible(Picture1)) Text2->setEnabled(true);
            enfocar(Picture4);
        };
    }

    // A leave step that disables the box the student is moving to keeps
    // the focus in the box being left (the chain has locked the other one).
    for (QLineEdit* c : findChildren<QLineEdit*>()) {
        auto& m = ev.on(c);
        auto salir = m.LostFocus;
        // Only boxes that already have a LostFocus handler when this loop runs are wrapped; boxes
        // without one are skipped.
        if (!salir) continue;
        // destino is taken before the wrapped handler runs, and podia records whether it could
        // take focus at that moment. Focus returns to c only when the target was usable then, is a
        // line edit, and is disabled or hidden afterwards; buttons and pictures never pull the
        // focus back.
        m.LostFocus = [this, c, salir] {
            QWidget* destino = ev.ActiveControl();
            const bool podia = destino && plat::Enabled(destino) && plat::Visible(destino);
            salir();
            if (!destino || destino == c || !podia) return;
            if (qobject_cast<QLineEdit*>(destino) && !(plat::Enabled(destino) && plat::Visible(destino)))
                ev.SetFocus(c);
        };
    }
}

::form2::DatosPreset Form2::datosPreset() const {
    ::form2::DatosPreset d;
    // Text19 goes in as raw text while the other eight boxes are parsed. The same builder feeds
    // EnterText19 and ComprobarPreset, so both see the same fields.
    d.text19 = Text19->text();
    d.rb2 = val(Text18);
    d.res = val(Text15);
    d.qic = val(Text8);
    d.beta = val(Text2);
    d.es = val(Text16);
    d.rlK = val(Text17);
    d.fo = val(Text12);
    d.rlwK = val(Text9);
    return d;
}

} // namespace disenos
