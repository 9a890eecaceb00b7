#include "designers/claseb/textos.h"

#include "platform/estilos.h"

namespace claseb {

namespace mensajes {
const Mensaje FuenteInsuficiente{{" Tensión Eq no puede manejar Eopp", "Voltage Eq can not manage  Eopp "},
                                 {"Criterio de diseño", "design Approach"},
                                 plat::vbOKCancel + plat::vbInformation};
const Mensaje CargaInsuficiente{{" Tensión ERL es insuficiente..(ERl < 1/2 Eopp)",
                                 "Insufficient voltage ERL.. (ERl < 1/2 Eopp)"},
                                {"Criterio de diseño", "Design Approach"},
                                plat::vbOKCancel + plat::vbInformation};
const Mensaje ColectorEmisor{
    {"Debe tener presente que la tensión Colector Emisor no sobrepase a  la especificada por el fabricante..",
     " Should have present that the voltage Emitter - Collector doesn't surpass the one specified by the date of "
     "Manual.."},
    {"Cuidado !!", "Care!!"},
    plat::vbExclamation};
const Mensaje Reinicio{{"El diseño se reiniciara...", "The DESIGN was RESTARTED"},
                       {"Ha colocado datos inesperados...", "Parameters outside of control..."},
                       plat::vbExclamation};
} // namespace mensajes

namespace textos {
const Texto FuenteMinimaA{"La tensión mínima de fuente (Es), es : ", "The minimum voltage of source (ERes), it is :"};
const Texto FuenteMinimaB{"  Volts, coloque tensión conveniente...", "Volts, place convenient voltage..."};
const Texto CaptionAnalisis{"Análisis de tensiones en Driver ", " Driver voltage analysis"};
const Texto AnalisisA1{"La señal de  salida es ", "The output sign is: "};
const Texto AnalisisB1{"Tensión  en ERl no puede manejar la mitad de EOPP, la señal de  salida es ",
                       "Voltage in ERl can not manage half of EOPP, the output sign is "};
const Texto AnalisisB2{" V, para ello es necesaria una tensión mínima  Erl de ",
                       " V, for it is necessary a minimum voltage Erl of: "};
const Texto AnalisisB3{" , es  aconsejable elevar  la tensión de fuente..",
                       ", it is advisable to elevate the source voltage.."};
const Texto SobreCarga{"Esta carga representa la impedancia del parlante, para el rango de frcuencias el cual trabajara, "
                       "no el valor ohmico puro...",
                       "This load represents the speaker's impedance, for the frecuency range which worked, not the "
                       "value ohmmico of the wire.."};
const Texto Paso1 = Texto::lineas({{" Paso 1: ", " Step 1: "},
                                   {" Registrar la máxima potencia salida r.m.s. (eficaz) deseada:  Po (rms)",
                                    " Register the maximum Out Power r.m.s. (effective) wanted: Po (rms)"}});
const Texto Paso2 = Texto::lineas({{" Paso 2:", " Step 2:"},
                                   {"Registrar la impedancia de carga , RLw", "Register the load impedance, RLw"},
                                   {"Pulse  Enter para continuar...", "Enter to continue..."}});
} // namespace textos

} // namespace claseb
