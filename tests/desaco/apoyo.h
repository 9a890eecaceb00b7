#pragma once
// A fully bypassed designer window in the main window's workspace, with its
// worked design played as a student types it.
#include "designers/desaco/desaco.h"
#include "support/ventana.h"

#include <QFile>
#include <QString>
#include <string>

namespace prueba_desaco {


inline std::string s(const QString& q) { return q.toStdString(); }

using prueba::bytes;

class VentanaDesaco : public prueba::VentanaDe<disenos::desaco> {
protected:
    // The worked design: 10, 75, 2.5, QIc 1, Res 1375, RLw 10, S 10, Vg 55,
    // RL as proposed, fo 20, Eopp 1, Es first as proposed (too low: two
    // messages, back to Eopp), then 12; Beta 80, Ic(max) 100, Vbe 0.6, Rb2
    // 12, Enter on the empty preset (120: the current message), then the
    // preset 56.61, which gives QIc.
    void disenoCompleto() {
        escribirEnter("Text1", "10");
        escribirEnter("Text3", "75");
        escribirEnter("Text4", "2.5");
        EXPECT_EQ(s(f->Voltaje->text()), "1.375");
        escribirEnter("Text8", "1");
        EXPECT_EQ(s(f->res->text()), "1375 ohms");
        EXPECT_EQ(s(f->Text15->text()), "1375");
        escribirEnter("Text15", "1375");
        escribirEnter("Text9", "10");
        escribirEnter("Text10", "10");
        escribirEnter("Text11", "55");
        EXPECT_EQ(s(f->Text17->text()), "1.59420289855072");
        enterEn("Text17");
        EXPECT_EQ(s(f->statu18->text()), "Rlac = 1.375 K");
        escribirEnter("Text12", "20");
        escribirEnter("Text13", "1");
        EXPECT_EQ(s(f->Text16->text()), "4.96920289855072");
        avisos(2);
        enterEn("Text16");
        escribirEnter("Text13", "1");
        escribirEnter("Text16", "12");
        EXPECT_EQ(s(f->statu25->text()), " Eq=  9.0308 Volts");
        escribirEnter("Text2", "80");
        escribirEnter("Text6", "100");
        escribirEnter("Text7", "0.6");
        escribirEnter("Text18", "12");
        EXPECT_EQ(s(f->statu24->text()).substr(0, 24), " Preset  Rb1= 54.9201 K ");
        EXPECT_EQ(s(f->Text10->text()), "8");
        avisos(1);
        enterEn("Text19");
        EXPECT_EQ(s(f->Text20->text()), "318 microF");
        ASSERT_EQ(nombreFoco(), "Text19");
        teclear(QStringLiteral("56.61"));
        ir(f->Text18);
        EXPECT_EQ(s(f->Label24->text()), "1.0004 mA");
    }
};

} // namespace prueba_desaco
