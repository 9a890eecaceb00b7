#pragma once
// The hints of the common-emitter designer's field help: Spanish hints for
// every box with a topic, English hints for the first three boxes. Lines are
// joined by a line feed.
#include <QString>

namespace form2::pistas {

QString deltaQIc();             // Text1
QString temperatura();          // Text3 (both variants)
QString deltaVbe();             // Text4
QString qic();                  // Text8
QString resPolarizado();        // Text15, emitter-polarised variant
QString res();                  // Text15
QString rlw();                  // Text9
QString estabilidad();          // Text10
QString vgPolarizado();         // Text11, emitter-polarised variant
QString vg();                   // Text11
QString rlPolarizado();         // Text17, emitter-polarised variant
QString rl();                   // Text17
QString fo();                   // Text12
QString eopp();                 // Text13
QString es();                   // Text16
QString esNegativa();           // Text21
QString beta();                 // Text2
QString betaDeAyudaInglesa();   // Text2, as the English field help shows it
QString ecMax();                // Text5
QString icMax();                // Text6
QString siGe();                 // Text7
QString rb2();                  // Text18
QString rb1();                  // Text19

QString deltaQIcIngles();       // Text1 in English
QString temperaturaIngles();    // Text3 in English
QString deltaVbeIngles();       // Text4 in English

} // namespace form2::pistas
