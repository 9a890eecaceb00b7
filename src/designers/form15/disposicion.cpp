#include "designers/form15/disposicion.h"

#include <stdexcept>

namespace form15 {

const std::vector<ControlDiseno>& controlesDiseno() {
    using C = clasea::Control;
    using F = clasea::Fondo;
    static const std::vector<ControlDiseno> t = {
        // ---- input boxes (the power and load places hold two boxes each)
        {C::Text1, 1980, 480, 720, 360, F::Gris},
        {C::Text2, 1980, 930, 720, 360, F::Gris},
        {C::Text10, 1980, 480, 720, 360},
        {C::Text11, 1980, 930, 720, 360},
        {C::Text12, 6780, 4200, 2655, 360},
        {C::Text3, 5910, 960, 840, 360},
        {C::Text4, 7320, 280, 840, 360},
        {C::Text5, 4410, 1320, 840, 285, F::GrisClaro},
        {C::Text6, 4920, 4512, 900, 285, F::GrisClaro},
        {C::Text7, 3600, 4512, 900, 285, F::GrisClaro},
        {C::Text8, 2360, 4920, 900, 285, F::GrisClaro},
        {C::Text9, 504, 2448, 840, 285, F::GrisClaro},
        // ---- help boxes (their design texts are rotulos::AyudaCaja)
        {C::Text22, 1560, 4800, 3735, 6585},
        {C::Text23, 600, 4440, 3735, 6555},
        // ---- labels
        {C::Label15, 6960, 750, 2790, 2130},
        {C::Label16, 6950, 2880, 2800, 1695},
        // From just inside the frame to the boxes: the room the longest
        // heading ("Impedancia  (ohm)") needs.
        {C::Label28, 345, 360, 1620, 1065},
        {C::Label11, 5640, 120, 1935, 255},
        {C::Label1, 6360, 2112, 1600, 492},
        {C::Q1, 4020, 2490, 1875, 330},
        {C::Label2, 870, 1800, 2445, 270},
        {C::Label5, 4740, 4800, 1650, 300},
        {C::Label8, 3495, 735, 750, 450},
        {C::Label10, 4410, 1680, 1440, 255},
        {C::Label13, 1980, 3390, 1440, 300},
        {C::Label14, 7110, 4560, 1455, 255},
        {C::Label17, 7080, 5520, 1500, 255},
        {C::Label18, 3720, 5850, 4950, 300},
        {C::Label19, 5040, 2760, 1335, 765},
        {C::Label20, 90, 3870, 1950, 270},
        {C::Label21, 4080, 3270, 1400, 255},
        {C::Label3, 600, 2136, 492, 252},
        {C::Label4, 2325, 4560, 1200, 345},
        {C::Label6, 3648, 3984, 612, 252},
        {C::Label7, 4920, 3912, 612, 252},
        {C::Label9, 4410, 1080, 855, 255},
        {C::Label12, 6120, 720, 375, 255},
        // ---- the ring round the QIc1 value and the load pictures
        {C::Shape2, 3375, 600, 990, 660},
        {C::Image1, 6570, 4830, 252, 708},
        {C::image2, 7632, 4704, 852, 948},
    };
    return t;
}

const ControlDiseno& diseno(clasea::Control c) {
    for (const auto& d : controlesDiseno())
        if (d.control == c) return d;
    throw std::out_of_range("control without a design row");
}

} // namespace form15
