#pragma once

#include "design_report/Quelix.h"
#include "support/Edificio.h"
#include "support/Prueba.h"

namespace ostrane {

class PruebaDeHojas : public Prueba {
protected:
    /// The fields `desde` to `hasta` of the one row of TempQuelix1.
    QStringList Datos(int desde, int hasta) {
        const Filas filas = daz.Consultar("SELECT * FROM TempQuelix1");
        EXPECT_EQ(filas.size(), 1);
        QStringList campos;
        for (int campo = desde; campo <= hasta; ++campo)
            campos << filas[0].Texto("Dato" + QString::number(campo));
        return campos;
    }
    QString Dato(int campo) { return Datos(campo, campo).first(); }

    /// One position, counted from 1, of each of those fields.
    QStringList Posicion(int posicion, int desde, int hasta) {
        QStringList valores;
        for (const QString& campo : Datos(desde, hasta))
            valores << campo.split(';').at(posicion - 1);
        return valores;
    }
};

} // namespace ostrane
