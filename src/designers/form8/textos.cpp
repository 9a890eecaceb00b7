#include "designers/form8/textos.h"

#include "platform/dialogos.h"
#include "platform/idioma.h"
#include "platform/numeros.h"

#include <QStringList>

namespace form8 {

namespace mensajes {
const Mensaje ErlBaja{{"Soluciones: De ser posible elevar o disminuir valor de  QIc.",
                       "Solution: Of being possible to elevate or disminishvalue of QIc."},
                      {"Tensión de ERl mínima debe ser la mitad de Eopp...",
                       "Voltage of minimum ERl should be half of Eopp..."},
                      plat::vbCritical};
const Mensaje BandaPreset{{"El preset debe ser ajustado dentro de un rango del 20% del valor calculado...",
                           "The preset should be adjusted inside a range of 20% of the calculated value..."},
                          {"Que no le tiemble el pulso..!", "That doesn't tremble him the pulse..!"},
                          plat::vbExclamation};
const Mensaje EqSuperaErl{{"El valor de tensión en ERl debe ser superior a EQ para conservar la estabilidad S",
                           "The value of voltage in ERl should be superior to EQ to conserve the stability S"},
                          {"El resultado NO es el esperado, El circuito funcionara incorrecto...",
                           "The result is not the prospective one, Bad Circuits..."},
                          plat::vbExclamation};
} // namespace mensajes

namespace {
struct Pista {
    Control caja;
    Texto texto;
};
const std::vector<Pista>& pistas() {
    using C = Control;
    namespace p = realimentacion::pistas;
    static const std::vector<Pista> t = {
        {C::Text12, p::Fo},
        {C::Text5, p::EcMax},
        {C::Text6, p::IcMax},
        {C::Text7, p::Vbe},
        {C::Text8, p::QIc},
        {C::Text9, p::RLw},
        {C::Text13,
         {"Tensión de señal de salida en valor Pico - Pico, de no poseer este dato , pulse Enter...",
          "Voltage of output sign in value Peak-Peak, of not possessing this date, Enter pulse..."}},
        {C::Text11, p::Vg},
        {C::Text14, p::Ein},
        {C::Text10,
         {" El valor de estabilidad (S) no se asigna para cajculo de el valor del resistor Rb1.",
          "Not assigned the value of stability (S) "}},
    };
    return t;
}
} // namespace

std::optional<Texto> pista(Control caja) {
    for (const auto& p : pistas())
        if (p.caja == caja) return p.texto;
    return std::nullopt;
}

namespace notas {
const Texto Beta{" Si utiliza transistor BC548 es aconsejable un valor de Beta = 480 ",
                  " If it uses transistor BC548 it is advisable a value of Beta = 480"};
} // namespace notas

namespace rotulos {
const Texto TituloVentana{"  Circuito Realimentado por Tensión Simple", "  Feedback  Voltage Circuits Simple"};
const char* const CaptionDiseno = "Circuito Realimentado por Tensión Simple";
const Texto Filtro{"Realimentado por Tensión Simple(*.RPT)|*.RPT", "Feedback Voltage Simple(*.FVS)|*.FVS"};
const Texto Label11{"Parámetros del Circuito", "Circuit Parameters"};
const Texto Label6{"Parámetros del transistor", "Transistor Parameters"};
const Texto Label5{"Tensión de estabilidad", "Stability Voltage"};
const char* const Label10 = "RL (Kohms)";
const Texto Label25{"Zin del Generador (Kohm)", "Zin of Generator (Kohm)"};
const char* const AvisoFuente = " Asigne un nuevo valor de ES";
const char* const SinS = "..?";

const Texto AyudaCaja{
    "Circuito Realimentado por Tensión.\n"
    "\n"
    "Las fórmulas de este circuito son pocas y sencillas: con ellas puede observar cómo varían los parámetros del "
    "circuito al cambiar los resistores, la fuente de alimentación, la frecuencia de corte y la carga.\n"
    "Hasta que tenga experiencia, complete un diseño con los valores predeterminados y déjelo abierto; llame a un "
    "clon (el icono de clonar) y cambie en él un solo parámetro por clon. Compare luego los resultados en la hoja "
    "del Editor de Informes.\n"
    "\n"
    "Fórmulas:\n"
    "  Vg = RLac / r'e\n"
    "  r'e = 25mV / QIc\n"
    "  (más QIc da una r'e menor y más ganancia, al precio de una Zin mucho menor)\n"
    "  Zin = (Rb1 / Vg) // B x r'e\n"
    "  con el capacitor de desacoplo:\n"
    "  Zin = ( Rb1/2 ) // B x r'e\n"
    "  (\"//\" significa en paralelo)\n"
    "  Factor de estabilidad:  S = Rb1 / RL\n"
    "\n"
    "Criterio de diseño de este ejercicio: la tensión sobre RL es por lo menos tres veces Eq. Cuando cambia la "
    "fuente, el programa cambia RL y conserva Eq, calculada como  Eq = Eopp / 1.5 , relación que se cumple para Eq "
    "entre 5 y 20 Volts con un transistor BC548.\n"
    "\n"
    "Consejos: reemplace Rb1 por un preset más un capacitor de desacoplo; el preset toma la porción de Rb1 entre el "
    "capacitor y el Colector. Pruebe distintos valores de RLw. Recuerde que cada clon usa memoria del sistema.\n"
    "\n"
    "Fin, (por fin...) de Ayuda y comentarios",
    "Feedback for Voltage Circuit.\n"
    "\n"
    "The formulas of this circuit are few and simple: with them you can watch how the circuit parameters vary when "
    "you change the resistors, the supply, the cut-off frequency and the load.\n"
    "Until you are experienced, complete a design with the default values and leave it open; call a clone (the "
    "clone icon) and change only one parameter in each clone. Then compare the results in the sheet of the Report "
    "Editor.\n"
    "\n"
    "Formulas:\n"
    "  Vg = RLac / r'e\n"
    "  r'e = 25mV / QIc\n"
    "  (more QIc gives a smaller r'e and more gain, at the price of a much smaller Zin)\n"
    "  Zin = (Rb1 / Vg) // B x r'e\n"
    "  with the decoupling capacitor:\n"
    "  Zin = ( Rb1/2 ) // B x r'e\n"
    "  (\"//\" means in parallel)\n"
    "  Stability factor:  S = Rb1 / RL\n"
    "\n"
    "Design criterion of this exercise: the voltage across RL is at least three times Eq. When the supply changes, "
    "the program changes RL and keeps Eq, computed as  Eq = Eopp / 1.5 , a relation that holds for Eq between 5 and "
    "20 Volts with a BC548 transistor.\n"
    "\n"
    "Advice: replace Rb1 by a preset plus a decoupling capacitor; the preset takes the portion of Rb1 between the "
    "capacitor and the Collector. Try different RLw values. Remember that every clone uses system memory.\n"
    "\n"
    "End, (finally...) of Help and comments"};
} // namespace rotulos

const std::vector<TextoDiseno>& textosDiseno() {
    using C = Control;
    static const std::vector<TextoDiseno> t = {
        {C::Text1, "S/uso"},
        {C::Text2, "100"},
        {C::Text3, "S/uso"},
        {C::Text4, "S/uso"},
        {C::Text5, "20"},
        {C::Text6, "100"},
        {C::Text7, ".6"},
        {C::Text8, "1"},
        {C::Text9, "4"},
        {C::Text10, "s/uso"},
        {C::Text11, "100"},
        {C::Text12, "20"},
        {C::Text13, "2.5"},
        {C::Text14, ".00883"},
        {C::Text15, ""},
        {C::Text16, "       Es"},
        {C::Text17, ""},
        {C::Text19, ""},
        {C::Label2, "Eres                (Volts)"},
        {C::Label10, "RL( Kohm )"},
        {C::Label19, "Es(volts)="},
        {C::Label21, "Label21"},
        {C::Label22, "Erl"},
        {C::Label23, "Eq"},
        {C::Label24, "RLw"},
        {C::Label25, "Zin del Generador"},
        {C::Label32, ""},
        {C::Label33, "\"Para que los valores de tensiones obtenidas se cumplan, ajuste el preset que reemplaza a Rb1 "
                     "hasta medir en el Colector la tensión Eq calculada.\""},
        {C::statu18, "  Rlac"},
        {C::statu32, "Cin"},
        {C::statu33, "Cco"},
        {C::stas, "Cdp"},
        {C::Frame1, "Desea cambiar Fuente de Alimentacion?"},
        {C::Command1, "Cambiar"},
        {C::Command2, "Continuar"},
    };
    return t;
}

const char* textoDiseno(Control c) {
    for (const auto& d : textosDiseno())
        if (d.control == c) return d.texto;
    return "";
}

const std::vector<Tema>& temas() {
    using C = Control;
    static const std::vector<Tema> t = {
        {C::Text8, " QIc...",
         "Asigne la corriente a la que fue probado el transistor según el Manual de Transistores; podrá cambiarla más "
         "adelante si no alcanza para alimentar la carga RLw. Asigne la menor corriente posible, pues Beta (HFE y "
         "hFE) varía a medida que crece QIc, y cuanto mayor es la corriente Colector - Emisor, menor es la impedancia "
         "de entrada del circuito.",
         false},
        {C::Text9, " RLw..",
         "En este cuadro UD, puede asignar un valor de resistencia de carga (RLw), que representa la impedancia de "
         "entrada de una etapa siguiente, un relé, un LED o un motor.\n"
         "No asigne otro valor que el que se le pide: el programa calcula la QIc necesaria para esa carga.\n"
         "Con valores menores a 1 Kohms el diseño será probablemente imposible, pues el transistor debería entregar "
         "más del 40% de la corriente máxima del fabricante; además Beta disminuye y crece la corriente de fuga "
         "Colector - Base (Ico).\n"
         "Los ejercicios del icono del Editor de Informes lo demuestran.",
         false},
        {C::Text10, " S ",
         "En este cuadro UD no debe asignar un valor  de estabilidad (S).\n"
         "S no interviene en las fórmulas, porque en este circuito no hay resistor Rb2.\n"
         "Este circuito tiene impedancias de entrada muy bajas y el Bootstrapping es absolutamente necesario.\n"
         "Rb1 = (Eq - Vj) / Ib",
         false},
        {C::Text11, " Vg",
         "En este cuadro UD, puede asignar un valor  de ganancia en tensión(Vg): un número sin unidad, la relación "
         "entre la señal de salida Eopp y la tensión del generador (por ejemplo, un micrófono).\n"
         "Vg = Eopp/Ein.\n"
         "No puede tomar cualquier valor: la limitan la carga para señal y la resistencia de emisor, Vg = RLac / r'e\n"
         "Por encima de 100 el diseño encuentra muchos problemas (resuelva los ejercicios del Editor de Informes).\n"
         "Ganancias mayores necesitan dos etapas en cascada.\n"
         "Si no tiene este dato, pulse Enter.",
         false},
        {C::Text17, " más sobre RL",
         "En este cuadro UD, puede asignar un valor de resistor de Colector (RL), en Kohms.\n"
         "Sobre RL, junto con RLw, se desarrolla la potencia del transistor (Eopp y corriente de señal).\n"
         "RL = (RLw x RLac) / (Rlw - RLac)\n"
         "donde RLw es una carga fija y\n"
         "RLac = Vg x r'e\n"
         "siendo r'e la resistencia de Shockley (25 mV / QIc).\n"
         "Cuanto mayor es Vg, mayor es RLac; si RLac supera a RLw, RL resulta negativa:\n"
         "RLw = 10 K,   RLac = 20 K\n"
         "RL = (10 x 20) / (10 - 20) = 200 / -10\n"
         "RL = -20 K\n"
         "..emtonces?? ",
         true},
        {C::Text12, " fo...",
         "En este cuadro UD, asigna un valor de frecuencia a la cuál la señal del generador diminuye un 10 % respecto "
         "de la señal sobre Zin.\n"
         "Es la menor frecuencia requerida (en general 20 hertz para un preamplificador de audio), con la que se "
         "calcula el capacitor de acople de entrada 'Ccin', entre el generador y la red Rb1/Rb2.\n"
         "Con la misma fo se calcula el capacitor de salida:\n"
         "Cout = 1 / (2 x ¶ x fo x 0.1 x Rlw )     ( ¶ = pi )\n"
         "Cin y Cout fijan la menor frecuencia de trabajo del circuito.\n"
         "En la práctica fo no puede ser muy pequeña: los capacitores resultarían demasiado grandes.",
         false},
        {C::Text13, " Eopp",
         "En este cuadro UD, asigna el valor de tensión  alterna  que deberá manejar la carga (RLw): Eopp, la tensión "
         "de salida.\n"
         "Si no tiene este dato pulse ENTER y asigne la señal de entrada Ein (en valor eficaz) en su cuadro.\n"
         "Vg = Eopp / Einpp\n"
         "Vg: relación de ganancia.\n"
         "Eopp: tensión de salida pico a pico.\n"
         "Einpp: tensión de entrada pico a pico.\n"
         "Los valores pico a pico sirven para calcular la tensión continua Colector - Emisor:\n"
         "Eq(min) = Eopp X 0.66\n"
         "la menor tensión continua que sostiene la onda alterna durante todo su período.\n"
         "A diferencia del circuito realimentado por corriente, aquí Eq puede ser menor que Eopp.",
         false},
        {C::Text16, "Es...",
         "En este cuadro UD, asigna el valor de tensión  continua  que tiene disponible en su fuente de alimentación.\n"
         "Una fuente muy elevada deja el excedente sobre RL, que con QIc fija resulta mayor y da más estabilidad.\n"
         "Es(min) =  EQ + ERL\n"
         "Es(min): la menor tensión de fuente.\n"
         "EQ: tensión Colector - Emisor.\n"
         "ERL: tensión sobre RL.\n"
         "Si la fuente cambia, el programa conserva EQ y cambia RL.",
         false},
        {C::Text2, "Beta...",
         "En este cuadro UD, asigna el valor de Beta (hFE) del transistor, para continua y para alterna, según el "
         "Manual de Transistores.\n"
         "Medido o tomado del manual es un valor relativo y aproximado: en funcionamiento depende de QIc y de la "
         "temperatura de trabajo.\n"
         "Esto afecta las predicciones de Rb1 (continua) y de Zin.\n"
         "Por eso un preset reemplaza a Rb1, y Zin es una aproximación.",
         false},
        {C::Text5, "Ec(max)",
         "En este cuadro UD, asigna el valor de tensión màxima que soporta el transistor entre Colector - Emisor, según "
         "el Manual de Transistores.\n"
         "Este cuadro toma el foco sólo cuando la tensión Colector - Emisor supera su valor;\n"
         "en ese caso debe cambiar el tipo de transistor.\n"
         "Es aconsejable tomar un valor un 20% menor que el máximo del manual.",
         false},
        {C::Text6, "Ic(max)",
         "En este cuadro UD, asigna el valor de corriente màxima que soporta el transistor entre Colector - Emisor, "
         "según el Manual de Transistores.\n"
         "Cuando la corriente Colector - Emisor supera el 40 % de este valor debe cambiar el tipo de transistor.\n"
         "Por encima del 40 % el diseño es totalmente inestable: Ico, S y Beta se vuelven impredecibles.",
         false},
        {C::Text7, "Si/Ge",
         "En este cuadro UD, asigna el valor de tensión que corresponde al tipo de juntura del transistor, Silicio ó "
         "Germanio",
         false},
        {C::Text14, "Ein",
         "En este cuadro UD, asigna el valor de la tensión de señal alterna (en valor eficaz) que entrega el "
         "generador.\n"
         "Si no tiene este dato, pulse ENTER\n"
         " Algunas consideraciones: el generador debe tener una impedancia muy baja, pues la impedancia de entrada de "
         "este circuito es muy baja.\n"
         "Siempre hace falta Bootstrapping, y además un resistor de Emisor de 100 ohms que realimente por corriente y "
         "mejore S, Zin y la distorsión.",
         false},
        {C::Text15, "Rg..",
         "En este cuadro UD, asigna el valor de resistencia interna de generador (Rg).\n"
         "El programa la compara con la Zin del circuito y le ofrece una Hoja de Análisis con los resultados posibles.\n"
         " El valor debe ser asignado en Kohm\n"
         "Haciendo Click sobre el icono del capacitor agrega o quita el Bootstrapping, para ver la diferencia en Zin.",
         false},
        {C::Text19, "Rb1",
         "En este cuadro UD, asigna el valor de resistencia que actúa como drenaje de la corriente de bias. Es "
         "aconsejable un preset (resistor ajustable), para fijar la corriente de reposo QIc a los parámetros del "
         "circuito.\n"
         "No se usa un resistor fijo como el calculado porque el Beta del manual vale sólo a cierta temperatura y "
         "corriente: hFE es impredecible y no se puede saber de antemano la corriente de base necesaria para la QIc "
         "pedida.",
         true},
    };
    return t;
}

const Tema* temaDe(Control caja) {
    for (const auto& t : temas())
        if (t.caja == caja) return &t;
    return nullptr;
}

QString hojaAnalisis(const Analisis& a) {
    namespace h = realimentacion::hoja;
    if (a.hojaA) return h::corta(plat::TextoEntero(a.Po * kMicro));
    static const Texto menorZin{" La Zin de entrada es mas pequeña que la del generador, este necesitara suministrar "
                                "una potencia de :",
                                " The entrance Zin is too small that that of the generator,  he needed to give a "
                                "power of :"};
    return h::larga(plat::Cuatro(a.Po * kMicro), plat::Cuatro(a.Pg * kFactorPgPin), plat::Cuatro(a.Pin * kFactorPgPin),
                    menorZin);
}

} // namespace form8
